// The three trim sets, tab splitting and the number helpers parsers rely on.

#include "model/Numeric.h"
#include "model/text/TextUtil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// The two ends of the 64-bit range, used below both as the last values that still parse and as the
// values that saturation stops at.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than that of kMax, so a parser cannot read the digits as a positive
// int64 and negate them afterwards.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

} // namespace

// The three sets nest: spaces and tabs, then the other Unicode spaces within a line, then
// everything that breaks a line. Each row therefore gives one input and three results, and a
// character moved between sets shows up in the column where it changed.
TEST(TrimTest, EachSetTrimsWhatItNames) {
    const struct {
        const char* what;
        // Some literals are cut in two before an "a" because a hex escape takes in every hex digit
        // that follows it; written in one piece, "\xA0a" would be read as a single escape.
        std::string text;
        std::string withNewlines; // trimWhitespaceAndNewlines
        std::string whitespace;   // trimWhitespace
        // Trimming stops at the first character outside the set, from either end. For "
        // \xC2\xA0\n" this set removes the leading space and stops at the no-break space, while
        // trimWhitespace goes on through it and leaves only the line feed.
        std::string blanks;       // trimSpacesTabs
    } cases[] = {
        {"nothing to trim", "a b", "a b", "a b", "a b"},
        {"empty", "", "", "", ""},
        {"blanks", " \t a \t ", "a", "a", "a"},
        {"line breaks", "\r\n a\n", "a", "\r\n a\n", "\r\n a\n"},
        {"vertical tab and form feed", "\v\fa\f\v", "a", "\v\fa\f\v", "\v\fa\f\v"},
        {"no-break space",
         "\xC2\xA0"
         "a\xC2\xA0",
         "a", "a",
         "\xC2\xA0"
         "a\xC2\xA0"},
        {"next line",
         "\xC2\x85"
         "a\xC2\x85",
         "a",
         "\xC2\x85"
         "a\xC2\x85",
         "\xC2\x85"
         "a\xC2\x85"},
        {"line separator",
         "\xE2\x80\xA8"
         "a\xE2\x80\xA9",
         "a",
         "\xE2\x80\xA8"
         "a\xE2\x80\xA9",
         "\xE2\x80\xA8"
         "a\xE2\x80\xA9"},
        {"ideographic and thin spaces",
         "\xE3\x80\x80\xE2\x80\x89"
         "a\xE2\x80\xAF\xE2\x81\x9F",
         "a", "a",
         "\xE3\x80\x80\xE2\x80\x89"
         "a\xE2\x80\xAF\xE2\x81\x9F"},
        {"ogham space mark",
         "\xE1\x9A\x80"
         "a",
         "a", "a",
         "\xE1\x9A\x80"
         "a"},
        // A zero-width space is a format character, not white space.
        {"zero-width space",
         "\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a",
         "\xE2\x80\x8B"
         "a"},
        {"white space only", " \xC2\xA0\n", "", "\n", "\xC2\xA0\n"},
        {"inner space kept", " a \xC2\xA0 b ", "a \xC2\xA0 b", "a \xC2\xA0 b", "a \xC2\xA0 b"},
        // Characters that end in a space-like byte are not cut in half.
        {"multi-byte letters",
         "\xC3\xA0"
         "a\xC3\xA0",
         "\xC3\xA0"
         "a\xC3\xA0",
         "\xC3\xA0"
         "a\xC3\xA0",
         "\xC3\xA0"
         "a\xC3\xA0"},
        {"broken bytes", "\xC2", "\xC2", "\xC2", "\xC2"},
        {"broken tail", "a\xE2\x80", "a\xE2\x80", "a\xE2\x80", "a\xE2\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trimWhitespaceAndNewlines(c.text), c.withNewlines);
        EXPECT_EQ(trimWhitespace(c.text), c.whitespace);
        EXPECT_EQ(trimSpacesTabs(c.text), c.blanks);
    }
}

// A line has one field more than it has tabs: "a\t\tc\t" holds three tabs and gives four fields,
// the last one empty. By the same rule an empty line gives one empty field, not none.
TEST(TabFieldsTest, EmptyFieldsCount) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\tb", {"a", "b"}},
        {"\t", {"", ""}},
        {"a\t\tc\t", {"a", "", "c", ""}},
        {" a \t b ", {" a ", " b "}},
        // Tabs on either side of eight-byte steps, and bytes one bit away from a tab.
        {"12345678\t9", {"12345678", "9"}},
        {"1234567\t", {"1234567", ""}},
        {"abcdefghijklmnop\tq\t\t0123456789abcdef", {"abcdefghijklmnop", "q", "", "0123456789abcdef"}},
        {"\x89\x08\x0A\x19Gr\xC3\xBC\xC3\x9F\te", {"\x89\x08\x0A\x19Gr\xC3\xBC\xC3\x9F", "e"}},
        {"\t\t\t\t\t\t\t\t\t", {"", "", "", "", "", "", "", "", "", ""}},
        // Sixteen-byte blocks: tabs at their last and first bytes, many in one
        // block, a field across blocks into the tail, a line of whole blocks.
        {"0123456789abcde\tf", {"0123456789abcde", "f"}},
        {"a\tb\tc\td\te\tf\tg\th\tij\tk", {"a", "b", "c", "d", "e", "f", "g", "h", "ij", "k"}},
        {"x\t0123456789abcdefghijklmnopqrstuvwxyz\ty", {"x", "0123456789abcdefghijklmnopqrstuvwxyz", "y"}},
        {"0123456789abcdefghijklmnopqrstu\t", {"0123456789abcdefghijklmnopqrstu", ""}},
        {"\t0123456789abcde0123456789abcdef", {"", "0123456789abcde0123456789abcdef"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> got;
        // Each field arrives as a view and is copied into a string, so the comparison afterwards
        // does not depend on what the view points to. The order of the calls is checked along with
        // the contents.
        forEachTabField(c.line, [&](std::string_view f) { got.emplace_back(f); });
        EXPECT_EQ(got, c.fields);
    }
}

// The whole text must be one optional sign followed by ASCII digits. Leading zeros do not switch
// to octal, so "0802" is 802. The characters '/' and ':' stand directly before '0' and after '9'
// in ASCII, and 0xB0 is '0' with its top bit set, so these rows catch a digit test that is
// slightly too wide. Eighteen digits always fit; with nineteen it depends on the value, as
// 1000000000000000000 fits and 9223372036854775808 does not.
TEST(NumericTest, StrictIntegers) {
    const struct {
        const char* text;
        // The optional keeps a refusal apart from a parsed zero: "-0" gives 0, while "-" gives no
        // value.
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"0", 0},
        {"802", 802},
        {"+802", 802},
        {"-1", -1},
        {"-0", 0},
        {"0802", 802},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"9223372036854775808", std::nullopt},
        {"+9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"999999999999999999", 999999999999999999},
        {"-999999999999999999", -999999999999999999},
        {"1000000000000000000", 1000000000000000000},
        {"12/4", std::nullopt},
        {"12:4", std::nullopt},
        {"12\xB0"
         "4",
         std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {" 802", std::nullopt},
        {"802 ", std::nullopt},
        {"802a", std::nullopt},
        {"8 02", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"\xD9\xA1", std::nullopt}, // Arabic-Indic digit one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt64Strict(c.text), c.expected);
    }
}

// The decimal separator is a dot whatever the locale, so "1,5" is refused rather than read as 1 or
// 1.5. One leading plus is accepted, but no second sign after it, and "12." needs no digits behind
// the dot.
TEST(NumericTest, DoublesInTheCLocale) {
    const struct {
        const char* text;
        // Exact comparison works here because every expected value, such as 1.5 or -2.25, has an
        // exact binary form.
        std::optional<double> expected;
    } cases[] = {
        {"0", 0.0},           {"1.5", 1.5},          {"+1.5", 1.5},          {"-2.25", -2.25},
        {"1e3", 1000.0},      {"12.", 12.0},         {"1,5", std::nullopt},  {"", std::nullopt},
        {"+", std::nullopt},  {"+-1", std::nullopt}, {"++1", std::nullopt},  {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"abc", std::nullopt}, {"1.5x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDoubleC(c.text), c.expected);
    }
}

// Both conversions drop the fraction towards zero, so -1.9 becomes -1, and they differ only where
// no int64 fits. The upper bound needs care: kMax has no exact double and rounds up to 2^63, so a
// test for "greater than kMax" made in doubles would let 2^63 through to a cast whose result is
// undefined.
TEST(NumericTest, CheckedAndSaturatingConversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        // Empty for anything outside the range, for both infinities and for NaN.
        std::optional<std::int64_t> checked;
        // Out-of-range values stop at the nearer end of the range. NaN has no nearer end and gives
        // 0.
        std::int64_t saturated;
    } cases[] = {
        {0.0, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, -1},
        {9223372036854775808.0, std::nullopt, kMax},                       // 2^63
        {-9223372036854775808.0, kMin, kMin},                              // -2^63 is representable
        {9223372036854774784.0, 9223372036854774784, 9223372036854774784}, // the largest double below 2^63
        {1e300, std::nullopt, kMax},
        {-1e300, std::nullopt, kMin},
        {inf, std::nullopt, kMax},
        {-inf, std::nullopt, kMin},
        {nan, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(checkedToInt64(c.value), c.checked);
        EXPECT_EQ(saturatingToInt64(c.value), c.saturated);
    }
}

TEST(NumericTest, SaturatingAdd) {
    EXPECT_EQ(saturatingAdd(2, 3), 5);
    EXPECT_EQ(saturatingAdd(kMax, 1), kMax);
    // A sum that wrapped round would give -2 here, so the overflow has to be caught before or
    // during the addition.
    EXPECT_EQ(saturatingAdd(kMax, kMax), kMax);
    EXPECT_EQ(saturatingAdd(kMin, -1), kMin);
    // Operands of opposite sign cannot overflow, so even the two extremes give their exact sum.
    EXPECT_EQ(saturatingAdd(kMin, kMax), -1);
}

// With plain <, NaN is neither less nor greater than any number and so looks equal to all of them,
// which breaks the strict weak ordering that std::sort requires. Giving NaN a fixed place after
// the numbers restores it.
TEST(NumericTest, TotalOrderPutsNaNLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(totalOrderLess(1, 2));
    EXPECT_FALSE(totalOrderLess(2, 1));
    EXPECT_FALSE(totalOrderLess(1, 1));
    EXPECT_TRUE(totalOrderLess(1e308, nan));
    EXPECT_FALSE(totalOrderLess(nan, 1));
    // Two NaNs count as equal, and like any value NaN must not be less than itself.
    EXPECT_FALSE(totalOrderLess(nan, nan));
}
