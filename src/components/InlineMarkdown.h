#pragma once

// A parser of inline Markdown for model answers: emphasis, strong emphasis,
// strikethrough, code spans, links, autolinks and backslash escapes, as
// CommonMark (with the strikethrough extension) reads them inside a line.
// Block syntax is not interpreted: heading signs, list markers, quote signs
// and rules stay in the text as written, and every space, tab and line break
// stays where it is. Pure; any thread.

#include <QList>
#include <QString>
#include <optional>

namespace quorvane {

struct MarkdownRun {
    enum Style : unsigned { plain = 0, bold = 1, italic = 2, strikethrough = 4, code = 8 };
    MarkdownRun() = default;
    MarkdownRun(QString text, unsigned styles = plain, QString link = {})
        : text(std::move(text))
        , styles(styles)
        , link(std::move(link)) {}

    QString text;
    unsigned styles = plain;
    // The link destination as written (empty when the run is no link).
    QString link;

    bool operator==(const MarkdownRun&) const = default;
};

struct InlineMarkdown {
    // Adjacent runs never share both styles and link.
    QList<MarkdownRun> runs;

    QString plainText() const;
};

// The styled runs of `source`, or nothing when it is not valid text (an
// unpaired surrogate); the caller then shows `source` unstyled.
std::optional<InlineMarkdown> parseInlineMarkdown(const QString& source);

} // namespace quorvane
