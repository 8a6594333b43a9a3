/*
 * Shows the sidebar's rows in a list and keeps the list's selection and the window's active view
 * in step. A watched change in the store, the settings, the assistant or the server takes one
 * path: a fresh snapshot becomes rows, the model gets them, and the active view's row is selected
 * again. The other way, a row the user selects sets the active view, while a click or key press on
 * an action row runs its action. The flag `syncing_` marks selection changes made here, so they do
 * not come back as navigation.
 */
#include "app/sidebar/SidebarView.h"

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/sidebar/SidebarDelegate.h"
#include "app/sidebar/SidebarModel.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QListView>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// The size hint asks for 240, and the layout around the sidebar may give it from 220 to 300.
constexpr int kIdealWidth = 240;
constexpr int kMinimumWidth = 220;
constexpr int kMaximumWidth = 300;
} // namespace

SidebarView::SidebarView(WindowContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , model_(new SidebarModel(this))
    , list_(new QListView(this)) {
    setObjectName(QStringLiteral("sidebar"));
    setWindowTitle(tr("Quorvane"));
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    list_->setObjectName(QStringLiteral("sidebarList"));
    list_->setAccessibleName(tr("Sidebar"));
    list_->setModel(model_);
    // A view does not own its delegate, so the list is also its parent and deletes it.
    list_->setItemDelegate(new SidebarDelegate(list_));
    // Tool tips hold server and model names: shown as plain text.
    showItemToolTipsAsText(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setMouseTracking(true); // hover highlight
    list_->setSpacing(0);
    // Rows are laid out again at a new width (a long name may take more lines):
    // the list itself does so only when its height changes.
    list_->setResizeMode(QListView::Adjust);
    list_->viewport()->installEventFilter(this);
    list_->viewport()->setAttribute(Qt::WA_Hover);
    // The sidebar sits on a slightly darker (in dark mode lighter) shade of
    // the window than the detail area.
    QPalette pal = palette();
    const QColor windowColor = pal.color(QPalette::Window);
    // The factors are percentages of the colour's HSV value: a dark window of value 50 becomes 56,
    // a light one of value 240 about 231.
    const QColor sideColor = isDarkPalette(pal) ? windowColor.lighter(112) : windowColor.darker(104);
    // The list's viewport is painted with Base and this widget with Window, so both roles need the
    // shade.
    pal.setColor(QPalette::Base, sideColor);
    pal.setColor(QPalette::Window, sideColor);
    setPalette(pal);
    setAutoFillBackground(true);
    list_->installEventFilter(this);
    layout->addWidget(list_);

    addFilesAction_ = [this] {
        // The window is looked up when the action runs, since the view may not sit in one yet
        // during construction. Outside a MainWindow the action does nothing.
        if (auto* mainWindow = qobject_cast<MainWindow*>(window()))
            context_.application.chooseFiles(*mainWindow);
    };

    connect(list_, &QListView::clicked, this, &SidebarView::trigger);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SidebarView::onSelectionChanged);
    connect(&context_.appState, &AppState::activeViewChanged, this, &SidebarView::syncSelection);

    DataStore& store = context_.appState.data();
    connect(&store, &DataStore::logDataChanged, this, &SidebarView::refresh);
    connect(&store, &DataStore::ddrDatabasesChanged, this, &SidebarView::refresh);
    connect(&store.diagnostics(), &DiagnosticCapture::entriesChanged, this, &SidebarView::refresh);
    connect(&context_.settings, &SettingsState::diagnosticUnknownsEnabledChanged, this,
            &SidebarView::refresh);
    watchStatusSummaries(store, context_.appState.aiAssistant(), this, [this] { refresh(); });
    // The signals report later changes only, so the first rows are read here.
    refresh();
}

QSize SidebarView::sizeHint() const {
    return QSize(kIdealWidth, QWidget::sizeHint().height());
}

void SidebarView::refresh() {
    const SidebarInputs inputs =
        readSidebarInputs(context_.appState.data(), context_.settings, context_.appState.aiAssistant());
    {
        // Selection changes caused by replacing the rows must not reach `onSelectionChanged`,
        // which would take them for the user's choice.
        const QSignalBlocker block(list_->selectionModel());
        model_->setRows(sidebarRows(inputs));
    }
    syncSelection();
}

void SidebarView::syncSelection() {
    selectActiveRow(true);
}

// With `moveCurrent` false only the highlight returns to the active view's row, and the keyboard's
// current row stays where it is, so arrow keys can go on from an action row. A view without a row
// leaves nothing selected.
void SidebarView::selectActiveRow(bool moveCurrent) {
    if (syncing_) return;
    syncing_ = true;
    const QModelIndex index = model_->indexOf(context_.appState.activeView());
    QItemSelectionModel* selection = list_->selectionModel();
    if (index.isValid()) {
        if (!selection->isSelected(index) || selection->selectedIndexes().size() != 1)
            selection->select(index, QItemSelectionModel::ClearAndSelect);
        if (moveCurrent && selection->currentIndex() != index) {
            // NoUpdate moves the keyboard position without touching the selection made above.
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            list_->scrollTo(index);
        }
    } else {
        selection->clearSelection();
    }
    syncing_ = false;
}

void SidebarView::onSelectionChanged() {
    if (syncing_) return;
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        // The selection only ever moves to another screen; keep showing the
        // current one highlighted while the keyboard rests on an action.
        selectActiveRow(false);
        return;
    }
    const SidebarRow& row = model_->row(selected.first().row());
    if (row.target) context_.appState.setActiveView(*row.target);
}

void SidebarView::trigger(const QModelIndex& index) {
    if (!index.isValid()) return;
    switch (model_->row(index.row()).action) {
    case SidebarRow::Action::addMoreFiles:
        addMoreFiles();
        break;
    case SidebarRow::Action::clearAll:
        clearAll();
        break;
    case SidebarRow::Action::none:
        break;
    }
}

bool SidebarView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The view answers this signal by laying out all its items, so naming the first row is
        // enough. An empty model has no valid index to name.
        if (resize->size().width() != resize->oldSize().width() && model_->rowCount() > 0)
            emit list_->itemDelegate()->sizeHintChanged(model_->index(0));
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = list_->currentIndex();
        // Rows without an action leave these keys to the list. A handled key is consumed, so the
        // list does not act on it as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && current.isValid() &&
            model_->row(current.row()).action != SidebarRow::Action::none) {
            trigger(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SidebarView::addMoreFiles() {
    if (addFilesAction_) addFilesAction_();
}

void SidebarView::clearAll() {
    context_.appState.clearAllData();
}

} // namespace quorvane
