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
// What a sort, a panel or a popover adds (over the sample logs at 5,000, at
// the minimum with the pane open) is judged the same way, popovers inside
// the window.

#include "LayoutFixtures.h"
#include "ModelEmulator.h"
#include "ModelProviders.h"
#include "ai/AIAssistantState.h"
#include "ai/providers/AIConnection.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "components/cards/StatCard.h"
#include "components/table/DataTableController.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/DataTableView.h"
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
#include "support/SystemFont.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/event/EventScheduleTable.h"
#include "views/liveserver/ServerConnectionPanel.h"
#include "views/liveserver/ServerView.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/liveserver/ServerViewSections.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/requestlogs/RequestLogView.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterSteps.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace quorvane {
namespace {

using inspect::ScreenRecords;
using inspect::WidgetRecord;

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

// The faults of one walk, one line each; with `namedPass` false the known
// faults count too.
QStringList faultsOf(const std::vector<ScreenRecords>& walk, const QString& language,
                     const QString& configuration, bool namedPass = true) {
    QStringList faults;
    const auto isKnown = [namedPass](auto&&... args) { return namedPass && quorvane::isKnown(args...); };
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

// A test in one of the interface languages, which leaves English in force.
class InLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

class ScreenLayoutTest : public InLanguage {};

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

// The Access screen at the 1000 × 600 minimum with the pane open, over the
// sample logs and clients whose last addresses are long.
AccessLogView* showAccessAtTheMinimum(inspect::InspectedWindow& window) {
    window.ingest(sampleLogsWithAddresses());
    MainWindow& win = window.window();
    win.resize(1000, 600);
    win.appState().setActiveView(ActiveView::log(LogType::access));
    win.appState().aiAssistant().setShowChatPanel(true);
    inspect::settle();
    return qobject_cast<AccessLogView*>(win.detailRouter()->currentScreen());
}

// "All" of the User Activity types clicked as a user clicks it; false when
// the screen offers no such button.
bool clickAllActivityTypes(AccessLogView& view, QScrollArea& page) {
    for (QAbstractButton* b : view.userSection()->typeButtons()->buttons())
        if (b->property("clientType").toString() == kAllActivityTypes) {
            page.ensureWidgetVisible(b);
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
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
    MainWindow& win = window.window();
    AccessLogView* view = showAccessAtTheMinimum(window);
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
    ASSERT_TRUE(clickAllActivityTypes(*view, *page));
    ASSERT_EQ(view->controller().activityTypeFilter(), kAllActivityTypes);
    recordTable(kAllActivityTypes);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The Access screen's User Activity table at the default 1200 × 800 over the
// sample logs at 5,000 and clients with long addresses (one last seen before
// all others), "All" clicked, its list scrolled with the wheel to its end and
// back: at every stop no address is broken without the mark, no value cut
// into another, no word broken without "↩", no sideways scroll, and back at
// the top its columns are those it had before the scroll.
TEST(UserActivityScrollTest, ScrollingTheListKeepsItsFit) {
    inspect::installLanguage(QStringLiteral("en"));
    inspect::InspectedWindow window;
    std::vector<ParseResult> logs = sampleLogsWithAddresses();
    QRandomGenerator generator(1215);
    for (ParseResult& result :
         generateSampleLogs(5000, generator, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()),
                            builtinLogParsers()))
        if (result.type == LogType::access) logs.push_back(std::move(result));
    // A client last seen before all others, from a long address: at the
    // list's end whether it is ordered by name or by when last seen.
    logs.push_back(parseLogTextAs(
        LogType::access, false, QStringLiteral("Access-last.log"),
        std::string("2024-02-19 08:00:00.000 +0000\tInformation\t638\tfms01.demo.example\tClient "
                    "\"Zyta Wolanska\" opening a connection from \"Workstation "
                    "(2001:0db8:85a3:0000:0000:8a2e:0370:7335)\" using \"Pro 22.0.4 [fmapp]\".\n"),
        builtinLogParsers()));
    window.ingest(logs);
    MainWindow& win = window.window();
    win.resize(1200, 800);
    win.appState().setActiveView(ActiveView::log(LogType::access));
    inspect::settle();
    auto* view = qobject_cast<AccessLogView*>(win.detailRouter()->currentScreen());
    ASSERT_NE(view, nullptr);
    auto* page = view->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(clickAllActivityTypes(*view, *page));
    inspect::settle();
    AccessActivityTable* table = view->userSection()->table();
    page->ensureWidgetVisible(table, 0, 0);
    inspect::settle();
    QScrollBar* bar = table->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list does not scroll";
    const auto widths = [&] {
        std::vector<int> out;
        for (int c = 0; c < table->columnCount(); ++c)
            out.push_back(table->isColumnHidden(c) ? -1 : table->columnWidth(c));
        return std::tuple(out, table->twoLineRows(), table->twoTiers());
    };
    const auto before = widths();
    QStringList faults;
    const auto check = [&](const QString& where) {
        const ScreenRecords records = window.record();
        for (const inspect::TableRecord& t : records.tables)
            if (t.name == table->objectName() && t.scrollsSideways())
                faults << where + QStringLiteral(": scrolls sideways");
        for (const WidgetRecord& r : records.widgets)
            if (r.name == table->objectName() && r.item == u"painted" && (r.misread || r.brokenUnmarked))
                faults << where + QStringLiteral(": ") + describe(r);
    };
    check(QStringLiteral("top"));
    const QPoint inside = table->viewport()->rect().center();
    const auto wheel = [&](int notches) {
        QWheelEvent event(inside, table->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table->viewport(), &event);
        inspect::settle();
    };
    for (int stop = 0; stop < 100 && bar->value() < bar->maximum(); ++stop) {
        wheel(-3);
        check(QStringLiteral("scrolled to %1 of %2").arg(bar->value()).arg(bar->maximum()));
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    for (int stop = 0; stop < 100 && bar->value() > 0; ++stop)
        wheel(3);
    check(QStringLiteral("back at the top"));
    EXPECT_TRUE(widths() == before) << "the columns were fitted anew by the scroll";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The Access screen's entry table at the 1000 × 600 minimum with the pane
// open, over the sample logs, with an action chosen (so that "Clear" shows
// beside the picker): its search field keeps room for its whole placeholder
// beside the filter bar rather than being squeezed to "S…".
TEST_P(ScreenLayoutTest, TheAccessEntrySearchKeepsItsWidthBesideTheFilters) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    inspect::InspectedWindow window;
    MainWindow& win = window.window();
    AccessLogView* view = showAccessAtTheMinimum(window);
    ASSERT_NE(view, nullptr);
    auto* page = view->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    QLineEdit* search = view->table()->toolbar()->searchField();
    ASSERT_NE(search, nullptr);
    const auto check = [&](const QString& state) {
        page->ensureWidgetVisible(search);
        inspect::settle();
        const QString where = language + u' ' + state;
        const int placeholder = search->fontMetrics().horizontalAdvance(search->placeholderText());
        EXPECT_GE(search->width(), placeholder + 16) << where.toStdString() << ": " << search->width();
        saveShots(win, *page, language + QStringLiteral("-access-search-") + state);
    };
    check(QStringLiteral("all-actions"));
    auto* picker = view->table()->toolbar()->findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    ASSERT_TRUE(view->controller().hasFilter()) << language.toStdString();
    check(QStringLiteral("action-chosen"));
}

// The sample logs of every type at a base volume of 5,000.
std::vector<ParseResult> sampleLogs5000() {
    QRandomGenerator generator(20241215);
    const QDateTime now(QDate(2024, 12, 15), QTime(12, 0), QTimeZone::utc());
    return generateSampleLogs(5000, generator, now, builtinLogParsers());
}

// The page that scrolls `widget`.
QScrollArea* pageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* page = qobject_cast<QScrollArea*>(w)) return page;
    return nullptr;
}

// What a sort, a panel or a popover adds to a screen, at the 1000 × 600
// minimum with the pane open over the sample logs at 5,000, as a user opens
// it: the Event Log's Server Schedules table (no sideways scroll, every count
// and date whole), the troubleshooter's step 3 with its targets sorted by
// their total time (the chevron pushes no time out of sight: "10.0 m" for
// "10.0 ms"), the Data API's address breakdown (its headings whole, every
// address on its line) and a Script Errors parameter's JSON popover (inside
// the window). No fault of the walk's kinds, and each case did what it adds.
class AddedContentTest : public InLanguage {};

TEST_P(AddedContentTest, WhatASortAPanelOrAPopoverAddsFits) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    inspect::InspectedWindow window;
    window.ingest(sampleLogs5000());
    MainWindow& win = window.window();
    win.resize(1000, 600);
    inspect::settle();

    struct Case {
        const char* what;
        ActiveView view;
        int step;
        // Opens what the case adds, as a user does; false when it could not.
        std::function<bool(QWidget& screen)> open;
    };
    // A cell brought into sight (the grid scrolled sideways, the page down) and clicked.
    const auto clickCell = [](QAbstractItemView& grid, const QModelIndex& index) {
        grid.scrollTo(index);
        if (QScrollArea* page = pageOf(&grid)) {
            const QPoint at = grid.viewport()->mapTo(page->widget(), grid.visualRect(index).center());
            page->ensureVisible(at.x(), at.y());
        }
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    };
    const std::vector<Case> cases{
        {"event-schedules", ActiveView::log(LogType::event), 0,
         [](QWidget& screen) { return screen.findChild<EventScheduleStrip*>() != nullptr; }},
        {"troubleshooter-sorted-targets", ActiveView::of(ActiveView::Kind::troubleshooter), 3,
         [](QWidget& screen) {
             auto* view = qobject_cast<TroubleshooterView*>(&screen);
             if (!view) return false;
             TroubleshooterController& controller = view->controller();
             if (!controller.hasDetection() || controller.hotSpots().empty()) {
                 ADD_FAILURE() << "no spikes";
                 return false;
             }
             controller.selectHighestPeak();
             inspect::settle();
             controller.selectAllClients();
             inspect::settle();
             DataTableGrid* grid = view->callStep()->targetsTable()->grid();
             if (controller.currentStep() != 3 || !grid->isVisible()) {
                 ADD_FAILURE() << "step " << controller.currentStep() << " " << grid->isVisible();
                 return false;
             }
             // Sorted by "Total Elapsed", most first, as the table opens;
             // else its heading clicked until it is.
             QHeaderView* header = grid->horizontalHeader();
             const int total = header->count() - 1;
             const DataTableController& table = view->callStep()->targetsTable()->controller();
             for (int click = 0; click < 3 && !(table.sortColumn() == total && !table.sortAscending());
                  ++click) {
                 QTest::mouseClick(
                     header->viewport(), Qt::LeftButton, {},
                     QPoint(header->sectionViewportPosition(total) + header->sectionSize(total) / 2,
                            header->height() / 2));
                 inspect::settle();
             }
             return table.sortColumn() == total;
         }},
        {"data-api-ip-breakdown", ActiveView::log(LogType::fmdapi), 0,
         [](QWidget& screen) {
             auto* view = qobject_cast<RequestLogView*>(&screen);
             if (!view || view->cards().size() < 3) return false;
             view->cards()[2]->click(); // Unique IPs
             inspect::settle();
             return view->breakdownPanel()->isVisible() && view->breakdownPanel()->rows()->rowCount() > 0;
         }},
        {"script-error-parameter", ActiveView::log(LogType::scriptError), 0,
         [&clickCell](QWidget& screen) {
             auto* view = qobject_cast<ScriptErrorView*>(&screen);
             if (!view) return false;
             DataTableGrid* grid = view->entryTable()->grid();
             for (int row = 0; row < grid->model()->rowCount() && !view->parameterPopover(); ++row)
                 clickCell(*grid, grid->model()->index(row, 8));
             return view->parameterPopover() != nullptr;
         }},
    };
    const QString configuration = QStringLiteral("1000x600 pane open");
    QStringList faults;
    for (const Case& c : cases) {
        const QString where = language + u' ' + QLatin1String(c.what);
        win.appState().setActiveView(c.view);
        win.appState().aiAssistant().setShowChatPanel(true); // a new screen closes it
        inspect::settle();
        QWidget* screen = win.detailRouter()->currentScreen();
        ASSERT_NE(screen, nullptr) << c.what;
        ASSERT_TRUE(c.open(*screen)) << where.toStdString() << ": nothing to open";
        win.appState().aiAssistant().setShowChatPanel(true); // a wizard's step may close it
        inspect::settle();
        const ScreenRecords records = window.record(c.step);
        faults << faultsOf({records}, where, configuration, false);
        faults << widenedWindows({records}, where, 1000);
        if (auto* page = screen->findChild<QScrollArea*>())
            saveShots(win, *page, language + u'-' + QLatin1String(c.what));
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        inspect::settle();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The logs one walk of what users see shows: the sample logs as the
// application's generator writes them, or the walk's own fixtures.
struct ClickedWalk {
    const char* language;
    int count;    // the sample logs' base volume; 0: the fixtures (fixtureLogs)
    quint32 seed; // of the sample logs
    // The desktop's system font in points (GNOME sets 11, KDE 10); 0: Qt's
    // own 9 points, as without a desktop.
    double fontPoints = 0;
    bool clicks = true; // else each screen only as it opens
    // The pane opened as users open it, a model's answer in it, the window
    // narrowed to the minimum after (inspect::openPaneWithAnswer).
    bool answer = false;
};

// A push, tool, radio or check button, or a control of ours named for one.
bool isButton(const QString& className) {
    return className.endsWith(QStringLiteral("Button")) || className == u"QCheckBox";
}

// The faults of a walk of what users see: a page wider than its view, a
// table that scrolls sideways (a data table's grid aside) or two of whose
// headings read alike, a value cut so
// that it reads as another, a break inside a word without "↩", a button
// whose label is cut.
QStringList seenFaultsOf(const std::vector<ScreenRecords>& walk, const QString& where) {
    QStringList faults;
    const auto json = [](const QJsonObject& o) {
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    for (const ScreenRecords& screen : walk) {
        if (screen.page.tooWide()) {
            // With what lies beyond the view's edge, to find what holds the page wide.
            QStringList beyond;
            for (const WidgetRecord& r : screen.widgets)
                if (r.clipped && beyond.size() < 4) beyond << describe(r);
            faults << where + QStringLiteral(": page wider than its view: ") + json(screen.page.toJson()) +
                          (beyond.isEmpty() ? QString()
                                            : QStringLiteral("\n    clipped: ") +
                                                  beyond.join(QStringLiteral("\n    clipped: ")));
        }
        for (const inspect::TableRecord& t : screen.tables) {
            if (t.needsSidewaysScroll())
                faults << where + QStringLiteral(": table scrolls sideways: ") + json(t.toJson());
            // Two columns of one table never read alike ("E/S" beside "Entrée/sortie").
            for (const QString& pair : inspect::alikeHeadings(t))
                faults << where + QStringLiteral(": headings ") + pair + QStringLiteral(" read alike: ") +
                              json(t.toJson());
        }
        for (const WidgetRecord& r : screen.widgets) {
            if (r.misread) faults << where + QStringLiteral(": reads as another value: ") + describe(r);
            if (r.cut && r.item.isEmpty() && isButton(r.className))
                faults << where + QStringLiteral(": a control's label cut: ") + describe(r);
            if (r.brokenUnmarked)
                faults << where + QStringLiteral(": broken inside a word without the mark: ") + describe(r);
        }
    }
    return faults;
}

std::string nameOf(const ::testing::TestParamInfo<ClickedWalk>& info) {
    const ClickedWalk& w = info.param;
    return std::string(w.language) +
           (w.count ? "_sample" + std::to_string(w.count) + "_seed" + std::to_string(w.seed)
                    : std::string("_fixtures")) +
           (w.fontPoints > 0 ? "_font" + std::to_string(int(w.fontPoints)) + "pt" : std::string()) +
           (w.clicks ? std::string() : std::string("_opened")) + (w.answer ? "_answered" : "");
}

// Every screen as users see it, at the 1000 × 600 minimum with the AI
// Analysis pane open, over the sample logs at 500 and 5,000 entries (a
// seed of their own in each language) and over the walk's fixtures: each
// screen as it opens and after each click that changes what it shows (every
// column sort, every User Activity type, the first row of every breakdown,
// a chart bar, the step-2 anomaly rows opened).
class ClickedWalkTest : public ::testing::TestWithParam<ClickedWalk> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

// The walk of `param` at the 1000 × 600 minimum with the pane open.
std::vector<ScreenRecords> clickedWalk(const ClickedWalk& param) {
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    const SystemFontScope systemFont(param.fontPoints);
    Providers providers;
    inspect::InspectedWindow window;
    if (param.answer) {
        EXPECT_TRUE(providers.listening());
        providers.connect(window.app());
    }
    if (param.count) {
        QRandomGenerator generator(param.seed);
        const QDateTime now(QDate(2024, 12, 15), QTime(12, 0), QTimeZone::utc());
        window.ingest(generateSampleLogs(param.count, generator, now, builtinLogParsers()));
    } else {
        window.ingest(fixtureLogs(true));
    }
    if (param.answer)
        EXPECT_EVENTUALLY_EQ(window.window().appState().aiAssistant().connectedProviders().size(),
                             std::size_t{13});
    inspect::WalkOptions options;
    options.size = QSize(1000, 600);
    options.analysisPane = true;
    options.answer = param.answer;
    options.clicks = param.clicks;
    std::vector<ScreenRecords> walk = window.walk(options);
    if (qEnvironmentVariableIsSet("WALK_DEBUG"))
        for (const ScreenRecords& r : walk)
            std::printf("VISIT %s %d\n", qPrintable(r.page.screen), r.page.step);
    if (qEnvironmentVariableIsSet("WALK_DEBUG"))
        for (const ScreenRecords& r : walk)
            if (r.page.tooWide())
                for (const WidgetRecord& w : r.widgets)
                    std::printf("  W %s\n", qPrintable(describe(w)));
    return walk;
}

TEST_P(ClickedWalkTest, WhatUsersSeeFitsAtTheMinimumWithThePane) {
    const ClickedWalk& param = GetParam();
    const std::vector<ScreenRecords> walk = clickedWalk(param);
    const QString where = QString::fromStdString(nameOf({param, 0}));
    QStringList faults = seenFaultsOf(walk, where);
    faults << widenedWindows(walk, where, 1000);
    // The clicks were made: more visits than screens.
    if (param.clicks) {
        EXPECT_GT(walk.size(), std::size_t{40}) << where.toStdString();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// 500 entries with a seed of each language's own and 5,000 with one seed in
// every language, the fixtures in the three languages of the longest and the
// shortest texts; with a desktop's larger system font the languages of the
// longest texts with their clicks, and every language as its screens open:
// lean enough for the suite's time.
constexpr ClickedWalk kClickedWalks[] = {
    {"en", 500, 11},
    {"en", 5000, 1215},
    {"fr", 0, 0},
    {"de", 500, 23},
    {"de", 5000, 1215},
    {"de", 0, 0},
    {"ja", 500, 37},
    {"ja", 5000, 1215},
    {"ja", 0, 0},
    {"fr", 500, 41},
    {"fr", 5000, 1215},
    {"es", 500, 53},
    {"es", 5000, 1215},
    {"it", 500, 67},
    {"it", 5000, 1215},
    {"de", 500, 71, 11},
    {"fr", 500, 73, 11},
    {"es", 500, 79, 12, false},
    {"en", 500, 83, 12, false},
    {"de", 500, 89, 13, false},
    {"fr", 500, 97, 13, false},
    {"ja", 500, 101, 12, false},
    {"es", 500, 103, 13, false},
    {"it", 500, 107, 12, false},
};

INSTANTIATE_TEST_SUITE_P(SampleLogs, ClickedWalkTest, ::testing::ValuesIn(kClickedWalks), nameOf);

// The pane as users open it: the explain button clicked with a model
// answering, the window narrowed to 1000 × 600 after, the pane's edge dragged
// to its widest and back. The window keeps the size it was given on every
// screen, the pane sits between its least and its ideal width, and what the
// pane shows keeps every letter.
TEST(AnsweredPaneTest, ThePaneHoldsItsAnswerInTheWindowAsItWasSized) {
    const std::vector<ScreenRecords> walk = clickedWalk({"en", 500, 11, 0, false, true});
    ASSERT_GT(walk.size(), std::size_t{20});
    int answers = 0;
    QStringList faults;
    for (const ScreenRecords& screen : walk) {
        if (screen.windowSize != QSize(1000, 600))
            faults << screen.page.screen + QStringLiteral(": window %1x%2")
                                               .arg(screen.windowSize.width())
                                               .arg(screen.windowSize.height());
        for (const WidgetRecord& r : screen.widgets) {
            const bool pane = r.name == u"chatText" || r.name.startsWith(QStringLiteral("figure"));
            answers += r.name == u"chatText" && !r.text.isEmpty() ? 1 : 0;
            if (pane && (r.cut || r.misread))
                faults << screen.page.screen + QStringLiteral(": ") + describe(r);
        }
    }
    EXPECT_GT(answers, 10) << "the pane showed a model's answer";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Every screen beside the pane opened as users open it, in every language at
// the fonts desktops set, each screen as it opens: what the walk under a real
// display reports, offscreen.
class AnsweredPaneWalkTest : public ClickedWalkTest {};

TEST_P(AnsweredPaneWalkTest, WhatUsersSeeFitsBesideAnAnsweredPane) {
    const ClickedWalk& param = GetParam();
    const std::vector<ScreenRecords> walk = clickedWalk(param);
    const QString where = QString::fromStdString(nameOf({param, 0}));
    QStringList faults = seenFaultsOf(walk, where);
    faults << widenedWindows(walk, where, 1000);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

constexpr ClickedWalk kAnsweredWalks[] = {
    {"en", 500, 11, 9, false, true},     {"en", 500, 11, 11, false, true},
    {"en", 500, 11, 13, false, true},    {"de", 500, 23, 9, false, true},
    {"de", 500, 23, 11, false, true},    {"de", 500, 23, 13, false, true},
    {"fr", 500, 41, 9, false, true},     {"fr", 500, 41, 11, false, true},
    {"fr", 500, 41, 13, false, true},    {"ja", 500, 37, 9, false, true},
    {"ja", 500, 37, 11, false, true},    {"ja", 500, 37, 13, false, true},
    {"es", 500, 53, 9, false, true},     {"es", 500, 53, 11, false, true},
    {"es", 500, 53, 13, false, true},    {"it", 500, 67, 9, false, true},
    {"it", 500, 67, 11, false, true},    {"it", 500, 67, 13, false, true},
    {"de", 5000, 1215, 11, false, true}, {"fr", 5000, 1215, 11, false, true},
};

INSTANTIATE_TEST_SUITE_P(SampleLogs, AnsweredPaneWalkTest, ::testing::ValuesIn(kAnsweredWalks), nameOf);

INSTANTIATE_TEST_SUITE_P(Languages, AddedContentTest, ::testing::Values("de", "fr", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane
