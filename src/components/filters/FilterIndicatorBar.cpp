#include "components/filters/FilterIndicatorBar.h"

#include "components/OutsideText.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

namespace quorvane {

namespace {

constexpr int kSymbolSize = 16;

// The platform blue, a shade lighter on dark backgrounds.
QColor systemBlue(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    return dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QFont barCaptionFont(const QFont& base, QFont::Weight weight = QFont::Normal) {
    QFont font = textStyleFont(TextStyle::caption, base);
    font.setWeight(weight);
    return font;
}

// A monochrome pixmap of `icon` in `colour`.
QPixmap tinted(const QIcon& icon, int size, qreal dpr, const QColor& colour) {
    QPixmap pixmap = icon.pixmap(QSize(size, size), dpr);
    QPainter p(&pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), colour);
    return pixmap;
}

QPixmap filterSymbol(int size, qreal dpr, const QColor& colour) {
    return tinted(symbolIcon(QStringLiteral("line.3.horizontal.decrease.circle.fill")), size, dpr, colour);
}

constexpr int kPillPadding = 8;
constexpr int kPillSymbolGap = 4;

// One filter's text on a light blue capsule, after its symbol (if any) in
// blue at the size of the caption2 style. On one line: where the bar is
// narrower than the text, it is cut at its end and whole in the tool tip
// (a filter names a log's value, which may be long).
class FilterPill : public OutsideTextLabel {
public:
    FilterPill(const QString& text, const QString& symbol, QWidget* parent)
        : OutsideTextLabel(QString(), parent)
        , symbol_(symbol) {
        setObjectName(QStringLiteral("filterPill"));
        setFont(barCaptionFont(parent->font(), QFont::Medium));
        const int leading = symbol_.isEmpty() ? kPillPadding : kPillPadding + symbolSize() + kPillSymbolGap;
        setContentsMargins(leading, 3, kPillPadding, 3);
        setOutsideText(this, text);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(systemBlue(palette()), 0.15));
            const QRectF r = QRectF(rect());
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
            if (!symbol_.isEmpty()) {
                const double size = symbolSize();
                paintSymbol(p, QRectF(kPillPadding, (height() - size) / 2, size, size), symbol_,
                            systemBlue(palette()));
            }
        }
        OutsideTextLabel::paintEvent(event);
    }

private:
    int symbolSize() const { return QFontMetrics(textStyleFont(TextStyle::caption2, font())).height(); }

    QString symbol_;
};

} // namespace

FilterIndicatorBar::FilterIndicatorBar(QStringList filters, std::optional<std::int64_t> matchCount,
                                       QString clearLabel, std::function<void()> onClear, QWidget* parent)
    : QWidget(parent)
    , onClear_(std::move(onClear)) {
    setObjectName(QStringLiteral("filterIndicatorBar"));
    // The symbol, pills and count flow onto more lines and the button goes
    // below them rather than widen the page.
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    pills_ = new FlowLayout(8, 6);
    pills_->setCentredLines(true);
    row->addLayout(pills_, 1);

    symbol_ = new QLabel(this);
    symbol_->setObjectName(QStringLiteral("filterSymbol"));
    symbol_->setFixedSize(kSymbolSize, kSymbolSize);
    pills_->addWidget(symbol_);

    leading_ = new QLabel(this);
    leading_->setObjectName(QStringLiteral("leadingText"));
    leading_->setFont(barCaptionFont(font()));
    leading_->hide();
    pills_->addWidget(leading_);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("matchCount"));
    count_->setFont(barCaptionFont(font()));
    pills_->addWidget(count_);

    // The caller's label is already localized.
    clearButton_ = new QPushButton(clearLabel, this);
    clearButton_->setObjectName(QStringLiteral("clearFilters"));
    clearButton_->setFont(barCaptionFont(font()));
    clearButton_->setAttribute(Qt::WA_MacSmallSize);
    clearButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (onClear_) onClear_();
    });
    row->addWidget(clearButton_, 0, Qt::AlignRight | Qt::AlignVCenter);

    // As tall as its lines at the width it is given: a fixed height would
    // hold it to one line's, and the lines it wraps onto would be cut off.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    applyColours();
    setFilters(std::move(filters), matchCount);
}

void FilterIndicatorBar::setFilters(QStringList filters, std::optional<std::int64_t> matchCount) {
    setFilters(std::move(filters), matchCount, {});
}

void FilterIndicatorBar::setFilters(QStringList filters, std::optional<std::int64_t> matchCount,
                                    QStringList symbols) {
    // Each text names its pill, so a repeated text would be the same pill twice;
    // the first one's symbol stays.
    QStringList texts;
    QStringList pillSymbols;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (texts.contains(filters[i])) continue;
        texts << filters[i];
        pillSymbols << symbols.value(i);
    }
    matchCount_ = matchCount;
    count_->setVisible(matchCount_.has_value());
    count_->setText(matchCount_ ? matchCountText(*matchCount_) : QString());
    if (texts == filters_ && pillSymbols == symbols_ && pills_->count() == filters_.size()) return;
    filters_ = std::move(texts);
    symbols_ = std::move(pillSymbols);
    rebuildPills();
}

void FilterIndicatorBar::setLeadingText(const QString& text) {
    leading_->setText(text);
    leading_->setVisible(!text.isEmpty());
}

QString FilterIndicatorBar::leadingText() const {
    return leading_->text();
}

QString FilterIndicatorBar::matchCountText(std::int64_t count) {
    QString number = formatDecimal(count);
    if (number.isEmpty()) number = QString::number(count);
    if (count == 1) return tr("1 matching row");
    return tr("%1 matching rows", nullptr, pluralFormCount(count)).arg(number);
}

void FilterIndicatorBar::rebuildPills() {
    // The pills lie between the leading text and the count.
    for (QLabel* pill : findChildren<QLabel*>(QStringLiteral("filterPill"), Qt::FindDirectChildrenOnly)) {
        pills_->removeWidget(pill);
        delete pill;
    }
    for (qsizetype i = 0; i < filters_.size(); ++i) {
        auto* pill = new FilterPill(filters_[i], symbols_.value(i), this);
        pills_->insertWidget(pills_->indexOf(count_), pill);
    }
}

void FilterIndicatorBar::applyColours() {
    symbol_->setPixmap(filterSymbol(kSymbolSize, devicePixelRatioF(), systemBlue(palette())));
    QPalette secondary = count_->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(palette()));
    count_->setPalette(secondary);
    leading_->setPalette(secondary);
}

void FilterIndicatorBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyColours();
}

void FilterIndicatorBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(systemBlue(palette()), 0.08));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace quorvane
