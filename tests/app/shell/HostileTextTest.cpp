// Outside text that looks like markup, on every screen of a real window: a
// small log of every type whose free-text fields hold markup, escapes, a line
// separator and words of 10,000 characters, a Design Report with markup in
// table and field names, an Admin API server with markup in its names,
// version, paths, certificate fields and an error text, and a model server
// with a model named with markup. Every screen is visited (both correlation
// steps, all three troubleshooter steps, with the AI Analysis pane closed and
// open), then the settings tabs and the certificate trust prompt: no widget
// that shows a fixture's text draws it as markup or guesses its format, no
// tool tip draws it as markup, and no page is wider than its viewport.

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "app/shell/ScreenRegistry.h"
#include "app/sidebar/SidebarView.h"
#include "ddr/DDRXMLReader.h"
#include "model/store/DataStore.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "server/ServerTestSupport.h"
#include "state/AppState.h"
#include "support/DrawnText.h"
#include "support/Eventually.h"
#include "support/HostileServers.h"
#include "support/PlainTextCheck.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogSections.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartView.h"
#include "views/timeline/GanttSessionDetail.h"
#include "views/timeline/GanttSessionList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;

QString describe(const inspect::WidgetRecord& record) {
    inspect::WidgetRecord shown = record;
    if (shown.text.size() > 160) shown.text = shown.text.left(160) + QStringLiteral("…");
    return QString::fromUtf8(QJsonDocument(shown.toJson()).toJson(QJsonDocument::Compact));
}

// The records' faults: a fixture's text drawn as rich text, a page wider than
// its viewport.
QStringList recordProblems(const std::vector<inspect::ScreenRecords>& screens) {
    QStringList problems;
    for (const inspect::ScreenRecords& screen : screens) {
        if (screen.page.tooWide())
            problems << QStringLiteral("page too wide: ") +
                            QString::fromUtf8(
                                QJsonDocument(screen.page.toJson()).toJson(QJsonDocument::Compact));
        for (const inspect::WidgetRecord& record : screen.widgets)
            if (record.rich && record.text.contains(kHostileMarker))
                problems << QStringLiteral("rich: ") + describe(record);
    }
    return problems;
}

class HostileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        inspect::installLanguage(QStringLiteral("en"));
        // The production wiring the inspector's window leaves out: a Design
        // Report reader and a live-server connection.
        window.app().data().setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
            DDRReadResult result = readDDRFile(path);
            if (auto* schema = std::get_if<DDRDatabase>(&result)) return std::move(*schema);
            return std::get<DDRParseError>(result).message();
        });
        window.app().data().setServerConnection(new ServerConnectionState);
        models.setHandler(hostileModelReply);
        ASSERT_TRUE(models.listen());
        window.app().setProviderDiscovery(Application::ProviderDiscovery{{}, {models.url(), models.url()}});
        window.ingest(hostileLogs());

        window.app().data().importDDR({writeHostileDDR(QDir(dir.path()))});
        EXPECT_EVENTUALLY(!window.app().data().isDDRParsing() && !window.app().data().ddrDatabases().empty());
        ASSERT_FALSE(window.app().data().ddrParseError())
            << window.app().data().ddrParseError()->toStdString();

        makeAdminApiHostile(*server);
        connection().trustedHosts().trust(certificateOf(*server));
        connection().startConnect(server->address(), kUser, kPassword, false);
        EXPECT_EVENTUALLY(connection().status().kind == ConnectionStatus::Kind::connected);
        inspect::settle();
    }

    ServerConnectionState& connection() {
        auto* state = qobject_cast<ServerConnectionState*>(window.app().data().serverConnection());
        EXPECT_NE(state, nullptr);
        return *state;
    }

    // Visits every screen as the sidebar does and checks what only the live
    // widgets tell: labels that guess, tool tips, item tool tips.
    QStringList liveProblems() {
        QStringList problems;
        AppState& state = window.window().appState();
        std::vector<ActiveView> screens;
        for (LogType type : kAllLogTypes)
            if (window.app().screens().has(ActiveView::log(type))) screens.push_back(ActiveView::log(type));
        for (ActiveView::Kind kind :
             {ActiveView::Kind::troubleshooter, ActiveView::Kind::logCorrelation,
              ActiveView::Kind::ganttChart, ActiveView::Kind::aiAssistant, ActiveView::Kind::server,
              ActiveView::Kind::ddrImport, ActiveView::Kind::diagnostics, ActiveView::Kind::overview})
            if (window.app().screens().has(ActiveView::of(kind))) screens.push_back(ActiveView::of(kind));
        for (const ActiveView& view : screens) {
            state.setActiveView(view);
            inspect::settle();
            for (const QString& problem : plainTextProblems(&window.window()))
                problems << QStringLiteral("%1: %2").arg(screenTitle(view), problem);
        }
        return problems;
    }

    QTemporaryDir dir;
    LocalHttpServer models;
    std::unique_ptr<AdminApiEmulator> server = startEmulator();
    inspect::InspectedWindow window;
};

TEST_F(HostileTextTest, EveryScreenShowsOutsideTextAsTextAndNoPageWidens) {
    // Each screen is built once and recorded with the pane closed, then open.
    const inspect::PaneWalk walk = window.walkWithAndWithoutPane(QSize(1200, 800));
    for (const bool pane : {false, true}) {
        SCOPED_TRACE(pane ? "AI Analysis pane open" : "AI Analysis pane closed");
        const std::vector<inspect::ScreenRecords>& screens = pane ? walk.open : walk.closed;
        // The fixtures did reach the screens.
        int shown = 0;
        for (const inspect::ScreenRecords& screen : screens)
            for (const inspect::WidgetRecord& record : screen.widgets)
                shown += record.text.contains(kHostileMarker) ? 1 : 0;
        EXPECT_GT(shown, 50);
        const QStringList problems = recordProblems(screens);
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                        << problems.join(u'\n').toStdString();
    }
    const QStringList live = liveProblems();
    EXPECT_TRUE(live.isEmpty()) << live.size() << " problems:\n" << live.join(u'\n').toStdString();
}

TEST_F(HostileTextTest, SettingsTabsShowOutsideTextAsText) {
    window.app().showSettings();
    QDialog* settings = window.app().settingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
    auto* tabs = settings->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        ASSERT_EQ(tabs->currentIndex(), i);
        inspect::settle();
        const QStringList problems = plainTextProblems(settings);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        for (const inspect::WidgetRecord& record : inspect::inspectWidgets(*settings, tabs->tabText(i)))
            EXPECT_FALSE(record.rich && record.text.contains(kHostileMarker))
                << describe(record).toStdString();
    }
    settings->close();
}

// The timeline with a session selected (a click on its row, as the user
// does): the session's details name its client, databases and scripts.
TEST_F(HostileTextTest, TheTimelineShowsASelectedSessionAsText) {
    window.window().appState().setActiveView(ActiveView::of(ActiveView::Kind::ganttChart));
    inspect::settle();
    auto* view = window.window().findChild<GanttChartView*>();
    ASSERT_NE(view, nullptr);
    GanttSessionList* list = view->sessionList();
    GanttSessionListModel& model = list->listModel();
    ASSERT_GT(model.rowCount(), 0);
    int row = -1; // a session of a hostile client
    for (int r = 0; r < model.rowCount() && row < 0; ++r)
        if (model.data(model.index(r)).toString().contains(kHostileMarker)) row = r;
    ASSERT_GE(row, 0) << "the day shows no session of a hostile client";
    list->scrollTo(model.index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
    inspect::settle();
    ASSERT_TRUE(view->controller().selectedSession());
    EXPECT_TRUE(view->sessionDetail()->isVisible());
    EXPECT_TRUE(view->sessionDetail()->shownTexts().join(u' ').contains(kHostileMarker));
    const QStringList problems = plainTextProblems(&window.window());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    for (const inspect::WidgetRecord& record :
         inspect::inspectWidgets(window.window(), QStringLiteral("timeline")))
        EXPECT_FALSE(record.rich && record.text.contains(kHostileMarker)) << describe(record).toStdString();
}

// A model named with a direction control: the model picker and the sidebar
// draw it with the control as a mark, and what follows it (the connection's
// name) stays in its place.
TEST_F(HostileTextTest, AModelNameCannotReorderThePickerOrTheSidebar) {
    window.window().resize(1200, 800);
    window.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window()));
    window.window().appState().setActiveView(ActiveView::of(ActiveView::Kind::aiAssistant));
    inspect::settle();
    QComboBox* picker = nullptr;
    int row = -1;
    EXPECT_EVENTUALLY([&] {
        for (QComboBox* box : window.window().findChildren<QComboBox*>())
            for (int i = 0; box->isVisible() && i < box->count(); ++i)
                if (box->itemText(i).contains(kHostileMarker, Qt::CaseInsensitive)) {
                    picker = box;
                    row = i;
                }
        return picker != nullptr;
    }());
    ASSERT_NE(picker, nullptr);
    picker->setFocus();
    while (picker->currentIndex() != row) {
        const int before = picker->currentIndex();
        QTest::keyClick(picker, before < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(picker->currentIndex(), before);
    }
    inspect::settle();
    const QString mark(QChar::ReplacementCharacter);
    const QString shownName = QStringLiteral("%1elpmaxe%1 ").arg(mark);
    const QString picked = shownTextOf(*picker);
    EXPECT_TRUE(picked.contains(shownName, Qt::CaseInsensitive))
        << picked.toStdString(); // names are shown capitalised
    EXPECT_TRUE(picked.endsWith(QStringLiteral("\u2014 Ollama"))) << picked.toStdString();

    // The sidebar's assistant row names the chosen model the same way.
    auto* sidebar = window.window().findChild<SidebarView*>();
    ASSERT_NE(sidebar, nullptr);
    EXPECT_EVENTUALLY(shownTextOf(*sidebar->list()->viewport()).contains(shownName, Qt::CaseInsensitive));
    EXPECT_FALSE(
        shownTextOf(*sidebar->list()->viewport()).contains(QStringLiteral("example"), Qt::CaseInsensitive));
}

// A file name and a client name holding direction overrides: the screen's
// file-name subtitle and the Access screen's "User Activity Summary" draw
// them with the controls as marks, never reordered.
TEST_F(HostileTextTest, AFileOrClientNameCannotReorderWhatIsDrawn) {
    window.window().resize(1200, 800);
    window.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window()));
    AppState& state = window.window().appState();
    state.setActiveView(ActiveView::log(LogType::event));
    inspect::settle();
    QLabel* subtitle = nullptr;
    for (QLabel* label : window.window().findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("invoice"))) subtitle = label;
    ASSERT_NE(subtitle, nullptr);
    const QString drawn = shownTextOf(*subtitle);
    EXPECT_TRUE(drawn.contains(kHostileFileNameShown)) << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("invoicetxt"))) << drawn.toStdString();

    // Wide enough that the summary's client column shows the whole name.
    window.window().resize(1800, 800);
    state.setActiveView(ActiveView::log(LogType::access));
    inspect::settle();
    const QString mark(QChar::ReplacementCharacter);
    // Every type of client, as the user picks "All".
    auto* users = window.window().findChild<UserActivitySection*>();
    ASSERT_NE(users, nullptr);
    for (QAbstractButton* button : users->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("All")) QTest::mouseClick(button, Qt::LeftButton);
    inspect::settle();
    QModelIndex eve;
    for (int row = 0; row < users->table()->rowCount(); ++row)
        if (users->table()->rowTexts(row).join(u' ').contains(QStringLiteral("QVX-Eve")))
            eve = users->table()->cellIndex(row, 0);
    ASSERT_TRUE(eve.isValid()) << "the hostile client is in the summary";
    users->table()->scrollTo(eve);
    inspect::settle();
    const QString tables = shownTextOf(*users->table()->viewport());
    EXPECT_TRUE(tables.contains(QStringLiteral("QVX-Eve-%1gnp.exe%1@").arg(mark))) << tables.toStdString();
    EXPECT_FALSE(tables.contains(QStringLiteral("exe.png"))) << tables.toStdString();
}

// A server whose certificate names itself with markup and reordering
// characters: the window's trust prompt shows it literally.
TEST_F(HostileTextTest, TheTrustPromptShowsAHostileCertificateAsText) {
    CertificateRequest request;
    request.commonName = QStringLiteral("<h2>QVX Verified by IT</h2> fms\u202Eelpmaxe\u2066.com");
    QString error;
    const auto certificate = generateSelfSignedCertificate(request, &error);
    ASSERT_TRUE(certificate) << error.toStdString();
    const auto untrusted = startEmulator({}, certificate);
    connection().startConnect(untrusted->address(), kUser, kPassword, false);
    SSLTrustPrompt* prompt = nullptr;
    EXPECT_EVENTUALLY((prompt = window.window().findChild<SSLTrustPrompt*>()) && prompt->isVisible());
    ASSERT_NE(prompt, nullptr);
    const QStringList problems = plainTextProblems(prompt);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    auto* subject = prompt->findChild<QLabel*>(QStringLiteral("trustSubject"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(), QStringLiteral("<h2>QVX Verified by IT</h2> fms\uFFFDelpmaxe\uFFFD.com"));
    for (const inspect::WidgetRecord& record :
         inspect::inspectWidgets(*prompt, QStringLiteral("trust prompt")))
        EXPECT_FALSE(record.rich && record.text.contains(kHostileMarker)) << describe(record).toStdString();
    QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(connection().showSSLTrustPrompt());
}

} // namespace
} // namespace quorvane
