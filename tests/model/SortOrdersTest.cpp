/*
 * Checks that sorting by count runs downwards and sorting by time upwards, both leaving equal
 * items in the order handed in, and that log types yield their English names.
 */
#include "model/SortOrders.h"

#include <QString>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {
QString s(const char* text) {
    return QString::fromLatin1(text);
}
} // namespace

TEST(SortOrders, CountsLargestFirstAndTiesKeepTheirOrder) {
    const auto text = sortedByCount<QString>({{s("A"), 3}, {s("B"), 7}, {s("C"), 5}, {s("D"), 5}});
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].first, s("B"));
    EXPECT_EQ(text[1].first, s("C")); // C and D tie: handed in C first
    EXPECT_EQ(text[2].first, s("D"));
    EXPECT_EQ(text[3].first, s("A"));

    // Integer keys rank by count too: 9 for code 100 beats 2 for 401.
    const auto codes = sortedByCount<std::int64_t>({{401, 2}, {100, 9}});
    EXPECT_EQ(codes.front().first, 100);

    EXPECT_TRUE(sortedByCount<QString>({}).empty());
    EXPECT_EQ(sortedByCount<std::int64_t>({{7, 1}}).front().first, 7);
}

TEST(SortOrders, RecordsEarliestFirstAndEqualTimesKeepTheirOrder) {
    struct Record {
        std::int64_t timestamp;
        int tag;
    };
    // The tags tell the two records at 30 apart: times 10, 20, 30, 30 must read as tags 2, 4, 1,
    // 3.
    const auto sorted = sortedByTime<Record>({{30, 1}, {10, 2}, {30, 3}, {20, 4}});
    std::vector<int> tags;
    for (const auto& r : sorted)
        tags.push_back(r.tag);
    EXPECT_EQ(tags, (std::vector<int>{2, 4, 1, 3}));
}

TEST(SortOrders, LogTypeNamesAreTheEnglishNames) {
    QStringList names = logTypeDisplayNames({LogType::event, LogType::access});
    // Sorted first, so the check does not depend on the order the names come back in.
    names.sort();
    EXPECT_EQ(names, (QStringList{s("Access Log"), s("Event Log")}));
    EXPECT_TRUE(logTypeDisplayNames({}).isEmpty());
}
