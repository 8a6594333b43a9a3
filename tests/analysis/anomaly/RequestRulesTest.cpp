// The request error-rate rules (Data API, OData, Web Publishing Engine), the
// script event rule and the Admin Console rule at their boundaries.

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace quorvane::test;

namespace {

using Codes = std::vector<std::int64_t>;

// A window of n requests with the same code; in these tests 0 is a request that did not fail.
Codes repeat(std::size_t n, std::int64_t code) {
    // Parentheses matter here: braces would ask for a list of the two values n and code.
    return Codes(n, code);
}
// Joins two runs of codes into one window, as in repeat(501, 9999) + repeat(499, 0) for 1000
// requests. The left side is a copy, so a named list used as an operand stays unchanged.
Codes operator+(Codes a, const Codes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Window k starts at k·1000 s; its requests follow 0.1 s apart.
template <typename E> EntryView<E> requestLog(const std::vector<Codes>& windows) {
    // Lets one helper serve three entry types whose code member is named differently. The choice
    // is made at compile time on E, and the branch not taken is not instantiated, so its member
    // need not exist in that type.
    return windowedLog<E>(windows, 0.1, [](E& e, std::int64_t code) {
        if constexpr (std::is_same_v<E, WpeEntry>)
            e.fmErrorCode = code;
        else
            e.errorCode = code;
    });
}

// One row of the table. The edit function changes a set of default thresholds, so a case states
// just the settings it depends on.
struct RequestCase {
    const char* name;
    std::vector<Codes> windows;
    std::function<void(DetectionThresholds&)> edit;
    std::vector<std::string> expected;
};

// The limit adapts to the log: it is the mean of the windows' error rates plus statsSigma standard
// deviations, and a window has to exceed it as well as the fixed floor.
TEST(DataAPIRule, ReportsWindowsAboveTheFloorAndTheLogsOwnLevel) {
    const auto keep = [](DetectionThresholds&) {};
    // Rates of 0 in four windows and 3 of 5 = 60 % in the last. Their mean is 12 and the standard
    // deviation 24, so the limit is 12 + 24 = 36 at one sigma and 12 + 2 · 24 = 60 at two, which a
    // rate of 60 does not exceed.
    const std::vector<Codes> sixtyInFive = {repeat(2, 0), repeat(2, 0), repeat(2, 0), repeat(2, 0),
                                            Codes{952, 401, 0, 952, 0}};
    // Small logs stay silent: nine entries in three windows, or ten in two. If everything fails,
    // the deviation is 0 and the limit 100, which no rate can exceed. Severity is judged on the
    // unrounded rate, so 2 of 4 is a warning while 501 of 1000 is critical.
    const RequestCase cases[] = {
        {"nine entries yield nothing", {repeat(3, 952), repeat(3, 952), repeat(3, 0)}, keep, {}},
        {"ten entries in two windows yield nothing", {repeat(5, 0), repeat(5, 952)}, keep, {}},
        {"when everything failed the limit is 100 and nothing exceeds it",
         {repeat(4, 952), repeat(4, 952), repeat(4, 952)},
         keep,
         {}},
        {"rates 0, 0, 0, 0, 60: the limit is exactly 60", sixtyInFive, keep, {}},
        {"with σ 1 the limit is 36 and 60 % is critical",
         sixtyInFive,
         [](DetectionThresholds& t) { t.statsSigma = 1; },
         {"Data API Error/Critical @4000-4000.4 n=3 m=- t=- | 3 Data API errors (60% error rate) | "
          "Error codes: 401 — No records match the request, 952 — Invalid FileMaker Data API token"}},
        {"exactly 50 % is a warning, 50.1 % critical though it prints as 50",
         {repeat(10, 0), repeat(10, 0), Codes{0, 100, 0, 100}, repeat(501, 9999) + repeat(499, 0)},
         [](DetectionThresholds& t) { t.statsSigma = 0; },
         {"Data API Error/Warning @2000-2000.3 n=2 m=- t=- | 2 Data API errors (50% error rate) | "
          "Error codes: 100 — File is missing",
          "Data API Error/Critical @3000-3099.9 n=501 m=- t=- | 501 Data API errors (50% error rate) | "
          "Error codes: 9999"}},
        {"omitted codes count as requests but not as failures",
         {repeat(10, 0), repeat(10, 0), Codes{401, 401, 952, 0}},
         [](DetectionThresholds& t) {
             // Zero sigma reduces the limit to the plain mean of the rates, here 25 / 3 = 8.3 %.
             t.statsSigma = 0;
             // One failure in four requests is 25 %, above this floor of 20. Were the omitted
             // entries taken out of the total too, the rate would read 50 %.
             t.apiErrorMinPercent = 20;
             t.omittedErrorCodes[LogType::fmdapi] = {401};
         },
         {"Data API Error/Warning @2000-2000.3 n=1 m=- t=- | 1 Data API errors (25% error rate) | "
          "Error codes: 952 — Invalid FileMaker Data API token"}},
        {"every request omitted leaves nothing to report",
         {repeat(10, 0), repeat(10, 0), repeat(4, 401)},
         [](DetectionThresholds& t) {
             // The third window has no failure left once 401 is omitted, so the three rates are 0
             // even though the limit is as low as it can get.
             t.statsSigma = 0;
             t.omittedErrorCodes[LogType::fmdapi] = {401};
         },
         {}},
        {"codes omitted for another log do nothing here",
         {repeat(10, 0), repeat(10, 0), Codes{401, 401, 0, 0}},
         [](DetectionThresholds& t) {
             // The mean is 50 / 3 = 16.7 %, so the third window at 50 % is reported as long as its
             // 401s still count.
             t.statsSigma = 0;
             t.omittedErrorCodes[LogType::fmodata] = {401};
             t.omittedErrorCodes[LogType::wpe] = {401};
         },
         {"Data API Error/Warning @2000-2000.3 n=2 m=- t=- | 2 Data API errors (50% error rate) | "
          "Error codes: 401 — No records match the request"}},
        {"a floor that is not a number reports nothing",
         sixtyInFive,
         [](DetectionThresholds& t) { t.apiErrorMinPercent = std::numeric_limits<double>::quiet_NaN(); },
         {}},
    };
    for (const RequestCase& c : cases) {
        // Fresh thresholds for each case, so an edit does not carry over to the next one.
        DetectionThresholds t = defaults();
        c.edit(t);
        // The expected times follow from requestLog's clock: five requests in window 4 run from
        // 4000 to 4000.4.
        EXPECT_EQ(describe(detectDataAPIAnomalies(requestLog<FmdapiEntry>(c.windows), t)), c.expected)
            << c.name;
    }
}

TEST(RequestRules, ODataAndWebPublishingFollowTheSameAlgorithmWithTheirOwnWords) {
    DetectionThresholds t = defaults();
    t.statsSigma = 0;
    // Were this applied to the other logs, 952 alone would be left and the rate 1 of 4 instead of
    // the expected 3 of 4 = 75 %.
    t.omittedErrorCodes[LogType::fmdapi] = {401}; // not theirs
    const std::vector<Codes> windows = {repeat(10, 0), repeat(10, 0), Codes{401, 401, 952, 0}};

    EXPECT_EQ(
        describe(detectODataAnomalies(requestLog<FmodataEntry>(windows), t)),
        std::vector<std::string>{"OData Error/Critical @2000-2000.3 n=3 m=- t=- | 3 OData errors (75% error "
                                 "rate) | Error codes: 401 — No records match the request, 952 — Invalid "
                                 "FileMaker Data API token"});
    // The Web Publishing Engine reports under the Data API type, told apart by its log.
    const auto wpe = detectWPEAnomalies(requestLog<WpeEntry>(windows), t);
    EXPECT_EQ(describe(wpe),
              std::vector<std::string>{
                  "Data API Error/Critical @2000-2000.3 n=3 m=- t=- | 3 WPE errors (75% error rate) | "
                  "FM Error codes: 401 — No records match the request, 952 — Invalid FileMaker Data "
                  "API token"});
    // Guards the reads of wpe[0] below.
    ASSERT_EQ(wpe.size(), 1u);
    EXPECT_EQ(wpe[0].logType, LogType::wpe);
    // Distinct codes in ascending order, although 401 occurs twice in the window.
    EXPECT_EQ(wpe[0].facts->errorCodes, (std::vector<std::int64_t>{401, 952}));

    // Now the omission belongs to the tested log and covers both failing codes, so no failure
    // remains to report.
    t.omittedErrorCodes[LogType::wpe] = {401, 952};
    EXPECT_TRUE(detectWPEAnomalies(requestLog<WpeEntry>(windows), t).empty());
}

// ---- script events ----------------------------------------------------------------------------------------

struct ScriptLine {
    double seconds;
    // Absent for an entry without a script name. The view does not own its text, so it has to
    // refer to something that lasts, such as the literals used in the tables.
    std::optional<std::string_view> script;
    std::optional<std::int64_t> code;
};

// Leaves name or code unset where a line has none, which is not the same as an empty name or code
// 0.
EntryView<ScriptEventEntry> scriptLog(const std::vector<ScriptLine>& lines) {
    std::vector<ScriptEventEntry> entries;
    for (const ScriptLine& l : lines) {
        ScriptEventEntry e;
        e.timestamp = at(l.seconds);
        if (l.script) e.scriptName = OptText(*l.script);
        e.fmErrorCode = l.code;
        // A rule that added these up would report 21 for three lines instead of the expected n=3.
        e.errorCount = 7; // a repeat count is never read
        entries.push_back(e);
    }
    return viewOf(std::move(entries));
}

// Entries of one script "S", step seconds apart and starting at 0: linesAt(9, 10) ends at 80, well
// within one window of five minutes.
std::vector<ScriptLine> linesAt(int count, double step, std::optional<std::int64_t> code = std::nullopt) {
    std::vector<ScriptLine> out;
    for (int i = 0; i < count; ++i)
        out.push_back({i * step, "S", code});
    return out;
}

struct ScriptCase {
    const char* name;
    std::vector<ScriptLine> lines;
    std::function<void(DetectionThresholds&)> edit;
    std::vector<std::string> expected;
};

TEST(ScriptEventRule, ReportsBurstsWithAPerScriptBreakdown) {
    const auto keep = [](DetectionThresholds&) {};
    const auto omit401 = [](DetectionThresholds& t) { t.omittedErrorCodes[LogType::scriptEvent] = {401}; };
    // Four entries within 30 s. Without the 401s two remain, fewer than the three a window needs
    // by default, so omitting them makes the burst vanish.
    const std::vector<ScriptLine> fourWithTwo401 = {
        {0, "A", 401}, {10, "A", 401}, {20, "A", std::nullopt}, {30, "B", 3}};
    // The default bounds are pinned from both sides: 2 entries give nothing, 3 and 8 a warning, 9
    // a critical. In the breakdown example n=5 includes the unnamed entry, which gets no line in
    // the detail, and Nightly Import shows 401 once though it occurs twice. The entry at 601 s
    // lies outside the window begun at 0 and alone is too few for one of its own.
    const ScriptCase cases[] = {
        {"two entries are no burst", linesAt(2, 10), keep, {}},
        {"three are a warning",
         linesAt(3, 10),
         keep,
         {"Script Error/Warning @0-20 n=3 m=- t=- | 3 script errors in 5 minutes | S (3x)"}},
        {"eight are still a warning",
         linesAt(8, 10),
         keep,
         {"Script Error/Warning @0-70 n=8 m=- t=- | 8 script errors in 5 minutes | S (8x)"}},
        {"nine are critical",
         linesAt(9, 10),
         keep,
         {"Script Error/Critical @0-80 n=9 m=- t=- | 9 script errors in 5 minutes | S (9x)"}},
        {"the example breakdown: most entries first, codes once and ascending, unnamed entries count",
         {{0, "Nightly Import", 401},
          {5, "Nightly Import", 101},
          {10, "Cleanup", std::nullopt},
          {15, std::nullopt, 3},
          {20, "Nightly Import", 401}},
         keep,
         {"Script Error/Warning @0-20 n=5 m=- t=- | 5 script errors in 5 minutes | Nightly Import (3x): 101 "
          "— "
          "Record is missing, 401 — No records match the request\nCleanup (1x)"}},
        {"omitted codes go before windows are formed", fourWithTwo401, omit401, {}},
        {"without omission the four form a window",
         fourWithTwo401,
         keep,
         {"Script Error/Warning @0-30 n=4 m=- t=- | 4 script errors in 5 minutes | A (3x): 401 — No records "
          "match the request\nB (1x): 3 — Command is unavailable"}},
        {"codes omitted for another log do nothing here",
         fourWithTwo401,
         [](DetectionThresholds& t) { t.omittedErrorCodes[LogType::event] = {401}; },
         {"Script Error/Warning @0-30 n=4 m=- t=- | 4 script errors in 5 minutes | A (3x): 401 — No records "
          "match the request\nB (1x): 3 — Command is unavailable"}},
        {"too few entries overall after omission yield nothing before windowing",
         {{0, "A", 401}, {1, "A", 401}, {2, "A", 5}, {3, "B", std::nullopt}},
         [](DetectionThresholds& t) {
             // Three entries are required, and the omission on the next line leaves two of the
             // four, so the log is already too short as a whole.
             t.scriptErrorMinCount = 3;
             t.omittedErrorCodes[LogType::scriptEvent] = {401};
         },
         {}},
        {"a window without script names has an empty detail",
         {{0, std::nullopt, 5}, {1, std::nullopt, std::nullopt}, {2, std::nullopt, 5}},
         keep,
         {"Script Error/Warning @0-2 n=3 m=- t=- | 3 script errors in 5 minutes | "}},
        {"300 s after the anchor belongs, 301 s starts the next window",
         {{0, "A", {}}, {1, "A", {}}, {300, "A", {}}, {601, "A", {}}},
         keep,
         {"Script Error/Warning @0-300 n=3 m=- t=- | 3 script errors in 5 minutes | A (3x)"}},
        {"a minimum of 1 reports single entries with an end",
         {{0, "A", {}}},
         [](DetectionThresholds& t) { t.scriptErrorMinCount = 1; },
         {"Script Error/Warning @0-0 n=1 m=- t=- | 1 script errors in 5 minutes | A (1x)"}},
        {"a minimum far below zero saturates its critical bound",
         {{0, "A", {}}},
         [](DetectionThresholds& t) { t.scriptErrorMinCount = std::numeric_limits<std::int64_t>::min() / 2; },
         {"Script Error/Critical @0-0 n=1 m=- t=- | 1 script errors in 5 minutes | A (1x)"}},
    };
    for (const ScriptCase& c : cases) {
        DetectionThresholds t = defaults();
        c.edit(t);
        EXPECT_EQ(describe(detectScriptEventAnomalies(scriptLog(c.lines), t)), c.expected) << c.name;
    }
}

TEST(ScriptEventRule, CarriesEachScriptsFiguresBesideTheDetail) {
    // Names with parentheses and digits that a reader of the text would misread.
    const auto found = detectScriptEventAnomalies(scriptLog({{0, "Import (daily)", 401},
                                                             {1, "Import (daily)", 401},
                                                             {2, "Export 2024 — Q1", 101},
                                                             {3, std::nullopt, 3}}),
                                                  defaults());
    ASSERT_EQ(found.size(), 1u);
    // Two entries give Import (daily) the count 2 but the code 401 once. The entry without a name
    // has no row here.
    EXPECT_EQ(found[0].facts->scripts,
              (std::vector<ScriptErrorBreakdown>{{QStringLiteral("Import (daily)"), 2, {401}},
                                                 {QStringLiteral("Export 2024 — Q1"), 1, {101}}}));
    // The unnamed entry's code 3 does appear in this list, which covers the whole window, merged
    // and ascending.
    EXPECT_EQ(found[0].facts->errorCodes, (std::vector<std::int64_t>{3, 101, 401}));
}

// ---- Admin Console
// ------------------------------------------------------------------------------------------

FacEntry fac(double secs, std::string_view severity, std::optional<std::string_view> notification,
             std::string_view category = "Alerts", std::string_view message = "message") {
    FacEntry e;
    e.timestamp = at(secs);
    e.severity = Text(severity);
    // Stays unset when no type is given; the summary then shows the category, as "Schedules" does
    // in the fourth entry.
    if (notification) e.notificationType = OptText(*notification);
    e.category = Text(category);
    e.message = Text(message);
    return e;
}

// Two separate ways lead to an alert: one of the critical notifications, which counts even at
// severity Info, or the severity "Error" spelled exactly so, which gives a warning.
TEST(AdminConsoleRule, KnowsThreeCriticalNotificationsAndExactErrorSeverity) {
    // The seconds 1 to 11 number the entries, so the @ values in the result name the ones picked:
    // 1, 2, 4, 8 and 9. Among those left out are "error", "ERROR", "cpu_usage" and
    // MEMORY_USAGE_EXCEED, which show that neither another case nor a matching beginning is
    // accepted.
    const std::vector<FacEntry> entries = {
        fac(1, "Info", "DISK_SPACE_LOW", "Disk", "Disk space low on /"),
        fac(2, "Error", "CPU_USAGE_EXCEED_SOFT_LIMIT"),
        fac(3, "Warning", "CPU_USAGE_EXCEED_SOFT_LIMIT"),
        fac(4, "Error", std::nullopt, "Schedules"),
        fac(5, "error", std::nullopt),
        fac(6, "ERROR", std::nullopt),
        fac(7, "Info", "cpu_usage"),
        fac(8, "Info", "CPU_USAGE"),
        fac(9, "Info", "MEMORY_USAGE"),
        fac(10, "Info", "MEMORY_USAGE_EXCEED"),
        fac(11, "Info", std::nullopt),
    };
    // An alert covers a single entry and has no end, hence the dash where the end would stand.
    EXPECT_EQ(describe(detectAdminConsoleAnomalies(viewOf(entries))),
              (std::vector<std::string>{
                  "Admin Alert/Critical @1-- n=1 m=- t=- | DISK_SPACE_LOW | Disk space low on /",
                  "Admin Alert/Warning @2-- n=1 m=- t=- | CPU_USAGE_EXCEED_SOFT_LIMIT | message",
                  "Admin Alert/Warning @4-- n=1 m=- t=- | Schedules | message",
                  "Admin Alert/Critical @8-- n=1 m=- t=- | CPU_USAGE | message",
                  "Admin Alert/Critical @9-- n=1 m=- t=- | MEMORY_USAGE | message",
              }));
    // Twenty identical entries: repetition alone raises no alert.
    EXPECT_TRUE(
        detectAdminConsoleAnomalies(viewOf(std::vector<FacEntry>(20, fac(1, "Info", std::nullopt)))).empty());
}

} // namespace
