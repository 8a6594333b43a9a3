#include "ai/ChatMessage.h"

#include <QHash>
#include <array>

namespace quorvane {

namespace {
constexpr std::array<std::string_view, 3> kRoleNames = {"system", "user", "assistant"};
}

std::string_view rawValue(ChatRole role) {
    return kRoleNames[static_cast<std::size_t>(role)];
}

std::optional<ChatRole> chatRoleFromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRoleNames.size(); ++i)
        if (kRoleNames[i] == raw) return static_cast<ChatRole>(i);
    return std::nullopt;
}

size_t qHash(ChatRole role, size_t seed) {
    const std::string_view raw = rawValue(role);
    return qHash(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())), seed);
}

ChatMessage ChatMessage::make(ChatRole role, const QString& content, bool isAutoQuestion) {
    return ChatMessage{QUuid::createUuid(), role, content, QDateTime::currentDateTime(), isAutoQuestion};
}

} // namespace quorvane
