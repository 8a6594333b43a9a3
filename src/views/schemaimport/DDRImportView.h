#pragma once

// The "Schema Import" screen: Database Design Report XML files are dropped
// anywhere on the page or chosen, read in the background (a progress line
// stands in for the drop zone meanwhile), and listed with their counts; each
// can be removed. The databases named in the loaded logs show whether a
// schema matches them, and a box tells how to export a report from FileMaker
// Pro. Everything shown is read through DDRImportController.

#include <QScrollArea>
#include <QUrl>

class QLabel;
class QVBoxLayout;

namespace quorvane {

class AppState;
class DDRImportController;

class DDRImportView : public QScrollArea {
    Q_OBJECT
public:
    explicit DDRImportView(AppState& appState, QWidget* parent = nullptr);

    DDRImportController& controller() const { return *controller_; }
    bool isDropTargeted() const { return dropTargeted_; }
    // Opens the file chooser; the chosen files are imported.
    void chooseFiles();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildImportBox(QWidget* parent);
    QWidget* buildHowTo(QWidget* parent);
    void setDropTargeted(bool targeted);
    void refresh();
    void fillSchemas();
    void fillLoggedDatabases();

    DDRImportController* controller_;
    bool dropTargeted_ = false;
    QWidget* dropZone_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* schemasBox_ = nullptr;
    QLabel* schemasHeading_ = nullptr;
    QVBoxLayout* schemaRows_ = nullptr;
    QWidget* loggedBox_ = nullptr;
    QVBoxLayout* loggedRows_ = nullptr;
};

} // namespace quorvane
