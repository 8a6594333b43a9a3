#pragma once

// A layout that keeps its items in a list and owns them: what every custom
// layout here shares; subclasses only measure and place.

#include <QLayout>
#include <QList>

namespace quorvane {

class ItemListLayout : public QLayout {
public:
    using QLayout::QLayout;
    ~ItemListLayout() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items_.append(item); }
    // A layout of its own as the next item (a group kept on one line).
    void addLayout(QLayout* layout) {
        addChildLayout(layout);
        addItem(layout);
    }
    // `widget` as the item at `index` (at the end when out of range).
    void insertWidget(int index, QWidget* widget) {
        addChildWidget(widget);
        items_.insert(index >= 0 && index <= items_.size() ? index : items_.size(), new QWidgetItem(widget));
        invalidate();
    }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }

protected:
    QList<QLayoutItem*> items_;
};

} // namespace quorvane
