#include "views/assistant/ContextWindowEditor.h"

#include "ai/AIAssistantState.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <limits>

namespace quorvane {

namespace {

// Ideographs that are numerals by their numeric value although their category
// is a letter (the common and the financial forms of the CJK numerals).
bool isIdeographicNumeral(char32_t c) {
    static constexpr char32_t kNumerals[] = {
        U'\u4E00', U'\u4E8C', U'\u4E09', U'\u56DB', U'\u4E94', U'\u516D', U'\u4E03', U'\u516B',
        U'\u4E5D', U'\u5341', U'\u767E', U'\u5343', U'\u4E07', U'\u842C', U'\u5104', U'\u4EBF',
        U'\u5146', U'\u96F6', U'\u5E7A', U'\u58F9', U'\u8D30', U'\u8CB3', U'\u53C1', U'\u53C3',
        U'\u8086', U'\u4F0D', U'\u9646', U'\u9678', U'\u67D2', U'\u634C', U'\u7396', U'\u62FE',
        U'\u4F70', U'\u4EDF', U'\u5EFF', U'\u5345', U'\u534C'};
    return std::find(std::begin(kNumerals), std::end(kNumerals), c) != std::end(kNumerals);
}

bool isNumeral(char32_t c) {
    return QChar::isNumber(c) || isIdeographicNumeral(c);
}

} // namespace

std::optional<std::int64_t> parseContextLengthText(const QString& text) {
    // Characters as the user sees them: one whose first code point is a
    // numeral is kept whole (a digit with a combining mark stays one
    // character, and so cannot be read as a digit).
    QList<char32_t> kept;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const auto scalars = QStringView(text).sliced(start, end - start).toUcs4();
        if (!scalars.isEmpty() && isNumeral(char32_t(scalars.front())))
            for (const auto scalar : scalars)
                kept.append(char32_t(scalar));
        start = end;
    }
    if (kept.isEmpty()) return std::nullopt;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char32_t c : kept) {
        if (c < U'0' || c > U'9') return std::nullopt;
        const int digit = int(c - U'0');
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

namespace {

QLabel* tertiaryLabel(const QString& text, TextStyle style) {
    auto* label = new QLabel;
    setOutsideText(label, text);
    label->setFont(textStyleFont(style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, tertiaryColor(palette));
    label->setPalette(palette);
    return label;
}

} // namespace

ContextWindowEditor::ContextWindowEditor(AIAssistantState& assistant, QWidget* parent)
    : QWidget(parent)
    , assistant_(assistant) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(4);
    labelRow->addStretch(1);
    labelRow->addWidget(tertiaryLabel(tr("Context Window"), TextStyle::caption));
    badge_ = new QLabel;
    badge_->setObjectName(QStringLiteral("contextBadge"));
    QFont badgeFont = font();
    badgeFont.setPointSizeF(kMinimumTextPoints);
    badgeFont.setWeight(QFont::DemiBold);
    badge_->setFont(badgeFont);
    labelRow->addWidget(badge_);
    labelRow->addStretch(1);
    column->addLayout(labelRow);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(4);
    fieldRow->addStretch(1);
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("contextField"));
    field_->setAlignment(Qt::AlignRight);
    QFont fieldFont = textStyleFont(TextStyle::callout);
    field_->setFont(fieldFont);
    fitFieldWidth();
    field_->installEventFilter(this);
    fieldRow->addWidget(field_);
    fieldRow->addWidget(tertiaryLabel(tr("tokens"), TextStyle::caption2));
    reset_ = new QPushButton(tr("Reset"));
    reset_->setToolTip(tr("Reset to the auto-detected value"));
    reset_->setFont(textStyleFont(TextStyle::footnote));
    fieldRow->addWidget(reset_);
    fieldRow->addStretch(1);
    column->addLayout(fieldRow);

    connect(field_, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(field_, &QLineEdit::textChanged, this, &ContextWindowEditor::fitFieldWidth);
    connect(field_, &QLineEdit::returnPressed, this, &ContextWindowEditor::commit);
    connect(reset_, &QPushButton::clicked, this, &ContextWindowEditor::reset);
    for (auto signal : {&AIAssistantState::selectedModelNameChanged,
                        &AIAssistantState::selectedModelContextLengthChanged}) {
        connect(&assistant_, signal, this, [this] {
            syncText();
            refreshBadge();
        });
    }
    connect(&assistant_, &AIAssistantState::availableModelsChanged, this, &ContextWindowEditor::refreshBadge);
    connect(&assistant_, &AIAssistantState::settingsChanged, this, &ContextWindowEditor::refreshBadge);
    syncText();
    refreshBadge();
}

void ContextWindowEditor::commit() {
    assistant_.setContextOverride(parseContextLengthText(field_->text()));
    syncText();
    refreshBadge();
}

void ContextWindowEditor::reset() {
    assistant_.setContextOverride(std::nullopt);
    refreshBadge();
}

bool ContextWindowEditor::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the field commits what was typed; leaving it untouched keeps
    // the detected number rather than pinning it as an override.
    if (watched == field_ && event->type() == QEvent::FocusOut && edited_) commit();
    return QWidget::eventFilter(watched, event);
}

// As wide as the number it holds, and at least as a window of six digits,
// grouped as the locale groups it, in the field's font: "1,048,576" shows
// whole at every size, and a common window takes no more room than it needs.
void ContextWindowEditor::fitFieldWidth() {
    const QFontMetrics metrics(field_->font());
    const int textWidth = std::max(metrics.horizontalAdvance(formatDecimal(kNarrowestWindow)),
                                   metrics.horizontalAdvance(field_->text()));
    QStyleOptionFrame option;
    option.initFrom(field_);
    option.lineWidth = field_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field_);
    const QMargins margins = field_->textMargins();
    // The line edit's own margin (2 px a side) and its cursor beside the text.
    const QSize text(textWidth + 4 + margins.left() + margins.right() + 1,
                     metrics.height() + margins.top() + margins.bottom());
    field_->setFixedWidth(
        field_->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field_).width());
}

void ContextWindowEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitFieldWidth();
}

void ContextWindowEditor::syncText() {
    field_->setText(formatDecimal(assistant_.selectedModelContextLength()));
    edited_ = false;
}

void ContextWindowEditor::refreshBadge() {
    const bool custom = assistant_.hasContextOverride();
    // A window only the model's name suggests is said to be a guess.
    const bool guess = !custom && assistant_.selectedModelContextIsGuess();
    const QColor tone = textColor(custom || guess ? SystemColor::orange : SystemColor::green, palette());
    // The text reads on its own tint over the card, as small text does.
    const QColor tint = withOpacity(tone, 0.15);
    const QColor color =
        readableOn(readableOn(tone, composedOver(tint, palette().color(QPalette::Base)), kSmallTextContrast),
                   composedOver(tint, palette().color(QPalette::Window)), kSmallTextContrast);
    badge_->setText(custom ? tr("Custom") : guess ? tr("Guess") : tr("Auto"));
    // What the guess rests on; a guess refuses no question as too large.
    QString why;
    if (guess) {
        switch (assistant_.selectedModelContextSource()) {
        case WindowSource::modelName:
            why = tr("Guessed from the model's name: the server does not say the context window it "
                     "runs the model with.");
            break;
        case WindowSource::notLoaded:
            why = tr("The model is not loaded: this is only what the server would load it with. It is asked "
                     "again after each answer.");
            break;
        case WindowSource::fallback:
        case WindowSource::server:
        case WindowSource::user:
            why = tr("Neither the server nor its model list says the context window: %1 tokens is assumed.")
                      .arg(formatDecimal(AIAssistantState::kDefaultContextLength));
            break;
        }
    }
    badge_->setToolTip(why);
    badge_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 1px 4px; }")
            .arg(color.name(), tint.name(QColor::HexArgb)));
    reset_->setVisible(custom);
}

} // namespace quorvane
