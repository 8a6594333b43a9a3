#pragma once

// Collects the pieces of a streamed answer and says when the text shown so
// far should be refreshed: at once for the first piece, then only when at
// least the interval has passed since the last refresh. There is no timer:
// text that arrives after the last refresh is shown with the finished answer.
// QtCore only; one throttle per answer.

#include <QString>
#include <cstdint>
#include <optional>

namespace quorvane {

class AnswerThrottle {
public:
    explicit AnswerThrottle(std::int64_t intervalMs)
        : intervalMs_(intervalMs) {}

    // Appends `piece` (arriving at `nowMs` on a monotonic clock); true when
    // the whole text should be shown now.
    bool append(const QString& piece, std::int64_t nowMs);
    const QString& text() const { return text_; }

private:
    std::int64_t intervalMs_;
    QString text_;
    std::optional<std::int64_t> lastRefreshMs_; // none: never refreshed
};

} // namespace quorvane
