#pragma once

// Paints one captured diagnostic as two lines: a parser badge, the reason and
// an "×count" badge, then the anonymised sample line in a box, wrapped to as
// many lines as it needs. Editing a row opens a read-only text box over the
// sample so that any part of it can be selected and copied.

#include <QStyledItemDelegate>

namespace quorvane {

class DiagnosticEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

} // namespace quorvane
