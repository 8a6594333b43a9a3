/*
 * Cuts arriving chunks into lines, carrying an unfinished tail in pending_ from one feed to the
 * next until a break completes it or finish hands it on. The status is sticky: after stopped or
 * tooLong, neither method reads further.
 */
#include "ai/providers/LineReader.h"

namespace quorvane {

LineReader::Status LineReader::feed(QByteArrayView bytes, const LineHandler& onLine) {
    if (status_ != Status::more) return status_;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r') continue;
        // Skips the "\n" of a split "\r\n": "a\r" followed by "\nb" must not yield an empty line
        // between "a" and "b".
        const bool secondHalfOfCrLf = c == '\n' && afterCarriageReturn_ && i == start && pending_.isEmpty();
        afterCarriageReturn_ = c == '\r';
        if (secondHalfOfCrLf) {
            start = i + 1;
            continue;
        }
        const QByteArrayView piece = bytes.sliced(start, i - start);
        start = i + 1;
        // The break is not counted, and a line of exactly maxLineBytes_ still passes.
        if (pending_.size() + piece.size() > maxLineBytes_) return status_ = Status::tooLong;
        bool go;
        if (pending_.isEmpty()) {
            // The view points into the caller's chunk, so a handler must copy what it wants to
            // keep.
            go = onLine(piece);
        } else {
            pending_.append(piece);
            const QByteArray line = std::exchange(pending_, QByteArray());
            go = onLine(line);
        }
        if (!go) return status_ = Status::stopped;
    }
    if (start < bytes.size()) {
        afterCarriageReturn_ = false;
        const QByteArrayView rest = bytes.sliced(start);
        if (pending_.size() + rest.size() > maxLineBytes_) return status_ = Status::tooLong;
        pending_.append(rest);
    }
    return status_;
}

LineReader::Status LineReader::finish(const LineHandler& onLine) {
    if (status_ != Status::more || pending_.isEmpty()) return status_;
    const QByteArray line = std::exchange(pending_, QByteArray());
    if (!onLine(line)) status_ = Status::stopped;
    return status_;
}

} // namespace quorvane
