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
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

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
// Below this width the screen on display is kept from the panel's ideal width
// and the sidebar's own.
constexpr int kDetailComfortWidth = 600;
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

    split_ = new QSplitter(Qt::Horizontal, stack_);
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
    const int sidebarIndex = parts_.sidebar ? 0 : -1;
    const int routerIndex = split_->indexOf(router_);
    if (!show) {
        panel_->hide();
        // The sidebar and the window get back what the panel took from them.
        QList<int> sizes = split_->sizes();
        if (sidebarIndex >= 0 && sidebarGave_ > 0) {
            const int back = std::min(sidebarGave_, sizes[routerIndex]);
            sizes[sidebarIndex] += back;
            sizes[routerIndex] -= back;
            split_->setSizes(sizes);
        }
        sidebarGave_ = 0;
        shareOutPending_ = false;
        if (widenedBy_ > 0 && width() == widenedTo_ && windowState() == Qt::WindowNoState)
            resize(width() - widenedBy_, height());
        widenedBy_ = 0;
        return;
    }

    // As an inspector does, the panel widens its window where the screen has
    // room, so that the screen on display keeps its width.
    widenedBy_ = 0;
    if (windowState() == Qt::WindowNoState && screen()) {
        const QRect available = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const int grow =
            std::min(kPanelIdealWidth + split_->handleWidth(), available.width() - frame.width());
        if (grow > 0) {
            QRect area = geometry();
            area.setWidth(area.width() + grow);
            // Kept on the screen: moved left when its right edge would leave it.
            area.translate(-std::max(0, frame.right() + grow - available.right()), 0);
            setGeometry(area);
            widenedBy_ = grow;
            widenedTo_ = area.width();
        }
    }
    panel_->show();
    // A window manager may apply the new width later: the columns are shared
    // out once the window has it.
    if (widenedBy_ > 0 && width() != widenedTo_)
        shareOutPending_ = true;
    else
        shareOutColumns();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (shareOutPending_ && width() == widenedTo_) {
        shareOutPending_ = false;
        shareOutColumns();
    }
}

void MainWindow::shareOutColumns() {
    if (!panel_->isVisible()) return;
    // The columns as they are at the window's present width.
    if (layout()) layout()->activate();
    const int sidebarIndex = parts_.sidebar ? 0 : -1;
    const int routerIndex = split_->indexOf(router_);
    const int panelIndex = split_->indexOf(panel_);
    // Where space is still short, the panel and then the sidebar take their
    // minimum widths before the screen on display gives up more.
    QList<int> sizes = split_->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    const int sidebar = sidebarIndex >= 0 ? sizes[sidebarIndex] : 0;
    int panel = kPanelIdealWidth;
    int detail = total - sidebar - panel;
    if (detail < kDetailComfortWidth) {
        const int less = std::min(kDetailComfortWidth - detail, panel - kPanelMinWidth);
        panel -= less;
        detail += less;
    }
    int sidebarWidth = sidebar;
    sidebarGave_ = 0;
    if (detail < kDetailComfortWidth && sidebarIndex >= 0) {
        const int less = std::clamp(kDetailComfortWidth - detail, 0,
                                    std::max(0, sidebar - split_->widget(sidebarIndex)->minimumWidth()));
        sidebarWidth -= less;
        detail += less;
        sidebarGave_ = less;
    }
    if (sidebarIndex >= 0) sizes[sidebarIndex] = sidebarWidth;
    sizes[routerIndex] = std::max(0, detail);
    sizes[panelIndex] = panel;
    split_->setSizes(sizes);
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
