#include "ai/context/PromptText.h"

#include <QTextBoundaryFinder>

namespace quorvane {

namespace {

qsizetype graphemesOf(const QChar* chars, qsizetype length) {
    if (length == 0) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, chars, length);
    qsizetype n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

} // namespace

PromptText::PromptText(std::int64_t keepAtMost, qsizetype piece)
    : limit_(keepAtMost)
    , piece_(piece) {
    over_ = keepAtMost < 0;
}

void PromptText::count(bool all) {
    // A grapheme cluster always ends after a line feed, so pieces cut there
    // count together exactly as the whole text does.
    const qsizetype end = all ? buffer_.size() : buffer_.lastIndexOf(QLatin1Char('\n')) + 1;
    if (end == 0) return;
    counted_ += graphemesOf(buffer_.constData(), end);
    if (!over_ && counted_ > *limit_) {
        over_ = true;
        kept_ = QString();
    }
    if (!over_) kept_ += QStringView(buffer_).first(end);
    // Removed in place: the buffer keeps its room for the next piece.
    buffer_.remove(0, end);
}

QString PromptText::takeText() {
    if (!limit_) return std::move(buffer_);
    count(true);
    return over_ ? QString() : std::move(kept_);
}

std::int64_t PromptText::characters() {
    if (limit_) count(true);
    return counted_;
}

} // namespace quorvane
