#pragma once

// The import screen's list of staged files: a model over the StagedFile
// values, a delegate that paints each as a file row with its remove button,
// and a two-column view that is exactly as tall as its rows.

#include "app/import/FileStaging.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace quorvane {

class StagedFileModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TypeTextRole,   // the type's display name, or "Unknown"
        SizeTextRole,   // the file size as written for files (and Windows-1252 when it reads so)
        IdentifiedRole, // whether a type was guessed
        SymbolRole,     // the symbol name for the type (or the unknown mark)
        SymbolColorRole,
    };

    using QAbstractListModel::QAbstractListModel;

    const std::vector<StagedFile>& files() const { return files_; }
    void append(const std::vector<StagedFile>& files);
    void remove(const QUuid& id);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<StagedFile> files_;
};

class StagedFileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kRowHeight = 40;
    static constexpr int kRowGap = 8;
    // Where the row's remove button lies within the row's cell.
    static QRect removeButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void removeRequested(const QUuid& id);
};

class StagedFileListView : public QListView {
    Q_OBJECT
public:
    explicit StagedFileListView(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The list is as tall as its rows and has no scroll bar: it never
    // scrolls, and the wheel passes to the page around it.
    void updateGeometries() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitHeight();
};

} // namespace quorvane
