// The name under which the screens count and group a database.

#include "analysis/DatabaseName.h"

#include <gtest/gtest.h>
#include <string_view>

namespace quorvane {
namespace {

TEST(DatabaseGroupName, DropsOnlyATrailingFileExtension) {
    const struct {
        std::string_view name;
        std::string_view expected;
    } cases[] = {
        {"Orders.fmp12", "Orders"},
        {"Orders.FMP12", "Orders"},
        {"Orders.Fmp12", "Orders"},
        {"Orders", "Orders"},
        {"orders.fmp12", "orders"}, // letter case elsewhere is kept
        {"Orders.fmp12.fmp12", "Orders.fmp12"},
        {"Orders.fmp12 ", "Orders.fmp12 "},
        {"Orders.fmp12 copy", "Orders.fmp12 copy"},
        {"Orders.fmp", "Orders.fmp"},
        {"Ordersfmp12", "Ordersfmp12"},
        {"Orders.fmp7", "Orders.fmp7"},
        {"A.fmp12", "A"},
        {".fmp12", ".fmp12"}, // nothing but the extension: kept
        {".FMP12", ".FMP12"},
        {"", ""},
        {"Auftr\u00E4ge.fmp12", "Auftr\u00E4ge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(databaseGroupName(c.name), c.expected) << c.name;
}

} // namespace
} // namespace quorvane
