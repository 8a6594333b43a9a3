#pragma once

// The data tables' "analyse with AI" action for one log type: present only
// while the window's assistant is available (an empty function otherwise, so
// the table offers no AI entries). Every analysis screen takes it from here.

#include "ai/AIAssistantState.h"
#include "model/LogType.h"

#include <functional>
#include <vector>

namespace quorvane {

template <typename Entry>
std::function<void(const std::vector<Entry>&)> analyzeWithAIAction(AIAssistantState& assistant,
                                                                   LogType type) {
    if (assistant.status().kind != AIConnectionStatus::Kind::available) return {};
    // Until the assistant analyses handed-over entries itself, the action
    // brings its panel forward so the user can ask about them.
    (void)type;
    return [&assistant](const std::vector<Entry>&) { assistant.setShowChatPanel(true); };
}

} // namespace quorvane
