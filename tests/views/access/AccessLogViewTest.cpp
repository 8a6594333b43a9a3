// The Access log screen over a small parsed log: cards, filters, sections,
// the live server facts and the printed pages.

#include "views/access/AccessLogView.h"

#include "components/AnalyzingOverlay.h"
#include "components/PaintedText.h"
#include "components/cards/StatCard.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintableTable.h"
#include "server/ServerConnectionState.h"
#include "support/PrintTestSupport.h"
#include "support/QtTestPrinters.h"
#include "support/ScreenTestSupport.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogServerFacts.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Eight entries, one a minute from 09:00 to 09:07, and most totals below are counted from them.
// The 09:05 entry names a database but carries event 638, so it counts as a connect and not as an
// open: with 09:00 and 09:06 that makes 3 connections, while "Payroll" keeps 0 opens. The last
// entry has no client at all, unlike the one at 09:06, whose client is only an address. Changing a
// line here shifts cards, sections, pages and row indices in many tests.
const std::string kLog =
    "2024-03-05 09:00:00.000 +0000\tInformation\t638\tFMS01\tClient \"Anna Keller\" opening a connection "
    "from "
    "\"MBP (10.0.0.1)\" using \"FileMaker Pro 20.3.1 [fmapp]\".\n"
    "2024-03-05 09:01:00.000 +0000\tInformation\t94\tFMS01\tClient \"Anna Keller (MBP) [10.0.0.1]\" opening "
    "database \"Sales\" as \"anna\".\n"
    "2024-03-05 09:02:00.000 +0000\tInformation\t98\tFMS01\tClient \"Anna Keller (MBP) [10.0.0.1]\" closing "
    "database \"Sales\" as \"anna\".\n"
    "2024-03-05 09:03:00.000 +0000\tInformation\t22\tFMS01\tClient \"Anna Keller (MBP) [10.0.0.1]\" closing "
    "a "
    "connection.\n"
    "2024-03-05 09:04:00.000 +0000\tWarning\t20\tFMS01\tClient \"Bob [10.0.0.2]\" denied access to database "
    "\"Payroll\".\n"
    "2024-03-05 09:05:00.000 +0000\tInformation\t638\tFMS01\tClient \"Bob - WebDirect [10.0.0.2]\" opening "
    "database \"Payroll\" as \"bob\" using \"WebDirect 22.0.4\".\n"
    "2024-03-05 09:06:00.000 +0000\tInformation\t638\tFMS01\tClient \"[10.0.0.9]\" opening a connection from "
    "\"10.0.0.9 (10.0.0.9)\" using \"Data API 21.0 [fmdapi]\".\n"
    "2024-03-05 09:07:00.000 +0000\tInformation\t1\tFMS01\tServer started.\n";

// `count` connects of one user, a minute apart from 10:00.
std::string connects(int count, const char* user = "Carol") {
    // No date is carried over, so the timestamps stay valid only up to 840 entries, when the hour
    // would reach 24. An index of 65 gives 11:05, and the 200 entries of the largest caller end at
    // 13:19.
    std::string text;
    for (int i = 0; i < count; ++i) {
        char ts[64];
        std::snprintf(ts, sizeof ts, "2024-03-05 %02d:%02d:00.000 +0000", 10 + i / 60, i % 60);
        text += std::string(ts) + "\tInformation\t638\tFMS01\tClient \"" + user +
                "\" opening a connection from \"PC (10.0.0.5)\" using \"FileMaker Pro 20.3.1 [fmapp]\".\n";
    }
    return text;
}

ParseResult parseAccess(const std::string& text, const QString& name = QStringLiteral("Access.log")) {
    // Forces the access log type instead of leaving it to the content. An empty text is passed in
    // too, by the paging test with 0 entries.
    return parseLogTextAs(LogType::access, false, name, text, builtinLogParsers());
}

// Opens the protected writers of the connection state.
class TestConnectionState : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
    // Changes the status only. The databases, clients and timeouts come from a separate
    // applySnapshot call, so a test can hold a full snapshot while still disconnected.
    void connectNow() { setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}}); }
};

class AccessLogViewTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        // The raw pointer is kept so that tests can drive the connection after the store has it.
        // Each test gets a new fixture object and therefore a new connection that starts out not
        // connected.
        server = new TestConnectionState;
        store().setServerConnection(server);
    }

    // Builds the view at a fixed size, shows it and returns once its pass is over, so callers can
    // read final figures straight away. Tests about the state before the results arrive, or about
    // results present from the start, build the view themselves instead.
    std::unique_ptr<AccessLogView> shownView() {
        auto owned = std::make_unique<AccessLogView>(state, nullptr);
        owned->resize(1300, 900);
        owned->show();
        waitForResults(*owned);
        return owned;
    }

    // Kept apart from shownView because a gtest ASSERT may only stand in a function returning
    // void. A timeout marks the test as failed but leaves only this helper, so the caller still
    // runs on.
    static void waitForResults(AccessLogView& view) {
        // Without this return a finished pass would be waited for again: the spy counts only
        // signals sent after it is made, so the wait would run its full 60 seconds and fail.
        if (!view.controller().isComputing()) return;
        QSignalSpy spy(&view.controller(), &AccessLogController::resultsChanged);
        ASSERT_TRUE(spy.wait(60000));
    }

    // Joins each card as "title=value" in screen order. Tests also index the result and cards()
    // directly: 0 is Total Entries, 1 Unique Users, 2 Connections, 3 Databases and 4 Denied.
    static QStringList cardTexts(const AccessLogView& view) {
        QStringList out;
        for (const StatCard* c : view.cards())
            out << c->title() + QLatin1Char('=') + c->value();
        return out;
    }

    // Reads the entries left after the action, client and database filters from the controller,
    // not from painted cells. The names are those of the entries, so a computer suffix such as
    // "(MBP)" is still there although the user section merges such entries under one user.
    static QStringList clientColumn(const AccessLogView& view) {
        QStringList out;
        for (const AccessLogEntry& e : view.controller().displayedEntries())
            out << accessOptionalText(e.clientName);
        return out;
    }

    // Fixes the format of the texts compared below, such as "1,000", "2.5 MB" and "Mar 5, 2024",
    // whatever the machine is set to. As a fixture member it is in force before SetUp and until
    // the test object is destroyed.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestConnectionState* server = nullptr;
};

TEST_F(AccessLogViewTest, CardsChartAndPickerShowTheLastPass) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->subtitle(), q("Access.log"));
    // The 4 users are the 09:00 user, whose three later "(MBP)" entries count as the same one, the
    // denied client, the WebDirect client and the client known only by address. The server start
    // has no client and adds to Total Entries alone.
    EXPECT_EQ(cardTexts(*view),
              test::names({"Total Entries=8", "Unique Users=4", "Connections=3", "Databases=2", "Denied=1"}));
    // The cards on this screen only report figures; filtering goes through the picker, the section
    // rows and the controller.
    for (const StatCard* c : view->cards()) {
        EXPECT_FALSE(c->isClickable());
        EXPECT_FALSE(c->isActive());
    }
    QStringList slices;
    for (const auto& p : view->controller().clientTypeChartData())
        slices << p.label;
    // The denied client has no type, so it gets no slice although it counts as a user.
    EXPECT_EQ(slices, test::names({"Pro", "WebDirect", "Data API"}));
    QStringList options;
    for (int i = 0; i < view->actionPicker()->count(); ++i)
        options << view->actionPicker()->itemText(i);
    // After "All Actions" the picker offers the actions found in the entries, in alphabetical
    // order by label. Index 0 is therefore the unfiltered choice, which the filter test relies on
    // after clearing.
    EXPECT_EQ(options, test::names({"All Actions", "Close DB", "Connect", "Denied", "Disconnect", "Open DB",
                                    "Other"}));
    EXPECT_FALSE(view->computingOverlay()->isVisible());
    EXPECT_EQ(view->table()->controller().shownCount(), 8u);
}

TEST_F(AccessLogViewTest, UntilTheFirstPassEndsTheScreenShowsItIsAnalysing) {
    store().ingest(parseAccess(kLog));
    std::unique_ptr<AccessLogView> view(new AccessLogView(state, nullptr));
    view->resize(1300, 900);
    // The spy has to exist before show() starts the pass. No event loop runs between show() and
    // the wait further down, so a result delivered through the loop cannot change the first state
    // while it is being checked.
    QSignalSpy results(&view->controller(), &AccessLogController::resultsChanged);
    view->show();
    // The pass runs in the background: nothing it computes is on show yet.
    ASSERT_TRUE(view->controller().isComputing());
    // hasResults() and isComputing() are separate facts: during the first pass there is nothing to
    // show yet, which is what turns the figures into dashes.
    EXPECT_FALSE(view->controller().hasResults());
    EXPECT_TRUE(view->computingOverlay()->isVisible());
    EXPECT_EQ(view->computingOverlay()->accessibleName(), q("Analyzing\u2026"));
    // The overlay has to cover the whole view, not just one section of it.
    EXPECT_EQ(view->computingOverlay()->geometry().size(), view->size());
    const QString unknown = q("\u2014");
    // The total is known from the entry count without a pass, so it shows 8 at once. The other
    // four need the analysis and show a dash, since a 0 would claim a result that nobody has
    // computed.
    EXPECT_EQ(cardTexts(*view),
              (QStringList{q("Total Entries=8"), q("Unique Users=") + unknown, q("Connections=") + unknown,
                           q("Databases=") + unknown, q("Denied=") + unknown}));
    // No row is there yet, but that does not mean there is no data: the empty labels wait for a
    // finished pass.
    EXPECT_FALSE(view->databaseSection()->emptyLabel()->isVisible());
    EXPECT_FALSE(view->userSection()->emptyLabel()->isVisible());

    ASSERT_TRUE(results.wait(60000));
    EXPECT_FALSE(view->computingOverlay()->isVisible());
    EXPECT_EQ(cardTexts(*view)[1], q("Unique Users=4"));
}

TEST_F(AccessLogViewTest, AnEmptyWindowShowsItsEmptyStatesOnlyOnceComputed) {
    store().ingest(parseAccess(kLog));
    // The window starts years after the last entry, so the pass runs over nothing. A pass over
    // nothing still counts as a result, which is why the cards say 0 here and not the dash of an
    // unfinished one.
    state.setDateStart(QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    auto view = shownView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->controller().hasResults());
    EXPECT_EQ(cardTexts(*view),
              test::names({"Total Entries=0", "Unique Users=0", "Connections=0", "Databases=0", "Denied=0"}));
    EXPECT_TRUE(view->databaseSection()->emptyLabel()->isVisible());
    EXPECT_TRUE(view->userSection()->emptyLabel()->isVisible());
}

TEST_F(AccessLogViewTest, ManyUsersAreGroupedInTheCard) {
    std::string text;
    // All thousand entries share one time, computer and version and differ only in the client
    // name, so the card must reach 1000 by name alone. The separator in "1,000" comes from the
    // fixture's locale.
    for (int i = 0; i < 1000; ++i)
        text += "2024-03-05 09:00:00.000 +0000\tInformation\t638\tFMS01\tClient \"U" + std::to_string(i) +
                "\" opening a connection from \"PC (10.0.0.5)\" using \"FileMaker Pro 20.3.1 [fmapp]\".\n";
    store().ingest(parseAccess(text));
    auto view = shownView();
    EXPECT_EQ(view->cards()[1]->value(), q("1,000"));
}

TEST_F(AccessLogViewTest, ActionFilterNarrowsTheTableAndHidesTheSections) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    EXPECT_TRUE(view->activityCards()->isVisible());
    EXPECT_FALSE(view->clearButton()->isVisible());
    // The index is looked up by label because the offered actions, and so their positions, depend
    // on the entries loaded.
    const int denied = view->actionPicker()->findText(q("Denied"));
    view->actionPicker()->setCurrentIndex(denied);
    // setCurrentIndex called from code does not send activated(), which a QComboBox emits only for
    // a user's choice. The test sends it by hand, with the index already in place as it would be
    // after a real choice.
    emit view->actionPicker()->activated(denied);
    EXPECT_EQ(view->controller().actionFilter(), AccessAction::denied);
    EXPECT_EQ(clientColumn(*view), test::names({"Bob"}));
    EXPECT_EQ(view->table()->controller().shownCount(), 1u);
    // The activity sections describe the unfiltered window, so any of the action, database or
    // client filters hides them. The clear button takes the opposite course and shows only while
    // there is something to clear.
    EXPECT_FALSE(view->activityCards()->isVisible());
    EXPECT_TRUE(view->clearButton()->isVisible());
    EXPECT_FALSE(view->clientChip()->isVisible());

    // A date window without Denied entries keeps the filter and shows no rows.
    state.setDateStart(parseLogTimestamp("2024-03-05 09:05:00.000 +0000"));
    // The new window starts a background pass, so the wait is needed before the picker's options
    // and the cards can be read again.
    waitForResults(*view);
    EXPECT_EQ(view->controller().actionFilter(), AccessAction::denied);
    // The window from 09:05 holds no denied entry, so the label is gone from the list while the
    // controller keeps the filter. The picker then shows no choice: falling back to index 0 would
    // display "All Actions" over a table that is still filtered.
    EXPECT_EQ(view->actionPicker()->findText(q("Denied")), -1);
    EXPECT_EQ(view->actionPicker()->currentIndex(), -1);
    EXPECT_EQ(view->table()->controller().shownCount(), 0u);
    // The cards follow the date window and ignore the action filter. Three entries lie at or after
    // 09:05, the first exactly on the boundary, so the start is inclusive; the table beside them
    // shows 0.
    EXPECT_EQ(view->cards()[0]->value(), q("3"));

    view->clearButton()->click();
    EXPECT_FALSE(view->controller().hasFilter());
    EXPECT_TRUE(view->activityCards()->isVisible());
    // Clearing drops the filter but leaves the date window alone, hence 3 rows and not the 8 of
    // the whole log.
    EXPECT_EQ(view->table()->controller().shownCount(), 3u);
    EXPECT_EQ(view->actionPicker()->currentIndex(), 0);
}

TEST_F(AccessLogViewTest, SectionClicksSelectADatabaseOrAUser) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    AccessActivityTable* databases = view->databaseSection()->table();
    ASSERT_EQ(databases->rowCount(), 2);
    // The columns are name, opens, unique users and last access. "Payroll" was refused to one
    // client at 09:04 and reached by another at 09:05 through a connect, which gives 0 opens but 2
    // users: a denied attempt counts as use of the database.
    EXPECT_EQ(databases->rowTexts(0), test::names({"Payroll", "0", "2", "Mar 5, 2024"}));
    // The signal carries the key of the row, here the database name, and not a row number, so the
    // selection does not depend on the sort order.
    emit databases->rowClicked(q("Sales"));
    EXPECT_EQ(view->controller().selectedDatabase(), q("Sales"));
    EXPECT_TRUE(view->databaseChip()->isVisible());
    EXPECT_EQ(view->databaseChip()->text(), q("Sales"));
    EXPECT_FALSE(view->clientChip()->isVisible());
    EXPECT_FALSE(view->activityCards()->isVisible());
    // Only the entries that name the database remain: the open at 09:01 and the close at 09:02.
    EXPECT_EQ(view->table()->controller().shownCount(), 2u);
    view->clearButton()->click();
    EXPECT_FALSE(view->databaseChip()->isVisible());

    // The type limit starts at Pro: only Anna; "All" lists everyone.
    UserActivitySection* users = view->userSection();
    EXPECT_EQ(view->controller().activityTypeFilter(), q("Pro"));
    // Types come from the entries and "All" is added at the end. A user without a type, like the
    // denied client, can be reached only through "All", so the four users there are one more than
    // the three types have together.
    EXPECT_EQ(users->typeOptions(), test::names({"Pro", "WebDirect", "Data API", "All"}));
    EXPECT_EQ(users->checkedType(), q("Pro"));
    ASSERT_EQ(users->table()->rowCount(), 1);
    EXPECT_EQ(users->table()->rowTexts(0).first(), q("Anna Keller"));
    view->controller().setActivityTypeFilter(q("All"));
    ASSERT_EQ(users->table()->rowCount(), 4);
    EXPECT_EQ(users->table()->rowTexts(0).first(), q(""));

    // The address-only user: its own entry, not the entry without a client.
    emit users->table()->rowClicked(q(""));
    // The user's key is an empty string, which is still a selection. Code that tested the key for
    // emptiness instead of for presence would show no chip here, or would match the server start,
    // which has no client.
    EXPECT_TRUE(view->clientChip()->isVisible());
    EXPECT_EQ(clientColumn(*view), test::names({"[10.0.0.9]"}));
    emit view->clearButton()->clicked();
    view->controller().selectClient(q("Anna Keller"));
    // Choosing a user takes in all its spellings: the bare name from the connect and the three
    // entries with the computer in brackets.
    EXPECT_EQ(clientColumn(*view),
              test::names({"Anna Keller", "Anna Keller (MBP)", "Anna Keller (MBP)", "Anna Keller (MBP)"}));
}

TEST_F(AccessLogViewTest, AnOfferedTypeVanishingLeavesNoSegmentSelected) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    // The type is chosen while it is still on offer. The window then ends at 09:03, before the
    // only WebDirect entry at 09:05, which takes the type away from under the choice.
    view->controller().setActivityTypeFilter(q("WebDirect"));
    state.setDateEnd(parseLogTimestamp("2024-03-05 09:03:00.000 +0000"));
    waitForResults(*view);
    // The choice survives in the controller although no segment can show it, so the list stays
    // limited to a type without users and the empty label appears. Jumping to another type would
    // change what the user asked for.
    EXPECT_EQ(view->controller().activityTypeFilter(), q("WebDirect"));
    EXPECT_EQ(view->userSection()->typeOptions(), test::names({"Pro", "All"}));
    EXPECT_EQ(view->userSection()->checkedType(), QString());
    EXPECT_TRUE(view->userSection()->emptyLabel()->isVisible());
}

TEST_F(AccessLogViewTest, FilesLoadedElsewhereStartANewPass) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    // Made after the first pass has ended, so the wait below can only be met by the pass that the
    // second file starts.
    QSignalSpy spy(&view->controller(), &AccessLogController::resultsChanged);
    store().ingest(parseAccess(connects(5), QStringLiteral("Access-2.log")));
    ASSERT_TRUE(spy.wait(60000));
    // 3 connects of the first log and 5 of the second. The subtitle lists both files in the order
    // they were loaded.
    EXPECT_EQ(view->cards()[2]->value(), q("8"));
    EXPECT_EQ(view->subtitle(), q("Access.log, Access-2.log"));
}

// The screen is built afresh at every visit: a later visit over the same
// entries shows the figures of the last pass from the start, without a pass
// of its own; one over other entries (another date window, more files)
// computes them anew.
TEST_F(AccessLogViewTest, ALaterVisitOverTheSameEntriesShowsTheKeptFigures) {
    store().ingest(parseAccess(kLog));
    // The view is destroyed as soon as its pass is done, so the figures found below must live
    // outside the view.
    shownView().reset(); // the first visit
    {
        SCOPED_TRACE("the same entries");
        std::unique_ptr<AccessLogView> view(new AccessLogView(state, nullptr));
        // Checked before show(): the figures have to be there from construction, or the first
        // paint would show dashes and the overlay for a moment.
        EXPECT_TRUE(view->controller().hasResults());
        EXPECT_EQ(cardTexts(*view)[1], q("Unique Users=4"));
        EXPECT_EQ(view->userSection()->table()->rowCount(), 1); // the Pro user
        view->resize(1300, 900);
        view->show();
        EXPECT_FALSE(view->controller().isComputing());
        EXPECT_FALSE(view->computingOverlay()->isVisible());
    }
    // The cases build on each other. The first adds a file and its visit leaves new figures
    // behind; the second keeps both files and only moves the end of the window, so those figures
    // must be refused again.
    for (const char* what : {"more files", "another date window"}) {
        SCOPED_TRACE(what);
        // Wrapped in a string_view because comparing two const char pointers with == would compare
        // addresses and not the text.
        if (std::string_view(what) == "more files")
            store().ingest(parseAccess(connects(5), QStringLiteral("Access-2.log")));
        else
            state.setDateEnd(parseLogTimestamp("2024-03-05 09:03:00.000 +0000"));
        std::unique_ptr<AccessLogView> view(new AccessLogView(state, nullptr));
        EXPECT_FALSE(view->controller().hasResults());
        view->resize(1300, 900);
        view->show();
        EXPECT_TRUE(view->controller().isComputing());
        waitForResults(*view);
        // With both files 3 + 5 = 8 connects. A window ending at 09:03 leaves only the one from
        // 09:00, because the second file starts at 10:00.
        EXPECT_EQ(cardTexts(*view)[2],
                  std::string_view(what) == "more files" ? q("Connections=8") : q("Connections=1"));
    }
}

// A visit after the date window moved shows the figures of the window it
// finds, as a window that never showed another would: the row list of an
// earlier window is freed once that window is left, and kept figures must
// never pass for those of every entry or of any other window.
TEST_F(AccessLogViewTest, AVisitShowsTheFiguresOfItsOwnDateWindowWhateverCameBefore) {
    // The entries form two groups, 09:00 to 09:07 and 10:00 to 10:04, so the windows below overlap
    // them differently: "later" holds just the 5 connects, "openEnd" the last 4 entries of the
    // first group plus those 5, and "empty" nothing.
    store().ingest(parseAccess(kLog + connects(5)));
    using Window = std::pair<std::optional<EpochMs>, std::optional<EpochMs>>;
    const auto at = [](const char* time) { return parseLogTimestamp(time); };
    const Window every{std::nullopt, std::nullopt};
    const Window first{at("2024-03-05 09:00:00.000 +0000"), at("2024-03-05 09:03:00.000 +0000")};
    const Window later{at("2024-03-05 09:30:00.000 +0000"), at("2024-03-05 11:00:00.000 +0000")};
    const Window openEnd{at("2024-03-05 09:04:00.000 +0000"), std::nullopt};
    const Window empty{at("2030-01-01 00:00:00.000 +0000"), std::nullopt};
    // Each path ends on a window whose figures could be mixed up with those of an earlier visit.
    // Returning to a window seen before tests reuse; going on to every entry tests that a narrow
    // result is not taken for the full one.
    const struct {
        const char* name;
        std::vector<Window> visits;
    } paths[] = {
        {"a narrow window, then every entry", {first, every}},
        {"every entry, a narrow window, every entry again", {every, first, every}},
        {"an empty window, then every entry", {empty, every}},
        {"one narrow window, another, the first again", {first, later, first}},
        {"an open end, then every entry, then the open end", {openEnd, every, openEnd}},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        for (const Window& window : path.visits) {
            // Both ends are set on each visit, an absent one to nullopt, so that no bound of the
            // previous window lingers. The state itself is shared by all visits of a path, which
            // is what lets an earlier window have an effect.
            state.setDateStart(window.first);
            state.setDateEnd(window.second);
            QStringList shown;
            {
                auto view = shownView();
                // The texts are copied out before the inner block ends. The view is gone by the
                // time the comparison view is built, as it would be when a user leaves the screen.
                shown = cardTexts(*view);
            }
            // The reference is a second state over the same store that has never had another
            // window. It is declared before its view, so the view is destroyed first and never
            // outlives the state it refers to.
            AppState freshState(store());
            freshState.setDateStart(window.first);
            freshState.setDateEnd(window.second);
            std::unique_ptr<AccessLogView> fresh(new AccessLogView(freshState, nullptr));
            fresh->resize(1300, 900);
            fresh->show();
            waitForResults(*fresh);
            EXPECT_EQ(shown, cardTexts(*fresh));
        }
        // Takes the window off again so that the next path starts from every entry and not from
        // the last window of this one.
        state.setDateStart(std::nullopt);
        state.setDateEnd(std::nullopt);
    }
}

// `count` distinct users, one connect each, a minute apart, with their own
// address and version; every seventh denied once.
std::string distinctUsers(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char line[512];
        // Wraps after 7200 minutes, which is five days, so the dates stay within 4 to 8 March
        // however many users are asked for. Several users may then share a minute, but never a
        // name.
        const int minute = i % (60 * 24 * 5);
        // The index is spread over the last three address bytes. For 1500 the minute is also 1500,
        // so the entry is at 01:00 on 5 March, the bytes are 0, 5 and 220, and the version ends in
        // 1500 % 13 = 5. Distinct values let a cell painted in the wrong row be noticed.
        std::snprintf(
            line, sizeof line,
            "2024-03-%02d %02d:%02d:00.000 +0000\tInformation\t638\tFMS01\tClient \"User %06d (PC) "
            "[10.%d.%d.%d]\" opening a connection from \"PC (10.0.0.5)\" using \"FileMaker Pro 20.%d "
            "[fmapp]\".\n",
            4 + minute / (60 * 24), minute / 60 % 24, minute % 60, i, i >> 16, (i >> 8) & 255, i & 255,
            i % 13);
        text += line;
        // Gives every seventh user, starting with 0, a second entry at the very start of the
        // period. These users get a denied count, and a first day that can be earlier than the day
        // of their connect.
        if (i % 7 == 0) {
            std::snprintf(line, sizeof line,
                          "2024-03-04 00:00:00.000 +0000\tWarning\t20\tFMS01\tClient \"User %06d (PC) "
                          "[10.%d.%d.%d]\" denied access to database \"Payroll\".\n",
                          i, i >> 16, (i >> 8) & 255, i & 255);
            text += line;
        }
    }
    return text;
}

// Long lists of users: wherever the list is scrolled, the rows drawn are the
// users the pass found at those places, every cell as the analysis has it,
// and a click on a row chooses the user under the pointer.
TEST_F(AccessLogViewTest, LongUserListsDrawAndChooseTheRowsUnderTheView) {
    for (const int count : {100, 5'000, 50'000}) {
        SCOPED_TRACE(count);
        // Without this the users of the previous round would stay loaded. Names restart at 0 each
        // round, so the list would not grow by them but their counts would.
        store().clearAll();
        store().ingest(parseAccess(distinctUsers(count)));
        auto view = shownView();
        UserActivitySection* users = view->userSection();
        AccessActivityTable* table = users->table();
        ASSERT_EQ(users->checkedType(), q("Pro"));
        // Every user connected with a Pro client, so the default type limit leaves nobody out and
        // row numbers match positions in the full list.
        ASSERT_EQ(table->rowCount(), count);
        const std::vector<UserActivityRow>& data = view->controller().userActivityData();
        ASSERT_EQ(data.size(), static_cast<std::size_t>(count));
        QScrollBar* bar = table->verticalScrollBar();
        // All sizes must need scrolling, otherwise every position below would be the top of the
        // list.
        ASSERT_GT(bar->maximum(), 0);
        // The height of the first row stands for all of them: the arithmetic below turns a
        // vertical position into a row by plain division and holds only while rows are equally
        // high.
        const int rowHeight = table->rowRect(0).height();
        ASSERT_GT(rowHeight, 0);
        // Both ends of the range and points between them, which need not fall on a row boundary. A
        // row cut off at the top of the view must still carry the right user.
        for (const double at : {0.0, 0.013, 0.37, 0.5, 0.81, 1.0}) {
            SCOPED_TRACE(at);
            bar->setValue(static_cast<int>(at * bar->maximum()));
            QCoreApplication::processEvents();
            // What the viewport draws, row by row.
            std::map<int, QStringList> drawn;
            // Collects each text under its vertical centre in list coordinates, so the cells of
            // one row end up together in the order they are painted. With rows 30 high and a
            // scroll value of 100, a text centred at 5 in the view is at 105 and belongs to row 3.
            // Only the viewport's texts count, which leaves out the header.
            const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
                if (r.widget == table->viewport() && !r.text.isEmpty())
                    drawn[static_cast<int>(r.rect.center().y()) + bar->value()] << r.text;
            };
            QImage image(table->viewport()->size(), QImage::Format_RGB32);
            // Installed around the rendering alone. The pointer refers to a local object, so it
            // has to be taken back before this round ends, and later paints must not add to the
            // map.
            paintedtext::setListener(&listener);
            table->viewport()->render(&image);
            paintedtext::setListener(nullptr);
            // Guards the loop below, which would pass without checking anything if no text had
            // been reported.
            ASSERT_GE(drawn.size(), 5u);
            for (const auto& [y, texts] : drawn) {
                const auto row = static_cast<std::size_t>(y / rowHeight);
                ASSERT_LT(row, data.size());
                const UserActivityRow& u = data[row];
                // One text per column, compared as a whole list, so a cell that is lost, doubled
                // or out of order fails. A missing version or address is painted as a dash and not
                // left blank; an empty text would be skipped by the listener and shift the list.
                const QStringList expected{u.clientName,
                                           QString::number(u.connections),
                                           QString::number(u.dbOpens),
                                           QString::number(u.uniqueDBs.size()),
                                           QString::number(u.denied),
                                           u.lastVersion.value_or(q("\u2014")),
                                           u.lastIP.value_or(q("\u2014")),
                                           formatDay(u.firstSeen),
                                           formatDay(u.lastSeen)};
                EXPECT_EQ(texts, expected) << "row " << row;
            }
            // A click in the middle of a row drawn halfway down the view chooses its user.
            const int y = table->viewport()->height() / 2;
            const auto row = static_cast<std::size_t>((y + bar->value()) / rowHeight);
            // Aims at the centre of the row so that rounding at an edge cannot pick a neighbour.
            // In a view 300 high, scrolled by 100 with rows of 30, the halfway point 150 lies in
            // row 250 / 30 = 8, and the click goes to 240 - 100 + 15 = 155.
            const QPoint middle(table->viewport()->width() / 2,
                                (static_cast<int>(row) * rowHeight) - bar->value() + rowHeight / 2);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, middle);
            ASSERT_TRUE(view->controller().selectedClient().has_value());
            EXPECT_EQ(*view->controller().selectedClient(), data[row].clientName);
            // Choosing a user hides the activity sections, so the filter has to go before the next
            // position can be scrolled and drawn. The events are processed to let the layout
            // settle first.
            view->controller().clearFilters();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(AccessLogViewTest, LiveServerFactsOnlyWhileConnected) {
    store().ingest(parseAccess(kLog));
    ServerSnapshot snapshot;
    DatabaseInfo sales;
    // Differs from the "Sales" of the log in case and extension; the match has to see past both.
    // The client's name below likewise differs from the log in case only.
    sales.filename = q("sales.fmp12");
    sales.clients = 1;
    sales.status = q("NORMAL");
    sales.isEncrypted = true;
    sales.size = 2'500'000;
    snapshot.databases = {sales};
    ClientInfo anna;
    anna.id = q("7");
    anna.userName = q("anna keller");
    anna.connectDuration = q("01:02:03");
    anna.guestFiles =
        QList<GuestFile>{GuestFile{q("1"), q("Sales.fmp12"), q("anna"), q("[Full Access]"), {}}};
    snapshot.clients = {anna};
    snapshot.proGoTimeout = ProGoSessionTimeout{true, 1440};
    // Applied while still disconnected. The facts are all present from here on, so what the checks
    // below see appear is due to the status alone.
    server->applySnapshot(snapshot);
    auto view = shownView();
    EXPECT_FALSE(view->liveServerPanel()->isVisible());
    EXPECT_EQ(view->databaseSection()->table()->columnCount(), 4);

    server->connectNow();
    EXPECT_TRUE(view->liveServerPanel()->isVisible());
    EXPECT_EQ(view->liveServerPanel()->itemTexts(), test::names({"Pro/Go timeout: 1440 min (enabled)"}));
    AccessActivityTable* databases = view->databaseSection()->table();
    // Connecting adds four columns to the usual four: one for the chevron in front, and status,
    // clients and size after the name.
    EXPECT_EQ(databases->columnCount(), 8);
    EXPECT_EQ(databases->rowTexts(1), (QStringList{QString(), q("Sales"), q("Normal"), q("1"), q("2.5 MB"),
                                                   q("1"), q("1"), q("Mar 5, 2024")}));
    // The server does not list "Payroll", so its three live columns show dashes, and with no
    // clients to unfold it has no chevron either.
    EXPECT_EQ(databases->rowTexts(0).mid(2, 3), (QStringList{q("\u2014"), q("\u2014"), q("\u2014")}));
    EXPECT_TRUE(databases->row(1).hasChevron);
    EXPECT_FALSE(databases->row(0).hasChevron);
    emit databases->chevronClicked(q("Sales"));
    // The chevron and the row are separate targets: unfolding must not select the database, which
    // would hide the very section being unfolded.
    EXPECT_FALSE(view->controller().hasFilter());
    ASSERT_TRUE(databases->row(1).expanded);
    ASSERT_EQ(databases->row(1).detailLines.size(), 1u);
    // One line per open file of a connected client: user, account, access and the time connected.
    EXPECT_EQ(databases->row(1).detailLines[0],
              (QStringList{q("anna keller"), q("anna"), q("[Full Access]"), q("01:02:03")}));

    AccessActivityTable* users = view->userSection()->table();
    ASSERT_EQ(users->rowCount(), 1);
    // The log's user and the server's client are paired regardless of case, which puts the
    // connected time into the row.
    EXPECT_EQ(users->rowTexts(0).mid(0, 5),
              (QStringList{QString(), q("Anna Keller"), QString(), q("01:02:03"), q("1")}));

    server->startDisconnect();
    EXPECT_FALSE(view->liveServerPanel()->isVisible());
    EXPECT_EQ(databases->columnCount(), 4);
    // Disconnecting removes what is displayed but not which rows were unfolded; that choice stays
    // with the controller.
    EXPECT_TRUE(view->controller().expandedDatabases().contains(q("Sales")));
}

// ---- live server facts ---------------------------------------------------------------------------

TEST(AccessServerFacts, MatchesDatabasesClientsAndStatuses) {
    DatabaseInfo a;
    a.filename = q("Sales.fmp12");
    a.status = q("paused");
    DatabaseInfo b;
    b.filename = q("sales");
    b.status = q("NORMAL");
    // Const, so that indexing cannot make the QList detach and move its elements. The matches are
    // pointers into this list, and the checks compare them by address to tell which of two equal
    // keys was taken.
    const std::optional<QList<DatabaseInfo>> dbs = QList<DatabaseInfo>{a, b};
    EXPECT_EQ(serverDatabaseMatch(dbs, q("SALES")), &(*dbs)[0]); // the first with the key
    // Case is ignored, but the extension is dropped only on the server's side. A log name that
    // carries it finds nothing.
    EXPECT_EQ(serverDatabaseMatch(dbs, q("Sales.FMP12")), nullptr);
    EXPECT_EQ(serverDatabaseMatch(std::nullopt, q("Sales")), nullptr);
    EXPECT_EQ(databaseStatusText(&(*dbs)[0]), q("Paused"));
    EXPECT_EQ(databaseStatusColor(&(*dbs)[0]), SystemColor::yellow);
    EXPECT_EQ(databaseStatusText(nullptr), q("\u2014"));
    EXPECT_EQ(databaseStatusColor(nullptr), std::nullopt);
    // A status without a known colour still gets readable text, each word capitalised, and no
    // colour at all instead of a default one.
    DatabaseInfo closing = a;
    closing.status = q("closing now");
    EXPECT_EQ(databaseStatusText(&closing), q("Closing Now"));
    EXPECT_EQ(databaseStatusColor(&closing), std::nullopt);
    EXPECT_FALSE(databaseHasClients(&a));

    ClientInfo twice;
    twice.id = q("1");
    twice.computerName = q("KIOSK");
    // Both files reduce to the same key as "Sales", once with the extension and once without, and
    // each counts: one client gives 2 matches.
    twice.guestFiles = QList<GuestFile>{GuestFile{q("1"), q("Sales.fmp12"), {}, {}, {}},
                                        GuestFile{q("2"), q("sales"), q("Kiosk"), {}, {}}};
    ClientInfo byAccount;
    byAccount.id = q("2");
    byAccount.userName = q("someone");
    byAccount.guestFiles = QList<GuestFile>{GuestFile{q("3"), std::nullopt, q("jane"), {}, {}}};
    const std::optional<QList<ClientInfo>> clients = QList<ClientInfo>{twice, byAccount};
    EXPECT_EQ(clientMatches(clients, q("Sales")).size(), 2u);
    EXPECT_EQ(clientMatches(clients, q("")).size(), 1u); // a file without name counts as ""
    EXPECT_TRUE(clientMatches(std::nullopt, q("Sales")).empty());
    // The computer name counts as well as the user name, and so does the account of an open file,
    // which is the only place where the next search finds its client. Case never matters.
    EXPECT_EQ(matchingClient(clients, q("kiosk")), &(*clients)[0]);
    EXPECT_EQ(matchingClient(clients, q("JANE")), &(*clients)[1]);
    EXPECT_EQ(matchingClient(clients, q("nobody")), nullptr);
}

TEST(AccessServerFacts, LiveStripItems) {
    // Each row gives the three settings and the lines expected from them. A setting that is absent
    // as a whole gives no line. Within one, an unset flag reads as disabled and an unset Pro/Go
    // limit as a dash, while an unset WebDirect limit drops its line.
    const struct {
        std::optional<ProGoSessionTimeout> proGo;
        std::optional<WebDirectSessionTimeout> webDirect;
        std::optional<XDBCConfig> xdbc;
        std::vector<const char*> expected;
    } cases[] = {
        {{}, {}, {}, {}},
        {ProGoSessionTimeout{true, 1440}, {}, {}, {"Pro/Go timeout: 1440 min (enabled)"}},
        {ProGoSessionTimeout{false, std::nullopt}, {}, {}, {"Pro/Go timeout: \u2014 (disabled)"}},
        {ProGoSessionTimeout{std::nullopt, 5},
         WebDirectSessionTimeout{std::nullopt},
         XDBCConfig{{true}},
         {"Pro/Go timeout: 5 min (disabled)", "ODBC/JDBC: Enabled"}},
        {{},
         WebDirectSessionTimeout{15},
         XDBCConfig{{std::nullopt}},
         {"WebDirect timeout: 15 min", "ODBC/JDBC: Disabled"}},
    };
    for (const auto& c : cases) {
        // A new connection per case, so no setting of the previous one can remain. It is never
        // connected: the lines are built from the snapshot alone, and hiding them while
        // disconnected is left to the screen.
        ServerConnectionState state;
        ServerSnapshot s;
        s.proGoTimeout = c.proGo;
        s.webDirectTimeout = c.webDirect;
        s.xdbcConfig = c.xdbc;
        state.applySnapshot(s);
        QStringList expected;
        for (const char* e : c.expected)
            expected << q(e);
        EXPECT_EQ(accessLiveServerItems(state), expected);
    }
}

// ---- printing ------------------------------------------------------------------------------------

QStringList titles(const std::vector<PrintPage>& pages) {
    QStringList out;
    // Expects a header on each page; one without it would be dereferenced here.
    for (const PrintPage& p : pages)
        out << p.header()->title;
    return out;
}

TEST_F(AccessLogViewTest, PrintsSummaryActivityAndTablePages) {
    store().ingest(parseAccess(kLog));
    auto view = shownView();
    // The type limit decides which users are printed and is named in the title. It does not count
    // as a filter: the activity pages and the chart are still printed, unlike after selecting a
    // database below.
    view->controller().setActivityTypeFilter(q("All"));
    auto pages = view->printPages();
    EXPECT_EQ(titles(pages),
              (QStringList{q("Access Log"), q("Access Log \u2014 Database Activity"),
                           q("Access Log \u2014 User Activity (All)"), q("Access Log \u2014 Table")}));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("access.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    const QStringList texts = test::pdfText(path).split(QLatin1Char('\f'));
    // Only a lower bound, since splitting at form feeds leaves an empty last part if the text ends
    // with one. The first four parts are the pages in printed order.
    ASSERT_GE(texts.size(), 4);
    EXPECT_TRUE(texts[0].contains(q("8 entries shown")));
    EXPECT_TRUE(texts[0].contains(q("Total entries: 8 \u2022 Unique users: 4")));
    EXPECT_TRUE(texts[0].contains(q("Connections: 3 \u2022 Databases: 2 \u2022 Denied: 1")));
    EXPECT_TRUE(texts[0].contains(q("Client Types")));
    for (const char* word :
         {"Database", "Opens", "Closes", "Unique Users", "Last Accessed", "Payroll", "Sales"})
        EXPECT_TRUE(texts[1].contains(q(word))) << word;
    for (const char* word : {"Client", "Connections", "DB Opens", "Bob - WebDirect", "WebDirect"})
        EXPECT_TRUE(texts[2].contains(q(word))) << word;
    for (const char* word : {"Timestamp", "Action", "Description", "Denied", "Server started."})
        EXPECT_TRUE(texts[3].contains(q(word))) << word;
    EXPECT_TRUE(texts[3].contains(q("-"))); // missing values

    // A filter: no chart, no activity pages, the subtitle names it.
    view->controller().selectDatabase(q("Sales"));
    pages = view->printPages();
    EXPECT_EQ(titles(pages), (QStringList{q("Access Log"), q("Access Log \u2014 Table")}));
    EXPECT_EQ(pages[0].header()->subtitle, q("2 entries shown \u2022 Database: Sales"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    EXPECT_FALSE(test::pdfText(path).contains(q("Client Types")));
}

TEST_F(AccessLogViewTest, PrintsOnlyTheFirstFiftyEntriesAndSaysSo) {
    store().ingest(parseAccess(connects(200)));
    auto view = shownView();
    const auto pages = view->printPages();
    // Summary, the database-less log has no database pages; Carol is Pro;
    // then the table, its descriptions whole, on as many pages as it takes.
    const QStringList printed = titles(pages);
    ASSERT_GE(printed.size(), 4);
    EXPECT_EQ(printed.mid(0, 3), (QStringList{q("Access Log"), q("Access Log \u2014 User Activity (Pro)"),
                                              q("Access Log \u2014 Table")}));
    // The first two pages are the summary and the user activity, so a table page at i has its
    // title at i + 2 in the full list.
    std::vector<PrintPage> tablePages(pages.begin() + 2, pages.end());
    std::size_t rows = 0;
    for (std::size_t i = 0; i < tablePages.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(printed[qsizetype(i) + 2], q("Access Log \u2014 Table (cont.)"));
        }
        // The table is the first block of its page. The cast also proves that the page carries a
        // table and not some other block.
        const auto* table = dynamic_cast<const PrintableTable*>(tablePages[i].blocks()[0].get());
        ASSERT_TRUE(table);
        // At most 36 rows a page, as many as fill the sheet.
        EXPECT_LE(table->cells().size(), 36u);
        EXPECT_EQ(table->targetWidth(), 540);
        rows += table->cells().size();
    }
    EXPECT_EQ(rows, 50u);
    // Laying the pages out must not add sheets. A page with too many rows would flow onto a second
    // one and break the match between pages and sheets.
    EXPECT_EQ(layoutSheets(tablePages, false).size(), tablePages.size()) << "each page on one sheet";
    const auto* first = dynamic_cast<const PrintableTable*>(pages[2].blocks()[0].get());
    EXPECT_EQ(pages[0].header()->subtitle, q("200 entries shown"));
    EXPECT_EQ(pages[2].header()->subtitle, q("200 entries shown \u2022 first 50 of 200 entries"));
    // Stored order, whatever the screen's sort.
    EXPECT_TRUE(first->cells()[0][0].contains(q("10:00:00")));
}

// Database Activity in the narrow box of a 1000 px window: the counts and the
// date show whole, a heading wider than its column wraps between its words
// (never cut: the User Guide names the columns), the header grows by the
// line, and nothing runs past the table's edge.
TEST(AccessActivityTableTest, ANarrowTableKeepsFiguresAndDatesWhole) {
    AccessActivityTable table(300);
    // The three given widths add up to 300 of the 360 the table gets below, which leaves little
    // for the name and forces headings to wrap.
    table.setColumns({{q("Database"), 0, Qt::AlignLeft},
                      {q("Opens"), 70, Qt::AlignRight},
                      {q("Unique Users"), 90, Qt::AlignRight},
                      {q("Last Accessed"), 140, Qt::AlignRight}},
                     false);
    ActivityRow row;
    row.key = q("Sales");
    for (const char* text : {"Sales", "620121", "408", "Mar 24, 2024"})
        row.cells.push_back({q(text)});
    table.setRows({row});
    table.resize(360, 120);
    table.show();
    // Section sizes and wrapped headings are settled only once the window has been shown and laid
    // out, so measuring has to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QApplication::processEvents();
    const QFontMetrics metrics(table.font());
    int total = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        total += table.header()->sectionSize(c);
        // The name column is left out because it may give way; figures and dates must fit in full.
        if (c > 0) {
            EXPECT_GE(table.header()->sectionSize(c),
                      metrics.horizontalAdvance(row.cells[std::size_t(c)].text))
                << c;
        }
    }
    EXPECT_LE(total, table.viewport()->width());
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    const int oneLine = QFontMetrics(table.header()->font()).height();
    EXPECT_EQ(table.headingText(2), q("Unique\nUsers"));
    // The wrapped heading sets the height for the whole header, so it needs room for two lines of
    // its own font, which need not be that of the cells.
    EXPECT_GE(table.header()->height(), 2 * oneLine);
    for (int c = 0; c < table.columnCount(); ++c)
        EXPECT_FALSE(table.headingText(c).contains(QChar(0x2026))) << c;
    // Wide enough, every heading shows on one line.
    table.resize(700, 120);
    QApplication::processEvents();
    EXPECT_EQ(table.headingText(2), q("Unique Users"));
    EXPECT_EQ(table.headingText(3), q("Last Accessed"));
}

TEST(AccessPrintPaging, TableAndActivityChunks) {
    // The first 50 entries, at most 36 on a page; a page fills its sheet and
    // no more, so no page spills onto a sheet of its own.
    for (const int entries : {0, 20, 36, 37, 50, 51}) {
        SCOPED_TRACE(entries);
        const ParseResult parsed = parseAccess(connects(entries));
        AccessPrintInput input;
        // The null filter keeps every entry, so the input stands for an unfiltered screen.
        // Activity and figures stay empty, which leaves only the summary and the table pages.
        input.displayedEntries = EntryView<AccessLogEntry>(FilteredEntries(parsed.entries, nullptr));
        const auto pages = accessLogPrintPages(input, QDateTime::currentDateTime());
        std::vector<std::size_t> rows;
        // Page 0 is the summary and has no entry table.
        for (std::size_t i = 1; i < pages.size(); ++i) {
            const auto* t = dynamic_cast<const PrintableTable*>(pages[i].blocks()[0].get());
            ASSERT_TRUE(t);
            rows.push_back(t->cells().size());
        }
        // 37 entries need a second page but are all printed, whereas 51 lose one to the limit of
        // 50. With no entries the sum is 0.
        EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), std::size_t{0}),
                  static_cast<std::size_t>(std::min(entries, 50)));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_LE(rows[i], 36u);
            if (i + 1 < rows.size()) {
                // Every page but the last must hold at least half as many rows as the first. If
                // the first takes 30, a following one with 14 would fail unless it ends the table,
                // which rules out nearly empty pages in the middle.
                EXPECT_GE(rows[i] * 2, rows.front()) << "page " << i;
            }
        }
        EXPECT_EQ(layoutSheets(pages, false).size(), pages.size());
    }
    // 34 databases are the most that fit on one activity page and 35 need a second. The size check
    // adds one for the summary and also shows that a table without entries gets no page.
    for (const auto& [count, expectedPages] : std::vector<std::pair<int, std::size_t>>{{34, 1}, {35, 2}}) {
        AccessPrintInput input;
        for (int i = 0; i < count; ++i)
            input.databaseActivity.push_back({QString::number(i), 0, 0, {}, kDistantPast});
        const auto pages = accessLogPrintPages(input, QDateTime::currentDateTime());
        ASSERT_EQ(pages.size(), 1 + expectedPages);
        EXPECT_EQ(pages.back().header()->title, expectedPages == 1
                                                    ? q("Access Log \u2014 Database Activity")
                                                    : q("Access Log \u2014 Database Activity (cont.)"));
        const auto* t = dynamic_cast<const PrintableTable*>(pages[1].blocks()[0].get());
        EXPECT_EQ(t->cells()[0][4], q("-")); // never accessed
    }
}

// The printed entry table prints every address on one line beside the long
// client names of a busy server; the description takes what is left, never
// less than a name.
TEST(AccessPrintColumns, AddressesPrintWholeBesideLongNames) {
    // The minute runs from 10 to 39, so it always has two digits. Long computer, database and
    // account names compete for the width with the address.
    std::string text;
    for (int i = 0; i < 30; ++i)
        text +=
            "2024-03-05 09:" + std::to_string(10 + i) +
            ":00.000 +0000\tInformation\t94\tFMS01\tClient \"Hugo Nguyen (MacBook-Pro-31) [192.168.10.42]\" "
            "opening database \"AssetManagement\" as \"Hugo Nguyen\".\n";
    const ParseResult parsed = parseAccess(text);
    const EntryView<AccessLogEntry> entries(FilteredEntries(parsed.entries, nullptr));
    ASSERT_EQ(entries.size(), 30u);
    const PrintableTable table(accessPrintTableColumns(), entries, 540);
    const std::vector<double> widths = table.columnWidths();
    // Column 7 is the description, the only one without a width of its own; 2, 4 and 5 are client,
    // database and account.
    for (std::size_t name : {2u, 4u, 5u})
        EXPECT_GE(widths[7], widths[name]) << "column " << name;
    PrintPage page(PrintPageHeader{q("Access Log"), std::nullopt, QDateTime::currentDateTime()});
    page.add(table);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("access.pdf"));
    ASSERT_TRUE(writePagesToPDF({page}, false, path).ok);
    const QString printed = test::pdfText(path);
    // The look-arounds reject a match inside a longer number, and an address broken over two lines
    // does not match either. Descriptions quote the address too, so the count may exceed the 30
    // rows.
    static const QRegularExpression address(QStringLiteral("(?<![\\d.])192\\.168\\.10\\.42(?![\\d.])"));
    EXPECT_GE(printed.count(address), 30) << printed.toStdString();
    // The description starts on every row; what does not fit its two lines gives way.
    EXPECT_GE(printed.count(q("Client \"Hugo Nguyen")), 30) << printed.toStdString();
}

TEST(AccessPrintColumns, PrintedAndScreenCells) {
    const ParseResult parsed = parseAccess(kLog);
    const EntryView<AccessLogEntry> entries(FilteredEntries(parsed.entries, nullptr));
    const auto printed = accessPrintTableColumns();
    QStringList labels;
    for (const auto& c : printed) {
        labels << c.label;
        // Paper needs neither painted cells nor sorting, so the printed columns are plain text
        // read through the accessor.
        EXPECT_FALSE(c.renderView);
        EXPECT_FALSE(c.sortValue);
    }
    EXPECT_EQ(labels, test::names({"Timestamp", "Action", "Client", "Type", "Database", "Account", "IP",
                                   "Description"}));
    EXPECT_EQ(printed[0].width, 150.0);
    EXPECT_FALSE(printed[7].width.has_value());
    const auto screen = accessTableColumns();
    EXPECT_TRUE(screen[1].renderView);
    EXPECT_EQ(screen[0].width, 170.0);
    QStringList cells;
    for (const auto& c : printed)
        cells << c.accessor(entries[4]);
    EXPECT_EQ(cells.mid(1),
              test::names({"Denied", "Bob", "-", "Payroll", "-", "10.0.0.2",
                           "Client \"Bob [10.0.0.2]\" denied access to database \"Payroll\"."}));
    UserActivityRow noType;
    noType.clientName = q("x");
    EXPECT_EQ(userActivityPrintColumns()[1].accessor(noType), q("-"));
    // The count is grouped, and the filters follow in the fixed order action, client, database.
    EXPECT_EQ(accessPrintSubtitle(1204, {AccessAction::openDatabase, q("Jane"), q("Sales")}),
              q("1,204 entries shown \u2022 Action: Open DB \u2022 Client: Jane \u2022 Database: Sales"));
}

// A cell decodes only the start of a text it shows: for every entry the same
// text as the column's whole text, and of a name of a million characters a
// start, while the column's text (copies, exports) stays whole.
TEST(AccessPrintColumns, ScreenCellsShowTheStartOfTheirText) {
    const std::string huge(1'000'000, 'x');
    const ParseResult parsed =
        parseAccess(kLog + "2024-03-05 09:08:00.000 +0000\tInformation\t94\tFMS01\tClient \"" + huge +
                    " (MBP) [10.0.0.1]\" opening database \"" + huge + "\" as \"" + huge + "\".\n");
    const EntryView<AccessLogEntry> entries(FilteredEntries(parsed.entries, nullptr));
    ASSERT_EQ(entries.size(), 9u);
    const auto columns = accessTableColumns();
    int shownColumns = 0, longColumns = 0;
    for (const auto& c : columns) {
        // Columns without a shortened form are passed over, so the counts at the end are needed:
        // if no column had one, the loop would check nothing and still pass.
        if (!c.shownText) continue;
        ++shownColumns;
        SCOPED_TRACE(c.label.toStdString());
        // Stops before the last entry, the one with the huge name. The others are far shorter than
        // the limit, so shortening must leave them exactly as they are.
        for (std::size_t i = 0; i + 1 < entries.size(); ++i)
            EXPECT_EQ(c.shownText(entries[i], 10'000), c.accessor(entries[i]));
        const QString whole = c.accessor(entries[8]);
        const QString start = c.shownText(entries[8], 10'000);
        EXPECT_TRUE(whole.startsWith(start));
        if (whole.size() >= 1'000'000) {
            ++longColumns;
            // The second argument works as a lower bound and not an exact cut: a long text yields
            // more than 10,000 characters but stays far below its full million.
            EXPECT_GT(start.size(), 10'000);
            EXPECT_LT(start.size(), 100'000);
        }
    }
    // Client, type, database, account, address and description; the name runs
    // through client, database, account and description.
    EXPECT_EQ(shownColumns, 6);
    // Type and address stay short even in the huge entry, which leaves 4 of the 6 shortened
    // columns.
    EXPECT_EQ(longColumns, 4);
}

} // namespace
