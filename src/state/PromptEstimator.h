#pragma once

// The size of the prompt a question about the window's active screen would
// send, as the explain button and the analysis panel show it: the prompt
// itself, written on a worker from a snapshot of the window (as a click
// writes it) and measured. The GUI thread never waits for it; meanwhile the
// reading is pending. One build runs at a time: a build whose inputs changed
// while it ran is dropped when it returns and the newest inputs are built
// next. The last prompt built is kept while it fits the model's budget, so
// that a click sends it rather than writing it again; a larger one keeps
// only its size. The timeline's sizes are also kept per data, date window
// and day, so stepping back to a day, or coming back to the screen, builds
// nothing again. GUI thread.

#include "ai/PromptEstimate.h"
#include "model/work/BackgroundWork.h"

#include <QObject>
#include <QString>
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
        bool pending = false;               // still being measured: arrived() follows
        std::optional<std::int64_t> tokens; // when not pending: the size, or none
        // While pending: the screen is known to have something to analyse
        // (only the timeline finds that out on the worker).
        bool analysable = false;
    };

    PromptEstimator(AIContextSource& window, const AIAssistantState& assistant, QObject* parent = nullptr);

    // The size for the window as it is now. When it is neither known nor
    // being measured, the build starts.
    Reading current();
    // The prompt measured for the window as it is now, when it was kept (it
    // fitted the budget it was built for); none otherwise.
    std::optional<QString> currentPrompt() const;
    // A build is under way whose result is still wanted.
    bool isCounting() const { return building_ && buildingFor_ == generation_; }
    // An input of the prompt changed (the window calls this first, before
    // anyone who shows the size hears of the change): what was measured is
    // out of date.
    void invalidate();
    // Forgets what was measured and drops a build under way (after Clear
    // All: nothing of the old logs is held for it).
    void reset();

signals:
    // A size asked for by current() has arrived: current() knows it now.
    void arrived();

private:
    static constexpr std::size_t kKeptCounts = 256;

    struct Measured {
        std::uint64_t generation = 0;
        QString question;
        std::optional<std::int64_t> tokens;
        QString prompt; // empty unless it fitted
    };

    Reading measured();
    void build();

    AIContextSource& window_;
    const AIAssistantState& assistant_;
    BackgroundWork work_{this};
    std::uint64_t generation_ = 1; // changes with every input of the prompt
    bool building_ = false;
    bool wanted_ = false; // a reading was asked for while a superseded build ran
    std::uint64_t buildingFor_ = 0;
    QString buildingQuestion_;
    std::optional<PromptCountKey> buildingKey_;
    std::optional<Measured> measured_;
    std::map<PromptCountKey, std::optional<std::int64_t>> counted_; // the timeline's, by key
    QString countedQuestion_; // the question the timeline's sizes were measured with
};

} // namespace quorvane
