#pragma once

// The views of the assistant's transcript: one finished message
// (ChatMessageView), the answer still arriving (StreamingMessageView) and the
// styled text of an answer (MarkdownTextView). The model label is the model
// chosen in the window now, set by the owner whenever that choice changes, so
// earlier answers are relabelled too; an empty label reads "AI". GUI thread.

#include "components/InlineMarkdown.h"

#include <QLabel>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QUrl;

namespace quorvane {

// Who wrote a message of the transcript.
enum class MessageSender { system, user, assistant };

// HTML for a label or document: the runs with their styles, whitespace kept.
// Only http and https destinations become links; any other link is shown as
// its plain text.
QString inlineMarkdownHtml(const InlineMarkdown& markdown);
// The address a link run may open, or an invalid URL when it may not.
QUrl openableLinkUrl(const QString& destination);

// Where a long text is cut into the blocks a message view lays out one by
// one, so that a growing answer costs only its newest block. The block that
// starts at `start` is text[start, end); the next one starts at `next` (one
// past a line break that separated them, or at `end`). A block ends at the
// first paragraph break (a blank line) once it holds kMinBlockChars, else at
// the first line break, else after the last space before kMaxBlockChars, else
// at kMaxBlockChars. The cut depends only on the text up to it, so a text
// that grows keeps its earlier blocks; nothing is returned while the block
// may still grow (the text is not `complete` and too short to tell).
struct TextBlockCut {
    qsizetype end = 0;
    qsizetype next = 0;
};
inline constexpr qsizetype kMinBlockChars = 2000;
inline constexpr qsizetype kMaxBlockChars = 8000;
std::optional<TextBlockCut> cutTextBlock(QStringView text, qsizetype start, bool complete);

// A run without a space longer than this breaks anywhere in an answer; a
// shorter word moves to the next line whole.
inline constexpr int kAnswerLongWord = 24;
// The text of an answer as shown: its long runs break anywhere.
QString withAnswerBreaks(const QString& text);

// A word-wrapped label that remembers its height at the widths it was last
// asked for, until its text, font or style changes. A layout asks every
// label of a column for its height whenever any of them changes; without
// this each would lay its whole text out again.
class WrappedTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedTextLabel(QWidget* parent = nullptr);
    int heightForWidth(int width) const override;
    // Shows `text` as plain text; a word longer than kAnswerLongWord
    // characters may break anywhere, so the label is never wider than its column.
    void setBreakableText(const QString& text);
    // A note every copy of the label's text begins with, in a paragraph of
    // its own (what is said of the text beside it); empty: none.
    void setCopyNote(const QString& note) { copyNote_ = note; }

protected:
    void changeEvent(QEvent* event) override;
    // Copying gives the text as written, without the added break opportunities.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    mutable QString measuredText_;
    mutable Qt::TextFormat measuredFormat_ = Qt::AutoText;
    void forgetHeights() const;

    // A few widths: a scroll area asks with and without its scroll bar.
    mutable std::array<std::pair<int, int>, 4> heights_{}; // width (-1: none), height
    mutable std::size_t nextSlot_ = 0;

    void copySelection() const;
    QString copyNote_;
};

// An answer's text. Shows the text unstyled at once and its inline Markdown
// styles as soon as the parse (queued after the first drawing) has run; text
// that does not parse stays unstyled. Clicking a link shows its full address
// and opens it only when the user confirms.
class MarkdownTextView : public WrappedTextLabel {
    Q_OBJECT
public:
    explicit MarkdownTextView(const QString& content = {}, QWidget* parent = nullptr);

    void setContent(const QString& content);
    QString content() const { return content_; }
    // True once a parse of the current content has stored its result.
    bool isRendered() const { return rendered_; }

private:
    void render(quint64 generation);
    void confirmAndOpen(const QString& href);

    QString content_;
    quint64 generation_ = 0;
    bool rendered_ = false;
};

// The header row (symbol, sender, progress) and the rounded bubble of a message.
class MessageFrame : public QWidget {
    Q_OBJECT
public:
    void setModelLabel(const QString& modelName);

protected:
    // `sender` is the user's message, `brain` shows the answer symbol,
    // `tinted` fills the bubble with the accent colour.
    MessageFrame(MessageSender sender, bool streaming, bool tinted, QWidget* parent);
    // The bubble's content; the frame takes it.
    void setBubbleContent(QWidget* content);

private:
    QLabel* senderLabel_ = nullptr;
    QWidget* bubble_ = nullptr;
    MessageSender sender_;
};

// A text shown as a column of labels, one per block (cutTextBlock), with no
// space between them. A text that begins with the text shown only updates
// the last block and adds the new ones; any other text replaces them all.
// When `batched`, blocks beyond the first kMaxBlockChars are added a few at
// a time from the event loop, so a very long text never holds the window.
class TextBlockColumn : public QWidget {
    Q_OBJECT
public:
    using MakeBlock = std::function<QLabel*(const QString& text, QWidget* parent)>;
    TextBlockColumn(MakeBlock makeBlock, bool batched, QWidget* parent = nullptr);

    // `complete`: the text will not grow, so its last block is cut as final.
    void setText(const QString& text, bool complete);
    const QString& text() const { return text_; }
    // The labels, in order (tests and accessibility).
    QList<QLabel*> blocks() const;
    // True once every block of the text has its label.
    bool isBuilt() const { return built_ >= text_.size(); }
    // The copy note of every block, those to come too (WrappedTextLabel::setCopyNote).
    void setCopyNote(const QString& note);

private:
    void build(bool all);
    void placeBlock(std::size_t index, const QString& text);

    MakeBlock makeBlock_;
    bool batched_;
    bool complete_ = false;
    QString text_;
    std::vector<qsizetype> starts_; // where each block with a label starts
    qsizetype built_ = 0;           // where the next block to cut starts
    quint64 generation_ = 0;        // drops a queued batch after a new text
    QString copyNote_;
};

// One finished message: "You" above a tinted bubble for the user's question,
// the brain symbol and model label above a plain bubble with the styled answer
// for an answer; a system message reads the model label above a tinted bubble.
// A long answer is one MarkdownTextView per block.
class ChatMessageView : public MessageFrame {
    Q_OBJECT
public:
    ChatMessageView(MessageSender sender, const QString& content, bool isStreaming = false,
                    const QString& modelName = {}, QWidget* parent = nullptr);
    // A copy of the answer's text begins with `note` (an answer only).
    void setCopyNote(const QString& note);

private:
    TextBlockColumn* column_ = nullptr; // an answer's
};

// The answer in progress: plain text, "Thinking..." until the first piece.
// The text grows by appending, so each refresh lays out only its last block
// and the blocks that are new.
class StreamingMessageView : public MessageFrame {
    Q_OBJECT
public:
    explicit StreamingMessageView(const QString& modelName = {}, QWidget* parent = nullptr);
    void setContent(const QString& content);
    const TextBlockColumn* column() const { return column_; }
    // A copy of the text begins with `note`.
    void setCopyNote(const QString& note) { column_->setCopyNote(note); }

private:
    TextBlockColumn* column_ = nullptr;
};

} // namespace quorvane
