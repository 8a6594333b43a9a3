/*
 * Builds the panel from child widgets for the symbol and the texts, and paints only the tinted
 * background itself. Texts are set once in the constructor, while everything that depends on font
 * or palette is applied in one separate step, which runs at the end of construction and again
 * whenever either changes. The severity is fixed for the panel's life and decides both the symbol
 * and the colour.
 */
#include "components/AlertBox.h"

#include "components/OutsideText.h"
#include "components/WrappedOutsideText.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/style/SymbolGlyphs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvane {

namespace {

constexpr int kAlertPadding = 12;
constexpr double kAlertRadius = 8;
// Lines a detail shows at most: a detail quotes a log, and a name in a log
// may run to a million characters.
constexpr int kDetailLines = 3;

// Paints one symbol in the largest square that fits, centred: in a 20 by 16 widget the square has
// side 16 and starts at x = 2, y = 0.
class SymbolView : public QWidget {
public:
    SymbolView(QString name, QColor color, QWidget* parent)
        : QWidget(parent)
        , name_(std::move(name))
        , color_(std::move(color)) {}
    void setColor(const QColor& color) {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double s = std::min(width(), height());
        paintSymbol(painter, QRectF((width() - s) / 2, (height() - s) / 2, s, s), name_, color_);
    }

private:
    QString name_;
    QColor color_;
};

} // namespace

QString AlertBox::symbolName(AlertSeverity severity) {
    switch (severity) {
    case AlertSeverity::critical:
        return QStringLiteral("xmark.octagon.fill");
    case AlertSeverity::warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    // Info leaves the switch and shares the return below with any value outside the enum, so a
    // symbol name always comes back.
    case AlertSeverity::info:
        break;
    }
    return QStringLiteral("info.circle.fill");
}

QColor AlertBox::colorOf(AlertSeverity severity, bool dark) {
    switch (severity) {
    case AlertSeverity::critical:
        return chartColor(SystemColor::red, dark);
    case AlertSeverity::warning:
        return chartColor(SystemColor::orange, dark);
    case AlertSeverity::info:
        break;
    }
    return chartColor(SystemColor::blue, dark);
}

AlertBox::AlertBox(const QString& title, const QString& message, AlertSeverity severity,
                   std::optional<QStringList> details, QWidget* parent)
    : QWidget(parent)
    , severity_(severity) {
    // As tall as its lines are at the width it gets: a narrow page wraps
    // them onto more lines than its preferred size holds, so that size is
    // no cap on its height.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kAlertPadding, kAlertPadding, kAlertPadding, kAlertPadding);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    symbol_ = new SymbolView(symbolName(severity), colorOf(severity, isDarkPalette(palette())), this);
    header->addWidget(symbol_);
    // Titles, messages and detail lines quote logs: plain text, long words wrap.
    title_ = new QLabel(this);
    setOutsideText(title_, title);
    title_->setObjectName(QStringLiteral("alertTitle"));
    title_->setWordWrap(true);
    // The stretch gives the title all the width the symbol leaves, which is the width its lines
    // wrap at.
    header->addWidget(title_, 1);
    column->addLayout(header);

    message_ = new QLabel(this);
    setOutsideText(message_, message);
    message_->setObjectName(QStringLiteral("alertMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message_);

    if (details)
        for (const QString& line : *details) {
            auto* label = new WrappedOutsideTextLabel(QStringLiteral("  ") + line, kDetailLines, this);
            label->setObjectName(QStringLiteral("alertDetail"));
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            column->addWidget(label);
            details_.append(label);
        }
    // Comes last because it needs the symbol and every label to exist.
    applyFonts();
}

QString AlertBox::title() const {
    // The label's text can hold break opportunities put in so that long words wrap; they are
    // removed so callers get the title as text to compare or copy.
    return withoutBreakOpportunities(title_->text());
}
QString AlertBox::message() const {
    return withoutBreakOpportunities(message_->text());
}

QStringList AlertBox::detailLines() const {
    QStringList lines;
    // Asks for the whole text, since a label may show only the part its three lines hold.
    for (const WrappedOutsideTextLabel* l : details_)
        lines.append(l->wholeText());
    return lines;
}

// Sets fonts, colours and the symbol's size from this widget's current font and palette. The
// results are fixed values on the children, so they do not follow a later change until this runs
// again.
void AlertBox::applyFonts() {
    const ChartContext context = ChartContext::forWidget(this);
    QFont titleFont = context.font(TextStyle::body);
    titleFont.setWeight(QFont::DemiBold);
    title_->setFont(titleFont);
    message_->setFont(context.font(TextStyle::callout));
    const QFont caption = context.font(TextStyle::caption);
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, secondaryTextColor(palette()));
    message_->setPalette(secondary);
    for (WrappedOutsideTextLabel* l : details_) {
        l->setFont(caption);
        l->setPalette(secondary);
    }
    // The symbol is a square as high as one title line, so it grows with the text: a line height
    // of 19 gives 19 by 19.
    const int s = QFontMetrics(titleFont).height();
    symbol_->setFixedSize(s, s);
    // The header knows the symbol only as a QWidget because its class is local to this file. The
    // cast holds as long as the constructor alone sets `symbol_`, and to a SymbolView.
    static_cast<SymbolView*>(symbol_)->setColor(colorOf(severity_, isDarkPalette(palette())));
}

void AlertBox::changeEvent(QEvent* event) {
    // `applyFonts` changes the children and not this widget, so it does not cause another change
    // event here.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) applyFonts();
    QWidget::changeEvent(event);
}

void AlertBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = colorOf(severity_, isDarkPalette(palette()));
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the border inside the
    // widget and on whole pixels: at width 200 the edges lie at 0.5 and 199.5, and the strokes
    // cover 0 to 1 and 199 to 200.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kAlertRadius, kAlertRadius);
    painter.fillPath(shape, withOpacity(color, 0.08));
    painter.setPen(QPen(withOpacity(color, 0.3), 1));
    painter.drawPath(shape);
}

} // namespace quorvane
