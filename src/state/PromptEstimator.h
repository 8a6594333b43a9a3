#pragma once

// The prompt-size estimate of a window's active screen as the explain button
// and the analysis panel show it. Every screen's estimate is known at once
// (a log's entries in the date window are counted, not selected) but the
// timeline's, which counts the day's sessions over the date window's Event
// and Access entries: that count runs in the background on a snapshot of
// those entries and is kept per data, date window and day, so stepping back
// to a day, or coming back to the screen, counts nothing again. The GUI
// thread never waits for it. Once the screen's prompt was built and refused
// as too large, the estimate is at least its measured size until an input of
// it changes. GUI thread.

#include "ai/PromptEstimate.h"
#include "model/work/BackgroundWork.h"

#include <QObject>
#include <cstdint>
#include <map>
#include <optional>

namespace quorvane {

class AIAssistantState;
class AIContextSource;

class PromptEstimator : public QObject {
    Q_OBJECT
public:
    struct Reading {
        bool pending = false;               // still being counted: arrived() follows
        std::optional<std::int64_t> tokens; // when not pending: the estimate, or none
    };

    PromptEstimator(AIContextSource& window, const AIAssistantState& assistant, QObject* parent = nullptr);

    // The estimate for the window as it is now. When it must be counted and
    // is neither known nor being counted, the count starts.
    Reading current();
    // Counts under way that have not been delivered (none after a result).
    bool isCounting() const { return work_.isRunning(); }
    // Forgets what was counted and drops a count under way (after Clear All:
    // nothing of the old logs is held for it).
    void reset();

signals:
    // A count asked for by current() has arrived: current() knows it now.
    void arrived();

private:
    static constexpr std::size_t kKeptCounts = 256;

    Reading counted();

    AIContextSource& window_;
    const AIAssistantState& assistant_;
    BackgroundWork work_{this};
    std::optional<PromptCountKey> counting_;
    std::map<PromptCountKey, std::optional<std::int64_t>> counted_;
};

} // namespace quorvane
