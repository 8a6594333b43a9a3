#include "state/PromptEstimator.h"

#include "ai/AIAssistantState.h"

#include <algorithm>

namespace quorvane {

PromptEstimator::PromptEstimator(AIContextSource& window, const AIAssistantState& assistant, QObject* parent)
    : QObject(parent)
    , window_(window)
    , assistant_(assistant) {}

PromptEstimator::Reading PromptEstimator::current() {
    Reading reading = counted();
    // What was measured of the prompt itself outweighs the count.
    if (!reading.pending && reading.tokens && assistant_.refusedPromptTokens())
        reading.tokens = std::max(*reading.tokens, *assistant_.refusedPromptTokens());
    return reading;
}

PromptEstimator::Reading PromptEstimator::counted() {
    const std::optional<PromptCountKey> key = promptCountKey(window_);
    if (!key) return {false, estimatedPromptTokens(window_)};
    if (const auto it = counted_.find(*key); it != counted_.end()) return {false, it->second};
    if (counting_ == key && work_.isRunning()) return {true, std::nullopt};
    // Counts of other data are of no more use.
    std::erase_if(counted_, [&](const auto& kept) { return kept.first.dataVersion != key->dataVersion; });
    if (counted_.size() >= kKeptCounts) counted_.clear();
    counting_ = key;
    work_.start([count = promptEstimateCount(window_)](const WorkToken&) { return count(); },
                [this, key = *key](std::optional<std::int64_t>&& tokens) {
                    counted_[key] = tokens;
                    counting_.reset();
                    emit arrived();
                });
    return {true, std::nullopt};
}

void PromptEstimator::reset() {
    work_.cancel();
    counting_.reset();
    counted_.clear();
}

} // namespace quorvane
