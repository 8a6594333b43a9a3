#pragma once

// The import screen's drop zone: a dashed frame that takes dragged file URLs,
// tinted while a file drag hovers over it, around its own contents.

#include <QFrame>
#include <QList>
#include <QUrl>

namespace quorvane {

class DropZone : public QFrame {
    Q_OBJECT
public:
    explicit DropZone(QWidget* parent = nullptr);

    bool isDragOver() const { return dragOver_; }

signals:
    void urlsDropped(const QList<QUrl>& urls);
    void dragOverChanged(bool dragOver);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setDragOver(bool value);

    bool dragOver_ = false;
};

} // namespace quorvane
