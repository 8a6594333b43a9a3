#pragma once

// The views of the assistant's transcript: one finished message
// (ChatMessageView), the answer still arriving (StreamingMessageView) and the
// styled text of an answer (MarkdownTextView). The model label is the model
// chosen in the window now, set by the owner whenever that choice changes, so
// earlier answers are relabelled too; an empty label reads "AI". GUI thread.

#include "components/InlineMarkdown.h"

#include <QLabel>
#include <QString>
#include <QWidget>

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

// An answer's text. Shows the text unstyled at once and its inline Markdown
// styles as soon as the parse (queued after the first drawing) has run; text
// that does not parse stays unstyled. Clicking a link shows its full address
// and opens it only when the user confirms.
class MarkdownTextView : public QLabel {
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

// One finished message: "You" above a tinted bubble for the user's question,
// the brain symbol and model label above a plain bubble with the styled answer
// for an answer; a system message reads the model label above a tinted bubble.
class ChatMessageView : public MessageFrame {
    Q_OBJECT
public:
    ChatMessageView(MessageSender sender, const QString& content, bool isStreaming = false,
                    const QString& modelName = {}, QWidget* parent = nullptr);
};

// The answer in progress: plain text, "Thinking..." until the first piece.
class StreamingMessageView : public MessageFrame {
    Q_OBJECT
public:
    explicit StreamingMessageView(const QString& modelName = {}, QWidget* parent = nullptr);
    void setContent(const QString& content);

private:
    QLabel* text_ = nullptr;
};

} // namespace quorvane
