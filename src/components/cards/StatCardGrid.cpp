/*
 * Arranges cards in equal columns, as many as the width holds, and wraps the rest into further
 * rows. The layout's arrange() serves both measuring and placing, so the height announced for a
 * width is the height used. columns() decides the count there and also answers columnCount(). The
 * grid widget is the parent of its cards, while the layout owns only the items that wrap them,
 * which is why clear() deletes both.
 */
#include "components/cards/StatCardGrid.h"

#include <QLayout>
#include <algorithm>

namespace quorvane {

namespace {

// Columns at least `minimum` wide with `spacing` between them; every item in a
// row as high as the row's tallest.
class AdaptiveCardLayout : public QLayout {
public:
    AdaptiveCardLayout(int minimum, int spacing, QWidget* parent)
        : QLayout(parent)
        , minimum_(minimum)
        , gap_(spacing) {
        // arrange() uses the whole rectangle and takes no account of margins, so they have to be
        // zero.
        setContentsMargins(0, 0, 0, 0);
    }
    ~AdaptiveCardLayout() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override {
        // Prefers three columns at their minimum width, with the two gaps between them.
        const int width = cellMinimum() * 3 + gap_ * 2;
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override { return {cellMinimum(), heightForWidth(cellMinimum())}; }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        arrange(r, true);
    }
    int columns(int width) const {
        const int cell = cellMinimum();
        // The last column has no gap after it, so one is added to the width before dividing. With
        // cells of 146 and a gap of 6, a width of 450 gives 456 / 152 = 3 columns and 449 gives 2.
        // There is at least one column, however narrow the grid.
        return std::max(1, (width + gap_) / (cell + gap_));
    }

private:
    // At least the set minimum, wider when a card needs it for its title or
    // its figure, but never more than twice the minimum (a longer text wraps
    // between its words).
    int cellMinimum() const {
        // One wide card widens every column: with a minimum of 146, a card needing 200 makes all
        // cells 200, and one needing 400 is held at 292.
        int cell = minimum_;
        for (const QLayoutItem* item : items_)
            cell = std::max(cell, std::min(item->minimumSize().width(), 2 * minimum_));
        return cell;
    }
    int arrange(const QRect& r, bool apply) const {
        const int cols = columns(r.width());
        // Whole pixels only: three columns in 460 get (460 - 12) / 3 = 149 each, and the pixel
        // left over stays at the right.
        const int cell = std::max(1, (r.width() - gap_ * (cols - 1)) / cols);
        int y = r.top();
        for (int start = 0; start < items_.size(); start += cols) {
            int rowHeight = 0;
            for (int i = start; i < std::min<int>(start + cols, static_cast<int>(items_.size())); ++i)
                rowHeight =
                    std::max(rowHeight, items_[i]->hasHeightForWidth() ? items_[i]->heightForWidth(cell)
                                                                       : items_[i]->sizeHint().height());
            // A second pass, because the row's height is known only after all its items have been
            // measured.
            if (apply)
                for (int i = start; i < std::min<int>(start + cols, static_cast<int>(items_.size())); ++i)
                    items_[i]->setGeometry(QRect(r.left() + (i - start) * (cell + gap_), y, cell, rowHeight));
            y += rowHeight + gap_;
        }
        // Takes off the gap added after the last row; an empty grid returns 0 here, as the
        // subtraction would make it negative.
        return items_.isEmpty() ? 0 : y - gap_ - r.top();
    }
    QList<QLayoutItem*> items_;
    int minimum_;
    int gap_;
};

} // namespace

StatCardGrid::StatCardGrid(QWidget* parent, int minimumColumnWidth)
    : QWidget(parent) {
    // Cards 12 pt apart; each card widget carries its halo on both sides.
    new AdaptiveCardLayout(minimumColumnWidth + 2 * StatCard::kHalo, 12 - 2 * StatCard::kHalo, this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatCardGrid::addCard(StatCard* card) {
    // Also makes the grid the card's parent, so the card is deleted with it.
    layout()->addWidget(card);
}

StatCard* StatCardGrid::addCard(const QString& title, const QString& symbolName, const QColor& color) {
    auto* card = new StatCard(title, QStringLiteral("0"), this);
    card->setIcon(symbolName);
    card->setColor(color);
    addCard(card);
    return card;
}

void StatCardGrid::clear() {
    // Each item leaves the layout before its widget is deleted, so the layout holds no item for a
    // widget that is gone. The widget goes first because the item is needed to reach it. Pointers
    // returned by addCard() are invalid afterwards.
    while (QLayoutItem* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QList<StatCard*> StatCardGrid::cards() const {
    QList<StatCard*> list;
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* c = qobject_cast<StatCard*>(layout()->itemAt(i)->widget())) list.append(c);
    return list;
}

int StatCardGrid::columnCount() const {
    // The cast relies on the layout installed in the constructor, so it must not be replaced. The
    // answer follows the current width, which may still change before the grid is first laid out.
    return static_cast<const AdaptiveCardLayout*>(layout())->columns(width());
}

} // namespace quorvane
