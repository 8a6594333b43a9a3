#pragma once

// The text of a prompt as it is written, a piece at a time. By default the
// whole text is kept. A measuring one counts the characters (grapheme
// clusters) as they come and holds the text only while it is within a
// limit: a screen of millions of entries writes a prompt of hundreds of
// millions of characters, which is measured without ever being held whole.
// QtCore only; any thread.

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <cstdint>
#include <optional>

namespace quorvane {

class PromptText {
public:
    // Keeps the whole text.
    PromptText() = default;
    // Counts the text, and keeps it while it has at most `keepAtMost`
    // characters. The text written so far is counted in pieces of about
    // `piece` UTF-16 units, each ending with a line feed.
    explicit PromptText(std::int64_t keepAtMost, qsizetype piece = qsizetype(1) << 20);

    PromptText& operator+=(QLatin1StringView text) {
        buffer_ += text;
        return *this;
    }
    PromptText& operator+=(const QString& text) {
        buffer_ += text;
        return *this;
    }
    PromptText& operator+=(QChar c) {
        buffer_ += c;
        return *this;
    }
    // A place to count what was written so far (the writer calls it after
    // each line).
    void mayCount() {
        if (limit_ && buffer_.size() >= piece_) count();
    }

    // The whole text; empty when it grew over the limit.
    QString takeText();
    // The characters of the whole text (measuring only).
    std::int64_t characters();

private:
    void count(bool all = false);

    QString buffer_; // written, not yet counted
    QString kept_;   // counted and within the limit
    std::int64_t counted_ = 0;
    std::optional<std::int64_t> limit_;
    qsizetype piece_ = 0;
    bool over_ = false;
};

} // namespace quorvane
