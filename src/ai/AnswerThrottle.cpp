/*
 * Appends every piece first, so text held back appears with the next refresh.
 */
#include "ai/AnswerThrottle.h"

namespace quorvane {

bool AnswerThrottle::append(const QString& piece, std::int64_t nowMs) {
    text_ += piece;
    if (lastRefreshMs_ && nowMs - *lastRefreshMs_ < intervalMs_) return false;
    lastRefreshMs_ = nowMs;
    return true;
}

} // namespace quorvane
