// Every screen of a real window, in every interface language, at the default
// 1200 × 800 and at the 1000 × 600 minimum, with the AI Analysis pane closed
// and open, on a screen no wider than the window (so that the window cannot
// widen itself for the pane), over the sample logs with stress data
// (60-character client, computer, script, schedule, server and database
// names, 13 connected model providers), the "Server Connection" page with its Connect form and, at the
// minimum, connected with its lists open and after a failed login: no text
// (widgets' and texts painted by hand: table headings and cells, badges,
// capsules) is cut or clipped or runs into the text beside it, no page is
// wider than its viewport, no table's columns are wider than the table (a
// sideways scroll to reach them, a table drawn by hand in its own strip
// included; a data table's grid scrolls sideways by design), no text is under 9 pt and every text stands out
// from its background at 4.5:1 or more. The walk sees the timeline's day
// position capsule and the charts' annotations, so that it judges them too.

#include "LayoutFixtures.h"
#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/providers/AIConnection.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "server/ServerTestSupport.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/liveserver/ServerConnectionPanel.h"
#include "views/liveserver/ServerView.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/liveserver/ServerViewSections.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using inspect::ScreenRecords;
using inspect::WidgetRecord;

// 13 model providers: the two local servers and eleven custom connections,
// all answered by the model emulator on 127.0.0.1.
class Providers {
public:
    Providers() {
        ollama_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, settings_, r);
        });
        lmStudio_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::lmstudio, settings_, r);
        });
        openai_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::openai, settings_, r);
        });
        listening_ = ollama_.listen() && lmStudio_.listen() && openai_.listen();
    }
    bool listening() const { return listening_; }
    // Before the window is built: its first discovery finds them all.
    void connect(Application& app) {
        app.setProviderDiscovery(Application::ProviderDiscovery{{}, {ollama_.url(), lmStudio_.url()}});
        AIConnectionList connections;
        for (int i = 1; i <= 11; ++i) {
            AIConnection c = AIConnection::make();
            c.name = QStringLiteral("Regional inference cluster %1").arg(i);
            c.baseURLString = openai_.url(QStringLiteral("/v1")).toString();
            connections << c;
        }
        app.settings().setAIConnections(connections);
    }

private:
    emulator::Settings settings_{0, {}};
    test::LocalHttpServer ollama_;
    test::LocalHttpServer lmStudio_;
    test::LocalHttpServer openai_;
    bool listening_ = false;
};

// Faults the walk still finds that are not mended yet, each named; an entry
// goes as soon as its fault is fixed. `configuration` empty: any size and pane.
struct KnownFault {
    const char* what;
    const char* languages;     // "de fr": in these interface languages only; empty: any
    const char* configuration; // "1200x800", "1000x600 pane open", …
    const char* className;     // the record's class; empty: any (and the page records)
    const char* name;          // the record's object name; empty: any
    const char* fault;         // "cut", "clipped", "unmarked break", "crowded", "contrast", "page",
                               // "sideways"; empty: any
};

constexpr std::array<KnownFault, 0> kKnownFaults{};

bool isKnown(const QString& language, const QString& configuration, const QString& className,
             const QString& fault, const QString& name = QString()) {
    return std::any_of(std::begin(kKnownFaults), std::end(kKnownFaults), [&](const KnownFault& k) {
        return (!*k.languages || QString::fromLatin1(k.languages).split(u' ').contains(language)) &&
               (!*k.configuration || configuration == QLatin1String(k.configuration)) &&
               (!*k.className || className == QLatin1String(k.className)) &&
               (!*k.name || name == QLatin1String(k.name)) && (!*k.fault || fault == QLatin1String(k.fault));
    });
}

QString describe(const WidgetRecord& r) {
    return QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
}

// The faults of one walk, one line each.
QStringList faultsOf(const std::vector<ScreenRecords>& walk, const QString& language,
                     const QString& configuration) {
    QStringList faults;
    const QString where = language + u' ' + configuration;
    for (const ScreenRecords& screen : walk) {
        if (screen.page.tooWide() && !isKnown(language, configuration, QString(), QStringLiteral("page")))
            faults << where + QStringLiteral(": page wider than its viewport: ") +
                          QString::fromUtf8(
                              QJsonDocument(screen.page.toJson()).toJson(QJsonDocument::Compact));
        for (const inspect::TableRecord& t : screen.tables)
            if (t.needsSidewaysScroll() &&
                !isKnown(language, configuration, t.className, QStringLiteral("sideways"), t.name))
                faults << where + QStringLiteral(": table needs a sideways scroll: ") +
                              QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
        for (const WidgetRecord& r : screen.widgets) {
            QStringList what;
            const auto check = [&](bool failed, const char* fault, const char* text) {
                if (failed && !isKnown(language, configuration, r.className, QLatin1String(fault)))
                    what << QLatin1String(text);
            };
            check(r.cut, "cut", "cut");
            check(r.clipped, "clipped", "clipped");
            check(r.brokenUnmarked, "unmarked break", "broken inside a word without the mark");
            check(r.crowded, "crowded", "runs into the text beside it");
            check(r.pointSize < 9, "size", "under 9 pt");
            check(r.enabled && r.contrast < 4.5, "contrast", "contrast under 4.5");
            if (!what.isEmpty())
                faults << where + QStringLiteral(": ") + what.join(QStringLiteral(", ")) +
                              QStringLiteral(": ") + describe(r);
        }
    }
    return faults;
}

// Screens on which the window was not as wide as asked: it widened itself
// for the pane, which a screen no wider than the window does not allow.
QStringList widenedWindows(const std::vector<ScreenRecords>& walk, const QString& where, int width) {
    QStringList faults;
    for (const ScreenRecords& screen : walk)
        if (screen.page.windowWidth != width)
            faults << where + QStringLiteral(": the window was %1 px wide instead of %2 on %3")
                                  .arg(screen.page.windowWidth)
                                  .arg(width)
                                  .arg(screen.page.screen);
    return faults;
}

// Whether the walk recorded a text that `wanted` accepts on any screen.
bool recorded(const std::vector<ScreenRecords>& walk,
              const std::function<bool(const WidgetRecord&)>& wanted) {
    for (const ScreenRecords& screen : walk)
        if (std::any_of(screen.widgets.begin(), screen.widgets.end(), wanted)) return true;
    return false;
}

// The texts painted by hand that the walk must see to judge them: the
// timeline's day position on its capsule and a chart's annotation (the cache
// hit chart's "95%" rule).
QStringList unseen(const std::vector<ScreenRecords>& walk, const QString& where) {
    QStringList missing;
    if (!recorded(walk, [](const WidgetRecord& r) {
            return r.item == u"painted" && r.name == u"dayPosition" && !r.text.isEmpty();
        }))
        missing << where + QStringLiteral(": the timeline's day position was not recorded");
    if (!recorded(walk, [](const WidgetRecord& r) { return r.item == u"painted" && r.text == u"95%"; }))
        missing << where + QStringLiteral(": the cache hit chart's 95% annotation was not recorded");
    return missing;
}

class ScreenLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(ScreenLayoutTest, EveryScreenFitsItsWindow) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    Providers providers;
    ASSERT_TRUE(providers.listening());
    inspect::InspectedWindow window;
    providers.connect(window.app());
    // The server page as the application has it, not connected: its Connect form.
    window.app().data().setServerConnection(new ServerConnectionState);
    window.ingest(fixtureLogs(true));
    AIAssistantState& ai = window.window().appState().aiAssistant();
    EXPECT_EVENTUALLY_EQ(ai.connectedProviders().size(), std::size_t{13});
    QStringList faults;
    for (const QSize size : {QSize(1200, 800), QSize(1000, 600)}) {
        const QString configuration = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const inspect::PaneWalk walk = window.walkWithAndWithoutPane(size);
        faults << faultsOf(walk.closed, language, configuration);
        faults << faultsOf(walk.open, language, configuration + QStringLiteral(" pane open"));
        faults << widenedWindows(walk.open, language + u' ' + configuration + QStringLiteral(" pane open"),
                                 size.width());
        faults << unseen(walk.closed, language + u' ' + configuration);
        faults << unseen(walk.open, language + u' ' + configuration + QStringLiteral(" pane open"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// With QUORVANE_TEST_SHOTS set to a folder, the window and the whole page are
// saved there as NAME-window.png and NAME-page.png, to be looked at.
void saveShots(QWidget& window, QScrollArea& page, const QString& name) {
    const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
    if (folder.isEmpty()) return;
    EXPECT_TRUE(window.grab().save(folder + u'/' + name + QStringLiteral("-window.png")));
    EXPECT_TRUE(page.widget()->grab().save(folder + u'/' + name + QStringLiteral("-page.png")));
}

// The server page at the 1000 × 600 minimum with the pane open, driven as a
// user does against the Admin API emulator: after a failed login (the form
// with its error), then connected with both of its lists opened.
TEST_P(ScreenLayoutTest, TheServerPageFitsConnectedAndAfterAFailedLogin) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    const std::unique_ptr<AdminApiEmulator> server = test::startEmulator();
    inspect::InspectedWindow window;
    auto* connection = new ServerConnectionState;
    connection->trustedHosts().trust(test::certificateOf(*server));
    window.app().data().setServerConnection(connection);
    MainWindow& win = window.window();
    win.resize(1000, 600);
    win.appState().setActiveView(ActiveView::of(ActiveView::Kind::server));
    win.appState().aiAssistant().setShowChatPanel(true);
    inspect::settle();
    auto* page = qobject_cast<ServerView*>(win.detailRouter()->currentScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->connectionPanel(), nullptr);

    const QString configuration = QStringLiteral("1000x600 pane open");
    QStringList faults;
    const auto recordPage = [&](const QString& state) {
        const ScreenRecords records = window.record();
        faults << faultsOf({records}, language + u' ' + state, configuration);
        faults << widenedWindows({records}, language + u' ' + state, 1000);
        saveShots(win, *page, language + u'-' + state);
    };
    const auto connectWith = [&](const QString& password) {
        ServerConnectionPanel& panel = *page->connectionPanel();
        for (QLineEdit* field : {panel.hostField(), panel.usernameField(), panel.passwordField()})
            field->clear();
        QTest::keyClicks(panel.hostField(), server->address());
        QTest::keyClicks(panel.usernameField(), test::kUser);
        QTest::keyClicks(panel.passwordField(), password);
        QTest::mouseClick(panel.connectButton(), Qt::LeftButton);
    };

    recordPage(QStringLiteral("not-connected"));
    connectWith(QStringLiteral("not the password"));
    EXPECT_EVENTUALLY(connection->status().kind == ConnectionStatus::Kind::error);
    inspect::settle();
    ASSERT_FALSE(page->connectionPanel()->errorText().isEmpty());
    recordPage(QStringLiteral("failed-login"));

    connectWith(test::kPassword);
    EXPECT_EVENTUALLY(connection->status().kind == ConnectionStatus::Kind::connected);
    inspect::settle();
    for (DisclosureListBox* list : {static_cast<DisclosureListBox*>(page->databasesBox()),
                                    static_cast<DisclosureListBox*>(page->schedulesBox())}) {
        ASSERT_TRUE(list->isVisible());
        page->ensureWidgetVisible(list->header());
        QTest::mouseClick(list->header(), Qt::LeftButton);
        EXPECT_TRUE(list->isExpanded());
    }
    inspect::settle();
    recordPage(QStringLiteral("connected"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The Access screen's User Activity table at the 1000 × 600 minimum with the
// pane open, over the sample logs and clients whose last addresses are long,
// with the first type offered and with "All" chosen as a user clicks it: its
// columns fit the table (no sideways scroll), and no figure, version,
// address or day is cut or broken inside a word without "↩".
TEST_P(ScreenLayoutTest, TheUserActivityTableFitsOverTheSampleLogs) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    inspect::InspectedWindow window;
    window.ingest(sampleLogsWithAddresses());
    MainWindow& win = window.window();
    win.resize(1000, 600);
    win.appState().setActiveView(ActiveView::log(LogType::access));
    win.appState().aiAssistant().setShowChatPanel(true);
    inspect::settle();
    auto* view = qobject_cast<AccessLogView*>(win.detailRouter()->currentScreen());
    ASSERT_NE(view, nullptr);
    auto* page = view->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    AccessActivityTable* table = view->userSection()->table();

    const QString configuration = QStringLiteral("1000x600 pane open");
    QStringList faults;
    const auto recordTable = [&](const QString& type) {
        page->ensureWidgetVisible(table, 0, 0);
        inspect::settle();
        const QString where = language + u' ' + type;
        ASSERT_TRUE(table->isVisible()) << where.toStdString();
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << where.toStdString();
        const ScreenRecords records = window.record();
        bool recorded = false;
        for (const inspect::TableRecord& t : records.tables)
            if (t.name == table->objectName()) {
                recorded = true;
                if (t.scrollsSideways())
                    faults << where + QStringLiteral(": needs a sideways scroll: ") +
                                  QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
            }
        EXPECT_TRUE(recorded) << where.toStdString();
        QStringList addresses;
        for (const WidgetRecord& r : records.widgets) {
            if (r.name != table->objectName() || r.item != u"painted") continue;
            if (r.cut || r.brokenUnmarked) faults << where + QStringLiteral(": ") + describe(r);
            if (r.text.contains(u':') || r.text.startsWith(QStringLiteral("10.0."))) addresses << r.text;
        }
        // The long addresses are among the rows drawn, not scrolled away.
        for (const char* address : {"2001:0db8:0000:0042:0000:8a2e:0370:7334", "fe80::4c1:ab2f:3e4d:5a6b"})
            EXPECT_TRUE(addresses.contains(QLatin1String(address))) << where.toStdString() << ' ' << address;
        saveShots(win, *page, language + QStringLiteral("-user-activity-") + type.toLower());
    };
    recordTable(view->userSection()->checkedType());
    QAbstractButton* all = nullptr;
    for (QAbstractButton* b : view->userSection()->typeButtons()->buttons())
        if (b->property("clientType").toString() == kAllActivityTypes) all = b;
    ASSERT_NE(all, nullptr);
    page->ensureWidgetVisible(all);
    QTest::mouseClick(all, Qt::LeftButton);
    ASSERT_EQ(view->controller().activityTypeFilter(), kAllActivityTypes);
    recordTable(kAllActivityTypes);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane
