#pragma once

// One message of the assistant's transcript.

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <cstdint>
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
    // An answer from a server that said it read clearly less of the request
    // than was sent (it dropped what did not fit its window): both sizes, in
    // tokens, for the mark shown with the answer.
    struct PartRead {
        std::int64_t sentTokens = 0;
        std::int64_t readTokens = 0;
        // Not 0: the server read the whole question, but the question and the
        // answer together passed this window, and the server dropped part of
        // the question while it wrote.
        std::int64_t shiftedWindow = 0;
        // "The model read only 4.1K of the 42.1K tokens sent: this answer
        // rests on part of the data."; a read that is no fewer (a window the
        // server filled, counted its way) names only the window.
        QString notice() const;
        friend bool operator==(const PartRead&, const PartRead&) = default;
    };
    std::optional<PartRead> readFromPart;
    // An answer whose server never said how much of the question it read (or
    // said it only in a count that cannot tell): it may rest on part of it.
    bool readNotTold = false;
    // An answer the server stopped writing because the question and the
    // answer filled the model's context window (its finish reason
    // "length", with no limit of its own asked): the answer is cut off.
    bool stoppedAtWindow = false;
    // An answer the server stopped writing at a length limit of its own
    // (its finish reason "length" while question and answer were short of
    // the window: num_predict, a response limit, a model's cap): the answer
    // is cut off.
    bool stoppedAtLimit = false;
    // "The answer stopped where the model's context window was full: it is
    // cut off, not complete."
    static QString stoppedAtWindowNotice();
    // "The server stopped the answer at its length limit: it is cut off, not
    // complete."
    static QString stoppedAtLimitNotice();
    // The note shown with the answer: the mark of readFromPart, or the
    // readNotTold notice, and the stoppedAtWindow or stoppedAtLimit notice
    // after either; empty for none.
    QString readNote() const;
    // Said of an answer still arriving, or complete while the server has not
    // said yet how much of the question it read: it may yet be marked.
    static QString readNotKnownNotice();
    // "The model did not say how much of the question it read."
    static QString readNotToldNotice();

    // A new message with a fresh id, stamped now.
    static ChatMessage make(ChatRole role, const QString& content, bool isAutoQuestion = false);
};

} // namespace quorvane
