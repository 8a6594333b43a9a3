/*
 * Checks how script event logs are read, in an English and a German variant, from whole log lines
 * down to the parts of one message. A line gives a timestamp, an error column and a message; the
 * sentence in the message gives the schedule, error code, repeat count and location, and the
 * location is split again into database, script, step number and step. A line with a structural
 * fault is dropped with a diagnostic, while a message that does not match keeps its entry and is
 * reported as well. The sentence matcher is also compared with the regular expressions on a large
 * generated set of messages, the same set on each run.
 */
#include "parsers/ScriptEventLogParser.h"

#include "support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using test::Lines;

// The flag selects the language variant; everything else is shared. As members are initialised in
// declaration order, lines and arena must stay ahead of out, whose initialiser uses both, and they
// keep the parsed texts usable while the test reads them.
struct Parsed {
    explicit Parsed(std::string text, bool german = false)
        : lines(std::move(text))
        , out(german ? parseScriptEventsLogGerman(lines.lines, arena)
                     : parseScriptEventsLog(lines.lines, arena)) {}
    Lines lines;
    TextArena arena;
    ParserOutput<ScriptEventEntry> out;

    std::vector<std::string> reasons() const {
        std::vector<std::string> r;
        for (const auto& d : out.diagnostics)
            r.push_back(d.reason.toStdString());
        return r;
    }
};

// Gives an absent text a visible marker, so that it cannot be mistaken for a text that is present
// but empty. The location tests depend on that difference.
std::string opt(OptText t) {
    return t ? std::string(t.value().view()) : std::string("<absent>");
}

constexpr const char* kTs = "2024-03-05 14:07:09.123 -0800";
// The sentence carries three numbers: error code 101, repeat count 3 from "[3x]", and step number
// 12 as the third part of the quoted location. The full stop after the last quote belongs to no
// field.
const std::string kEnglishMessage =
    R"(Schedule "Nightly Import" scripting error (101 [3x]) at "Sales : Import Orders : 12 : Go to Record/Request/Page".)";
// The numbers and the location layout are those of the English message. The wording differs, with
// a colon after the schedule name, and the umlauts take names beyond ASCII.
const std::string kGermanMessage =
    R"(Zeitplan "Nächtlicher Import": Scriptingfehler (101 [3x]) bei "Verkauf : Aufträge importieren : 12 : Gehe zu Datensatz".)";

// Joins the three columns without a line break. The caller adds one where another line follows, so
// several tests also cover a last line that has none.
std::string line(const std::string& error, const std::string& message) {
    return std::string(kTs) + "\t" + error + "\t" + message;
}

TEST(ScriptEventLogParser, EnglishMessageFillsEveryField) {
    Parsed p("Timestamp\tError\tMessage\n" + line("5", kEnglishMessage) + "\n");
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const ScriptEventEntry& e = p.out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, std::string_view(kTs));
    // Two different error numbers meet in one entry: errorCode comes from the tab column,
    // fmErrorCode from the brackets in the message.
    EXPECT_EQ(e.errorCode, 5);
    EXPECT_EQ(e.message, kEnglishMessage);
    EXPECT_EQ(opt(e.scheduleName), "Nightly Import");
    EXPECT_EQ(e.fmErrorCode, 101);
    EXPECT_EQ(e.errorCount, 3);
    EXPECT_EQ(opt(e.database), "Sales");
    EXPECT_EQ(opt(e.scriptName), "Import Orders");
    EXPECT_EQ(e.scriptStepNumber, 12);
    EXPECT_EQ(opt(e.scriptStep), "Go to Record/Request/Page");
}

TEST(ScriptEventLogParser, RepeatCountIsOptional) {
    // No header, no final full stop and no "[3x]" part. The count is then absent instead of being
    // taken as 0 or 1.
    Parsed p(line("0", R"(Schedule "S" scripting error (8) at "db : scr : 3 : Commit")"));
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const ScriptEventEntry& e = p.out.entries[0];
    EXPECT_EQ(e.fmErrorCode, 8);
    EXPECT_FALSE(e.errorCount.has_value());
    EXPECT_EQ(opt(e.scheduleName), "S");
    EXPECT_EQ(opt(e.scriptStep), "Commit");
}

TEST(ScriptEventLogParser, GermanVariantReadsGermanMessages) {
    Parsed p(line("5", kGermanMessage), /*german=*/true);
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const ScriptEventEntry& e = p.out.entries[0];
    EXPECT_EQ(opt(e.scheduleName), "Nächtlicher Import");
    EXPECT_EQ(e.fmErrorCode, 101);
    EXPECT_EQ(e.errorCount, 3);
    EXPECT_EQ(opt(e.database), "Verkauf");
    EXPECT_EQ(opt(e.scriptName), "Aufträge importieren");
    EXPECT_EQ(e.scriptStepNumber, 12);
    EXPECT_EQ(opt(e.scriptStep), "Gehe zu Datensatz");
}

TEST(ScriptEventLogParser, MessageOfTheOtherLanguageIsKeptButReported) {
    // Each parser gets the other language's sentence. The entry survives with its error column and
    // full message, the fields read from the sentence are all absent, and one diagnostic says why.
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German parser, English message" : "English parser, German message");
        Parsed p(line("7", german ? kEnglishMessage : kGermanMessage), german);
        ASSERT_EQ(p.out.entries.size(), 1u);
        const ScriptEventEntry& e = p.out.entries[0];
        EXPECT_EQ(e.errorCode, 7);
        EXPECT_EQ(e.message, german ? kEnglishMessage : kGermanMessage);
        EXPECT_FALSE(e.scheduleName || e.database || e.scriptName || e.scriptStep);
        EXPECT_FALSE(e.fmErrorCode || e.errorCount || e.scriptStepNumber);
        EXPECT_EQ(p.reasons(), std::vector<std::string>{"Message did not match expected pattern"});
        EXPECT_EQ(p.out.diagnostics[0].parser.toStdString(), "ScriptEvent");
    }
}

TEST(ScriptEventLogParser, HeaderIsOnlyRecognisedOnTheFirstLine) {
    // Any first line mentioning Timestamp is taken for the header, even data.
    {
        // The first line would be a valid entry but contains the word Timestamp, so it is passed
        // over without a diagnostic and the second line gives the only entry.
        Parsed p(line("1", "Timestamp drift " + kEnglishMessage) + "\n" + line("2", kEnglishMessage));
        ASSERT_EQ(p.out.entries.size(), 1u);
        EXPECT_EQ(p.out.entries[0].errorCode, 2);
        EXPECT_TRUE(p.out.diagnostics.empty());
    }
    // After a leading blank line the header is data with a bad timestamp.
    {
        // The blank line uses up the place where a header is looked for. The header line then has
        // its three columns but fails on its first one, which the reason quotes.
        Parsed p("\nTimestamp\tError\tMessage\n");
        EXPECT_TRUE(p.out.entries.empty());
        EXPECT_EQ(p.reasons(), std::vector<std::string>{"Timestamp not parseable: Timestamp"});
        EXPECT_EQ(p.out.diagnostics[0].sampleRawLine.toStdString(), "Timestamp\tError\tMessage");
    }
}

TEST(ScriptEventLogParser, EmptyInputAndHeaderOnlyGiveNothing) {
    for (const char* text : {"", "Timestamp\tError\tMessage", "Timestamp\tError\tMessage\n\n  \t \n"}) {
        Parsed p(text);
        EXPECT_TRUE(p.out.entries.empty()) << text;
        EXPECT_TRUE(p.out.diagnostics.empty()) << text;
    }
}

TEST(ScriptEventLogParser, StructuralFaultsSkipTheLine) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Columns are counted before the timestamp is read, so "just words" is reported for its single
    // field, not for its missing time. The fourth case has enough columns and fails on the
    // timestamp, quoted without the blanks around it; the sample still shows them.
    const Case cases[] = {
        {std::string(kTs) + "\t5", "Too few tab fields (2, need \u22653)"},
        // The line is trimmed first, so a trailing tab does not make a column.
        {std::string(kTs) + "\t5\t", "Too few tab fields (2, need \u22653)"},
        {"just words", "Too few tab fields (1, need \u22653)"},
        {"  2024-13-45 nonsense \t5\tmsg", "Timestamp not parseable: 2024-13-45 nonsense"},
        {"yesterday\t5\t" + kEnglishMessage, "Timestamp not parseable: yesterday"},
    };
    for (const Case& c : cases) {
        Parsed p("Timestamp\tError\tMessage\n" + c.line);
        EXPECT_TRUE(p.out.entries.empty()) << c.line;
        // Must stop the test on a mismatch, because the lines below read the first diagnostic.
        ASSERT_EQ(p.reasons(), std::vector<std::string>{c.reason}) << c.line;
        // The diagnostic shows the line exactly as received.
        EXPECT_EQ(p.out.diagnostics[0].sampleRawLine.toStdString(), c.line);
        EXPECT_EQ(p.out.diagnostics[0].parser.toStdString(), "ScriptEvent");
    }
}

TEST(ScriptEventLogParser, ErrorColumnIsConvertedStrictly) {
    struct Case {
        const char* column;
        std::int64_t expected;
    };
    // The column is not trimmed, so a single blank before or after the digit already makes it
    // unusable. What cannot be converted, including an empty column or a number too large for 64
    // bits, becomes 0 with no diagnostic; a 0 in errorCode can therefore also mean unreadable
    // text.
    const Case cases[] = {{"5", 5},  {"+5", 5},  {"-12", -12}, {" 5", 0},
                          {"5 ", 0}, {"n/a", 0}, {"", 0},      {"99999999999999999999", 0}};
    for (const Case& c : cases) {
        Parsed p(line(c.column, kEnglishMessage));
        ASSERT_EQ(p.out.entries.size(), 1u) << c.column;
        EXPECT_EQ(p.out.entries[0].errorCode, c.expected) << '"' << c.column << '"';
        EXPECT_TRUE(p.out.diagnostics.empty()) << c.column;
    }
}

TEST(ScriptEventLogParser, MessageKeepsItsTabs) {
    // Only the first two tabs of a line separate columns; later ones belong to the message. The
    // sentence is still found although other text comes before it.
    const std::string message = "part one\tpart two\t" + kEnglishMessage;
    Parsed p(line("0", message));
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_EQ(p.out.entries[0].message, message);
    EXPECT_EQ(opt(p.out.entries[0].scheduleName), "Nightly Import");
}

TEST(ScriptEventLogParser, EntriesAndDiagnosticsKeepFileOrder) {
    // Four lines follow the header and give three entries and two diagnostics. "bad" is only a
    // diagnostic, while the "free text" line is counted on both sides, as its entry is kept.
    Parsed p("Timestamp\tError\tMessage\n" + line("1", kEnglishMessage) + "\nbad\n" + line("2", "free text") +
             "\n" + line("3", kEnglishMessage) + "\n");
    ASSERT_EQ(p.out.entries.size(), 3u);
    EXPECT_EQ(p.out.entries[0].errorCode, 1);
    EXPECT_EQ(p.out.entries[1].errorCode, 2);
    EXPECT_EQ(p.out.entries[2].errorCode, 3);
    EXPECT_EQ(p.reasons(), (std::vector<std::string>{"Too few tab fields (1, need \u22653)",
                                                     "Message did not match expected pattern"}));
}

// --- the message matcher -----------------------------------------------------------------

struct MatchCase {
    const char* message;
    bool matches;
    const char* schedule = "";
    const char* code = "";
    const char* count = nullptr; // nullptr: no repeat count
    const char* location = "";
};

TEST(ScriptingErrorMessage, EnglishMatchingRules) {
    // After the closing quote, blanks and at most one full stop may follow; a second one or a word
    // rejects the message. A repeat count needs digits and an x, with a blank allowed before its
    // opening bracket but none after the closing one. Name, code and location must not be empty,
    // and the first word is case-sensitive. The last case shows that a code is returned as text of
    // any length: whether it fits a number is decided later.
    const MatchCase cases[] = {
        {R"(Schedule "A" scripting error (1) at "L")", true, "A", "1", nullptr, "L"},
        {R"(Schedule "A" scripting error (1) at "L".)", true, "A", "1", nullptr, "L"},
        {R"(Schedule "A" scripting error (1) at "L" .)", true, "A", "1", nullptr, "L"},
        {R"(Schedule "A" scripting error (1) at "L"  .  )", true, "A", "1", nullptr, "L"},
        {R"(Schedule "A" scripting error (1) at "L"..)", false},
        {R"(Schedule "A" scripting error (1) at "L" done)", false},
        {R"(Schedule "A" scripting error (1) at "L)", false},
        {R"(Schedule "A" scripting error (1 [2x]) at "L")", true, "A", "1", "2", "L"},
        {R"(Schedule "A" scripting error (1[2x]) at "L")", true, "A", "1", "2", "L"},
        {R"(Schedule "A" scripting error (1 [x]) at "L")", false},
        {R"(Schedule "A" scripting error (1 [2]) at "L")", false},
        {R"(Schedule "A" scripting error (1 [2x] ) at "L")", false},
        {R"(Schedule "A" scripting error ( 1) at "L")", false},
        {R"(Schedule "A" scripting error () at "L")", false},
        {R"(Schedule "" scripting error (1) at "L")", false},
        {R"(Schedule "A" scripting error (1) at "")", false},
        {R"(schedule "A" scripting error (1) at "L")", false},
        // Text before the sentence is allowed; the location runs to the last quote.
        {R"(Note: Schedule "A" scripting error (1) at "db : "quoted" : 2 : Step")", true, "A", "1", nullptr,
         R"(db : "quoted" : 2 : Step)"},
        // The shortest schedule name for which the rest still matches.
        {R"(Schedule "A" scripting error (x) "B" scripting error (2) at "L")", true,
         R"(A" scripting error (x) "B)", "2", nullptr, "L"},
        {R"(Schedule "Schedule "A" scripting error (1) at "L")", true, R"(Schedule "A)", "1", nullptr, "L"},
        {R"(Schedule "A" scripting error (1) at "L1" then Schedule "B" scripting error (2) at "L2")", true,
         "A", "1", nullptr, R"(L1" then Schedule "B" scripting error (2) at "L2)"},
        {R"(Schedule "A" scripting error (99999999999999999999999) at "L")", true, "A",
         "99999999999999999999999", nullptr, "L"},
    };
    // Without a match there is nothing further to compare, and reading through m would be
    // undefined.
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.message);
        const auto m = matchScriptingErrorMessage(c.message, ScriptEventLanguage::english);
        ASSERT_EQ(m.has_value(), c.matches);
        if (!m) continue;
        EXPECT_EQ(m->scheduleName, c.schedule);
        EXPECT_EQ(m->errorCode, c.code);
        EXPECT_EQ(m->repeatCount.has_value(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(*m->repeatCount, c.count);
        }
        EXPECT_EQ(m->location, c.location);
    }
}

// The last case has the right colon but the English "at", so the wording of the two languages
// cannot be mixed.
TEST(ScriptingErrorMessage, GermanNeedsTheColonAfterTheName) {
    EXPECT_TRUE(matchScriptingErrorMessage(R"(Zeitplan "A": Scriptingfehler (1) bei "L")",
                                           ScriptEventLanguage::german));
    EXPECT_FALSE(matchScriptingErrorMessage(R"(Zeitplan "A" Scriptingfehler (1) bei "L")",
                                            ScriptEventLanguage::german));
    EXPECT_FALSE(matchScriptingErrorMessage(R"(Zeitplan "A": Scriptingfehler (1) at "L")",
                                            ScriptEventLanguage::german));
}

TEST(ScriptingErrorMessage, OverflowingNumbersBecomeAbsentFields) {
    // Both numbers are well-formed digits, so the sentence matches and no diagnostic is given.
    // They do not fit 64 bits, and here that leaves the fields absent, unlike the error column,
    // where it gives 0. The remaining fields are filled as usual.
    Parsed p(line(
        "0",
        R"(Schedule "A" scripting error (99999999999999999999 [99999999999999999999x]) at "db : s : 1 : t")"));
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    EXPECT_FALSE(p.out.entries[0].fmErrorCode.has_value());
    EXPECT_FALSE(p.out.entries[0].errorCount.has_value());
    EXPECT_EQ(opt(p.out.entries[0].scriptStep), "t");
}

// The matcher stands in for the regular expressions; it must agree with them
// on every message, including odd ones built from the sentence's own fragments.
TEST(ScriptingErrorMessage, AgreesWithTheRegularExpressions) {
    // Whole connecting phrases of both languages stand beside single quotes, brackets and blanks,
    // so random strings can complete a sentence or break it at any joint. "ä" takes more than one
    // byte in UTF-8, and "\r" and "\t" test which characters the two sides accept as blanks.
    const std::vector<std::string> fragments = {
        "Schedule \"",
        "Zeitplan \"",
        "\" scripting error (",
        "\": Scriptingfehler (",
        "12",
        "7",
        " [3x]",
        "[3x]",
        "[x]",
        ") at \"",
        ") bei \"",
        "\"",
        ".",
        " ",
        "\t",
        "x",
        "]",
        "[",
        ")",
        "(",
        "Ab",
        " : ",
        "ä",
        "\r",
        "..",
    };
    // The standard fixes the sequence of this generator for a given seed, so a failing message
    // comes up again on the next run. Adding or moving a call to rng() changes all messages
    // generated after it.
    std::mt19937 rng(20240305);
    std::vector<std::string> messages = {kEnglishMessage, kGermanMessage};
    // Joins 1 to 14 fragments at random. Few of these form a full sentence, so this part mainly
    // tests rejection.
    for (int i = 0; i < 20000; ++i) {
        std::string m;
        const int count = 1 + static_cast<int>(rng() % 14);
        for (int k = 0; k < count; ++k)
            m += fragments[rng() % fragments.size()];
        messages.push_back(m);
    }
    // Mutations of well-formed messages hit the interesting near misses.
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds start from the English message, even rounds from the German one, and each
        // gets one to three edits.
        std::string m = (i % 2) ? kEnglishMessage : kGermanMessage;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < edits; ++k) {
            // The extra 1 allows a position at the very end, where there is nothing to erase and
            // the fragment is appended instead. It also keeps the divisor above zero. Positions
            // count bytes, so an edit can split an umlaut of the German message in two.
            const std::size_t at = rng() % (m.size() + 1);
            if (rng() % 2 && at < m.size())
                m.erase(at, 1 + rng() % 3);
            else
                m.insert(at, fragments[rng() % fragments.size()]);
        }
        messages.push_back(m);
    }

    int matched = 0;
    for (const std::string& message : messages) {
        // The expression searches a QString while the matcher reads the bytes of the std::string.
        // The matcher's parts are converted with the same function before they are compared.
        const QString qmessage = test::qs(message);
        // Each message is tried in both languages, so the English sentences also serve as near
        // misses for German and the other way round.
        for (const auto language : {ScriptEventLanguage::english, ScriptEventLanguage::german}) {
            const QRegularExpression& re = language == ScriptEventLanguage::english
                                               ? scriptEventMessagePattern()
                                               : scriptEventMessagePatternGerman();
            const QRegularExpressionMatch expected = re.match(qmessage);
            const auto actual = matchScriptingErrorMessage(message, language);
            ASSERT_EQ(actual.has_value(), expected.hasMatch()) << message;
            if (!actual) continue;
            // Counts matches over both languages. Without it, the test would pass just as well if
            // both sides rejected all the messages.
            ++matched;
            // Groups 1 to 4 are the schedule name, error code, repeat count and location.
            ASSERT_EQ(test::qs(actual->scheduleName), expected.captured(1)) << message;
            ASSERT_EQ(test::qs(actual->errorCode), expected.captured(2)) << message;
            // Group 3 is optional. Its captured text would be empty when the group took no part,
            // so presence is compared first and the text only where there is one.
            ASSERT_EQ(actual->repeatCount.has_value(), expected.hasCaptured(3)) << message;
            if (actual->repeatCount) {
                ASSERT_EQ(test::qs(*actual->repeatCount), expected.captured(3)) << message;
            }
            ASSERT_EQ(test::qs(actual->location), expected.captured(4)) << message;
        }
    }
    EXPECT_GT(matched, 1000); // the corpus really exercises the matching path
}

// --- the location split ---------------------------------------------------------------

TEST(ScriptEventLocationSplit, PartsByCount) {
    struct Case {
        const char* location;
        const char* database;
        const char* script;
        std::optional<std::int64_t> stepNumber;
        const char* step;
    };
    // Has to be the same text that opt() returns for an absent field, or the comparisons below
    // fail.
    const char* absent = "<absent>";
    // Position decides what a part is. The first is the database, then come script, step number
    // and step; with more than four parts the last two are number and step, and those between are
    // joined again as the script name. In the six-part case A, B and C become "A : B : C". The
    // joined name is trimmed once more, so an empty part at its edge leaves ": B" or "A :". With
    // two parts, "3" is a script name although it is a number. Splitting comes before trimming:
    // otherwise " : Import" would lose its leading separator.
    const Case cases[] = {
        {"Sales", "Sales", absent, std::nullopt, absent},
        {" Sales ", "Sales", absent, std::nullopt, absent},
        {"Sales : Import", "Sales", "Import", std::nullopt, absent},
        {"Sales : Import : 12", "Sales", "Import", 12, absent},
        {"Sales : Import : 12 : Go to Field", "Sales", "Import", 12, "Go to Field"},
        {"Sales : Import : Sub : 12 : Go to Field", "Sales", "Import : Sub", 12, "Go to Field"},
        {"Sales : A : B : C : 12 : Go to Field", "Sales", "A : B : C", 12, "Go to Field"},
        // Padded inner parts are trimmed before they are joined again.
        {"Sales :  A  :  B  : 12 : Step", "Sales", "A : B", 12, "Step"},
        {"Sales : A :  : B : 12 : Step", "Sales", "A :  : B", 12, "Step"},
        {"Sales :  : B : 12 : Step", "Sales", ": B", 12, "Step"},
        {"Sales : A :  : 12 : Step", "Sales", "A :", 12, "Step"},
        // A step number that does not convert is absent; the rest is kept.
        {"Sales : Import : abc : Go to Field", "Sales", "Import", std::nullopt, "Go to Field"},
        {"Sales : Import :  7  : Go", "Sales", "Import", 7, "Go"},
        {"Sales : Import :  : Go", "Sales", "Import", std::nullopt, "Go"},
        // Empty parts are present, empty texts.
        {" : Import : 1 : ", "", "Import", 1, ""},
        // Separators need the blanks on both sides.
        {"Sales:Import : 3", "Sales:Import", "3", std::nullopt, absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // Each case has its own arena, declared before l so that it outlives the texts in it.
        TextArena arena;
        const ScriptEventLocation l = splitScriptEventLocation(c.location, arena);
        EXPECT_EQ(opt(l.database), c.database);
        EXPECT_EQ(opt(l.scriptName), c.script);
        EXPECT_EQ(l.scriptStepNumber, c.stepNumber);
        EXPECT_EQ(opt(l.scriptStep), c.step);
    }
}

TEST(ScriptEventLocationSplit, ParsedEntryOfSixParts) {
    // Takes the joining rule through the whole parser: of the six parts, the middle three form the
    // script name, and 4 is still read as the step number.
    Parsed p(line("0", R"(Schedule "S" scripting error (3) at "db : Outer : Inner : Leaf : 4 : Set Field")"));
    ASSERT_EQ(p.out.entries.size(), 1u);
    const ScriptEventEntry& e = p.out.entries[0];
    EXPECT_EQ(opt(e.database), "db");
    EXPECT_EQ(opt(e.scriptName), "Outer : Inner : Leaf");
    EXPECT_EQ(e.scriptStepNumber, 4);
    EXPECT_EQ(opt(e.scriptStep), "Set Field");
}

} // namespace
} // namespace quorvane
