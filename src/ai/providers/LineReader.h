#pragma once

// Splits a byte stream into lines as the bytes arrive. A line ends at "\n",
// "\r" or "\r\n" (one break, also when the two bytes arrive apart); the break
// is not part of the line. A line longer than the cap stops the reader for
// good, so a broken endpoint that never ends its line cannot exhaust memory.
// QtCore only; one reader per stream, any thread.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace quorvane {

class LineReader {
public:
    // The longest line read: 1 MiB.
    static constexpr qsizetype kDefaultMaxLineBytes = 1024 * 1024;

    enum class Status {
        more,    // every line so far was handed on; feed more
        stopped, // the line handler asked to stop
        tooLong, // a line passed the cap; nothing more is read
    };

    // Called with each complete line; returns false to stop reading.
    using LineHandler = std::function<bool(QByteArrayView line)>;

    explicit LineReader(qsizetype maxLineBytes = kDefaultMaxLineBytes)
        : maxLineBytes_(maxLineBytes) {}

    // Hands every line completed by `bytes` to `onLine`.
    Status feed(QByteArrayView bytes, const LineHandler& onLine);
    // The stream ended: hands on the last line when it had no break.
    Status finish(const LineHandler& onLine);

    Status status() const { return status_; }

private:
    qsizetype maxLineBytes_;
    QByteArray pending_;
    bool afterCarriageReturn_ = false;
    Status status_ = Status::more;
};

} // namespace quorvane
