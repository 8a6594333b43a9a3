#include "components/ChatMessageViews.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvane {

QUrl openableLinkUrl(const QString& destination) {
    const QUrl url(destination.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

QString inlineMarkdownHtml(const InlineMarkdown& markdown) {
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const auto& run : markdown.runs) {
        QString piece = run.text.toHtmlEscaped();
        if (run.styles & MarkdownRun::code) piece = QStringLiteral("<code>%1</code>").arg(piece);
        if (run.styles & MarkdownRun::strikethrough) piece = QStringLiteral("<s>%1</s>").arg(piece);
        if (run.styles & MarkdownRun::italic) piece = QStringLiteral("<i>%1</i>").arg(piece);
        if (run.styles & MarkdownRun::bold) piece = QStringLiteral("<b>%1</b>").arg(piece);
        if (const QUrl url = openableLinkUrl(run.link); url.isValid())
            piece = QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromLatin1(url.toEncoded()).toHtmlEscaped(), piece);
        html += piece;
    }
    html += QStringLiteral("</div>");
    return html;
}

MarkdownTextView::MarkdownTextView(const QString& content, QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("chatText"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(textStyleFont(TextStyle::callout));
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                            Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, &MarkdownTextView::confirmAndOpen);
    setContent(content);
}

void MarkdownTextView::setContent(const QString& content) {
    content_ = content;
    const quint64 generation = ++generation_;
    if (!rendered_) {
        setTextFormat(Qt::PlainText);
        setText(content_);
    }
    // The parse runs after the view has been drawn; a newer content
    // supersedes a parse still queued for an older one.
    QTimer::singleShot(0, this, [this, generation] { render(generation); });
}

void MarkdownTextView::render(quint64 generation) {
    if (generation != generation_) return;
    if (const auto parsed = parseInlineMarkdown(content_)) {
        setTextFormat(Qt::RichText);
        setText(inlineMarkdownHtml(*parsed));
    } else {
        setTextFormat(Qt::PlainText);
        setText(content_);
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
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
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

QLabel* plainBubbleText(const QString& content) {
    auto* label = new QLabel(content);
    label->setObjectName(QStringLiteral("chatText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(textStyleFont(TextStyle::callout));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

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
    if (sender_ == MessageSender::user) return;
    setOutsideText(senderLabel_, modelName.isEmpty() ? QStringLiteral("AI") : modelName);
}

void MessageFrame::setBubbleContent(QWidget* content) {
    bubble_->layout()->addWidget(content);
}

ChatMessageView::ChatMessageView(MessageSender sender, const QString& content, bool isStreaming,
                                 const QString& modelName, QWidget* parent)
    : MessageFrame(sender, isStreaming, sender != MessageSender::assistant, parent) {
    if (sender == MessageSender::assistant)
        setBubbleContent(new MarkdownTextView(content));
    else
        setBubbleContent(plainBubbleText(content));
    setModelLabel(modelName);
}

StreamingMessageView::StreamingMessageView(const QString& modelName, QWidget* parent)
    : MessageFrame(MessageSender::assistant, true, false, parent) {
    text_ = plainBubbleText(QString());
    setBubbleContent(text_);
    setModelLabel(modelName);
    setContent(QString());
}

void StreamingMessageView::setContent(const QString& content) {
    QPalette palette = text_->palette();
    const QPalette base = this->palette();
    if (content.isEmpty()) {
        text_->setText(QCoreApplication::translate("StreamingMessageView", "Thinking..."));
        palette.setColor(QPalette::WindowText, secondaryColor(base));
    } else {
        text_->setText(content);
        palette.setColor(QPalette::WindowText, base.color(QPalette::WindowText));
    }
    text_->setPalette(palette);
}

} // namespace quorvane
