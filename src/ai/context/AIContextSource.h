#pragma once

// What the assistant reads of one content window. AIContextInputs is what the
// context texts and prompts read: the screen the window shows, the global
// date window with the entries inside it, the findings the tool screens keep
// for the assistant, the loaded logs and the naming of Top Call Stats
// targets. AIContextSource adds the shared store behind them: the window's
// state implements it, and a ContextSnapshot copies its inputs for a text to
// be built on another thread. GUI thread only, but for a snapshot.

#include "ai/context/AIContextFormat.h"
#include "analysis/TroubleshooterContext.h"
#include "model/ActiveView.h"
#include "model/EntryView.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class DataStore;
struct Incident;

class AIContextInputs {
public:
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
    // The log types with entries, whatever the date window, in LogType order.
    virtual std::vector<LogType> loadedLogTypes() const = 0;
    // How Top Call Stats targets are named (describeTargetFor).
    virtual DescribeTarget describeTarget() const = 0;

protected:
    ~AIContextInputs() = default;
};

// filteredEntries of a source is always the date window's selection of the
// store's entries of the type (selectDateWindow; the store's whole list when
// no window is set), so that a snapshot can make it on another thread.
class AIContextSource : public AIContextInputs {
public:
    virtual DataStore& data() const = 0;
    // Both from the store.
    std::vector<LogType> loadedLogTypes() const override;
    DescribeTarget describeTarget() const override;
    // The selection filteredEntries would give for `type` when the source
    // already holds it (kept from an earlier read), without selecting; none
    // when it would have to select.
    virtual std::optional<FilteredEntries> keptEntries(LogType) const { return std::nullopt; }

protected:
    ~AIContextSource() = default;
};

// The inputs of a window's context texts at one moment, held by value: every
// loaded log's entries with the date window, the tools' findings and the
// target describer. Taken on the GUI thread in little time (it selects
// nothing: a selection of a large log takes a while); read on any thread
// afterwards, by one thread at a time. A selection the window kept is shared;
// any other is made on the first read of its log, on the reading thread.
class ContextSnapshot final : public AIContextInputs {
public:
    explicit ContextSnapshot(AIContextSource& window);

    const ActiveView& activeView() const override { return view_; }
    std::optional<EpochMs> dateStart() const override { return dateStart_; }
    std::optional<EpochMs> dateEnd() const override { return dateEnd_; }
    FilteredEntries filteredEntries(LogType type) override;
    const TroubleshooterAIContext& troubleshooterContext() const override { return troubleshooter_; }
    int logCorrelationStep() const override { return correlationStep_; }
    const std::shared_ptr<const Incident>& logCorrelationSelectedIncident() const override {
        return incident_;
    }
    std::optional<EpochMs> ganttSelectedDate() const override { return ganttDay_; }
    std::vector<LogType> loadedLogTypes() const override { return loaded_; }
    DescribeTarget describeTarget() const override { return describeTarget_; }

private:
    ActiveView view_;
    std::optional<EpochMs> dateStart_;
    std::optional<EpochMs> dateEnd_;
    std::array<LogEntryListPtr, kLogTypeCount> lists_;                  // the loaded logs'
    std::array<std::optional<FilteredEntries>, kLogTypeCount> entries_; // selected so far
    TroubleshooterAIContext troubleshooter_;
    int correlationStep_ = 1;
    std::shared_ptr<const Incident> incident_;
    std::optional<EpochMs> ganttDay_;
    std::vector<LogType> loaded_;
    DescribeTarget describeTarget_;
};

} // namespace quorvane
