/*
 * Creates chat messages, turns roles into text and back, and words the notes that say when an
 * answer rests on part of the data or was cut off. A role's text, parsing and hash all go through
 * one name table. The notices are translated sentences, and readNote joins those that apply to a
 * message.
 */
#include "ai/ChatMessage.h"

#include "ai/PromptEstimate.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

namespace quorvane {

namespace {
// Indexed by the numeric value of ChatRole, so the order must match the enumerators: system 0,
// user 1, assistant 2. A new role needs its name here, since rawValue does not check the index.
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
    // The argument is a QByteArrayView, so this finds Qt's overload and does not call itself.
    return qHash(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())), seed);
}

QString ChatMessage::PartRead::notice() const {
    // A server counts more tokens than this program does, so a window it
    // filled may hold as many as were sent here, or more: the two figures
    // would read as a whole read.
    if (shiftedWindow > 0)
        return QCoreApplication::translate(
                   "ChatMessage", "The question and the answer together passed the model's context "
                                  "window of %1 tokens: the model dropped part of the question while "
                                  "it wrote, and this answer rests on part of the data.")
            .arg(tokenCountText(shiftedWindow));
    const QString read = tokenCountText(readTokens);
    const QString sent = tokenCountText(sentTokens);
    // An estimate of 4000 sent against 4096 read takes this wording, as do two counts that
    // tokenCountText renders alike: "only X of the X tokens" would sound like a whole read.
    if (readTokens >= sentTokens || read == sent)
        return QCoreApplication::translate("ChatMessage",
                                           "The model read only %1 tokens, as many as its context window "
                                           "holds: this answer rests on part of the data.")
            .arg(read);
    return QCoreApplication::translate(
               "ChatMessage",
               "The model read only %1 of the %2 tokens sent: this answer rests on part of the data.")
        .arg(read, sent);
}

QString ChatMessage::readNotKnownNotice() {
    return QCoreApplication::translate("ChatMessage",
                                       "The model has not yet said how much of the question it read.");
}

QString ChatMessage::readNotToldNotice() {
    return QCoreApplication::translate("ChatMessage",
                                       "The model did not say how much of the question it read.");
}

QString ChatMessage::stoppedAtWindowNotice() {
    return QCoreApplication::translate("ChatMessage",
                                       "The answer stopped where the model's context window was "
                                       "full: it is cut off, not complete.");
}

QString ChatMessage::stoppedAtLimitNotice() {
    return QCoreApplication::translate("ChatMessage",
                                       "The server stopped the answer at its length limit: it is cut off, "
                                       "not complete.");
}

QString ChatMessage::readNote() const {
    // A known partial read wins over the flag that nothing was told, and below, the window stop
    // wins over the length limit. So the note joins at most two notices, and is empty when nothing
    // applies.
    QString note = readFromPart ? readFromPart->notice() : readNotTold ? readNotToldNotice() : QString();
    if (stoppedAtWindow || stoppedAtLimit) {
        if (!note.isEmpty()) note += QLatin1Char('\n');
        note += stoppedAtWindow ? stoppedAtWindowNotice() : stoppedAtLimitNotice();
    }
    return note;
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
