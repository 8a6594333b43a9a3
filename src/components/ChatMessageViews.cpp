/*
 * Turns the text of chat messages into wrapped labels inside rounded bubbles, and keeps that cheap
 * for long and growing answers. ChatMessageView and StreamingMessageView build on MessageFrame and
 * hand an answer to a TextBlockColumn, which cuts it with cutTextBlock and fills one label per
 * block, later ones from the event loop. A finished answer's labels are MarkdownTextViews, which
 * show plain text first and swap in HTML from a queued parse; a streaming answer's labels stay
 * plain. Queued parses and batches carry a generation number, so work queued for a replaced text
 * does nothing when it runs.
 */
#include "components/ChatMessageViews.h"

#include "components/ClipboardText.h"
#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvane {

// Asked both when the HTML is made, so that a refused destination gets no anchor, and again when a
// link is clicked. A relative address has no scheme and a mailto: address has no host, so both
// give the empty, invalid URL.
QUrl openableLinkUrl(const QString& destination) {
    const QUrl url(destination.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

// copySelection takes the added break opportunities out again, so they must come from this family
// of helpers and not be put in by hand.
QString withAnswerBreaks(const QString& text) {
    return withBreakOpportunities(text, kAnswerLongWord, 1);
}

// An answer shown as plain text: an isolated run whose direction controls show
// as marks, with break opportunities in its long words.
QString plainAnswerText(const QString& text) {
    return withAnswerBreaks(isolatedText(text));
}

QString inlineMarkdownHtml(const InlineMarkdown& markdown) {
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const auto& run : markdown.runs) {
        // Escaped before any tag is put round it: a less-than sign in the answer must show as
        // itself, while the tags added below must stay markup.
        QString piece = isolatedText(run.text).toHtmlEscaped();
        // Each style wraps what the ones before it made, so code is innermost and a link
        // outermost.
        if (run.styles & MarkdownRun::code) piece = QStringLiteral("<code>%1</code>").arg(piece);
        if (run.styles & MarkdownRun::strikethrough) piece = QStringLiteral("<s>%1</s>").arg(piece);
        if (run.styles & MarkdownRun::italic) piece = QStringLiteral("<i>%1</i>").arg(piece);
        if (run.styles & MarkdownRun::bold) piece = QStringLiteral("<b>%1</b>").arg(piece);
        // Address and text are filled in by one arg call. With two calls in a row, an encoded
        // address holding %2F would have its %2 taken for the second place marker.
        if (const QUrl url = openableLinkUrl(run.link); url.isValid())
            piece = QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromLatin1(url.toEncoded()).toHtmlEscaped(), piece);
        html += piece;
    }
    html += QStringLiteral("</div>");
    return html;
}

// Tries the places to cut from best to worst. With start 0 and a blank line made by the breaks at
// 2500 and 2501, end is 2500 and next 2501: the second break opens the next block and keeps the
// blank line visible, as the column puts no space between its labels.
std::optional<TextBlockCut> cutTextBlock(QStringView text, qsizetype start, bool complete) {
    const qsizetype size = text.size();
    const qsizetype from = start + kMinBlockChars;  // the earliest end
    const qsizetype limit = start + kMaxBlockChars; // the latest end
    // A line break or space seen this early could still lose to a blank line that arrives later,
    // and the block would then differ from the one the longer text gives.
    if (size <= limit) {
        // Only a paragraph break can be told before the text passes the limit.
        if (from < size) {
            const qsizetype p = text.sliced(from).indexOf(u"\n\n");
            if (p >= 0) return TextBlockCut{from + p, from + p + 1};
        }
        if (complete) return TextBlockCut{size, size};
        return std::nullopt;
    }
    // One character more than a block may hold, so that a blank line whose first break sits at
    // limit - 1 is still seen. The size check above guarantees that text[limit] exists.
    const QStringView window = text.sliced(from, limit + 1 - from); // [from, limit]
    if (const qsizetype p = window.indexOf(u"\n\n"); p >= 0) return TextBlockCut{from + p, from + p + 1};
    const QStringView before = window.first(limit - from); // [from, limit)
    if (const qsizetype q = before.indexOf(u'\n'); q >= 0) return TextBlockCut{from + q, from + q + 1};
    // The space stays with this block: for start 0, a last space at 7990 gives 7991 as both end
    // and next.
    if (const qsizetype space = before.lastIndexOf(u' '); space >= 0)
        return TextBlockCut{from + space + 1, from + space + 1};
    // No space at all: cut at the limit, never between the halves of a pair.
    const qsizetype end = text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
    return TextBlockCut{end, end};
}

namespace {

// The text a batch of a batched column lays out before it yields to the event loop.
constexpr qsizetype kBatchChars = kMinBlockChars;

} // namespace

// Margins and spacing are zero because the labels must read as one continuous text; gaps between
// paragraphs come from the line breaks kept in the blocks.
TextBlockColumn::TextBlockColumn(MakeBlock makeBlock, bool batched, QWidget* parent)
    : QWidget(parent)
    , makeBlock_(std::move(makeBlock))
    , batched_(batched) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

QList<QLabel*> TextBlockColumn::blocks() const {
    QList<QLabel*> labels;
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(layout()->itemAt(i)->widget())) labels << label;
    return labels;
}

void TextBlockColumn::setText(const QString& text, bool complete) {
    // Disowns a batch still queued for the former text, which would otherwise go on building
    // beside the call below.
    ++generation_;
    // The sizes are compared first because first() needs at least that many characters. The same
    // text again counts as growth and only has its last block cut anew.
    const bool grows = text.size() >= text_.size() && QStringView(text).first(text_.size()) == text_;
    if (!grows) {
        // The first label stays (its owner may style it); the others go.
        while (layout()->count() > 1) {
            QLayoutItem* item = layout()->takeAt(layout()->count() - 1);
            delete item->widget();
            delete item;
        }
        starts_.clear();
        built_ = 0;
    } else if (built_ >= text_.size() && !starts_.empty()) {
        // The last block may grow: it is cut again.
        built_ = starts_.back();
        // With its start popped, starts_.size() is the index of the last label again, so
        // placeBlock updates that label in place. While batches are still pending nothing is
        // popped: the labels so far show closed blocks, and build goes on from built_.
        starts_.pop_back();
    }
    text_ = text;
    complete_ = complete;
    build(false);
}

// Say an open text of 3000 characters without line breaks is shown: starts_ is {0} and built_
// 3000. It grows to 9000 with a single break at 2500. setText rewinds built_ to 0, the cut gives
// end 2500 and next 2501, and label 0 is updated. In a batched column a queued pass then starts at
// 2501 and shows the rest as an open block in label 1.
void TextBlockColumn::build(bool all) {
    qsizetype start = built_;
    // A block that ends before the text does reaches at least kMinBlockChars past its start, so a
    // batched pass places one block and yields. Unbatched, the bound lies past the end of the text
    // and is never reached.
    const qsizetype batchEnd = batched_ && !all ? start + kBatchChars : text_.size() + 1;
    for (;;) {
        const std::optional<TextBlockCut> cut = cutTextBlock(text_, start, complete_);
        // An open block shows what has arrived of it.
        const qsizetype end = cut ? cut->end : text_.size();
        placeBlock(starts_.size(), text_.sliced(start, end - start));
        starts_.push_back(start);
        // An empty complete text ends here too, after placing one empty label, so the column has a
        // label even then.
        if (!cut || cut->end >= text_.size()) {
            built_ = text_.size();
            return;
        }
        start = cut->next;
        if (start >= batchEnd) break;
    }
    built_ = start;
    // The timer is bound to this column and dies with it. The generation is captured by value, to
    // be compared with the member's value when the batch runs.
    QTimer::singleShot(0, this, [this, generation = generation_] {
        if (generation == generation_) build(false);
    });
}

void TextBlockColumn::placeBlock(std::size_t index, const QString& text) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (static_cast<int>(index) < column->count()) {
        auto* label = static_cast<QLabel*>(column->itemAt(static_cast<int>(index))->widget());
        if (auto* markdown = qobject_cast<MarkdownTextView*>(label)) {
            // setContent queues a new parse even for equal content, so unchanged blocks are
            // skipped.
            if (markdown->content() != text) markdown->setContent(text);
        } else if (const QString shown = plainAnswerText(text); label->text() != shown) {
            label->setText(shown);
        }
        return;
    }
    QLabel* block = makeBlock_(text, this);
    // Blocks built by a later batch missed the setCopyNote call that reached the labels existing
    // then, so they get the note here.
    if (auto* wrapped = qobject_cast<WrappedTextLabel*>(block)) wrapped->setCopyNote(copyNote_);
    column->addWidget(block);
}

void TextBlockColumn::setCopyNote(const QString& note) {
    copyNote_ = note;
    for (QLabel* block : blocks())
        if (auto* wrapped = qobject_cast<WrappedTextLabel*>(block)) wrapped->setCopyNote(note);
}

WrappedTextLabel::WrappedTextLabel(QWidget* parent)
    : QLabel(parent) {
    // The array starts as zeros, which would pass for a stored height of 0 at width 0.
    forgetHeights();
}

int WrappedTextLabel::heightForWidth(int width) const {
    // QLabel::setText is not virtual, so a new text or format is noticed here by comparison. Font
    // and style changes come through changeEvent instead.
    if (text() != measuredText_ || textFormat() != measuredFormat_) {
        measuredText_ = text();
        measuredFormat_ = textFormat();
        forgetHeights();
    }
    for (const auto& [w, h] : heights_)
        if (w == width) return h;
    const int height = QLabel::heightForWidth(width);
    heights_[nextSlot_] = {width, height};
    // Wraps round after the last slot, so a fifth width replaces the one stored longest ago.
    nextSlot_ = (nextSlot_ + 1) % heights_.size();
    return height;
}

void WrappedTextLabel::setBreakableText(const QString& text) {
    // Set each time because render may have left the label on rich text, where markup in the text
    // would take effect instead of being shown.
    setTextFormat(Qt::PlainText);
    setText(plainAnswerText(text));
}

void WrappedTextLabel::copySelection() const {
    if (!hasSelectedText()) return;
    const QString text = withoutBreakOpportunities(selectedText());
    setClipboardText(copyNote_.isEmpty() ? text : copyNote_ + QStringLiteral("\n\n") + text);
}

void WrappedTextLabel::keyPressEvent(QKeyEvent* event) {
    // Taken before QLabel sees the key, since its own copy would keep the break opportunities and
    // leave out the note. Without a selection the key goes on to QLabel.
    if (event == QKeySequence::Copy && hasSelectedText()) {
        copySelection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void WrappedTextLabel::contextMenuEvent(QContextMenuEvent* event) {
    // QLabel pops its menu up as a child of the label and returns while it is open, so the new
    // menu is the child that was not there before.
    const QList<QMenu*> before = findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    QLabel::contextMenuEvent(event);
    // The label's own menu: its Copy gives the text as written.
    for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (before.contains(menu)) continue;
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-copy")) continue;
            // Removes QLabel's own copy handler; left connected, it would write the clipboard as
            // well.
            action->disconnect();
            connect(action, &QAction::triggered, this, &WrappedTextLabel::copySelection);
        }
    }
}

void WrappedTextLabel::forgetHeights() const {
    heights_.fill({-1, 0});
}

void WrappedTextLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        forgetHeights();
    QLabel::changeEvent(event);
}

MarkdownTextView::MarkdownTextView(const QString& content, QWidget* parent)
    : WrappedTextLabel(parent) {
    setObjectName(QStringLiteral("chatText"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(textStyleFont(TextStyle::callout));
    // Keeps QLabel from opening links itself, so that a click arrives as linkActivated and goes
    // through confirmAndOpen.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                            Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, &MarkdownTextView::confirmAndOpen);
    setContent(content);
}

void MarkdownTextView::setContent(const QString& content) {
    content_ = content;
    const quint64 generation = ++generation_;
    // Once a parse has been shown, the former text stays up until the next parse replaces it, so
    // an update does not flash unstyled text.
    if (!rendered_) setBreakableText(content_);
    // The parse runs after the view has been drawn; a newer content
    // supersedes a parse still queued for an older one.
    QTimer::singleShot(0, this, [this, generation] { render(generation); });
}

void MarkdownTextView::render(quint64 generation) {
    if (generation != generation_) return;
    if (auto parsed = parseInlineMarkdown(content_)) {
        // The breaks go into the run texts before any HTML exists, so none can land inside a tag
        // or an entity.
        for (MarkdownRun& run : parsed->runs)
            run.text = withAnswerBreaks(run.text);
        setTextFormat(Qt::RichText);
        setText(inlineMarkdownHtml(*parsed));
    } else {
        setBreakableText(content_);
    }
    rendered_ = true;
}

void MarkdownTextView::confirmAndOpen(const QString& href) {
    const QUrl url = openableLinkUrl(href);
    if (!url.isValid()) return;
    auto* box =
        new QMessageBox(QMessageBox::Question, QCoreApplication::translate("MarkdownTextView", "Open Link"),
                        QCoreApplication::translate("MarkdownTextView", "Open this address in your browser?"),
                        QMessageBox::Open | QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("openLinkConfirmation"));
    box->setInformativeText(QString::fromLatin1(url.toEncoded()));
    showMessageAsText(box); // the address comes from a model's answer
    // Pressing Enter straight away thus leaves the link unopened.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns before the user answers, so the lambda holds its own copy of the address. The
    // box deletes itself once closed.
    connect(box, &QMessageBox::finished, this, [url](int result) {
        if (result == QMessageBox::Open) QDesktopServices::openUrl(url);
    });
    box->open();
}

namespace {

// The rounded rectangle behind a message's text.
class Bubble : public QWidget {
public:
    Bubble(bool tinted, QWidget* parent)
        : QWidget(parent)
        , tinted_(tinted) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
    }

protected:
    // The tint is the accent colour at 15 percent opacity, so what lies behind the bubble shows
    // through it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, tinted_ ? withOpacity(accentColor(palette()), 0.15)
                                       : tablestyle::controlBackground(palette()));
    }

private:
    bool tinted_;
};

// The label comes without a parent: the caller must give it one, through setBubbleContent or
// setParent.
QLabel* plainBubbleText(const QString& content) {
    auto* label = new WrappedTextLabel;
    label->setBreakableText(content);
    label->setObjectName(QStringLiteral("chatText"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(textStyleFont(TextStyle::callout));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// For any sender but the user the name stays empty here, so the derived constructors finish by
// calling setModelLabel.
MessageFrame::MessageFrame(MessageSender sender, bool streaming, bool tinted, QWidget* parent)
    : QWidget(parent)
    , sender_(sender) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    const QFont caption2 = textStyleFont(TextStyle::caption2);
    if (sender == MessageSender::assistant) {
        auto* brain = new QLabel;
        brain->setObjectName(QStringLiteral("chatBrain"));
        const int size = QFontMetrics(caption2).height();
        brain->setPixmap(symbolIcon(QStringLiteral("brain.head.profile"), paletteColor(SystemColor::purple))
                             .pixmap(size, size));
        header->addWidget(brain);
    }
    senderLabel_ = new QLabel;
    senderLabel_->setObjectName(QStringLiteral("chatSender"));
    senderLabel_->setFont(caption2);
    QPalette secondary = senderLabel_->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(secondary));
    senderLabel_->setPalette(secondary);
    header->addWidget(senderLabel_);
    if (streaming) {
        auto* progress = new QProgressBar;
        progress->setObjectName(QStringLiteral("chatProgress"));
        // An equal minimum and maximum of 0 make the bar a busy indicator, as the length of the
        // answer is unknown.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedSize(32, 6);
        header->addWidget(progress);
    }
    header->addStretch(1);
    column->addLayout(header);
    bubble_ = new Bubble(tinted, this);
    column->addWidget(bubble_);
    if (sender == MessageSender::user)
        senderLabel_->setText(QCoreApplication::translate("ChatMessageView", "You"));
}

void MessageFrame::setModelLabel(const QString& modelName) {
    // Keeps the "You" set by the constructor when the owner relabels the messages.
    if (sender_ == MessageSender::user) return;
    setOutsideText(senderLabel_, modelName.isEmpty() ? QStringLiteral("AI") : modelName);
}

void MessageFrame::setBubbleContent(QWidget* content) {
    // Adding it to the layout makes the bubble its parent, which then deletes it.
    bubble_->layout()->addWidget(content);
}

ChatMessageView::ChatMessageView(MessageSender sender, const QString& content, bool isStreaming,
                                 const QString& modelName, QWidget* parent)
    : MessageFrame(sender, isStreaming, sender != MessageSender::assistant, parent) {
    if (sender == MessageSender::assistant) {
        column_ = new TextBlockColumn(
            [](const QString& text, QWidget* parent) { return new MarkdownTextView(text, parent); }, true);
        // The first block is placed within this call; the rest of a long answer follows once the
        // event loop runs.
        column_->setText(content, true);
        setBubbleContent(column_);
    } else
        setBubbleContent(plainBubbleText(content));
    setModelLabel(modelName);
}

void ChatMessageView::setCopyNote(const QString& note) {
    // Only an answer has a column; for user and system messages this does nothing.
    if (column_) column_->setCopyNote(note);
}

StreamingMessageView::StreamingMessageView(const QString& modelName, QWidget* parent)
    : MessageFrame(MessageSender::assistant, true, false, parent) {
    column_ = new TextBlockColumn(
        [](const QString& text, QWidget* parent) {
            QLabel* label = plainBubbleText(text);
            label->setParent(parent);
            return label;
        },
        true);
    setBubbleContent(column_);
    setModelLabel(modelName);
    // Shows the placeholder from the start; it needs column_, so it comes after the column is
    // made.
    setContent(QString());
}

void StreamingMessageView::setContent(const QString& content) {
    QPalette palette = column_->palette();
    // The normal colour is read from the view, because the column's own palette may still hold the
    // dimmed one of the placeholder.
    const QPalette base = this->palette();
    if (content.isEmpty()) {
        // The first piece of an answer normally does not begin with this text, so setText then
        // replaces it and reuses its label.
        column_->setText(QCoreApplication::translate("StreamingMessageView", "Thinking..."), true);
        palette.setColor(QPalette::WindowText, secondaryColor(base));
    } else {
        // The answer only grows: the blocks already shown stay as they are.
        column_->setText(content, false);
        palette.setColor(QPalette::WindowText, base.color(QPalette::WindowText));
    }
    // Set on the column rather than on a label, so that labels added later inherit the colour too.
    column_->setPalette(palette);
}

} // namespace quorvane
