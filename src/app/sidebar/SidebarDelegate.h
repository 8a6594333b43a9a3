#pragma once

// Paints the rows of the sidebar (SidebarModel): section headers, labelled
// rows with their count capsules, the two-line schema and status rows, and the
// action rows, with a rounded selection in the accent colour.

#include <QStyledItemDelegate>

namespace quorvane {

class SidebarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace quorvane
