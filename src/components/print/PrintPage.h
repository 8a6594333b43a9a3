#pragma once

// Printed pages. A page is the common page header followed by a vertical
// stack of blocks (tables, text, painted charts), laid out in points from its
// top edge. Blocks that are too tall for one sheet can be cut, so a page that
// does not fit continues on further sheets instead of losing its end
// (see PrintRenderer.h). A page is built and painted on one thread, and
// dropped there: a print job's own (PrintJob.h).

#include "components/print/PrintPageHeader.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace quorvane {

class PrintTextLayout;

// A sheet is never printed smaller than this, so that 7.5 pt table text
// prints at 6 pt or more: what does not fit at this scale gives way (names
// and long texts break, marked, and show their start and "…" beyond their
// lines) or is cut at the sheet's edge, rather than the whole page shrinking.
inline constexpr double kLeastPageScale = 0.8;

// One item of a page's vertical stack.
class PrintBlock {
public:
    virtual ~PrintBlock() = default;

    // The width the block needs whatever it is offered (a table's rows);
    // 0 for blocks that take the width they are given.
    virtual double naturalWidth() const { return 0; }
    // Lays the block out at `width`; returns its height in points.
    virtual double layout(double width) = 0;
    // Paints the laid-out block, its top-left corner at `topLeft`.
    virtual void paint(QPainter& painter, QPointF topLeft) const = 0;

    struct Split {
        std::shared_ptr<PrintBlock> head; // fits the height asked for
        std::shared_ptr<PrintBlock> tail; // the rest, for the next sheet
    };
    // After layout: cuts the block so that `head` is at most `maxHeight` tall.
    // Both empty when nothing fits or the block cannot be cut.
    virtual Split split(double maxHeight) const;
    // After layout: a heading, which never stands alone at the foot of a
    // sheet: it goes with what follows it.
    virtual bool keepsWithNext() const { return false; }
};
using PrintBlockPtr = std::shared_ptr<PrintBlock>;

// Wrapped text in one font and colour, taking the full width; cut between lines.
class PrintText : public PrintBlock {
public:
    explicit PrintText(QString text, QFont font = defaultFont(), QColor color = Qt::black);
    ~PrintText() override;

    static QFont defaultFont();
    const QString& text() const { return text_; }

    double layout(double width) override;
    void paint(QPainter& painter, QPointF topLeft) const override;
    Split split(double maxHeight) const override;
    // One line of text: a section heading or a line that introduces what follows.
    bool keepsWithNext() const override;

private:
    QString text_;
    QFont font_;
    QColor color_;
    std::unique_ptr<PrintTextLayout> layout_;
};

// A block of fixed height painted by a function (charts, figures, spacing).
class PrintPainted : public PrintBlock {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    // `width` 0 takes the page width.
    PrintPainted(double height, Painter painter, double width = 0);

    double naturalWidth() const override { return width_; }
    double layout(double width) override;
    void paint(QPainter& painter, QPointF topLeft) const override;

private:
    double height_;
    double width_;
    double laidOutWidth_ = 0;
    Painter painter_;
};

// One page as the views build it. Copies share their blocks.
class PrintPage {
public:
    static constexpr double kDefaultSpacing = 8;

    PrintPage() = default;
    explicit PrintPage(PrintPageHeader header, double spacing = kDefaultSpacing);

    PrintPage& add(PrintBlockPtr block);
    template <std::derived_from<PrintBlock> Block> PrintPage& add(Block block) {
        return add(std::make_shared<Block>(std::move(block)));
    }
    PrintPage& addText(const QString& text, QFont font = PrintText::defaultFont(), QColor color = Qt::black);
    PrintPage& addPainted(double height, PrintPainted::Painter painter, double width = 0);
    PrintPage& addSpacing(double height);

    const std::optional<PrintPageHeader>& header() const { return header_; }
    const std::vector<PrintBlockPtr>& blocks() const { return blocks_; }
    double spacing() const { return spacing_; }

private:
    std::optional<PrintPageHeader> header_;
    std::vector<PrintBlockPtr> blocks_;
    double spacing_ = kDefaultSpacing;
};

} // namespace quorvane
