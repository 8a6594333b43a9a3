// The sidebar: which rows exist for what is loaded and switched on, their
// counts and status lines, the selection bound to the window's active view,
// and the two actions.

#include "app/shell/MainWindow.h"
#include "app/shell/NavigationTestSupport.h"
#include "app/sidebar/SidebarModel.h"
#include "app/sidebar/SidebarView.h"
#include "screenwalk/ScreenWalk.h"
#include "support/QtTestPrinters.h"
#include "support/SystemFont.h"

#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <map>

using namespace quorvane;
using test::names;
using test::NavigationFixture;
using test::toList;

namespace {

using Kind = ActiveView::Kind;

// Keeps the headers in the list and the rows in model order, so that one comparison catches a
// missing, an extra or a misplaced row.
QStringList rowIds(const SidebarModel& model) {
    QStringList ids;
    for (const SidebarRow& r : model.rows())
        ids << r.id;
    return ids;
}

// Returns null when no row has the id, which is how the diagnostics test checks that a row is
// gone. The pointer leads into the model's own rows, so fetch it again after anything that changes
// them.
const SidebarRow* findRow(const SidebarModel& model, const QString& id) {
    for (const SidebarRow& r : model.rows())
        if (r.id == id) return &r;
    return nullptr;
}

// The ids between a header and the next header.
QStringList section(const SidebarModel& model, const QString& header) {
    QStringList ids;
    // Turns true at the wanted header and ends the loop at the next one. With header.logs,
    // header.schema, ddrImport, header.ai and the header "schema", the first header leaves it
    // false, the second sets it, ddrImport is taken and header.ai breaks off.
    bool inside = false;
    for (const SidebarRow& r : model.rows()) {
        if (r.kind == SidebarRow::Kind::header) {
            if (inside) break;
            inside = r.id == QStringLiteral("header.") + header;
            continue;
        }
        if (inside) ids << r.id;
    }
    // Empty both when the header is absent and when it has no rows under it. A test that must tell
    // the two apart also looks for the header in rowIds().
    return ids;
}

// Finds the row by id and sends a real mouse click to its centre. A row's position in rows() is
// also its row number in the model, which gives the index for visualRect(). Nothing here scrolls,
// so the caller must have the row in view.
void clickRow(SidebarView& sidebar, const QString& id) {
    const auto& rows = sidebar.model()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id != id) continue;
        const QRect rect = sidebar.list()->visualRect(sidebar.model()->index(static_cast<int>(i)));
        // visualRect() answers in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(sidebar.list()->viewport(), Qt::LeftButton, {}, rect.center());
        // Leave at once: the click may have changed the rows this loop runs over, as "Clear All"
        // does.
        return;
    }
    // A non-fatal failure: the test is marked failed with the missing id, and its later checks
    // still run.
    ADD_FAILURE() << "no row " << id.toStdString();
}

class SidebarTest : public NavigationFixture {
protected:
    // Starts each test on a screen that has a row, so a sidebar built afterwards has something to
    // select from the outset.
    SidebarTest() { state.setActiveView(ActiveView::of(Kind::overview)); }
};

} // namespace

TEST_F(SidebarTest, NothingLoadedShowsTheFixedSectionsOnly) {
    SidebarView sidebar(context);
    // The Logs header stays with nothing under it, while the Tools header is missing altogether:
    // the two sections treat emptiness differently.
    EXPECT_EQ(rowIds(*sidebar.model()),
              names({"overview", "header.logs", "header.schema", "ddrImport", "header.ai", "aiAssistant",
                     "header.server", "server", "header.diagnostics", "diagnostics", "header.actions",
                     "addMoreFiles", "clearAll"}));
    const SidebarRow* schema = findRow(*sidebar.model(), QStringLiteral("ddrImport"));
    // Stops the test here when the row is missing, since the lines below read through the pointer.
    ASSERT_TRUE(schema);
    EXPECT_EQ(schema->text, QStringLiteral("DDR Import"));
    EXPECT_TRUE(schema->beta);
    EXPECT_EQ(schema->subtitle, QStringLiteral("No schemas loaded"));
    const SidebarRow* server = findRow(*sidebar.model(), QStringLiteral("server"));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->text, QStringLiteral("FileMaker Server"));
    EXPECT_EQ(server->subtitle, QStringLiteral("Disconnected"));
    EXPECT_EQ(server->dot, SidebarRow::Dot::secondary);
    EXPECT_TRUE(findRow(*sidebar.model(), QStringLiteral("clearAll"))->destructive);
}

TEST_F(SidebarTest, ToolsFollowTheLoadedTypes) {
    // Event or access logs alone bring the Gantt chart. Client stats bring the correlation when
    // either stats or top call stats join them, and the troubleshooter comes only in the cases
    // that have all three. The order within the section is fixed, whatever was loaded.
    const struct Case {
        // An initializer_list does not own its elements. Their arrays live as long as cases
        // because it is brace-initialized in place; a Case copied out to outlive it would point at
        // dead storage.
        std::initializer_list<LogType> loaded;
        std::vector<const char*> tools; // empty: no Tools section at all
    } cases[] = {
        {{LogType::event}, {"ganttChart"}},
        {{LogType::access}, {"ganttChart"}},
        {{LogType::clientStats, LogType::topCallStats}, {"logCorrelation"}},
        {{LogType::stats, LogType::clientStats, LogType::topCallStats}, {"troubleshooter", "logCorrelation"}},
        {{LogType::stats, LogType::clientStats}, {"logCorrelation"}},
        {{LogType::event, LogType::stats, LogType::clientStats, LogType::topCallStats},
         {"troubleshooter", "logCorrelation", "ganttChart"}},
        {{LogType::fac}, {}},
    };
    for (const Case& c : cases) {
        // Loaded types would otherwise add up from case to case, and the last one, which expects
        // no tools, would still see those of the case before.
        store().clearAll();
        load(c.loaded);
        SidebarView sidebar(context);
        EXPECT_EQ(section(*sidebar.model(), QStringLiteral("tools")), toList(c.tools));
        // The section check alone would also accept a Tools header with nothing under it, so the
        // header itself is checked here.
        EXPECT_EQ(rowIds(*sidebar.model()).contains(QStringLiteral("header.tools")), !c.tools.empty());
    }
}

TEST_F(SidebarTest, LoadedLogsAppearInTypeOrderAndFollowTheStore) {
    // Built before anything is loaded, so the checks below depend on the model following the store
    // and not on what it read at construction.
    SidebarView sidebar(context);
    EXPECT_TRUE(section(*sidebar.model(), QStringLiteral("logs")).isEmpty());

    // Loaded out of order; listed in type order, only script errors in beta.
    load({LogType::wpe, LogType::scriptError, LogType::access, LogType::topCallStats});
    EXPECT_EQ(section(*sidebar.model(), QStringLiteral("logs")),
              names({"topcallstats", "access", "scripterror", "wpe"}));
    for (const SidebarRow& r : sidebar.model()->rows())
        if (r.kind == SidebarRow::Kind::loadedLog) {
            // Comparing the two truth values checks both directions: script errors carry the beta
            // mark and no other loaded log does.
            EXPECT_EQ(r.beta, r.id == QStringLiteral("scripterror")) << r.id.toStdString();
            // A log row's id is the raw value of its type, so it can be turned back into the type
            // to ask for the expected icon.
            EXPECT_EQ(r.symbol, iconName(*logTypeFromRawValue(r.id.toStdString())));
        }
    EXPECT_EQ(findRow(*sidebar.model(), QStringLiteral("access"))->text, QStringLiteral("Access Log"));

    // The access log had brought in the Gantt chart, so the missing Tools header afterwards shows
    // that clearing removed it.
    state.clearAllData();
    EXPECT_TRUE(section(*sidebar.model(), QStringLiteral("logs")).isEmpty());
    EXPECT_FALSE(rowIds(*sidebar.model()).contains(QStringLiteral("header.tools")));
}

TEST_F(SidebarTest, CountsAreCompactAndIgnoreTheDateWindow) {
    SidebarView sidebar(context);
    const QDateTime start(QDate(2024, 3, 5), QTime(8, 0), QTimeZone::utc());
    // Looks the row up on each call, because every ingest may change the rows, and returns the
    // text by value.
    const auto badge = [&] { return findRow(*sidebar.model(), QStringLiteral("event"))->badgeText; };

    // The three loads add up: 999 is shown in full, 999 + 1 = 1000 becomes "1.0K" with one
    // decimal, and 1000 + 11345 = 12345 becomes "12K" without one.
    store().ingest(test::eventLog(999, start));
    EXPECT_EQ(badge(), QStringLiteral("999"));
    store().ingest(test::eventLog(1, start.addDays(1), QStringLiteral("Event-1.log")));
    EXPECT_EQ(badge(), QStringLiteral("1.0K"));
    store().ingest(test::eventLog(11345, start.addDays(2), QStringLiteral("Event-2.log")));
    EXPECT_EQ(badge(), QStringLiteral("12K"));

    state.setDateStart(start.addDays(2).toMSecsSinceEpoch());
    state.setDateEnd(start.addDays(2).addSecs(60).toMSecsSinceEpoch());
    // Shows that the date window really is in force, with 2 of the 12345 entries left, before the
    // badge is found unchanged.
    EXPECT_EQ(state.filteredEntries(LogType::event).size(), 2u);
    EXPECT_EQ(badge(), QStringLiteral("12K"));
}

TEST(SidebarRowsTest, SchemaLineCountsDatabases) {
    const struct {
        std::size_t count;
        const char* text;
    } cases[] = {{0, "No schemas loaded"}, {1, "1 database loaded"}, {2, "2 databases loaded"}};
    for (const auto& c : cases) {
        // Fresh default inputs for each case, so only the schema count differs. sidebarRows() is
        // called directly, with no store, model or widget in between.
        SidebarInputs in;
        in.schemaCount = c.count;
        for (const SidebarRow& r : sidebarRows(in))
            if (r.id == QStringLiteral("ddrImport")) {
                EXPECT_EQ(r.subtitle, QString::fromUtf8(c.text));
            }
    }
}

TEST(SidebarRowsTest, AssistantRowTitleAndDot) {
    using S = AIConnectionStatus::Kind;
    // The title changes only when the assistant is available: to the model's name if there is one,
    // else to the provider names joined with " + ". While connecting it stays "AI Assistant",
    // although model and provider are known. ":latest" is dropped wherever it stands, so
    // "a:latest-b:latest" becomes "a-b".
    const struct Case {
        S status;
        std::optional<QString> model;
        QStringList providers;
        const char* title;
        const char* line;
        SidebarRow::Dot dot;
    } cases[] = {
        {S::unavailable, {}, {}, "AI Assistant", "Unavailable", SidebarRow::Dot::secondary},
        {S::connecting,
         QStringLiteral("llama3:latest"),
         {QStringLiteral("Ollama")},
         "AI Assistant",
         "Connecting...",
         SidebarRow::Dot::yellow},
        {S::error, {}, {}, "AI Assistant", "Error", SidebarRow::Dot::red},
        {S::available,
         QStringLiteral("llama3:latest"),
         {QStringLiteral("Ollama")},
         "llama3",
         "Available",
         SidebarRow::Dot::green},
        {S::available, QStringLiteral("a:latest-b:latest"), {}, "a-b", "Available", SidebarRow::Dot::green},
        {S::available,
         {},
         {QStringLiteral("Ollama"), QStringLiteral("LM Studio")},
         "Ollama + LM Studio",
         "Available",
         SidebarRow::Dot::green},
    };
    for (const Case& c : cases) {
        SidebarInputs in;
        in.assistant.status.kind = c.status;
        in.assistant.selectedModelName = c.model;
        in.assistant.connectedProviderNames = c.providers;
        for (const SidebarRow& r : sidebarRows(in)) {
            if (r.id != QStringLiteral("aiAssistant")) continue;
            EXPECT_EQ(r.text, QString::fromUtf8(c.title));
            EXPECT_EQ(r.subtitle, QString::fromUtf8(c.line));
            EXPECT_EQ(r.dot, c.dot);
        }
    }
}

TEST(SidebarRowsTest, ServerRowTitleAndDot) {
    using S = LiveServerSummary::State;
    // The host name needs both a connection and facts. An error keeps the general title even with
    // facts at hand, and a connection without facts shows "Connected" as title and as status line.
    const struct Case {
        S state;
        bool facts;
        const char* title;
        const char* line;
        SidebarRow::Dot dot;
    } cases[] = {
        {S::disconnected, false, "FileMaker Server", "Disconnected", SidebarRow::Dot::secondary},
        {S::connecting, false, "FileMaker Server", "Connecting...", SidebarRow::Dot::yellow},
        {S::error, true, "FileMaker Server", "Error", SidebarRow::Dot::red},
        {S::connected, false, "Connected", "Connected", SidebarRow::Dot::green},
        {S::connected, true, "fms.example.com", "Connected", SidebarRow::Dot::green},
    };
    for (const Case& c : cases) {
        SidebarInputs in;
        in.server.state = c.state;
        // Without facts the optional stays empty, which is what sets the two connected cases
        // apart.
        if (c.facts)
            in.server.facts =
                LiveServerSummary::Facts{QStringLiteral("fms.example.com"), QStringLiteral("21.0")};
        for (const SidebarRow& r : sidebarRows(in)) {
            if (r.id != QStringLiteral("server")) continue;
            EXPECT_EQ(r.text, QString::fromUtf8(c.title));
            EXPECT_EQ(r.subtitle, QString::fromUtf8(c.line));
            EXPECT_EQ(r.dot, c.dot);
        }
    }
}

TEST_F(SidebarTest, DiagnosticsSectionFollowsTheSettingAndCountsCapturedLines) {
    // Set explicitly before the view is built, so the test does not lean on the setting's default.
    app.settings().setDiagnosticUnknownsEnabled(true);
    SidebarView sidebar(context);
    const SidebarRow* row = findRow(*sidebar.model(), QStringLiteral("diagnostics"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, QStringLiteral("Parser Unknowns"));
    EXPECT_EQ(row->badge, SidebarRow::Badge::none); // nothing captured: no capsule

    store().diagnostics().record(QStringLiteral("EventLogParser"), QStringLiteral("garbage"),
                                 QStringLiteral("Timestamp not parseable: garbage"));
    // Fetched again, because recording a line may have rebuilt the rows and left the earlier
    // pointer behind.
    row = findRow(*sidebar.model(), QStringLiteral("diagnostics"));
    EXPECT_EQ(row->badge, SidebarRow::Badge::warning);
    EXPECT_EQ(row->badgeText, QStringLiteral("1"));

    // Switched while the sidebar exists: the row and its header must go together, and the row must
    // return when the setting does.
    app.settings().setDiagnosticUnknownsEnabled(false);
    EXPECT_FALSE(findRow(*sidebar.model(), QStringLiteral("diagnostics")));
    EXPECT_FALSE(rowIds(*sidebar.model()).contains(QStringLiteral("header.diagnostics")));
    app.settings().setDiagnosticUnknownsEnabled(true);
    EXPECT_TRUE(findRow(*sidebar.model(), QStringLiteral("diagnostics")));
}

TEST_F(SidebarTest, AssistantRowFollowsItsStatus) {
    SidebarView sidebar(context);
    // Set after the view is built, so the row can only be right if the sidebar listens for the
    // change.
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::connecting, {}});
    const SidebarRow* row = findRow(*sidebar.model(), QStringLiteral("aiAssistant"));
    EXPECT_EQ(row->dot, SidebarRow::Dot::yellow);
    EXPECT_EQ(row->subtitle, QStringLiteral("Connecting..."));
}

TEST_F(SidebarTest, SelectionAndActiveViewFollowEachOther) {
    load({LogType::event, LogType::access});
    SidebarView sidebar(context);
    sidebar.resize(240, 700);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    // Gives an empty string for no selection and for more than one, so each comparison with an id
    // also checks that exactly one row is selected.
    const auto selectedId = [&]() -> QString {
        const QModelIndexList sel = sidebar.list()->selectionModel()->selectedIndexes();
        return sel.size() == 1 ? sidebar.model()->row(sel.first().row()).id : QString();
    };
    // Nothing has been clicked yet: the sidebar took this selection from the active view set in
    // the fixture's constructor.
    EXPECT_EQ(selectedId(), QStringLiteral("overview"));

    clickRow(sidebar, QStringLiteral("access"));
    EXPECT_EQ(state.activeView(), ActiveView::log(LogType::access));
    clickRow(sidebar, QStringLiteral("ganttChart"));
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::ganttChart));
    clickRow(sidebar, QStringLiteral("aiAssistant"));
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::aiAssistant));
    clickRow(sidebar, QStringLiteral("server"));
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::server));

    // A header is not a destination.
    clickRow(sidebar, QStringLiteral("header.logs"));
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::server));
    EXPECT_EQ(selectedId(), QStringLiteral("server"));

    // From here on the other direction: the view is set in code and the selection has to follow.
    state.setActiveView(ActiveView::log(LogType::event));
    EXPECT_EQ(selectedId(), QStringLiteral("event"));
    state.setActiveView(ActiveView::of(Kind::ddrImport));
    EXPECT_EQ(selectedId(), QStringLiteral("ddrImport"));

    // Rows coming and going keep the selection on the active screen.
    load({LogType::stats});
    // The stats row arrives in the Logs section, above ddrImport, and pushes it down. A selection
    // kept by row number would now sit on another row.
    EXPECT_EQ(selectedId(), QStringLiteral("ddrImport"));

    // A screen without a row leaves nothing selected.
    state.setActiveView(ActiveView::log(LogType::wpe));
    EXPECT_EQ(selectedId(), QString());
}

TEST_F(SidebarTest, ActionsAddFilesAndClearEverything) {
    load({LogType::event});
    SidebarView sidebar(context);
    sidebar.resize(240, 700);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    int addRequests = 0;
    sidebar.setAddFilesAction([&] { ++addRequests; });

    clickRow(sidebar, QStringLiteral("addMoreFiles"));
    EXPECT_EQ(addRequests, 1);
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::overview)); // an action selects nothing

    // From the keyboard as well.
    const auto& rows = sidebar.model()->rows();
    // Makes the action's row current without clicking it, as moving there by keyboard would.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == QStringLiteral("addMoreFiles"))
            sidebar.list()->setCurrentIndex(sidebar.model()->index(static_cast<int>(i)));
    QTest::keyClick(sidebar.list(), Qt::Key_Return);
    // One from the click and one from Return. Making the row current must not trigger the action
    // by itself, or this would be 3.
    EXPECT_EQ(addRequests, 2);

    // "Clear All" acts at once.
    clickRow(sidebar, QStringLiteral("clearAll"));
    EXPECT_TRUE(store().loadedLogTypes().empty());
    // Clearing also leaves the current screen for the file import, and the line below checks that
    // neither end of the date window stays set.
    EXPECT_EQ(state.activeView(), ActiveView::of(Kind::fileImport));
    EXPECT_FALSE(state.dateStart() || state.dateEnd());
}

// Every row reads at 4.5:1 or better as the screen inspector measures it on
// the drawn sidebar, at its narrowest and scrolled to its foot: the chosen
// screen's row on the selection, the loaded logs beside their counts, and
// "Clear All" in red.
TEST_F(SidebarTest, EveryRowReadsAtFourAndAHalfToOne) {
    load({LogType::event, LogType::scriptEvent, LogType::access, LogType::stats, LogType::clientStats,
          LogType::topCallStats});
    // Keeps the diagnostics row among those that are measured.
    app.settings().setDiagnosticUnknownsEnabled(true);
    SidebarView sidebar(context);
    sidebar.resize(220, 600);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    // Selects a loaded log, so that its text is measured against the selection's colour and not
    // the plain background.
    clickRow(sidebar, QStringLiteral("scriptevent"));
    ASSERT_EQ(state.activeView(), ActiveView::log(LogType::scriptEvent));
    for (const bool foot : {false, true}) {
        if (foot) sidebar.list()->scrollToBottom();
        // Lets the scrolling and any pending layout take effect before the widgets are inspected.
        QCoreApplication::processEvents();
        QStringList seen;
        for (const inspect::WidgetRecord& r :
             inspect::inspectWidgets(sidebar, QStringLiteral("Script Events"))) {
            if (r.item.isEmpty()) continue;
            seen << r.text;
            EXPECT_GE(r.contrast, 4.5) << r.text.toStdString();
        }
        // The contrast loop would pass on no records at all. This makes sure that each pass saw
        // the row it is meant for: the selected log at the top, "Clear All" at the foot.
        EXPECT_TRUE(seen.contains(foot ? QStringLiteral("Clear All") : QStringLiteral("Script Events")))
            << seen.join(u',').toStdString();
    }
}

TEST_F(SidebarTest, IsTheSidebarOfEveryWindow) {
    // Must come before newWindow(), since the sidebar looked for below is the one the window was
    // built with.
    installBuiltinParts(app);
    load({LogType::event});
    MainWindow* window = app.newWindow();
    ASSERT_TRUE(window);
    auto* sidebar = window->findChild<SidebarView*>();
    ASSERT_TRUE(sidebar);
    clickRow(*sidebar, QStringLiteral("event"));
    // Read from the window's own state and not from the fixture's, as the sidebar in a window
    // drives that window.
    EXPECT_EQ(window->appState().activeView(), ActiveView::log(LogType::event));
    window->close();
}

// Long names wrap over more lines (German "Script-Fehler (Beta)" at the
// sidebar's least width, beside the scroll bar that the loaded rows bring);
// each row is as tall as its name, so that no name runs into the next row,
// also after the rows arrive while the sidebar shows, and after it widens
// (one line again) and narrows again.
TEST_F(SidebarTest, LongNamesWrapWithoutRunningIntoTheNextRow) {
    // Restores English on every way out, also when an ASSERT returns early. Declared before the
    // sidebar, it is destroyed after it, so the sidebar lives wholly in German.
    struct German {
        German() { inspect::installLanguage(QStringLiteral("de")); }
        ~German() { inspect::installLanguage(QStringLiteral("en")); }
    } german;
    SidebarView sidebar(context);
    sidebar.resize(220, 400);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    load({LogType::topCallStats, LogType::event, LogType::access, LogType::clientStats, LogType::stats,
          LogType::scriptEvent, LogType::scriptError, LogType::fmdapi, LogType::loadSchedules});
    const auto rowHeight = [&](const QString& id) {
        const auto& rows = sidebar.model()->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].id == id)
                return sidebar.list()->visualRect(sidebar.model()->index(static_cast<int>(i))).height();
        return 0;
    };
    std::map<int, int> scriptErrorHeight; // by width
    // 220 comes twice on purpose: the last pass must reach the same height as the first, after the
    // wider layout in between.
    for (const int width : {220, 300, 220}) {
        sidebar.resize(width, 400);
        QTest::qWait(50); // the rows are laid out again after the resize
        // The bar takes width from the rows, so without it the names would be tested with more
        // room than intended.
        ASSERT_TRUE(sidebar.list()->verticalScrollBar()->isVisible());
        for (const inspect::WidgetRecord& r : inspect::inspectWidgets(sidebar, QStringLiteral("Overview")))
            EXPECT_FALSE(r.clipped) << width << ": " << r.text.toStdString() << " " << r.item.toStdString();
        const int height = rowHeight(QStringLiteral("scripterror"));
        // Width 220 has no entry on the first pass; on the third it has, and only then is there
        // something to compare.
        if (scriptErrorHeight.count(width)) {
            EXPECT_EQ(height, scriptErrorHeight[width]) << width;
        }
        scriptErrorHeight[width] = height;
    }
    // Proves that the name did wrap at 220; equal heights would mean the test never met the case
    // it is for. A missing row gives 0 for both and fails too.
    EXPECT_GT(scriptErrorHeight[220], scriptErrorHeight[300]);
}

// The same in a window at its least size with the AI Analysis pane open, the
// logs loaded before the window opens, at Qt's own system font and at the
// larger ones of desktops: a word too long for the row ("Zugriffsprotokoll"
// at 13 points) breaks with the mark at the end of its first line, and no
// name loses a letter.
TEST_F(SidebarTest, NoNameRunsIntoTheNextRowInAWindowAtItsLeastSize) {
    struct German {
        German() { inspect::installLanguage(QStringLiteral("de")); }
        ~German() { inspect::installLanguage(QStringLiteral("en")); }
    } german;
    installBuiltinParts(app);
    load({LogType::topCallStats, LogType::event, LogType::access, LogType::clientStats, LogType::stats,
          LogType::scriptEvent, LogType::scriptError, LogType::fmdapi, LogType::fmodata, LogType::fac,
          LogType::fmscwpc, LogType::loadSchedules, LogType::wpe});
    for (const double points : {0.0, 11.0, 13.0}) {
        SCOPED_TRACE(points);
        // Set before the window is built and undone at the end of the pass, after the window is
        // closed, so each window sees one font throughout.
        const SystemFontScope systemFont(points);
        MainWindow* window = app.newWindow();
        ASSERT_TRUE(window);
        window->resize(1000, 600);
        window->appState().setActiveView(ActiveView::log(LogType::access));
        // The open pane competes with the sidebar for the window's width.
        window->appState().aiAssistant().setShowChatPanel(true);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);
        auto* sidebar = window->findChild<SidebarView*>();
        ASSERT_TRUE(sidebar);
        int records = 0;
        for (const inspect::WidgetRecord& r :
             inspect::inspectWidgets(*sidebar, QStringLiteral("Zugriffsprotokoll"))) {
            ++records;
            EXPECT_FALSE(r.clipped) << r.text.toStdString() << " " << r.item.toStdString();
            EXPECT_FALSE(r.brokenUnmarked) << r.text.toStdString() << " " << r.item.toStdString();
            EXPECT_FALSE(r.cut) << r.text.toStdString() << " " << r.item.toStdString();
        }
        // Guards against an inspection that finds little or nothing, which would let the three
        // checks above pass unseen.
        EXPECT_GT(records, 10);
        window->close();
        // Runs the events that closing has queued while this pass's font still applies, before the
        // next window is made.
        QCoreApplication::processEvents();
    }
}
