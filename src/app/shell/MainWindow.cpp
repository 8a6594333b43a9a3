#include "app/shell/MainWindow.h"

#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/SSLTrustPrompt.h"
#include "app/shell/ScreenRegistry.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"

#include <QSplitter>
#include <QStackedWidget>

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

    stack_ = new QStackedWidget(this);
    setCentralWidget(stack_);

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

void MainWindow::prepareWindow() {
    AIAssistantState& assistant = appState_->aiAssistant();
    assistant.setSettings(&context_->settings);
    const Application::ProviderDiscovery* discovery = providerDiscovery(context_->application);
    if (!discovery) return;
    assistant.setKeyReader(discovery->readKey);
    assistant.setLocalEndpoints(discovery->endpoints);
    assistant.refreshProviders();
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
    panel_->setVisible(show);
    if (show) {
        QList<int> sizes = split_->sizes();
        const int panelIndex = split_->indexOf(panel_);
        const int routerIndex = split_->indexOf(router_);
        sizes[routerIndex] = std::max(0, sizes[routerIndex] - kPanelIdealWidth);
        sizes[panelIndex] = kPanelIdealWidth;
        split_->setSizes(sizes);
    }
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
