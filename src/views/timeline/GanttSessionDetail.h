#pragma once

// The panel of the selected session: its type, script or client, schedule,
// account, session number, times, duration, status, error and abort reason
// in two columns of label-value cells, and the databases it opened with the
// times each was open. A close button clears the selection. GUI thread only.

#include "analysis/timeline/GanttSession.h"
#include "components/cards/CardPanel.h"

#include <QString>
#include <QTimeZone>
#include <utility>
#include <vector>

class QGridLayout;
class QToolButton;
class QVBoxLayout;

namespace quorvane {

// The cells of a session in order: Type, then Script (schedule and PSoS) or
// Client and IP (client sessions), Schedule, Account, Session #, Start, End,
// Duration, Status, Error Code, Abort Reason — each only when it has a value.
std::vector<std::pair<QString, QString>> ganttDetailFields(const GanttSession& session,
                                                           const QTimeZone& zone);
// "09:15:02 — 09:17:40", or "09:15:02 — open".
QString ganttDetailWindowRange(const DatabaseWindow& window, const QTimeZone& zone);

class GanttSessionDetail : public CardPanel {
    Q_OBJECT
public:
    explicit GanttSessionDetail(QWidget* parent = nullptr);

    void setSession(const GanttSession& session, const QTimeZone& zone);

    QToolButton* closeButton() const { return close_; }
    // The texts on show, for tests and accessibility: "label: value" per cell,
    // then the database heading and one line per database.
    QStringList shownTexts() const;

signals:
    void closeRequested();

private:
    QToolButton* close_;
    QGridLayout* fields_;
    QVBoxLayout* databases_;
    QStringList shown_;
};

} // namespace quorvane
