/*
 * Measures, paints and cuts the blocks of a printed page and gathers them in the order they are
 * added. layout() has to come first: paint(), split() and keepsWithNext() work from what it left
 * behind, so a text not yet laid out draws nothing, cannot be cut and counts as no heading. A
 * block keeps only its last layout, so one that several pages share is laid out again before each
 * painting.
 */
#include "components/print/PrintPage.h"

#include "components/print/PrintText.h"

#include <QPainter>

namespace quorvane {

PrintBlock::Split PrintBlock::split(double) const {
    return {};
}

// --- PrintText ---

PrintText::PrintText(QString text, QFont font, QColor color)
    : text_(std::move(text))
    , font_(std::move(font))
    , color_(color) {}

// Defined here, where PrintTextLayout is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
PrintText::~PrintText() = default;

QFont PrintText::defaultFont() {
    return printFont(9);
}

double PrintText::layout(double width) {
    PrintTextLayout::Options options;
    options.width = width;
    options.color = color_;
    layout_ = std::make_unique<PrintTextLayout>(text_, font_, options);
    return layout_->height();
}

void PrintText::paint(QPainter& painter, QPointF topLeft) const {
    if (layout_) layout_->draw(painter, topLeft);
}

PrintBlock::Split PrintText::split(double maxHeight) const {
    if (!layout_) return {};
    // Whole lines only: 40 points at a line spacing of 12 take 3 lines. With no line fitting, or
    // with all of them, there is nothing to cut.
    const int fitting = static_cast<int>(maxHeight / layout_->lineSpacing());
    if (fitting < 1 || fitting >= layout_->lineCount()) return {};
    // Cut where the first line that does not fit begins; a cut at a hard
    // break drops that break, which the sheet boundary replaces.
    const int cut = layout_->lineStart(fitting);
    QString head = text_.left(cut);
    if (head.endsWith(QLatin1Char('\n'))) head.chop(1);
    return {std::make_shared<PrintText>(head, font_, color_),
            std::make_shared<PrintText>(text_.mid(cut), font_, color_)};
}

bool PrintText::keepsWithNext() const {
    return layout_ && layout_->lineCount() == 1;
}

// --- PrintPainted ---

PrintPainted::PrintPainted(double height, Painter painter, double width)
    : height_(height)
    , width_(width)
    , painter_(std::move(painter)) {}

double PrintPainted::layout(double width) {
    laidOutWidth_ = width_ > 0 ? width_ : width;
    return height_;
}

void PrintPainted::paint(QPainter& painter, QPointF topLeft) const {
    if (!painter_) return;
    painter.save();
    painter_(painter, QRectF(topLeft, QSizeF(laidOutWidth_, height_)));
    painter.restore();
}

// --- PrintPage ---

PrintPage::PrintPage(PrintPageHeader header, double spacing)
    : header_(std::move(header))
    , spacing_(spacing) {}

PrintPage& PrintPage::add(PrintBlockPtr block) {
    if (block) blocks_.push_back(std::move(block));
    return *this;
}

PrintPage& PrintPage::addText(const QString& text, QFont font, QColor color) {
    return add(std::make_shared<PrintText>(text, std::move(font), color));
}

PrintPage& PrintPage::addPainted(double height, PrintPainted::Painter painter, double width) {
    return add(std::make_shared<PrintPainted>(height, std::move(painter), width));
}

// The page's own spacing still applies on both sides: 10 points between two blocks at the default
// spacing leave 8 + 10 + 8 = 26.
PrintPage& PrintPage::addSpacing(double height) {
    return add(std::make_shared<PrintPainted>(height, nullptr));
}

} // namespace quorvane
