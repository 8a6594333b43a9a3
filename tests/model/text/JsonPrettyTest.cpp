// The script parameter's pretty JSON, character for character: nesting,
// sorted keys, escapes, numbers as written, empty containers, refusals and
// the depth limit.

#include "model/text/JsonPretty.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// One row of the table. The name becomes the last part of the generated test's name, so it must be
// unique within the table and made only of characters GoogleTest accepts there, such as letters
// and digits.
struct PrettyCase {
    const char* name;
    std::string input;
    // An empty optional means the input is refused. That is a different outcome from an empty
    // string, which no row expects.
    std::optional<std::string> expected;
};

// Builds empty arrays inside one another: a depth of 3 gives "[[[]]]". The innermost, empty pair
// counts as a level too. The depth must not be negative, because the cast to an unsigned size
// would turn it into a huge length.
std::string nested(int depth) {
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

class JsonPrettyTest : public testing::TestWithParam<PrettyCase> {};

// Comparing optional with optional checks both outcomes at once: a row fails if a refusal was
// expected and text came back, or the other way round.
TEST_P(JsonPrettyTest, WritesTheExactForm) {
    EXPECT_EQ(prettyPrintJSON(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonPrettyTest,
    testing::Values(
        PrettyCase{
            "NestedObjectsSortTheirKeys", R"({"b":{"z":1,"y":[2,{"d":null,"c":false}]},"a":"x"})",
            "{\n  \"a\" : \"x\",\n  \"b\" : {\n    \"y\" : [\n      2,\n      {\n        \"c\" : false,\n"
            "        \"d\" : null\n      }\n    ],\n    \"z\" : 1\n  }\n}"},
        PrettyCase{"ArrayAtTheTop", "[1, \"two\", true]", "[\n  1,\n  \"two\",\n  true\n]"},
        PrettyCase{"EmptyContainers", R"({"a":{},"b":[],"c":[{}]})",
                   "{\n  \"a\" : {},\n  \"b\" : [],\n  \"c\" : [\n    {}\n  ]\n}"},
        PrettyCase{"EmptyAtTheTop", " {} ", "{}"},
        PrettyCase{"SlashesAreEscaped", R"({"url":"http://x/y","k/":"a\/b"})",
                   "{\n  \"k\\/\" : \"a\\/b\",\n  \"url\" : \"http:\\/\\/x\\/y\"\n}"},
        PrettyCase{"EscapesAndControlCharacters", R"(["q\"b\\n\n\t\r\b\f\u0001\u001F"])",
                   "[\n  \"q\\\"b\\\\n\\n\\t\\r\\b\\f\\u0001\\u001f\"\n]"},
        PrettyCase{"UnicodeEscapesBecomeUtf8", R"(["\u00fc\ud83d\ude00", "Grüße"])",
                   "[\n  \"\xC3\xBC\xF0\x9F\x98\x80\",\n  \"Grüße\"\n]"},
        PrettyCase{"NumbersKeepTheirDigits", "[12345678901234567890, -0, 1.50, 2E+3, -9007199254740993]",
                   "[\n  12345678901234567890,\n  -0,\n  1.50,\n  2E+3,\n  -9007199254740993\n]"},
        PrettyCase{"RepeatedKeyKeepsTheLastValue", R"({"a":1,"a":2})", "{\n  \"a\" : 2\n}"},
        PrettyCase{"KeysInCodePointOrder", R"({"b":1,"B":2,"ä":3,"a":4})",
                   "{\n  \"B\" : 2,\n  \"a\" : 4,\n  \"b\" : 1,\n  \"ä\" : 3\n}"},
        PrettyCase{"TooDeep", nested(kJsonPrettyDepthLimit + 1), std::nullopt},
        PrettyCase{"ScalarAtTheTop", "42", std::nullopt}, PrettyCase{"StringAtTheTop", "\"a\"", std::nullopt},
        PrettyCase{"TrailingComma", "[1,]", std::nullopt}, PrettyCase{"LeadingZero", "[01]", std::nullopt},
        PrettyCase{"BareDot", "[1.]", std::nullopt}, PrettyCase{"Comment", "[1 /* c */]", std::nullopt},
        PrettyCase{"TextAfterTheValue", "{} x", std::nullopt},
        PrettyCase{"Unterminated", "[1, 2", std::nullopt},
        PrettyCase{"RawControlCharacter", "[\"a\tb\"]", std::nullopt},
        PrettyCase{"LoneSurrogate", R"(["\ud83d"])", std::nullopt},
        PrettyCase{"InvalidUtf8", "[\"\xC3\x28\"]", std::nullopt},
        PrettyCase{"EncodedSurrogate", "[\"\xED\xA0\x80\"]", std::nullopt},
        PrettyCase{"SingleQuotes", "['a']", std::nullopt}),
    [](const testing::TestParamInfo<PrettyCase>& info) { return std::string(info.param.name); });

TEST(JsonPrettyDepth, LimitCountsNestingLevels) {
    // The limit itself is accepted; one level more is refused.
    EXPECT_TRUE(prettyPrintJSON(nested(kJsonPrettyDepthLimit)).has_value());
    // The second argument sets the limit. Only the two arrays count towards it; the number inside
    // adds no level.
    EXPECT_TRUE(prettyPrintJSON("[[1]]", 2).has_value());
    EXPECT_FALSE(prettyPrintJSON("[[[1]]]", 2).has_value());
    // The brackets are never closed, and there are a hundred thousand of them. The call has to
    // come back with a refusal, where a parser that recursed once per bracket without a bound
    // could run out of stack.
    EXPECT_FALSE(prettyPrintJSON(std::string(100000, '['), kJsonPrettyDepthLimit).has_value());
}

} // namespace
