// The Web Publishing crash and WPE log screens over small parsed logs: the
// cards, a panel row that narrows the table, the autostart note of a live
// server and the printed pages (to a PDF read back with pdftotext).

#include "components/cards/StatCard.h"
#include "components/filters/FilterIndicatorBar.h"
#include "server/ServerConnectionState.h"
#include "support/Eventually.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "views/requestlogs/LiveServerNote.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/requestlogs/RequestLogPrint.h"
#include "views/requestlogs/WpeView.h"
#include "views/webpublishing/FmscwpcView.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Zero point for the timestamps in both logs. It is in UTC because the parsers below write "+0000"
// after each stamp, so a start in another zone would make the written clock time disagree with its
// offset.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

QString stamp(int second, const char* format = "yyyy-MM-dd HH:mm:ss") {
    return kStart.addSecs(second).toString(QString::fromLatin1(format));
}

// One log row in short form: second counts from kStart, and an empty account leaves that field
// blank between its tabs.
struct WpeLine {
    int second;
    const char* ip;
    const char* account;
    const char* module;
    int code;
    int bytes;
};

// Builds a tab-separated log in memory and parses it as a WPE log, so no file is needed. Port 5000
// is appended to each address here, while the tests expect the bare address back in panels and
// filters.
ParseResult parseWpe(const std::vector<WpeLine>& lines) {
    std::string text = "[TIMESTAMP_GMT]\t[WPC_HOSTNAME]\n";
    for (const WpeLine& l : lines)
        text += stamp(l.second, "yyyy-MM-dd HH:mm:ss.zzz").toStdString() + " +0000\twpc.example\t" + l.ip +
                ":5000\t" + l.account + "\t" + l.module + "\tINFO\t" + std::to_string(l.code) + "\t" +
                std::to_string(l.bytes) + "\tquery\n";
    return parseLogTextAs(LogType::wpe, false, QStringLiteral("wpe.log"), std::move(text),
                          builtinLogParsers());
}

// Writes count exceptions one second apart, on threads "main" (even i) and "Main" (odd i), which
// differ only in case. Every third one, starting with 0, is followed by its numbered frame lines,
// which reuse the exception's own prefix. With count 4 and frames 2 that is eight lines of text
// but four entries.
ParseResult parseCrashes(int count, int frames) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string prefix = stamp(i, "yyyy-MM-dd HH:mm:ss.zzz").toStdString() + " +0000\t[" +
                                   (i % 2 ? "Main" : "main") + "] ";
        text += prefix + "Exception " + std::to_string(i) + "\n";
        for (int f = 0; f < frames && i % 3 == 0; ++f)
            text += prefix + std::to_string(f) + " com.example.A.b\n";
    }
    return parseLogTextAs(LogType::fmscwpc, false, QStringLiteral("fmscwpc.log"), std::move(text),
                          builtinLogParsers());
}

// The expected figures below all come from these five rows. Codes 401, -1 and 401 make three
// errors, and the blank account is not counted, which leaves anna and bob. Changing a row means
// recounting cards, panels and printed totals.
const std::vector<WpeLine> kWpe = {
    {0, "10.0.0.1", "anna", "XML", 0, 100},   {60, "10.0.0.1", "anna", "XML", 401, 2048},
    {120, "10.0.0.2", "", "JSON", -1, 10},    {180, "10.0.0.2", "bob", "XML", 0, 50},
    {240, "10.0.0.3", "bob", "JSON", 401, 0},
};

// Makes setStatus public so that a test can set the connection state directly.
class TestServer : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
};

class WebPublishingViewTest : public test::ScreenFixture {
protected:
    // Runs before each test body, so the store already has its server connection when a view is
    // built. The pointer is kept so that tests can go on driving the server afterwards.
    WebPublishingViewTest() {
        server = new TestServer;
        store().setServerConnection(server);
    }
    template <typename View> std::unique_ptr<View> makeView() {
        auto view = std::make_unique<View>(state, nullptr);
        view->resize(1100, 900);
        // Qt reports a child widget as visible only when its ancestors are shown, so the panel's
        // isVisible check depends on this call.
        view->show();
        return view;
    }

    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestServer* server = nullptr;
};

TEST_F(WebPublishingViewTest, CrashCardsCountThreadsExactlyAndTracesWithFrames) {
    store().ingest(parseCrashes(4, 2)); // entries 0 and 3 carry two frames
    auto view = makeView<FmscwpcView>();
    EXPECT_EVENTUALLY(view->controller().hasResults());
    // Two threads for four entries shows that "main" and "Main" are counted apart.
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Events=4", "Unique Threads=2", "Stack Traces=2"}));
    EXPECT_EQ(view->entryTable()->controller().source()->size(), 4u);
    const auto columns = view->entryTable()->columns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[2].label, QStringLiteral("Stack Frames"));
    // Sorted as text, 10 frames would come before 2.
    EXPECT_TRUE(columns[2].numericSort);

    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 1u);
    const QString text = test::printedText(pages);
    for (const char* expected :
         {"Web Publishing", "4 events \u2022 2 unique threads", "Stack Frames", "Exception 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(WebPublishingViewTest, CrashPrintsFiftyOfManyOrSaysThereAreNone) {
    // Even with no entries one page is printed, carrying the "No events." text.
    const auto empty = fmscwpcPrintPages(EntryView<FmscwpcEntry>(), QDateTime::currentDateTime());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(test::printedText(empty).contains(QStringLiteral("No events.")));

    store().ingest(parseCrashes(120, 1));
    auto view = makeView<FmscwpcView>();
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].header()->title, QStringLiteral("Web Publishing (cont.)"));
    // The subtitle counts events and threads over all 120 entries, not just the 50 that are
    // printed.
    EXPECT_EQ(*pages[0].header()->subtitle,
              QString::fromUtf8("120 events \u2022 2 unique threads \u2022 first 50 of 120 entries"));
}

TEST_F(WebPublishingViewTest, WpeCardsOpenFiveColumnPanelsWhoseRowsNarrowTheTable) {
    store().ingest(parseWpe(kWpe));
    auto view = makeView<WpeView>();
    // Results arrive asynchronously, so the cards are read only once there are results and no
    // computation is still running.
    EXPECT_EVENTUALLY(view->controller().hasResults() && !view->controller().isComputing());
    // A negative code is an error like any other code but 0.
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Requests=5", "Errors=3", "Unique IPs=3", "Accounts=2"}));
    EXPECT_EQ(view->entryTable()->columns().size(), 8u);
    EXPECT_EQ(view->autostartNote(), nullptr);

    view->cards()[2]->click();
    RequestBreakdownPanel* panel = view->breakdownPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->rows()->headerTexts(),
              test::names({"IP Address", "Requests", "Errors", "Accounts", "Modules"}));
    // This address has the rows at 120 and 180 seconds: two requests, one error from code -1, and
    // only bob as account because the other row's is blank.
    EXPECT_EQ(panel->rows()->rowTexts(1), test::names({"10.0.0.2", "2", "1", "bob", "JSON, XML"}));
    panel->rows()->clickRow(1);
    EXPECT_EQ(view->table()->controller().source()->size(), 2u);
    view->cards()[3]->click();
    // The panel is fetched again after the second card click instead of relying on the earlier
    // pointer. The IP filter set by the row click must survive the change of panel.
    EXPECT_EQ(view->breakdownPanel()->rows()->headerTexts(),
              test::names({"Account", "Requests", "Errors", "IP Addresses", "Modules"}));
    EXPECT_EQ(view->filterBar()->filters(), test::names({"IP: 10.0.0.2"}));

    view->controller().clearAllFilters();
    view->errorCodeList()->clickRow(0); // 401, twice
    EXPECT_EQ(view->table()->controller().source()->size(), 2u);
}

TEST_F(WebPublishingViewTest, WpeAutostartNoteFollowsTheLiveServer) {
    store().ingest(parseWpe(kWpe));
    ServerSnapshot snapshot;
    snapshot.config = ServerConfig{};
    snapshot.config->autostartWPE = false;
    server->applySnapshot(snapshot);
    server->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    auto view = makeView<WpeView>();
    EXPECT_EVENTUALLY(view->controller().hasResults() && !view->controller().isComputing());
    // Asks the view for its note on every call, since the note can disappear between snapshots. No
    // note gives an empty list, and labels without text are skipped.
    const auto texts = [&] {
        QStringList parts;
        if (view->autostartNote())
            for (QLabel* label : view->autostartNote()->findChildren<QLabel*>())
                if (!label->text().isEmpty()) parts << label->text();
        return parts;
    };
    // The second sentence appears here with autostart off and errors in the log; it is gone once
    // autostart is on.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("WPE autostart is disabled on this server."),
                                    QStringLiteral("WPE errors with autostart disabled may indicate manual "
                                                   "restart is needed.")}));
    snapshot.config->autostartWPE = true;
    server->applySnapshot(snapshot);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("WPE autostart is enabled on this server.")});
    // An unset value is a third state, distinct from false: the note is removed altogether.
    snapshot.config->autostartWPE.reset();
    server->applySnapshot(snapshot);
    EXPECT_EQ(view->autostartNote(), nullptr);
}

TEST_F(WebPublishingViewTest, WpePrintsModulesAndTheTableNamingTheSelection) {
    store().ingest(parseWpe(kWpe));
    auto view = makeView<WpeView>();
    EXPECT_EVENTUALLY(view->controller().hasResults() && !view->controller().isComputing());
    // Selects bob through the controller, without opening a panel. His rows at 180 and 240 seconds
    // are the two entries shown, while the printed totals still cover all five requests.
    view->controller().toggleSelection(RequestBreakdown::account, QStringLiteral("bob"));
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("WPE Log \u2014 Table"));
    const QString text = test::printedText(pages);
    for (const char* expected :
         {"2 entries shown \u2022 Account: bob", "Total requests: 5 \u2022 Errors: 3",
          "Unique IPs: 3 \u2022 Accounts: 2", "Modules", "Request Timeline", "FM Error", "401 \u2014"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Error Codes")));
    // Anna's rows fall outside the selection, so her name must not reach the printed table.
    EXPECT_FALSE(text.contains(QStringLiteral("anna")));

    const auto columns = wpePrintColumns();
    EXPECT_EQ(columns[6].alignment, ColumnAlignment::trailing);
    WpeEntry big;
    big.returnBytes = 2048;
    big.fmErrorCode = -1;
    // 2048 / 1024 gives 2.0, and a no-break space keeps number and unit on one line.
    EXPECT_EQ(columns[6].accessor(big), QStringLiteral("2.0\u00A0KB"));
    // On screen the code column sorts by the code itself.
    EXPECT_EQ(wpeTableColumns()[5].sortValue(big), -1.0);
}

} // namespace
