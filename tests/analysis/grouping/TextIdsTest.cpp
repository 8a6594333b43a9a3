#include "analysis/grouping/TextIds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Ids follow first appearance, whatever the table's growth or the texts'
// likeness (empty, prefixes of one another, equal but held apart).
TEST(TextIds, NumberTextsInOrderOfFirstAppearance) {
    std::vector<std::string> texts = {"", "a", "ab", "abc", "b", std::string(1, '\0'), std::string(200, 'x')};
    for (int i = 0; i < 20000; ++i)
        texts.push_back("client " + std::to_string(i));
    TextIds ids;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string copy = texts[i]; // equal bytes at another address
            ASSERT_EQ(ids.id(round == 0 ? std::string_view(texts[i]) : std::string_view(copy)), i)
                << texts[i];
        }
    ASSERT_EQ(ids.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(ids.view(static_cast<std::uint32_t>(i)), texts[i]);
    EXPECT_EQ(ids.text(3), QStringLiteral("abc"));
}

} // namespace
} // namespace quorvane
