// Grouping by text cut into segments and partitions, and saturating sums cut
// into runs: every cut gives what one pass in log order gives.

#include "analysis/grouping/TextGroups.h"

#include "analysis/grouping/SaturatingRun.h"
#include "model/Numeric.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <span>
#include <string>

namespace quorvane {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct Item {
    std::string_view key;
    std::int64_t value = 0;
};

struct Total {
    std::int64_t sum = 0;
    std::int64_t count = 0;
    std::int64_t first = 0;
    friend bool operator==(const Total&, const Total&) = default;
};

struct Group {
    std::string key;
    std::uint32_t firstPlace = 0;
    Total total;
    friend bool operator==(const Group&, const Group&) = default;
};

// The groups of a cut, in order of first appearance over all parts.
std::vector<Group> grouped(std::span<const Item> items, GroupSplit split, bool oddOnly = false) {
    const TextGroups<Total> groups = groupByText<Total>(
        items, [&](const Item& item) { return !oddOnly || item.value % 2 != 0; },
        [](const Item& item) { return item.key; },
        [](Total& t, const Item& item, bool first) {
            if (first) t.first = item.value;
            t.sum = saturatingAdd(t.sum, item.value);
            ++t.count;
        },
        split);
    std::vector<Group> out;
    for (const TextGroupPart<Total>& part : groups.parts)
        for (std::size_t i = 0; i < part.values.size(); ++i)
            out.push_back({std::string(part.texts[i]), part.firstPlaces[i], part.values[i]});
    std::sort(out.begin(), out.end(),
              [](const Group& a, const Group& b) { return a.firstPlace < b.firstPlace; });
    EXPECT_EQ(out.size(), groups.size());
    return out;
}

// Many keys, some seen once, some all over the list, some only late, with
// values that saturate a key's sum and fall back again.
std::vector<Item> mixedItems(std::vector<std::string>& keys) {
    keys.clear();
    for (int k = 0; k < 5000; ++k)
        keys.push_back("client " + std::to_string(k) + (k % 3 == 0 ? std::string(40, 'x') : std::string()));
    std::mt19937_64 random(7);
    std::vector<Item> items;
    for (int i = 0; i < 40'000; ++i) {
        const std::size_t k = i < 30'000 ? (static_cast<std::size_t>(i) * 7919) % 4000
                                         : 4000 + (static_cast<std::size_t>(i) * 31) % 1000;
        const std::int64_t value =
            i % 997 == 0 ? (i % 2 ? kMax : kMin) : static_cast<std::int64_t>(random() % 1000) - 300;
        items.push_back({keys[k], value});
    }
    return items;
}

TEST(TextGroups, EveryCutGivesTheGroupsOfOnePassInOrder) {
    std::vector<std::string> keys;
    const std::vector<Item> items = mixedItems(keys);
    const std::vector<Group> one = grouped(items, {1, 1});
    ASSERT_EQ(one.size(), 5000u);
    for (const GroupSplit split :
         {GroupSplit{1, 7}, GroupSplit{5, 1}, GroupSplit{9, 16}, GroupSplit{64, 3}}) {
        SCOPED_TRACE(testing::Message()
                     << split.segments << " segments, " << split.partitions << " partitions");
        EXPECT_EQ(grouped(items, split), one);
        EXPECT_EQ(grouped(items, split, true), grouped(items, {1, 1}, true));
    }
}

TEST(TextGroups, EmptyAndTinyInputs) {
    EXPECT_TRUE(grouped({}, {4, 4}).empty());
    const std::vector<Item> two{{"a", 1}, {"a", 2}};
    const std::vector<Group> groups = grouped(two, {8, 8});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], (Group{"a", 0, {3, 2, 1}}));
}

TEST(TextGroups, SortedPartsMergeInOrderWithTiesInPartOrder) {
    struct Tagged {
        int key;
        int part;
    };
    std::vector<std::vector<Tagged>> parts{{{5, 0}, {1, 0}, {3, 0}}, {}, {{3, 2}, {0, 2}}, {{5, 3}, {3, 3}}};
    const std::vector<Tagged> merged =
        sortParts(std::move(parts), [](const Tagged& a, const Tagged& b) { return a.key < b.key; });
    std::vector<std::pair<int, int>> got;
    for (const Tagged& t : merged)
        got.emplace_back(t.key, t.part);
    EXPECT_EQ(got,
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 0}, {3, 0}, {3, 2}, {3, 3}, {5, 0}, {5, 3}}));
}

// Enough items to be dealt into ranges on all cores: the same order as one
// stable sort of all parts in turn, the many equal keys in part order.
TEST(TextGroups, LargePartsSortAsOneStableSort) {
    struct Tagged {
        std::int64_t key;
        std::uint32_t part;
        std::uint32_t place;
        bool operator==(const Tagged&) const = default;
    };
    std::mt19937_64 random(3);
    std::vector<std::vector<Tagged>> parts(11);
    for (std::uint32_t p = 0; p < parts.size(); ++p)
        for (std::uint32_t i = 0; i < 20'000 + 3'000 * p; ++i)
            parts[p].push_back({static_cast<std::int64_t>(random() % (p % 2 ? 50 : 100'000)) - 20, p, i});
    parts[4].clear(); // an empty part among them
    std::vector<Tagged> expected;
    for (const auto& part : parts)
        expected.insert(expected.end(), part.begin(), part.end());
    const auto less = [](const Tagged& a, const Tagged& b) { return a.key < b.key; };
    std::stable_sort(expected.begin(), expected.end(), less);
    ASSERT_GT(expected.size(), 2 * kMinSegmentEntries);
    EXPECT_TRUE(sortParts(std::move(parts), less) == expected);
}

std::int64_t oneSaturatingPass(std::span<const std::int64_t> values) {
    std::int64_t sum = 0;
    for (std::int64_t v : values)
        sum = saturatingAdd(sum, v);
    return sum;
}

TEST(SaturatingRun, RunsJoinedInOrderSumAsOnePass) {
    const std::vector<std::vector<std::int64_t>> cases{
        {},
        {1, 2, 3},
        {kMax, 1, -1},           // stops at the limit, then falls below it
        {kMax - 1, 10, kMin, 5}, // up to the limit, then to the bottom
        {kMin, -5, kMax, kMax},  // from the bottom back up over the top
        {-3, kMin, 7, -7, kMax, 1, 2, kMin},
    };
    std::mt19937_64 random(11);
    std::vector<std::vector<std::int64_t>> all = cases;
    for (int r = 0; r < 200; ++r) {
        std::vector<std::int64_t> values(random() % 12);
        for (std::int64_t& v : values) {
            const auto pick = random() % 5;
            v = pick == 0   ? kMax
                : pick == 1 ? kMin
                : pick == 2 ? kMax / 2
                            : static_cast<std::int64_t>(random());
        }
        all.push_back(values);
    }
    for (const std::vector<std::int64_t>& values : all) {
        const std::int64_t expected = oneSaturatingPass(values);
        // Every place to cut in two, and cut at every value.
        for (std::size_t cut = 0; cut <= values.size(); ++cut) {
            SaturatingRun head, tail;
            for (std::size_t i = 0; i < values.size(); ++i)
                (i < cut ? head : tail).add(values[i]);
            head.append(tail);
            EXPECT_EQ(head.total(), expected) << "cut at " << cut;
        }
        SaturatingRun joined;
        for (std::int64_t v : values) {
            SaturatingRun single;
            single.add(v);
            joined.append(single);
        }
        EXPECT_EQ(joined.total(), expected);
    }
}

} // namespace
} // namespace quorvane
