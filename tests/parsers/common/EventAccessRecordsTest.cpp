/*
 * Checks the text helpers behind the Event and Access log records: mapping German severity words,
 * keyword search with and without case, lower-casing UTF-8 text and finding a character's last
 * position. Most tests walk a table of inputs with expected results and print the input or its
 * label on failure. Two tests work out the expected value by a second, simpler route instead: Qt's
 * own lower-casing, and a plain substring search per keyword.
 */
#include "parsers/common/EventAccessRecords.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

struct GermanSeverityCase {
    std::string_view word;
    std::optional<Severity> expected;
};

class GermanSeverityLevelTest : public ::testing::TestWithParam<GermanSeverityCase> {};

TEST_P(GermanSeverityLevelTest, MapsOnlyTheExactGermanWords) {
    EXPECT_EQ(germanSeverityLevel(GetParam().word), GetParam().expected) << GetParam().word;
}

// The words without a severity differ from the accepted ones in case, in a blank at either end or
// in language, so a mapping that trims, folds case or takes English words fails here.
INSTANTIATE_TEST_SUITE_P(Words, GermanSeverityLevelTest,
                         ::testing::Values(GermanSeverityCase{"Informationen", Severity::information},
                                           GermanSeverityCase{"Warnung", Severity::warning},
                                           GermanSeverityCase{"Fehler", Severity::error},
                                           GermanSeverityCase{"warnung", std::nullopt},
                                           GermanSeverityCase{"WARNUNG", std::nullopt},
                                           GermanSeverityCase{" Warnung", std::nullopt},
                                           GermanSeverityCase{"Warnung ", std::nullopt},
                                           GermanSeverityCase{"Warning", std::nullopt},
                                           GermanSeverityCase{"Information", std::nullopt},
                                           GermanSeverityCase{"Error", std::nullopt},
                                           GermanSeverityCase{"Other", std::nullopt},
                                           GermanSeverityCase{"", std::nullopt}),
                         test::NumberedNameFrom<&GermanSeverityCase::word>{});

struct KeywordCase {
    const char* label;
    std::string_view text;
    std::vector<std::string_view> keywords;
    // Both expectations apply to the same text and keywords, one for each matching function.
    bool caseInsensitive;
    bool caseSensitive;
};

TEST(KeywordTests, CaseInsensitiveAndExactMatching) {
    const KeywordCase cases[] = {
        {"capitalised text, lower keyword", "Die Datenbank ist offen", {"datenbank"}, true, false},
        {"upper-case keyword is lowered too", "die datenbank", {"DATENBANK"}, true, false},
        {"sharp s survives lower-casing", "Schließt die Datei", {"schließt"}, true, false},
        {"non-ASCII capital letter", "ÖFFNET", {"öffnet"}, true, false},
        {"exact word, both match", "Zeitplan läuft", {"Zeitplan"}, true, true},
        {"lower-case text vs capitalised keyword", "zeitplan läuft", {"Zeitplan"}, true, false},
        {"second keyword hits", "fertig", {"abgeschlossen", "fertig"}, true, true},
        {"no keyword present", "nichts", {"abgeschlossen", "fertig"}, false, false},
        {"empty list", "anything at all", {}, false, false},
        {"empty list, empty text", "", {}, false, false},
        // Full lower-case mapping: Kelvin sign lowers to k, dotted capital I to i + U+0307.
        {"Kelvin sign", "BAC\u212AUP", {"backup"}, true, false},
        {"dotted capital I", "FMDAP\u0130", {"fmdapi"}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(containsAnyKeyword(c.text, c.keywords), c.caseInsensitive) << c.label;
        EXPECT_EQ(containsAnyKeywordCaseSensitive(c.text, c.keywords), c.caseSensitive) << c.label;
    }
}

TEST(LowercasedTextTest, LowersLongTextsAndKeepsInvalidBytes) {
    // Longer than the on-stack buffer.
    std::string longText(3000, 'X');
    // Puts the only other letters at the very end of 3009 bytes, so the check of the ending fails
    // if the tail past the buffer is lost or left in capitals.
    longText += "DATENBANK";
    const LowercasedText lowered(longText);
    EXPECT_EQ(lowered.view().size(), longText.size());
    EXPECT_TRUE(lowered.view().ends_with("xdatenbank"));

    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \xFF escape. The text ends in a lead byte without its continuation, which has to come
    // through unchanged.
    const std::string invalid = "A\xFF"
                                "B\xC3";
    EXPECT_EQ(LowercasedText(invalid).view(), std::string_view("a\xFF"
                                                               "b\xC3"));

    EXPECT_EQ(LowercasedText("\u0130STANBUL \u00C4\u00D6\u00DC").view(), "i\u0307stanbul \u00E4\u00F6\u00FC");
}

TEST(LowercasedTextTest, MatchesQtLowerCaseAcrossBlockBoundaries) {
    // Mixed ASCII and multi-byte capitals at every offset around the 8-byte blocks.
    const std::string pieces[] = {"ABCDEFGH", "Ä", "xYz", "ΣΑΣ", "Ж", "@[`{", "ẞ", "K", "Ω"};
    std::string text;
    for (int round = 0; round < 40; ++round) {
        // The text grows by one piece a round and is lowered whole each time. The piece "@[`{"
        // holds the ASCII neighbours of both letter ranges, which must stay as they are.
        text += pieces[static_cast<std::size_t>(round) % std::size(pieces)];
        const QByteArray expected =
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toUtf8();
        EXPECT_EQ(LowercasedText(text).view(),
                  std::string_view(expected.constData(), static_cast<std::size_t>(expected.size())))
            << text;
    }
}

TEST(KeywordScannerTest, AgreesWithAPlainSubstringSearch) {
    // One-byte, overlapping, shared-prefix, multi-byte and empty keywords.
    static constexpr KeywordScanner kScanner{"x",      "connected", "disconnected", "con",
                                             "öffnet", "",          " go ",         "go"};
    // Must list the scanner's keywords in the same order, since bit i of the result stands for
    // keyword i.
    const std::string_view keywords[] = {"x", "connected", "disconnected", "con", "öffnet", "", " go ", "go"};
    const std::string_view texts[] = {
        "",    "x",    "ax",       "xa",          "disconnected", "client connected",
        "co",  "conn", "geöffnet", "öffne",       "let's go ",    " go",
        "ego", "c",    "ccon",     "go go go go", "abcÃ",         "Ã¶ffnet",
    };
    for (std::string_view text : texts) {
        // An empty keyword sets no bit, although a plain search would find it everywhere. For
        // "disconnected" bits 1, 2 and 3 are set, which makes 14; " go" sets bit 7 alone, as " go
        // " also needs the blank after it.
        std::uint64_t expected = 0;
        for (std::size_t i = 0; i < std::size(keywords); ++i)
            if (!keywords[i].empty() && text.find(keywords[i]) != std::string_view::npos)
                expected |= std::uint64_t{1} << i;
        EXPECT_EQ(kScanner.scan(text), expected) << text;
    }
}

TEST(LastIndexOfTest, FindsTheLastOccurrence) {
    // Blanks stand at 4 and 8, and the later one counts.
    EXPECT_EQ(lastIndexOf(' ', "Jane Doe (Mac)"), std::optional<std::size_t>(8));
    EXPECT_EQ(lastIndexOf('a', "banana"), std::optional<std::size_t>(5));
    EXPECT_EQ(lastIndexOf(' ', "single"), std::nullopt);
    EXPECT_EQ(lastIndexOf(' ', ""), std::nullopt);
}

} // namespace
} // namespace quorvane
