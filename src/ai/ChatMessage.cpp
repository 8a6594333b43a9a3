#include "ai/ChatMessage.h"

#include "ai/PromptEstimate.h"

#include <QCoreApplication>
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

QString ChatMessage::PartRead::notice() const {
    return QCoreApplication::translate(
               "ChatMessage",
               "The model read only %1 of the %2 tokens sent: this answer rests on part of the data.")
        .arg(tokenCountText(readTokens), tokenCountText(sentTokens));
}

ChatMessage ChatMessage::make(ChatRole role, const QString& content, bool isAutoQuestion) {
    ChatMessage message;
    message.id = QUuid::createUuid();
    message.role = role;
    message.content = content;
    message.timestamp = QDateTime::currentDateTime();
    message.isAutoQuestion = isAutoQuestion;
    return message;
}

} // namespace quorvane
