#include "state/PromptEstimator.h"

#include "ai/AIAssistantState.h"
#include "ai/context/AIContextSource.h"

#include <algorithm>

namespace quorvane {

PromptEstimator::PromptEstimator(AIContextSource& window, const AIAssistantState& assistant, QObject* parent)
    : QObject(parent)
    , window_(window)
    , assistant_(assistant) {}

PromptEstimator::Reading PromptEstimator::current() {
    Reading reading = measured();
    // What a refused question measured outweighs an older reading.
    if (!reading.pending && reading.tokens && assistant_.refusedPromptTokens())
        reading.tokens = std::max(*reading.tokens, *assistant_.refusedPromptTokens());
    return reading;
}

PromptEstimator::Reading PromptEstimator::measured() {
    // The user's override of the question is no input the window hears of:
    // a reading of another question is out of date too.
    const QString question = assistant_.questionForView(window_.activeView());
    if (measured_ && measured_->generation == generation_ && measured_->question == question)
        return {false, measured_->tokens};
    const std::optional<PromptCountKey> key = promptCountKey(window_);
    // A screen with nothing to analyse is known at once, even while a build
    // for another screen runs.
    if (!key && !estimatedPromptTokens(window_)) {
        measured_ = Measured{generation_, question, std::nullopt, QString()};
        return {false, std::nullopt};
    }
    if (key) {
        if (countedQuestion_ != question) {
            counted_.clear();
            countedQuestion_ = question;
        }
        if (const auto it = counted_.find(*key); it != counted_.end()) return {false, it->second};
    }
    if (building_) {
        // A build of other inputs: the newest are built once it returns.
        if (buildingFor_ != generation_ || buildingQuestion_ != question) {
            buildingFor_ = 0;
            wanted_ = true;
        }
        return {true, std::nullopt, !key};
    }
    build();
    if (measured_ && measured_->generation == generation_) return {false, measured_->tokens};
    return {true, std::nullopt, !key};
}

void PromptEstimator::build() {
    wanted_ = false;
    const QString question = assistant_.questionForView(window_.activeView());
    const std::optional<PromptCountKey> key = promptCountKey(window_);
    if (!key) {
        // A screen with nothing to analyse is known at once.
        if (!estimatedPromptTokens(window_)) {
            measured_ = Measured{generation_, question, std::nullopt, QString()};
            return;
        }
    } else {
        // Sizes of other data are of no more use.
        std::erase_if(counted_, [&](const auto& kept) { return kept.first.dataVersion != key->dataVersion; });
        if (counted_.size() >= kKeptCounts) counted_.clear();
    }
    auto measure = screenPromptMeasure(window_, question, assistant_.promptTokenBudget());
    building_ = true;
    buildingFor_ = generation_;
    buildingQuestion_ = question;
    buildingKey_ = key;
    // Added, not started: a build is never dropped while it runs, so only one
    // runs at a time (a screen of a large log writes a large prompt).
    work_.add([measure = std::move(measure)](const WorkToken&) { return measure(); },
              [this](std::optional<MeasuredPrompt>&& result) {
                  building_ = false;
                  if (buildingFor_ != generation_) {
                      // Superseded: dropped, and the window as it is now is
                      // built when someone asked for it meanwhile.
                      if (wanted_) build();
                      if (!building_) emit arrived();
                      return;
                  }
                  Measured next{generation_, buildingQuestion_, std::nullopt, QString()};
                  if (result) {
                      next.tokens = result->tokens;
                      next.prompt = std::move(result->text);
                  }
                  if (buildingKey_ && buildingQuestion_ == countedQuestion_)
                      counted_[*buildingKey_] = next.tokens;
                  measured_ = std::move(next);
                  emit arrived();
              });
}

std::optional<QString> PromptEstimator::currentPrompt() const {
    if (!measured_ || measured_->generation != generation_ || measured_->prompt.isEmpty())
        return std::nullopt;
    if (measured_->question != assistant_.questionForView(window_.activeView())) return std::nullopt;
    return measured_->prompt;
}

void PromptEstimator::invalidate() {
    ++generation_;
    measured_.reset();
}

void PromptEstimator::reset() {
    work_.cancel();
    building_ = false;
    wanted_ = false;
    invalidate();
    counted_.clear();
}

} // namespace quorvane
