#include "app/shell/MainWindow.h"

#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/SSLTrustPrompt.h"
#include "app/shell/ScreenRegistry.h"
#include "components/DismissibleAlert.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"

#include <QCloseEvent>
#include <QDir>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <queue>

namespace quorvane {

namespace {
// How the assistant finds its providers, when the window belongs to the application.
const Application::ProviderDiscovery* providerDiscovery(ApplicationCommands& commands) {
    const auto* app = dynamic_cast<const Application*>(&commands);
    return app && app->providerDiscovery() ? &*app->providerDiscovery() : nullptr;
}
} // namespace

namespace {
constexpr int kPanelMinWidth = 220;
constexpr int kPanelIdealWidth = 300;
constexpr int kPanelMaxWidth = 420;

// The window's split, which shares its width out again after each change of
// its size (a window dragged narrower, snapped to half a screen, maximized).
class ColumnSplitter : public QSplitter {
public:
    ColumnSplitter(std::function<void()> resized, QWidget* parent)
        : QSplitter(Qt::Horizontal, parent)
        , resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// The least width a column of the split takes, as the split itself reckons it.
int leastWidth(const QWidget& widget) {
    return widget.minimumWidth() > 0 ? widget.minimumWidth() : widget.minimumSizeHint().width();
}
} // namespace

MainWindow::MainWindow(DataStore& store, SettingsState& settings, ApplicationCommands& application,
                       const ShellParts& parts, const ScreenRegistry& screens, QWidget* parent)
    : QMainWindow(parent)
    , appState_(new AppState(store, this))
    , context_(std::make_unique<WindowContext>(WindowContext{*appState_, settings, application}))
    , parts_(parts)
    , screens_(screens) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane"));
    setMinimumSize(1000, 600);
    resize(1200, 800);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    notices_ = new QVBoxLayout;
    notices_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(notices_);
    stack_ = new QStackedWidget(central);
    column->addWidget(stack_, 1);
    setCentralWidget(central);

    split_ = new ColumnSplitter([this] { shareOutColumns(); }, stack_);
    split_->setObjectName(QStringLiteral("mainSplit"));
    split_->setChildrenCollapsible(false);
    if (parts_.sidebar) {
        QWidget* sidebar = parts_.sidebar(*context_, split_);
        split_->addWidget(sidebar);
    }
    router_ = new DetailRouter(*context_, screens_, split_);
    if (parts_.dateFilter) router_->setDateFilter(parts_.dateFilter(*context_, router_));
    split_->addWidget(router_);
    panel_ = parts_.analysisPanel ? parts_.analysisPanel(*context_, split_)
                                  : makeUnavailableScreen(tr("AI Analysis"), split_);
    panel_->setMinimumWidth(kPanelMinWidth);
    panel_->setMaximumWidth(kPanelMaxWidth);
    split_->addWidget(panel_);
    split_->setStretchFactor(split_->indexOf(router_), 1);
    panel_->hide();
    stack_->addWidget(split_);
    connect(split_, &QSplitter::splitterMoved, this, [this](int, int index) { columnDragged(index); });

    appState_->setHostWindow(this);
    store.addContentWindow(this);

    connect(appState_, &AppState::activeViewChanged, this, &MainWindow::showContent);
    connect(&appState_->aiAssistant(), &AIAssistantState::showChatPanelChanged, this,
            &MainWindow::showAnalysisPanel);
    if (ServerConnection* connection = store.serverConnection()) {
        connect(connection, &ServerConnection::trustPromptChanged, this, &MainWindow::showTrustPrompt);
        // A question raised before this window opened is asked here too,
        // once the window is on screen.
        if (connection->showSSLTrustPrompt())
            QMetaObject::invokeMethod(this, &MainWindow::showTrustPrompt, Qt::QueuedConnection);
    }
    // The parser unknowns have a screen only while they are captured: switched
    // off, the window leaves it, as the sidebar no longer offers it.
    connect(&settings, &SettingsState::diagnosticUnknownsEnabledChanged, appState_, [this, &store] {
        if (context_->settings.diagnosticUnknownsEnabled() ||
            appState_->activeView() != ActiveView::of(ActiveView::Kind::diagnostics))
            return;
        appState_->setActiveView(ActiveView::of(
            !store.loadedLogTypes().empty() ? ActiveView::Kind::overview : ActiveView::Kind::fileImport));
    });
    // Every change of the saved connections runs discovery again, also while
    // an earlier one still runs.
    if (providerDiscovery(application))
        connect(&settings, &SettingsState::aiConnectionsChanged, appState_,
                [assistant = &appState_->aiAssistant()] { assistant->refreshProviders(); });
    showContent();
}

MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (prepared_) return;
    prepared_ = true;
    prepareWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

void MainWindow::prepareWindow() {
    if (const auto unreadable = context_->settings.takeUnreadableFileNotice())
        showUnreadableSettingsNotice(unreadable->file, unreadable->empty ? std::nullopt : unreadable->copy,
                                     unreadable->empty, unreadable->dropped);
    AIAssistantState& assistant = appState_->aiAssistant();
    assistant.setSettings(&context_->settings);
    const Application::ProviderDiscovery* discovery = providerDiscovery(context_->application);
    if (!discovery) return;
    assistant.setKeyReader(discovery->readKey);
    assistant.setLocalEndpoints(discovery->endpoints);
    assistant.refreshProviders();
}

void MainWindow::showUnreadableSettingsNotice(const QString& file, const std::optional<QString>& copy,
                                              bool empty, const QStringList& dropped) {
    QString text =
        empty ? tr("The settings file %1 was empty, so defaults are in use.")
                    .arg(QDir::toNativeSeparators(file))
        : copy ? tr("The settings file could not be read in full, so defaults are in use for what it held. A "
                    "copy of the file is kept at %1.")
                     .arg(QDir::toNativeSeparators(*copy))
               : tr("%1 is not a settings file (a folder or another kind of file is in its place), so "
                    "defaults are in use. Nothing there was changed; settings changed now are not kept.")
                     .arg(QDir::toNativeSeparators(file));
    // Named, so that a server asked about again as if new comes as no surprise.
    if (!dropped.isEmpty())
        text += QLatin1Char(' ') + tr("Dropped: %1.").arg(dropped.join(QStringLiteral(", ")));
    auto* notice = new DismissibleAlert(tr("Settings could not be read"), text,
                                        AlertBox::AlertSeverity::warning, std::nullopt, this);
    notice->setObjectName(QStringLiteral("unreadableSettingsNotice"));
    notice->setContentsMargins(8, 8, 8, 8);
    notices_->addWidget(notice);
    connect(notice, &DismissibleAlert::dismissed, notice, &QObject::deleteLater);
}

void MainWindow::addNotice(QWidget* notice) {
    notice->setParent(this);
    notice->setContentsMargins(8, 8, 8, 8);
    notices_->addWidget(notice);
}

void MainWindow::showContent() {
    const bool importing = appState_->activeView().kind == ActiveView::Kind::fileImport;
    if (importing) {
        // A newly shown import screen starts in its initial state.
        if (importScreen_) {
            stack_->removeWidget(importScreen_);
            importScreen_->deleteLater();
        }
        importScreen_ = parts_.importScreen
                            ? parts_.importScreen(*context_, stack_)
                            : makeUnavailableScreen(screenTitle(appState_->activeView()), stack_);
        stack_->addWidget(importScreen_);
        stack_->setCurrentWidget(importScreen_);
    } else {
        stack_->setCurrentWidget(split_);
        if (importScreen_) {
            stack_->removeWidget(importScreen_);
            importScreen_->deleteLater();
            importScreen_ = nullptr;
        }
    }
}

void MainWindow::showAnalysisPanel(bool show) {
    if (panel_->isVisible() == show) return;
    // The panel takes its room from the columns beside it, never by
    // widening the window past the size the user gave it.
    if (show) {
        panelWant_ = kPanelIdealWidth;
        panel_->show();
    } else {
        panel_->hide();
    }
    shareOutColumns();
}

int MainWindow::pageNeed() const {
    int need = leastWidth(*router_);
    QWidget* screen = router_->currentScreen();
    if (!screen || !screen->isVisible()) return need;
    // The page is the first scroll area (breadth-first) at least half as wide
    // as the screen, not a table.
    std::queue<QWidget*> queue;
    queue.push(screen);
    while (!queue.empty()) {
        QWidget* widget = queue.front();
        queue.pop();
        auto* area = qobject_cast<QScrollArea*>(widget);
        if (area && area->isVisible() && area->widget() && area->width() >= screen->width() / 2) {
            const QWidget& page = *area->widget();
            const int pageLeast = std::max(page.minimumWidth(), page.minimumSizeHint().width());
            return std::max(need, router_->width() - area->viewport()->width() + pageLeast);
        }
        for (QObject* child : widget->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && w->isVisible()) queue.push(w);
    }
    return need;
}

void MainWindow::columnDragged(int index) {
    if (sharing_) return;
    const QList<int> sizes = split_->sizes();
    // A handle dragged sets the width of the column it moved: the sidebar's
    // (the handle before the router) or the panel's (the one before it).
    if (parts_.sidebar && index == split_->indexOf(router_)) sidebarGave_ = 0;
    const int panelIndex = split_->indexOf(panel_);
    if (index == panelIndex && panel_->isVisible()) panelWant_ = sizes[panelIndex];
    shareOutColumns();
}

void MainWindow::shareOutColumns() {
    if (sharing_ || !split_->isVisible()) return;
    const int sidebarIndex = parts_.sidebar ? 0 : -1;
    const int routerIndex = split_->indexOf(router_);
    const int panelIndex = split_->indexOf(panel_);
    QList<int> sizes = split_->sizes();
    // The width of the split less its handles between shown columns.
    int shown = 0;
    for (int i = 0; i < split_->count(); ++i)
        shown += split_->widget(i)->isVisibleTo(split_) ? 1 : 0;
    const int total = split_->contentsRect().width() - std::max(0, shown - 1) * split_->handleWidth();
    if (total <= 0) return;
    // The sidebar's own width: what it has now and what it gave up before.
    QWidget* sidebar = sidebarIndex >= 0 ? split_->widget(sidebarIndex) : nullptr;
    const int sidebarOwn = sidebar ? sizes[sidebarIndex] + sidebarGave_ : 0;
    int sidebarWidth = sidebarOwn;
    int panel = panel_->isVisible() ? std::clamp(panelWant_, kPanelMinWidth, kPanelMaxWidth) : 0;
    int shortBy = pageNeed() - (total - sidebarWidth - panel);
    if (shortBy > 0 && panel > 0) {
        const int less = std::min(shortBy, panel - kPanelMinWidth);
        panel -= less;
        shortBy -= less;
    }
    if (shortBy > 0 && sidebar)
        sidebarWidth -= std::clamp(shortBy, 0, std::max(0, sidebarWidth - leastWidth(*sidebar)));
    sidebarGave_ = sidebarOwn - sidebarWidth;
    if (sidebar) sizes[sidebarIndex] = sidebarWidth;
    sizes[routerIndex] = std::max(0, total - sidebarWidth - panel);
    sizes[panelIndex] = panel;
    if (sizes == split_->sizes()) return;
    sharing_ = true;
    split_->setSizes(sizes);
    sharing_ = false;
}

void MainWindow::showTrustPrompt() {
    ServerConnection* connection = appState_->data().serverConnection();
    if (!connection) return;
    if (!connection->showSSLTrustPrompt()) {
        if (trustPrompt_) trustPrompt_->withdraw();
        return;
    }
    if (trustPrompt_) trustPrompt_->withdraw();
    trustPrompt_ = new SSLTrustPrompt(*connection, this);
    trustPrompt_->setAttribute(Qt::WA_DeleteOnClose);
    trustPrompt_->open();
}

} // namespace quorvane
