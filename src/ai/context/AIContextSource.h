#pragma once

// What the assistant reads of one content window: the shared store, the screen
// the window shows, the global date window with the entries inside it, and the
// findings the tool screens keep for the assistant. The window's state
// implements it; the context texts, prompts and the size estimate read nothing
// else of the window. GUI thread only.

#include "analysis/TroubleshooterContext.h"
#include "model/ActiveView.h"
#include "model/EntryView.h"

#include <memory>
#include <optional>

namespace quorvane {

class DataStore;
struct Incident;

class AIContextSource {
public:
    virtual DataStore& data() const = 0;
    virtual const ActiveView& activeView() const = 0;
    // The two ends of the global date window; either may be open.
    virtual std::optional<EpochMs> dateStart() const = 0;
    virtual std::optional<EpochMs> dateEnd() const = 0;
    // The entries of `type` inside the date window, in the store's order
    // (every entry when no window is set; empty for a type not loaded).
    virtual FilteredEntries filteredEntries(LogType type) = 0;
    virtual const TroubleshooterAIContext& troubleshooterContext() const = 0;
    virtual int logCorrelationStep() const = 0;
    virtual const std::shared_ptr<const Incident>& logCorrelationSelectedIncident() const = 0;
    // The start of the day the server activity timeline shows; none before
    // that screen was first shown.
    virtual std::optional<EpochMs> ganttSelectedDate() const = 0;

protected:
    ~AIContextSource() = default;
};

} // namespace quorvane
