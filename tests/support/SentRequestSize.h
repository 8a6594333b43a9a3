#pragma once

// The size of a request the model emulator received, counted by the
// application's own rule: every message of it, the system prompt included.

#include "ModelEmulator.h"
#include "ai/PromptEstimate.h"
#include "ai/providers/LLMProvider.h"

namespace quorvane::test {

inline std::int64_t sentRequestTokens(const emulator::ChatRead& chat) {
    QList<LLMChatMessage> messages;
    for (const QString& content : chat.contents)
        messages.append({LLMChatMessage::Role::user, content});
    return chatRequestTokens(messages);
}

} // namespace quorvane::test
