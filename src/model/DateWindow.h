#pragma once

// The global date window of one content window: the bounds every screen of the
// window applies to the entries, over the store whose timestamps the bounds
// are chosen from. The window's state implements it; the date filter edits it
// through this interface. GUI thread only.

#include "model/LogEntries.h"

#include <QObject>
#include <optional>

namespace quorvane {

class DataStore;

class DateWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual DataStore& data() const = 0;

    virtual std::optional<EpochMs> dateStart() const = 0;
    virtual std::optional<EpochMs> dateEnd() const = 0;
    // Observers hear only of changes.
    virtual void setDateStart(std::optional<EpochMs> start) = 0;
    virtual void setDateEnd(std::optional<EpochMs> end) = 0;

signals:
    void dateStartChanged();
    void dateEndChanged();
};

} // namespace quorvane
