#include "help/HelpPageWidgets.h"

#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

constexpr int kPagePadding = 24;
constexpr int kBlockSpacing = 16;
constexpr int kSectionSpacing = 8;
constexpr int kSectionTopPadding = 4;
constexpr int kBulletIndent = 8;
constexpr int kBulletGap = 8;
constexpr int kStepGap = 10;
constexpr int kStepCircle = 24;

// The text as rich text: spans between backticks as code, everything else
// escaped and shown as written.
QString codeMarkup(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('`'));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString escaped = parts[i].toHtmlEscaped();
        html += (i % 2 == 1) ? QStringLiteral("<code>%1</code>").arg(escaped) : escaped;
    }
    return html;
}

QLabel* makeText(const QString& text, TextStyle style, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(parent);
    QFont font = textStyleFont(style, parent->font());
    if (bold) font.setWeight(QFont::Bold);
    label->setFont(font);
    if (text.contains(QLatin1Char('`'))) {
        label->setTextFormat(Qt::RichText);
        label->setText(codeMarkup(text));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Selectable labels draw with the Text role, others with WindowText.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

// The log file's name in a capsule of the dimmed text colour at 12 % opacity.
class BadgeLabel : public QLabel {
public:
    BadgeLabel(const QString& file, QWidget* parent)
        : QLabel(file, parent) {
        setObjectName(QStringLiteral("helpLogFileBadge"));
        setTextFormat(Qt::PlainText);
        setFont(textStyleFont(TextStyle::caption, parent->font()));
        setContentsMargins(8, 3, 8, 3);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const QColor background = parent->palette().color(QPalette::Base);
        setTextColor(this, readableOn(secondaryColor(palette()), composedOver(fill(), background)));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill());
        const QRectF r = QRectF(rect());
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor fill() const { return withOpacity(secondaryColor(parentWidget()->palette()), 0.12); }
};

// A step's number, bold and white, centred on a filled blue circle.
class StepNumberLabel : public QLabel {
public:
    StepNumberLabel(const QString& number, QWidget* parent)
        : QLabel(number, parent) {
        setObjectName(QStringLiteral("helpStepNumber"));
        setTextFormat(Qt::PlainText);
        QFont font = textStyleFont(TextStyle::callout, parent->font());
        font.setWeight(QFont::Bold);
        setFont(font);
        setAlignment(Qt::AlignCenter);
        setFixedSize(kStepCircle, kStepCircle);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextColor(this, Qt::white);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The system blue, deepened where white on it would read below 4.5:1.
        painter.setBrush(readableOn(paletteColor(SystemColor::blue), Qt::white));
        painter.drawEllipse(QRectF(rect()));
        painter.end();
        QLabel::paintEvent(event);
    }
};

QWidget* makeBulletRow(const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("helpBulletPoint"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kBulletIndent, 0, 0, 0);
    layout->setSpacing(kBulletGap);
    QLabel* mark = makeText(helpText(QT_TRANSLATE_NOOP("HelpView", "\u2022")), TextStyle::body, row);
    mark->setWordWrap(false);
    mark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setTextColor(mark, secondaryColor(parent->palette()));
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(makeText(text, TextStyle::body, row), 1);
    return row;
}

QWidget* makeStepRow(const QString& number, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("helpNumberedStep"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kStepGap);
    layout->addWidget(new StepNumberLabel(number, row), 0, Qt::AlignTop);
    // The first line sits level with the number in its circle.
    QLabel* label = makeText(text, TextStyle::body, row);
    label->setContentsMargins(0, std::max(0, (kStepCircle - label->fontMetrics().height()) / 2), 0, 0);
    layout->addWidget(label, 1);
    return row;
}

QWidget* makeBlock(const HelpBlock& block, const HelpEnvironment& environment, QWidget* parent) {
    const QString text = helpBlockText(block, environment);
    switch (block.kind) {
    case HelpBlockKind::topicTitle: {
        QLabel* label = makeText(text, TextStyle::title2, parent, true);
        label->setObjectName(QStringLiteral("helpTopicTitle"));
        return label;
    }
    case HelpBlockKind::logFileBadge:
        return new BadgeLabel(text, parent);
    case HelpBlockKind::sectionHeading: {
        QLabel* label = makeText(text, TextStyle::headline, parent);
        label->setObjectName(QStringLiteral("helpSectionHeading"));
        return label;
    }
    case HelpBlockKind::bulletPoint:
        return makeBulletRow(text, parent);
    case HelpBlockKind::numberedStep:
        return makeStepRow(helpStepNumber(block), text, parent);
    case HelpBlockKind::paragraph:
        break;
    }
    QLabel* label = makeText(text, TextStyle::body, parent);
    label->setObjectName(QStringLiteral("helpParagraph"));
    return label;
}

QVBoxLayout* makePageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPagePadding, kPagePadding, kPagePadding, kPagePadding);
    layout->setSpacing(kBlockSpacing);
    return layout;
}

} // namespace

QWidget* makeHelpPageWidget(HelpTopic topic, const HelpEnvironment& environment, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("helpPage"));
    QVBoxLayout* layout = makePageLayout(page);
    QWidget* section = nullptr;
    QVBoxLayout* sectionLayout = nullptr;
    for (const HelpBlock& block : helpPageBlocks(topic, environment)) {
        if (block.kind == HelpBlockKind::sectionHeading) {
            section = new QWidget(page);
            section->setObjectName(QStringLiteral("helpSection"));
            sectionLayout = new QVBoxLayout(section);
            sectionLayout->setContentsMargins(0, kSectionTopPadding, 0, 0);
            sectionLayout->setSpacing(kSectionSpacing);
            layout->addWidget(section);
        }
        // The badge keeps its own width; everything else spans the column.
        QWidget* parentWidget = section ? section : page;
        QVBoxLayout* target = section ? sectionLayout : layout;
        QWidget* widget = makeBlock(block, environment, parentWidget);
        if (block.kind == HelpBlockKind::logFileBadge)
            target->addWidget(widget, 0, Qt::AlignLeft);
        else
            target->addWidget(widget);
    }
    layout->addStretch(1);
    return page;
}

QWidget* makeHelpPlaceholderWidget(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("helpPlaceholder"));
    QVBoxLayout* layout = makePageLayout(page);
    QLabel* label =
        makeText(helpText(QT_TRANSLATE_NOOP("HelpView", "Select a topic")), TextStyle::body, page);
    setTextColor(label, secondaryColor(parent ? parent->palette() : page->palette()));
    layout->addWidget(label);
    layout->addStretch(1);
    return page;
}

} // namespace quorvane
