// The shared time operations of the anomaly rules: stable time order, windows
// anchored at their first entry, greedy clusters, and client totals.

#include "analysis/anomaly/TimeWindows.h"

#include "AnomalyTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Checks the time helpers on event lists given as plain seconds, and the per-client totals on
// small stats logs. Windows and clusters come back as ranges over a TimeOrder, not over the input,
// so positions translates them into input positions before they are compared. That makes the
// expected groups show both which entries belong together and how ties were ordered. The order has
// to be built first and passed to the grouping call, and the same order must be used to read its
// ranges.
std::vector<EventLogEntry> eventsAt(std::initializer_list<double> seconds) {
    std::vector<EventLogEntry> out;
    for (double s : seconds) {
        EventLogEntry e;
        e.timestamp = at(s);
        out.push_back(e);
    }
    return out;
}

// Each range as the input positions of its entries.
template <typename Order>
std::vector<std::vector<std::uint32_t>> positions(const Order& order, const std::vector<OrderRange>& ranges) {
    // A range is half open and counts places in time order; order.position maps each place back to
    // the entry's index in the input. With input at 301, 0, 300 and 100 s, the range of places 0
    // to 3 reads as 1, 3, 2.
    std::vector<std::vector<std::uint32_t>> out;
    for (const OrderRange& r : ranges) {
        out.emplace_back();
        for (std::size_t k = r.begin; k < r.end; ++k)
            out.back().push_back(order.position(k));
    }
    return out;
}

using Groups = std::vector<std::vector<std::uint32_t>>;

TEST(TimeOrder, SortsStablyAndUsesAscendingInputAsItStands) {
    // The entry at 0 s is input position 4, the two at 10 s are 1 and 3, then 20 s at 2 and 30 s
    // at 0.
    const auto entries = eventsAt({30, 10, 20, 10, 0});
    const TimeOrder order(entries);
    std::vector<std::uint32_t> got;
    for (std::size_t k = 0; k < order.size(); ++k)
        got.push_back(order.position(k));
    EXPECT_EQ(got, (std::vector<std::uint32_t>{4, 1, 3, 2, 0})); // the two at 10 s keep their order
    EXPECT_EQ(order.timestamp(4), at(30));

    // The filter drops the two entries at 10 s, but the remaining positions still count in the
    // whole input: 4, 2, 0 and not 0 to 2.
    const TimeOrder kept(entries, [](const EventLogEntry& e) { return e.timestamp != at(10); });
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.position(0), 4u);
    EXPECT_EQ(kept.position(2), 0u);

    const auto ascending = eventsAt({0, 0, 5});
    const TimeOrder same(ascending);
    // Compares addresses: entry gives a reference into the caller's vector, not a copy, so that
    // vector must outlive the use of the order.
    EXPECT_EQ(&same.entry(2), &ascending[2]);
}

TEST(TimeOrder, AnyPermutationSortsLikeAStableSort) {
    // Nearly ordered (insertion) and shuffled (merge) inputs alike.
    std::mt19937 rng(7);
    // Dividing by 3 gives runs of three equal times, so ties are plentiful and an unstable sort
    // would show. In the nearly ordered round some swaps exchange equal times (i = 0) and others
    // really disturb the order: at i = 14 the times 4 and 5 change places.
    for (int shuffled : {0, 1}) {
        std::vector<EpochMs> times;
        for (std::uint32_t i = 0; i < 5000; ++i)
            times.push_back(static_cast<EpochMs>(i / 3));
        if (shuffled)
            std::shuffle(times.begin(), times.end(), rng);
        else
            for (std::size_t i = 0; i + 1 < times.size(); i += 7)
                std::swap(times[i], times[i + 1]);
        PositionList order(times.size());
        std::iota(order.begin(), order.end(), 0u);
        PositionList expected = order;
        // The sort moves positions and looks the times up through this function; times itself
        // stays untouched, so both sorts read the same data.
        const auto timeAt = [&](std::uint32_t p) { return times[p]; };
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return timeAt(a) < timeAt(b); });
        sortByTime(order, timeAt);
        EXPECT_EQ(order, expected) << "shuffled " << shuffled;
    }
}

struct WindowCase {
    const char* name;
    std::vector<EventLogEntry> entries;
    // May be zero, negative, infinite or not a number; the cases fix what each of these means.
    double windowSecs;
    Groups expected;
};

TEST(GroupIntoTimeWindows, AnchorsEachWindowAtItsFirstEntry) {
    // For 0, 250, 500 and 750 s with a length of 300, the first window is anchored at 0 and takes
    // 250; 500 lies beyond 300 and becomes the next anchor, which takes 750. Measuring from the
    // previous entry instead would chain all four, since each gap is just 250. A negative or
    // not-a-number length fails the comparison even for equal times, so each entry stands alone.
    const WindowCase cases[] = {
        {"an entry exactly w after the anchor belongs", eventsAt({0, 100, 300, 301}), 300, {{0, 1, 2}, {3}}},
        {"windows do not slide", eventsAt({0, 250, 500, 750}), 300, {{0, 1}, {2, 3}}},
        {"out of order is windowed as if sorted", eventsAt({301, 0, 300, 100}), 300, {{1, 3, 2}, {0}}},
        {"equal timestamps keep input order", eventsAt({5, 5, 5}), 300, {{0, 1, 2}}},
        {"one millisecond beyond", eventsAt({0, 300.001}), 300, {{0}, {1}}},
        {"no entries", {}, 300, {}},
        {"zero length: only equal times share", eventsAt({0, 0, 1}), 0, {{0, 1}, {2}}},
        {"negative length: every entry alone", eventsAt({0, 0, 1}), -5, {{0}, {1}, {2}}},
        {"not a number: every entry alone",
         eventsAt({0, 0}),
         std::numeric_limits<double>::quiet_NaN(),
         {{0}, {1}}},
        {"infinite: one window", eventsAt({0, 1e9}), std::numeric_limits<double>::infinity(), {{0, 1}}},
    };
    for (const WindowCase& c : cases) {
        const TimeOrder order(c.entries);
        EXPECT_EQ(positions(order, groupIntoTimeWindows(order, c.windowSecs)), c.expected) << c.name;
    }
}

struct ClusterCase {
    const char* name;
    std::vector<EventLogEntry> entries;
    double windowSecs;
    // Signed, so that zero and negative minimums can be tried as well.
    std::int64_t minCount;
    Groups expected;
};

TEST(FindTimeClusters, TakesEveryEntryWithinTheWindowGreedily) {
    // A start that gathers too few entries is given up and the search moves on by one entry; after
    // a cluster it resumes behind the cluster's last entry. For 0, 50, 70 and 110 s, the start at
    // 0 reaches just 50, two of the three needed, while the start at 50 takes 70 and also 110,
    // exactly 60 s away. In the overlap case 0, 10 and 20 are used up, so the next start is 30.
    const ClusterCase cases[] = {
        {"four within 60 s, the fifth alone", eventsAt({0, 10, 20, 30, 100}), 60, 3, {{0, 1, 2, 3}}},
        {"no cluster at 0, one from the second entry", eventsAt({0, 50, 70, 110}), 60, 3, {{1, 2, 3}}},
        {"fewer entries than the minimum", eventsAt({0, 1}), 60, 3, {}},
        {"the bound is inclusive", eventsAt({0, 60}), 60, 2, {{0, 1}}},
        {"clusters never overlap", eventsAt({0, 10, 20, 30, 40, 50}), 25, 2, {{0, 1, 2}, {3, 4, 5}}},
        {"out of order", eventsAt({30, 0, 20, 10}), 60, 4, {{1, 3, 2, 0}}},
        // Zero or negative limits still finish, one entry at a time.
        {"minimum zero", eventsAt({0, 500}), 60, 0, {{0}, {1}}},
        {"negative minimum", eventsAt({0, 1}), 60, -3, {{0, 1}}},
        {"negative window", eventsAt({0, 0, 0}), -1, 1, {{0}, {1}, {2}}},
        {"not-a-number window", eventsAt({0, 0}), std::numeric_limits<double>::quiet_NaN(), 2, {}},
        {"huge minimum", eventsAt({0, 0}), 60, std::numeric_limits<std::int64_t>::max(), {}},
    };
    for (const ClusterCase& c : cases) {
        const TimeOrder order(c.entries);
        EXPECT_EQ(positions(order, findTimeClusters(order, c.windowSecs, c.minCount)), c.expected) << c.name;
    }
}

TEST(ClientElapsedTotals, GroupsByExactNameInFirstSeenOrderAndSaturates) {
    const auto client = [](std::string_view name, std::int64_t elapsed) {
        ClientStatsEntry e;
        e.clientName = Text(name);
        e.elapsedTime = elapsed;
        return e;
    };
    // Clients are numbered by first appearance: Desk 0, desk 1, the empty name 2, Big 3. The
    // fourth entry falls back to client 0, giving 5 + 10 = 15, and the last one would push Big
    // past the largest value, where its total stays.
    const auto view = viewOf(std::vector<ClientStatsEntry>{
        client("Desk", 5), client("desk", 7), client("", 1), client("Desk", 10),
        client("Big", std::numeric_limits<std::int64_t>::max()), client("Big", 1)});
    const ClientElapsedTotals totals(view);
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals.clientName(0), "Desk");
    EXPECT_EQ(totals.totalElapsed(0), 15);
    EXPECT_EQ(totals.clientOf(3), 0u);
    EXPECT_EQ(totals.clientName(1), "desk"); // letter case makes another client
    EXPECT_EQ(totals.clientName(2), "");     // so does an empty name
    EXPECT_EQ(totals.totalElapsed(3), std::numeric_limits<std::int64_t>::max());
}

TEST(ClientElapsedTotals, KeepsEveryClientApartWhenAlmostEveryLineNamesANewOne) {
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i)
        names.push_back("client " + std::to_string(i % 3000));
    std::vector<ClientStatsEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ClientStatsEntry e;
        e.clientName = Text(names[i]);
        e.elapsedTime = static_cast<std::int64_t>(i);
        entries.push_back(e);
    }
    const auto view = viewOf(std::move(entries));
    const ClientElapsedTotals totals(view);
    ASSERT_EQ(totals.size(), 3000u);
    EXPECT_EQ(totals.clientName(0), "client 0");
    EXPECT_EQ(totals.totalElapsed(0), 3000); // lines 0 and 3000
    EXPECT_EQ(totals.clientOf(4999), 1999u);
    EXPECT_EQ(totals.totalElapsed(2999), 2999);
}

} // namespace
