#pragma once

// The sidebar of a content window: a list whose selection is the window's
// active view, with what is loaded, the tools that apply to it, the schema,
// assistant and server rows, the parser diagnostics while they are captured,
// and the actions "Add More Files" and "Clear All". It keeps no state of its
// own and follows the store, the settings and the window state.

#include "state/WindowContext.h"

#include <QWidget>
#include <functional>

class QListView;
class QModelIndex;

namespace quorvane {

class SidebarModel;
struct SidebarRow;

class SidebarView : public QWidget {
    Q_OBJECT
public:
    SidebarView(WindowContext& context, QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    SidebarModel* model() const { return model_; }

    // Lets the user choose more log files and loads them into the window.
    void addMoreFiles();
    // Empties the store at once and returns the window to the import screen.
    void clearAll();
    // Replaces what "Add More Files" does (tests avoid the modal file dialog).
    void setAddFilesAction(std::function<void()> action) { addFilesAction_ = std::move(action); }

    QSize sizeHint() const override;

private:
    void refresh();
    void syncSelection();
    void selectActiveRow(bool moveCurrent);
    void onSelectionChanged();
    void trigger(const QModelIndex& index);
    bool eventFilter(QObject* watched, QEvent* event) override;

    WindowContext& context_;
    SidebarModel* model_;
    QListView* list_;
    std::function<void()> addFilesAction_;
    bool syncing_ = false;
};

} // namespace quorvane
