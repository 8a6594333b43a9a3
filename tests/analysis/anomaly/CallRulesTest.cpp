// The Top Call Stats rule (slow-call and lock shares) and the Client Stats
// rule (outlier clients) at their boundaries.

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Builds small call and client logs and compares what detectTopCallAnomalies and
// detectClientStatsAnomalies find with exact text. Each table row holds its input, its threshold
// setting and the expected strings; the loop at the end of the test runs the rule and passes the
// findings through describe, so kind, severity, time span, counts, wording and order are checked
// together. Many rows come in pairs that lie one call or one microsecond to either side of a
// limit. Two further tests look at the facts kept beside the text, where names have to survive
// unchanged.
struct Call {
    // Microseconds: 1 ms is far below the 1 s slow limit and the 100 ms a lock call must exceed,
    // so a default call only adds to its window's total and lowers the shares.
    std::int64_t elapsed = 1000;
    std::int64_t wait = 0;
    std::string_view operation = "Query";
};
using Calls = std::vector<Call>;

// Window k starts at k·1000 s; its calls follow 10 s apart.
EntryView<TopCallStatsEntry> callLog(const std::vector<Calls>& windows) {
    return windowedLog<TopCallStatsEntry>(windows, 10, [](TopCallStatsEntry& e, const Call& c) {
        e.elapsedTime = c.elapsed;
        e.waitTime = c.wait;
        e.operation = Text(c.operation);
    });
}

// Filler that is neither slow nor locked. It sets the denominator of a share: fast(3) plus one
// slow call gives 25 %, fast(4) plus one gives 20 %.
Calls fast(int n) {
    return Calls(static_cast<std::size_t>(n), Call{});
}
// Appends to a copy of the left side, so a shared list such as find3 can serve several rows. The
// order is kept, which fixes the time of each call: in fast(2) + find3 the first slow call falls
// 20 s into its window.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CallCase {
    const char* name;
    std::vector<Calls> windows;
    std::function<void(DetectionThresholds&)> edit;
    // One string per finding, in the order the rule returns them; an empty list demands that
    // nothing is reported.
    std::vector<std::string> expected;
};

// Ten entries are not enough on their own: the row with two windows has 12, and its second window,
// with 3 of 7 calls slow, lies above both mean and floor, yet nothing may be reported. Severity
// follows the peak for slow calls (above 5 s is critical) but the count for lock calls (ten are
// critical). Slow-call findings come before the lock findings, each kind in time order.
TEST(TopCallStatsRule, ReportsAtItsExactBoundaries) {
    const auto keep = [](DetectionThresholds&) {};
    // Captures s by value because the inner function runs later, in the loop, when the outer call
    // has ended. Sigma 0 lowers the statistical bound to the plain mean, which leaves the fixed
    // floor to decide in several rows.
    const auto sigma = [](double s) { return [s](DetectionThresholds& t) { t.statsSigma = s; }; };
    // All three exceed 1 s. Two share an operation name, so the expected text lists Find once and
    // gives 2.00 s as the peak.
    const Calls find3 = {{2'000'000, 0, "Find"}, {1'500'000, 0, "Find"}, {1'200'000, 0, "Sort"}};
    const std::string lockText = "Wait time dominates elapsed time — likely record lock contention";
    // A window's share must exceed both mean + sigma·deviation and a floor of 20 %. Shares 0, 0
    // and 60 % have mean 20 %; two deviations lift the bound past 76 %, one leaves it under 55 %.
    // One slow call in five beats its mean of 6.7 % but only equals the floor. Lock shares work
    // alike with a floor of 30 %: of the five calls, only waits of 50'001 in 100'001 and 50'002 in
    // 100'003 exceed half, giving 40 %. The span covers the whole window, while n counts only the
    // matching calls.
    const CallCase cases[] = {
        {"nine entries yield nothing", {{find3}, {find3}, {find3}}, sigma(0), {}},
        {"two windows yield nothing", {fast(5), fast(4) + find3}, sigma(0), {}},
        {"shares 0, 0, 60 stay under mean + 2σ", {fast(5), fast(5), fast(2) + find3}, keep, {}},
        {"with σ 1 the 60 % window is reported",
         {fast(5), fast(5), fast(2) + find3},
         sigma(1),
         {"Slow Call/Warning @2000-2040 n=3 m=2000000 t=1000000 | 3 slow calls (60% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: Find, Sort"}},
        {"exactly the slow limit is not slow, one microsecond more is",
         {fast(4), fast(4), {{1'000'000, 0, "A"}, {1'000'001, 0, "B"}}},
         sigma(0),
         {"Slow Call/Warning @2000-2010 n=1 m=1000001 t=1000000 | 1 slow calls (50% of window, peak "
          "1.00\u00A0s) "
          "| "
          "Operations: B"}},
        {"the limit is truncated to whole microseconds",
         {fast(4), fast(4), {{1'000'000, 0, "A"}, {1'000'001, 0, "B"}}},
         [](DetectionThresholds& t) {
             t.statsSigma = 0;
             // Rounded up to 1'000'001, the limit would no longer be exceeded by call B. The
             // finding carries the limit as it was set, hence t=1000000.9.
             t.slowCallThresholdMicros = 1'000'000.9;
         },
         {"Slow Call/Warning @2000-2010 n=1 m=1000001 t=1000000.9 | 1 slow calls (50% of window, peak "
          "1.00\u00A0s) | Operations: B"}},
        {"a share exactly at the floor is not reported",
         {fast(4), fast(4), fast(4) + Calls{{2'000'000}}},
         sigma(0),
         {}},
        {"one just above it is",
         {fast(4), fast(4), fast(3) + Calls{{2'000'000}}},
         sigma(0),
         {"Slow Call/Warning @2000-2030 n=1 m=2000000 t=1000000 | 1 slow calls (25% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: Query"}},
        {"a peak of exactly 5 s is a warning, 5.000001 s critical",
         {fast(6), {{5'000'000, 0, "X"}, {}}, {{5'000'001, 0, "Y"}, {}}},
         sigma(0),
         {"Slow Call/Warning @1000-1010 n=1 m=5000000 t=1000000 | 1 slow calls (50% of window, peak "
          "5.00\u00A0s) "
          "| "
          "Operations: X",
          "Slow Call/Critical @2000-2010 n=1 m=5000001 t=1000000 | 1 slow calls (50% of window, peak "
          "5.00\u00A0s) "
          "| "
          "Operations: Y"}},
        {"operation names appear once each, at most three",
         {fast(5),
          fast(5),
          {{2'000'000, 0, "Find"},
           {2'000'000, 0, "Find"},
           {2'000'000, 0, "Sort"},
           {2'000'000, 0, "Find"},
           {2'000'000, 0, "Sort"}},
          {{2'000'000, 0, "A"},
           {2'000'000, 0, "B"},
           {2'000'000, 0, "C"},
           {2'000'000, 0, "D"},
           {2'000'000, 0, "E"},
           {2'000'000, 0, "F"}}},
         sigma(0),
         {"Slow Call/Warning @2000-2040 n=5 m=2000000 t=1000000 | 5 slow calls (100% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: Find, Sort",
          "Slow Call/Warning @3000-3050 n=6 m=2000000 t=1000000 | 6 slow calls (100% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: A, B, C"}},
        {"lock calls need elapsed above 100 ms and wait above half of it",
         {fast(4),
          fast(4),
          {{100'000, 99'999}, {100'001, 50'001}, {100'001, 50'000}, {100'003, 50'001}, {100'003, 50'002}}},
         sigma(0),
         {"Record Locking/Warning @2000-2040 n=2 m=- t=- | 2 record locking events (40% of window) | " +
          lockText}},
        {"a lock share of exactly 30 % is not reported",
         {fast(4), fast(4), fast(7) + Calls(3, {200'000, 150'000})},
         sigma(0),
         {}},
        {"nine lock calls are a warning, ten critical",
         {fast(4), fast(1) + Calls(9, {200'000, 150'000}), Calls(10, {200'000, 150'000})},
         sigma(0),
         {"Record Locking/Warning @1000-1090 n=9 m=- t=- | 9 record locking events (90% of window) | " +
              lockText,
          "Record Locking/Critical @2000-2090 n=10 m=- t=- | 10 record locking events (100% of window) | " +
              lockText}},
        {"one window gives both kinds, each in its own run",
         {fast(6), {{2'000'000, 1'500'000, "Find"}, {}}, {{2'000'000, 1'500'000, "Sort"}, {}}},
         sigma(0),
         {"Slow Call/Warning @1000-1010 n=1 m=2000000 t=1000000 | 1 slow calls (50% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: Find",
          "Slow Call/Warning @2000-2010 n=1 m=2000000 t=1000000 | 1 slow calls (50% of window, peak "
          "2.00\u00A0s) "
          "| "
          "Operations: Sort",
          "Record Locking/Warning @1000-1010 n=1 m=- t=- | 1 record locking events (50% of window) | " +
              lockText,
          "Record Locking/Warning @2000-2010 n=1 m=- t=- | 1 record locking events (50% of window) | " +
              lockText}},
        {"a slow limit that is not a number makes no call slow",
         {fast(4), fast(4), Calls(2, {9'000'000})},
         [](DetectionThresholds& t) {
             t.statsSigma = 0;
             // Converting NaN to an integer is undefined in C++, so the rule has to deal with it
             // before truncating the limit. The expected answer is that no call is slow, though
             // both last 9 s.
             t.slowCallThresholdMicros = std::numeric_limits<double>::quiet_NaN();
         },
         {}},
    };
    for (const CallCase& c : cases) {
        // A new copy for each row, so that one row's edit cannot reach the next.
        DetectionThresholds t = defaults();
        c.edit(t);
        EXPECT_EQ(describe(detectTopCallAnomalies(callLog(c.windows), t)), c.expected) << c.name;
    }
}

TEST(TopCallStatsRule, CarriesTheOperationNamesBesideTheText) {
    // A name with the list separator in it cannot be split back out of the text.
    DetectionThresholds t = defaults();
    // Shares 0, 0 and 100 % have mean 33 %; at 2 sigma the bound would lie above 100 % and no
    // window could be reported.
    t.statsSigma = 0;
    const auto found = detectTopCallAnomalies(
        callLog({fast(4), fast(4), {{2'000'000, 0, "Find, Sort"}, {2'000'000, 0, "Import %1"}}}), t);
    // Ends the test before found[0] is read from an empty result.
    ASSERT_EQ(found.size(), 1u);
    // Two elements here, but three apparent names in the joined text below. The %1 must also come
    // through as written, although QString::arg would treat it as a place marker.
    EXPECT_EQ(found[0].facts->operations,
              (std::vector<QString>{QStringLiteral("Find, Sort"), QStringLiteral("Import %1")}));
    EXPECT_EQ(str(found[0].detail), "Operations: Find, Sort, Import %1");
}

// ---- Client Stats ---------------------------------------------------------------------------------------

struct ClientUse {
    std::string_view name;
    double seconds; // the client's total elapsed time, in one entry
};

// Each client's total in one entry at 10 s intervals, then `extra` entries of
// the first client with no elapsed time (to pass the minimum input).
EntryView<ClientStatsEntry> clientLog(const std::vector<ClientUse>& clients, int extra = 0) {
    std::vector<ClientStatsEntry> entries;
    double t = 0;
    for (const ClientUse& c : clients) {
        ClientStatsEntry e;
        // Advances before use, so the first entry is at 10 s: five clients fill 10 to 50 s and the
        // extras follow from 60 s.
        e.timestamp = at(t += 10);
        e.clientName = Text(c.name);
        // Seconds to microseconds: 100 becomes 100'000'000, the m value in the expected text.
        e.elapsedTime = static_cast<std::int64_t>(c.seconds * 1e6);
        entries.push_back(e);
    }
    for (int i = 0; i < extra; ++i) {
        ClientStatsEntry e;
        e.timestamp = at(t += 10);
        // Needs at least one client when extra is above 0. The filler raises the first client's n
        // and stretches its span but leaves the totals, and so mean and deviation, as they were.
        e.clientName = Text(clients.front().name);
        entries.push_back(e);
    }
    return viewOf(std::move(entries));
}

struct ClientCase {
    const char* name;
    EntryView<ClientStatsEntry> entries;
    double sigma;
    std::vector<std::string> expected;
};

// Totals are summed per client and must exceed mean + sigma·deviation. The deviation divides by
// the number of clients: (4·18² + 72²) / 5 = 1296, whose root is 36.
TEST(ClientStatsRule, ReportsClientsFarAboveTheMean) {
    // Totals 10, 10, 10, 10 and 100 s: mean 28 s, deviation 36 s.
    const std::vector<ClientUse> five = {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"Front Desk 3", 100}};
    // Critical needs a total above mean + 2·sigma·deviation: 28 + 108 = 136 s at 1.5, and 28 + 72
    // = 100 s at 1, which a total of 100 s does not exceed. In the last row x has 200 s beside
    // three clients with 1 s: mean 50.75 s, deviation about 86.17 s, limit about 136.92 s. Its n
    // of 7 is two entries of its own plus five fillers.
    const ClientCase cases[] = {
        {"nine entries yield nothing", clientLog(five, 4), 0.1, {}},
        {"with σ 2 the limit is exactly 100 s: nothing", clientLog(five, 5), 2, {}},
        {"with σ 1.5 the limit is 82 s: a warning below 136 s",
         clientLog(five, 5),
         1.5,
         {"Client Outlier/Warning @50-50 n=1 m=100000000 t=82000000 | Client outlier: Front Desk 3 | "
          "Total elapsed 1.7\u00A0min — exceeds mean + 2σ threshold"}},
        {"with σ 1 the critical bound is exactly 100 s: still a warning",
         clientLog(five, 5),
         1,
         {"Client Outlier/Warning @50-50 n=1 m=100000000 t=64000000 | Client outlier: Front Desk 3 | "
          "Total elapsed 1.7\u00A0min — exceeds mean + 1σ threshold"}},
        {"one client alone has no deviation", clientLog({{"Solo", 5}}, 12), 0, {}},
        {"names differing in case are different clients; the span covers all of a client's entries",
         clientLog({{"x", 100}, {"X", 1}, {"a", 1}, {"b", 1}, {"x", 100}}, 5),
         1,
         {"Client Outlier/Warning @10-100 n=7 m=200000000 t=136919527.677 | Client outlier: x | "
          "Total elapsed 3.3\u00A0min — exceeds mean + 1σ threshold"}},
    };
    for (const ClientCase& c : cases) {
        DetectionThresholds t = defaults();
        t.clientOutlierSigma = c.sigma;
        EXPECT_EQ(describe(detectClientStatsAnomalies(c.entries, t)), c.expected) << c.name;
    }
}

TEST(ClientStatsRule, KeepsTheNameAsParsedInTextAndFacts) {
    // Markers such as %1 in a name stay as they are, in the summary and beside it.
    DetectionThresholds t = defaults();
    // One high total among four clients lies at most √3, about 1.73, deviations above the mean, so
    // a sigma of 3 could never report it. At 1 the limit is about 68.6 s.
    t.clientOutlierSigma = 1;
    const auto found =
        detectClientStatsAnomalies(clientLog({{"%2 Desk %1", 100}, {"B", 1}, {"C", 1}, {"D", 1}}, 6), t);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(str(found[0].summary), "Client outlier: %2 Desk %1");
    EXPECT_EQ(str(found[0].facts->clientName), "%2 Desk %1");
}

} // namespace
