// The shared time operations of the anomaly rules: stable time order, windows
// anchored at their first entry, greedy clusters, and client totals.

#include "analysis/TimeWindows.h"

#include "AnomalyTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>

using namespace quorvane;
using namespace quorvane::test;

namespace {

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
std::vector<std::vector<std::uint32_t>> positions(const TimeOrder& order,
                                                  const std::vector<OrderRange>& ranges) {
    std::vector<std::vector<std::uint32_t>> out;
    for (const OrderRange& r : ranges) {
        out.emplace_back();
        for (std::size_t k = r.begin; k < r.end; ++k)
            out.back().push_back(order[k].position);
    }
    return out;
}

using Groups = std::vector<std::vector<std::uint32_t>>;

TEST(TimeOrder, SortsStablyAndLeavesAscendingInputAlone) {
    const auto entries = eventsAt({30, 10, 20, 10, 0});
    const TimeOrder order = timeOrder(entries);
    std::vector<std::uint32_t> got;
    for (const TimedPosition& p : order)
        got.push_back(p.position);
    EXPECT_EQ(got, (std::vector<std::uint32_t>{4, 1, 3, 2, 0})); // the two at 10 s keep their order

    const TimeOrder kept = timeOrder(entries, [](const EventLogEntry& e) { return e.timestamp != at(10); });
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].position, 4u);
    EXPECT_EQ(kept[2].position, 0u);
}

TEST(TimeOrder, AnyPermutationSortsLikeAStableSort) {
    // Nearly ordered (insertion) and shuffled (merge) inputs alike.
    std::mt19937 rng(7);
    for (int shuffled : {0, 1}) {
        TimeOrder order;
        for (std::uint32_t i = 0; i < 5000; ++i)
            order.push_back({static_cast<EpochMs>(i / 3), i});
        if (shuffled)
            std::shuffle(order.begin(), order.end(), rng);
        else
            for (std::size_t i = 0; i + 1 < order.size(); i += 7)
                std::swap(order[i], order[i + 1]);
        TimeOrder expected = order;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
        sortByTime(order);
        EXPECT_EQ(order, expected) << "shuffled " << shuffled;
    }
}

struct WindowCase {
    const char* name;
    std::vector<EventLogEntry> entries;
    double windowSecs;
    Groups expected;
};

TEST(GroupIntoTimeWindows, AnchorsEachWindowAtItsFirstEntry) {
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
        const TimeOrder order = timeOrder(c.entries);
        EXPECT_EQ(positions(order, groupIntoTimeWindows(order, c.windowSecs)), c.expected) << c.name;
    }
}

struct ClusterCase {
    const char* name;
    std::vector<EventLogEntry> entries;
    double windowSecs;
    std::int64_t minCount;
    Groups expected;
};

TEST(FindTimeClusters, TakesEveryEntryWithinTheWindowGreedily) {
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
        const TimeOrder order = timeOrder(c.entries);
        EXPECT_EQ(positions(order, findTimeClusters(order, c.windowSecs, c.minCount)), c.expected) << c.name;
    }
}

TEST(ClientElapsedTotals, GroupsByExactNameInFirstSeenOrderAndSaturates) {
    const auto client = [](std::string_view name, std::int64_t elapsed) {
        ClientStatsEntry e;
        e.clientName = name;
        e.elapsedTime = elapsed;
        return e;
    };
    const auto view = viewOf(std::vector<ClientStatsEntry>{
        client("Desk", 5), client("desk", 7), client("", 1), client("Desk", 10),
        client("Big", std::numeric_limits<std::int64_t>::max()), client("Big", 1)});
    const std::vector<ClientElapsedTotal> totals = clientElapsedTotals(view);
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_EQ(totals[0].clientName, "Desk");
    EXPECT_EQ(totals[0].totalElapsed, 15);
    EXPECT_EQ(totals[0].positions, (std::vector<std::uint32_t>{0, 3}));
    EXPECT_EQ(totals[1].clientName, "desk"); // letter case makes another client
    EXPECT_EQ(totals[2].clientName, "");     // so does an empty name
    EXPECT_EQ(totals[3].totalElapsed, std::numeric_limits<std::int64_t>::max());
}

} // namespace
