// The Data API and OData screens over small parsed logs: cards that open the
// breakdown panels, a panel row that narrows the table, errors-only, the
// error-code list, the live-server cards, the column sort by error code and
// the printed pages (to a PDF read back with pdftotext).

#include "components/cards/StatCard.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintRenderer.h"
#include "components/style/Palette.h"
#include "server/ServerConnectionState.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "views/requestlogs/FmdapiView.h"
#include "views/requestlogs/FmodataView.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/requestlogs/RequestLogPrint.h"
#include "views/shared/TimelineSection.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Every request time in these tests is this instant plus an offset in seconds. It is in UTC
// because parseRequests writes the offset +0000 after each timestamp.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// One log line before it is written as text. An unset ip or account must be "" and not null,
// because parseRequests appends these pointers to a std::string.
struct Request {
    int second;
    int code;
    const char* level;
    const char* ip;
    const char* account;
    const char* method;
    const char* endpoint;
};

// Writes the requests as tab-separated log text and sends it through the real parser, so the
// screens get entries built as an import would build them. For example, {60, 401, "ERROR", ...}
// starts as "2024-03-05 10:01:00.000 +0000", then 401, then ERROR. The last column is 5 on every
// line. The name is what the subtitle later shows.
ParseResult parseRequests(LogType type, const std::vector<Request>& lines, const QString& name) {
    std::string text;
    for (const Request& r : lines) {
        text += kStart.addSecs(r.second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
        text += std::string(" +0000\t") + std::to_string(r.code) + "\t" + r.level + "\t" + r.ip + "\t" +
                r.account + "\t" + r.method + "\t" + r.endpoint + "\t5\n";
    }
    return parseLogTextAs(type, false, name, std::move(text), builtinLogParsers());
}

const char* kSales = "/fmi/data/vLatest/databases/Sales/layouts/L/records";
const char* kHR = "/fmi/data/vLatest/databases/HR/layouts/L/records";

// The rows are chosen so that level and code disagree. Two lines have level ERROR (60 s and 240
// s), but the non-zero codes are 401 and 952, and 952 is logged as INFO while the ERROR at 240 s
// has code 0. One account and one address are empty, and the productInfo endpoint names no
// database.
const std::vector<Request> kDataApi = {
    {0, 0, "INFO", "10.0.0.1", "anna", "GET", kSales},
    {60, 401, "ERROR", "10.0.0.1", "anna", "POST", kSales},
    {120, 952, "INFO", "10.0.0.2", "", "GET", kHR},
    {180, 0, "INFO", "10.0.0.2", "bob", "DELETE", "/fmi/data/vLatest/productInfo"},
    {240, 0, "ERROR", "", "bob", "PATCH", kHR},
};

// Makes setStatus callable from the tests, so they can connect and disconnect without a real
// server.
class TestServer : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
};

class RequestLogViewTest : public test::ScreenFixture {
protected:
    // The connection is handed to the store here, before a test can build a view, so every view
    // finds it in place.
    RequestLogViewTest() {
        server = new TestServer;
        store().setServerConnection(server);
    }
    // Shows the view as well as building it, since isVisible() is false for every child of a
    // window that was never shown. It returns only after the first computation has settled, so
    // figures can be read straight away.
    template <typename View> std::unique_ptr<View> makeView() {
        auto owned = std::make_unique<View>(state, nullptr);
        owned->resize(1100, 900);
        owned->show();
        settle(*owned);
        return owned;
    }
    // Spins the event loop until the background figures are done, for up to 30 seconds, then
    // handles whatever events that left queued. A timeout records a failure but lets the test go
    // on.
    static void settle(RequestLogView& view) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
    }
    // Counts the rows the table is given after filtering, not the ones that happen to be painted
    // or scrolled into view.
    static std::size_t rows(const RequestLogView& view) {
        return view.table()->controller().source()->size();
    }

    // Card, label and printed texts are compared literally, so the locale is pinned for the life
    // of the fixture.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestServer* server = nullptr;
};

TEST_F(RequestLogViewTest, EmptyWindowShowsZerosAndNoSections) {
    auto view = makeView<FmdapiView>();
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Requests=0", "Errors=0", "Unique IPs=0", "Accounts=0", "Databases=0"}));
    // Without entries the timeline and error codes are hidden, but the charts row stays: what
    // takes its place is an open breakdown panel, not a lack of data.
    EXPECT_FALSE(view->timelineSection()->isVisible());
    EXPECT_FALSE(view->errorCodeBlock()->isVisible());
    EXPECT_TRUE(view->chartsRow()->isVisible());
    EXPECT_FALSE(view->filterBar()->isVisible());
    EXPECT_EQ(rows(*view), 0u);
    EXPECT_TRUE(view->liveServerCards().isEmpty());
}

TEST_F(RequestLogViewTest, CardsOpenPanelsWhoseRowsNarrowTheTable) {
    store().ingest(parseRequests(LogType::fmdapi, kDataApi, QStringLiteral("fmdapi.log")));
    auto view = makeView<FmdapiView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("fmdapi.log"));
    // The empty address counts as a third unique IP, while the empty account is not counted, which
    // leaves anna and bob.
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Requests=5", "Errors=2", "Unique IPs=3", "Accounts=2", "Databases=2"}));
    // The total has nothing to break down, so its card opens no panel.
    EXPECT_FALSE(view->cards()[0]->isClickable());
    EXPECT_TRUE(view->timelineSection()->isVisible());
    ASSERT_TRUE(view->errorCodeBlock()->isVisible());

    view->cards()[2]->click(); // Unique IPs
    RequestBreakdownPanel* panel = view->breakdownPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(view->chartsRow()->isVisible());
    EXPECT_TRUE(view->cards()[2]->isActive());
    EXPECT_EQ(panel->titleLabel()->text(), QStringLiteral("IP Address Breakdown"));
    EXPECT_EQ(panel->rows()->headerTexts(),
              test::names({"IP Address", "Requests", "Errors", "Accounts", "Databases", "Methods"}));
    ASSERT_EQ(panel->rows()->rowCount(), 3u);
    // The requests at 0 s and 60 s: two in all, one with level ERROR, both on Sales.
    EXPECT_EQ(panel->rows()->rowTexts(0), test::names({"10.0.0.1", "2", "1", "anna", "Sales", "GET, POST"}));
    // The 240 s request, which has no address. It comes last with one request, after two addresses
    // with two each.
    EXPECT_EQ(panel->rows()->rowTexts(2), test::names({"", "1", "1", "bob", "HR", "PATCH"}));
    // Cell 2 is the Errors column, drawn in red here because its count is not zero. The colour is
    // looked up with the panel's own palette.
    EXPECT_EQ(panel->rows()->row(2).cells[2].color, textColor(SystemColor::red, panel->palette()));

    panel->rows()->clickRow(1); // 10.0.0.2
    EXPECT_EQ(rows(*view), 2u);
    EXPECT_EQ(panel->rows()->selectedKey(), QStringLiteral("10.0.0.2"));
    view->cards()[3]->click(); // the account panel replaces it; the address stays selected
    EXPECT_EQ(view->breakdownPanel()->titleLabel()->text(), QStringLiteral("Account Breakdown"));
    view->breakdownPanel()->rows()->clickRow(1); // bob, after anna who came first
    EXPECT_EQ(rows(*view), 1u);
    // Closing the panel brings the charts back but keeps both selections, which the filter bar now
    // lists.
    view->breakdownPanel()->closeButton()->click();
    EXPECT_FALSE(view->breakdownPanel()->isVisible());
    EXPECT_TRUE(view->chartsRow()->isVisible());
    ASSERT_TRUE(view->filterBar()->isVisible());
    EXPECT_EQ(view->filterBar()->filters(), test::names({"IP: 10.0.0.2", "Account: bob"}));
    EXPECT_EQ(view->filterBar()->matchCount(), 1);
    // The cards go on describing the whole log while the table is narrowed to one row.
    EXPECT_EQ(test::cardValues(view->cards())[0], QStringLiteral("Total Requests=5"));
    EXPECT_FALSE(view->controller().isComputing()); // selections never restart the figures

    // The empty address is a row like any other.
    view->controller().clearAllFilters();
    // An empty key is a real selection and not "none": it leaves the 240 s request.
    view->controller().toggleSelection(RequestBreakdown::ip, QString());
    EXPECT_EQ(rows(*view), 1u);
}

// A file that gave no entries (a header-only log, which the import screen
// reports as nothing loaded) is not named under the title; the files the
// entries came from are, in the order they were loaded.
TEST_F(RequestLogViewTest, SubtitleNamesOnlyTheFilesThatGaveEntries) {
    store().ingest(parseLogTextAs(LogType::fmdapi, false, QStringLiteral("fmdapi-empty.log"),
                                  "Timestamp\tError\tLevel\tIP\tAccount\tMethod\tEndpoint\tBytes\n",
                                  builtinLogParsers()));
    // Makes sure the first log really gave nothing; otherwise the subtitle check below would prove
    // nothing about empty files.
    ASSERT_EQ(store().entries(LogType::fmdapi)->size(), 0u);
    store().ingest(parseRequests(LogType::fmdapi, kDataApi, QStringLiteral("fmdapi.log")));
    store().ingest(parseRequests(LogType::fmdapi, {kDataApi[0]}, QStringLiteral("fmdapi-2.log")));
    auto view = makeView<FmdapiView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("fmdapi.log, fmdapi-2.log"));
    // Searches every label of the view, so the empty file's name may not turn up anywhere else
    // either.
    QStringList shown;
    for (const QLabel* label : view->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("fmdapi"))) shown << label->text();
    EXPECT_EQ(shown, QStringList{QStringLiteral("fmdapi.log, fmdapi-2.log")});
}

TEST_F(RequestLogViewTest, ErrorsOnlyAndErrorCodesFilterTogetherUntilClearAll) {
    store().ingest(parseRequests(LogType::fmdapi, kDataApi, QStringLiteral("fmdapi.log")));
    auto view = makeView<FmdapiView>();
    // Errors-only goes by level, not by code: it keeps the requests at 60 s and 240 s, the second
    // of which has code 0.
    view->errorsOnlyToggle()->setChecked(true);
    EXPECT_EQ(rows(*view), 2u);
    EXPECT_FALSE(view->filterBar()->isVisible()); // errors-only alone is no active filter
    EXPECT_TRUE(view->matchingRowsLabel()->isVisible());
    EXPECT_EQ(view->matchingRowsLabel()->text(), QStringLiteral("2 matching rows"));
    EXPECT_EQ(test::cardValues(view->cards())[1], QStringLiteral("Errors=2"));

    RequestErrorCodeList* codes = view->errorCodeList();
    // This list goes by code instead, so it holds 401 and 952 whatever their level.
    ASSERT_EQ(codes->rowCount(), 2u);
    EXPECT_EQ(codes->rowTexts(0), test::names({"401", "No records match the request", "1"}));
    codes->clickRow(0);
    EXPECT_EQ(rows(*view), 1u);
    EXPECT_EQ(view->filterBar()->filters(),
              QStringList{QString::fromUtf8("Error: 401 \u2014 No records match the request")});
    codes->clickRow(1); // 952 is no error by its level: nothing passes both
    // The zero also shows that picking 952 does not widen the earlier choice: if 401 were still
    // accepted as an alternative, its request would pass.
    EXPECT_EQ(rows(*view), 0u);

    view->cards()[4]->click(); // a panel open while clearing
    // Unlike the panel's close button, this resets everything at once: the selections, the
    // errors-only toggle and the open panel.
    view->controller().clearAllFilters();
    EXPECT_FALSE(view->errorsOnlyToggle()->isChecked());
    EXPECT_FALSE(view->breakdownPanel()->isVisible());
    EXPECT_FALSE(view->filterBar()->isVisible());
    EXPECT_EQ(rows(*view), 5u);
}

TEST_F(RequestLogViewTest, ErrorColumnSortsByTheCodeItself) {
    const auto columns = fmdapiTableColumns();
    ASSERT_EQ(columns[2].label, QStringLiteral("Error"));
    // The sort function is optional for a column, so its presence is checked before it is called.
    ASSERT_TRUE(columns[2].sortValue);
    std::vector<std::pair<double, std::int64_t>> keys;
    // Codes of different lengths tell number order from text order: as text, 1212 would come
    // before 17.
    for (std::int64_t code : {1629, 17, 1212, 19, 1638, 0, -1}) {
        FmdapiEntry e;
        e.errorCode = code;
        keys.emplace_back(columns[2].sortValue(e), code);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::int64_t> order;
    for (const auto& [key, code] : keys)
        order.push_back(code);
    EXPECT_EQ(order, (std::vector<std::int64_t>{-1, 0, 17, 19, 1212, 1629, 1638}));
    // A value the entry does not have is shown as a dash.
    FmdapiEntry none;
    EXPECT_EQ(columns[7].accessor(none), QStringLiteral("-"));
}

TEST_F(RequestLogViewTest, LiveServerCardsFollowTheConnectionAndItsFacts) {
    store().ingest(parseRequests(LogType::fmdapi, kDataApi, QStringLiteral("fmdapi.log")));
    ServerSnapshot snapshot;
    // The optional parts of the snapshot must be given a value before their fields are written
    // through the arrow.
    snapshot.config = ServerConfig{};
    snapshot.config->maxPSOS = 25;
    snapshot.dataAPIUsage = DataAPIUsage{};
    snapshot.dataAPIUsage->localDAPIBandwidthIn = 2048;
    server->applySnapshot(snapshot);
    auto view = makeView<FmdapiView>();
    // Facts alone are not enough: the snapshot is already applied, but no card appears until the
    // status is connected.
    EXPECT_TRUE(view->liveServerCards().isEmpty());
    server->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    // Reads the cards anew on each call and gives one string per card, its non-empty labels joined
    // with a bar.
    const auto texts = [&] {
        QStringList all;
        for (QWidget* card : view->liveServerCards()) {
            QStringList parts;
            for (QLabel* label : card->findChildren<QLabel*>())
                if (!label->text().isEmpty()) parts << label->text();
            all << parts.join(QLatin1Char('|'));
        }
        return all;
    };
    // The 2048 set above reads as 2.0 MB, so the field counts in kilobytes. The outgoing figure
    // was never set and shows a dash. The 3 addresses include the empty one, as on the Unique IPs
    // card.
    EXPECT_EQ(texts(),
              (QStringList{QStringLiteral("Server PSOS limit: 25 sessions.|Observed 3 unique client IPs in "
                                          "this log period."),
                           QString::fromUtf8("In: 2.0 MB|Out: \u2014|(since last server restart)")}));
    // A default status is not connected, and the cards go at once, with no wait for a computation.
    server->setStatus(ConnectionStatus{});
    EXPECT_TRUE(view->liveServerCards().isEmpty());
}

TEST_F(RequestLogViewTest, PrintsOverviewAndTableNamingEverySelection) {
    std::vector<Request> lines = kDataApi;
    // Sixty requests from an address of their own, enough to carry the table on to a second page.
    // The two selections below match exactly these.
    for (int i = 0; i < 60; ++i)
        lines.push_back({300 + i, 0, "INFO", "10.0.0.9", "carl", "GET", kSales});
    store().ingest(parseRequests(LogType::fmdapi, lines, QStringLiteral("fmdapi.log")));
    auto view = makeView<FmdapiView>();
    view->controller().toggleSelection(RequestBreakdown::ip, QStringLiteral("10.0.0.9"));
    view->controller().toggleSelection(RequestBreakdown::database, QStringLiteral("Sales"));
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 3u); // the overview (two error codes on it), two table pages
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("Data API \u2014 Table"));
    EXPECT_EQ(pages[2].header()->title, QString::fromUtf8("Data API \u2014 Table (cont.)"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fmdapi.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    // The printed page mixes two scopes. "60 entries shown" follows the selections, while the
    // figures cover the whole log: errors stay at 2, and addresses go from 3 to 4 and accounts
    // from 2 to 3 with the added lines.
    const QString text = test::pdfText(path);
    for (const char* expected :
         {"Data API", "60 entries shown", "IP: 10.0.0.9", "Database: Sales", "Errors: 2",
          "Unique IPs: 4 \u2022 Accounts: 3 \u2022 Databases: 2", "HTTP Methods", "Request Timeline",
          "Error Codes", "No records match the request", "of 60 entries", "carl"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(RequestLogViewTest, ODataTakesItsDatabasesFromTheEndpointAndPrintsAsOData) {
    // The database is the path part after the version, so the bare service root at 180 s names
    // none and two remain. As with the Data API, code 212 at level INFO is not counted as an
    // error.
    const std::vector<Request> lines = {
        {0, 0, "INFO", "::ffff:10.0.0.1", "anna", "GET", "/fmi/odata/v4/Sales/Customers"},
        {60, 0, "ERROR", "::ffff:10.0.0.1", "anna", "GET", "/fmi/odata/v4/Sales/Orders"},
        {120, 212, "INFO", "::ffff:10.0.0.2", "", "POST", "/fmi/odata/v4/HR/People"},
        {180, 0, "INFO", "::ffff:10.0.0.2", "", "GET", "/fmi/odata/v4"},
    };
    store().ingest(parseRequests(LogType::fmodata, lines, QStringLiteral("fmodata.log")));
    auto view = makeView<FmodataView>();
    EXPECT_EQ(test::cardValues(view->cards()),
              test::names({"Total Requests=4", "Errors=1", "Unique IPs=2", "Accounts=1", "Databases=2"}));
    EXPECT_EQ(view->entryTable()->columns().size(), 7u);
    view->cards()[4]->click();
    // Sales comes first with two requests against one for HR.
    view->breakdownPanel()->rows()->clickRow(0); // Sales
    EXPECT_EQ(rows(*view), 2u);

    const auto pages = view->printPages();
    // The single error code fits on the overview, so the table page follows directly.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].header()->title, QStringLiteral("OData"));
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("OData \u2014 Table"));
    EXPECT_EQ(*pages[0].header()->subtitle, QString::fromUtf8("2 entries shown \u2022 Database: Sales"));
}

TEST(RequestPrint, ElevenErrorCodesGoOnTheirOwnPages) {
    // The input below shares this object, so shrinking the rows later changes what the second call
    // prints.
    auto results = std::make_shared<RequestLogResults>();
    for (int i = 0; i < 33; ++i)
        results->errorCodeRows.push_back({i + 1, QStringLiteral("m"), 1});
    RequestPrintInput input{QStringLiteral("Data API"), {}, results, {}, 0};
    auto pages = requestOverviewPages(input, QDateTime::currentDateTime());
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("Data API \u2014 Error Codes"));
    EXPECT_EQ(pages[2].header()->title, QString::fromUtf8("Data API \u2014 Error Codes (cont.)"));
    // Ten codes still fit on the overview, so the separate pages disappear and one page is left.
    results->errorCodeRows.resize(10);
    EXPECT_EQ(requestOverviewPages(input, QDateTime::currentDateTime()).size(), 1u);
}

} // namespace
