#pragma once

// One message of the assistant's transcript.

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>
#include <string_view>

namespace quorvane {

enum class ChatRole { system, user, assistant };

std::string_view rawValue(ChatRole role);
std::optional<ChatRole> chatRoleFromRawValue(std::string_view raw);
// Hashes the raw value.
size_t qHash(ChatRole role, size_t seed = 0);

struct ChatMessage {
    QUuid id;
    ChatRole role = ChatRole::user;
    QString content;
    QDateTime timestamp;
    bool isAutoQuestion = false;
    // An answer whose stream ended before the server marked it complete: the
    // text is what arrived, shown as unfinished.
    bool isUnfinished = false;

    // A new message with a fresh id, stamped now.
    static ChatMessage make(ChatRole role, const QString& content, bool isAutoQuestion = false);
};

} // namespace quorvane
