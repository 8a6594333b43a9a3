// Uninterpreted lines: the line pattern, anonymisation, and the capture that
// groups lines by kind under a cap.

#include "model/store/Diagnostics.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

using test::u;

} // namespace

// A pattern is what makes two lines comparable: the length of a number disappears, while the
// separators around it stay, so 3.14 gives N.N and not N. Fractions, superscripts and letter
// numbers count as numbers too, and neighbours of different sorts merge, which is why 1½2 is one
// N. The bold digits take two UTF-16 units each, so the scan has to go by whole code points or it
// would miss them and could split the emoji.
TEST(DiagnosticLinePatternTest, EachRunOfNumbersBecomesOneN) {
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"row 12 and row 345", "row N and row N"},
        {"no numbers here", "no numbers here"},
        {"", ""},
        {"3.14", "N.N"},
        {"2024-03-05 14:07:09.123 -0800", "N-N-N N:N:N.N -N"},
        {"a1b22c333", "aNbNcN"},
        {"½ cup", "N cup"},                           // vulgar fraction one half
        {"x²", "xN"},                                 // superscript two
        {"\xD9\xA1\xD9\xA2 items", "N items"},        // Arabic-Indic digits
        {"Ⅻ", "N"},                                   // Roman numeral twelve (a letter number)
        {"\xF0\x9D\x9F\x8E\xF0\x9D\x9F\x8F!", "N!"},  // mathematical bold digits, outside the BMP
        {"\xF0\x9F\x98\x80 1", "\xF0\x9F\x98\x80 N"}, // an emoji is copied whole
        {"1½2", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(diagnosticLinePattern(u(c.text)), u(c.pattern));
    }
}

TEST(AnonymizeDiagnosticLineTest, MasksQuotedTextsAndAddresses) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"Client \"Ann (Mac) [10.0.0.2]\" opened database \"Sales.fmp12\" from 192.168.1.20",
         "Client \"XXX\" opened database \"XXX\" from X.X.X.X"},
        {"say \"\" twice", "say \"XXX\" twice"},
        {"unbalanced \"quote", "unbalanced \"quote"},
        {"German „Kunden“ here", "German \"XXX\" here"},
        {"curly “Invoices” here", "curly \"XXX\" here"},
        {"guillemets «Lager» and »Lager« here", "guillemets \"XXX\" and \"XXX\" here"},
        {"address 10.0.0.1:5003", "address X.X.X.X:5003"},
        {"not an address 1234.5.6.7", "not an address 1234.5.6.7"},
        {"version 19.6.1.45 installed", "version X.X.X.X installed"},
        {"from \u0661\u0669\u0662.\u0661\u0666\u0668.\u0661.\u0662\u0660 refused", "from X.X.X.X refused"},
        {"v6 2001:0db8:85a3:0000:0000:8a2e:0370:7334 end", "v6 X:X:X:X:X:X:X:X end"},
        {"v6 2001:db8::8a2e:370:7334 end", "v6 X:X:X:X:X:X:X:X end"},
        // Compressed forms.
        {"link fe80::1 up", "link X:X:X:X:X:X:X:X up"},
        {"loopback ::1", "loopback X:X:X:X:X:X:X:X"},
        {"[fe80::1%en0]:443", "[X:X:X:X:X:X:X:X%en0]:443"},
        // Qualified names and times are not addresses.
        {"Table::Field missing", "Table::Field missing"},
        {"Invoices::Total and a::b", "Invoices::Total and a::b"},
        {"just :: here", "just :: here"},
        {"at 14:07:09.123", "at 14:07:09.123"},
        {"no secrets", "no secrets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(anonymizeDiagnosticLine(u(c.line)), u(c.expected));
    }
}

// makeDiagnostic neither trims nor masks: blanks, the tab, the quoted text and the address all
// survive. Masking happens later, when the capture records the line.
TEST(MakeDiagnosticTest, KeepsTheLineAsReceived) {
    const DiagnosticEntry a =
        makeDiagnostic("ClientStats", QStringLiteral("Too few"), "  raw\tline \"x\" 10.0.0.1 ");
    // Built from the same arguments as the first entry, to show that the id comes from the call
    // and not from the content.
    const DiagnosticEntry b =
        makeDiagnostic("ClientStats", QStringLiteral("Too few"), "  raw\tline \"x\" 10.0.0.1 ");
    EXPECT_EQ(a.parser, QStringLiteral("ClientStats"));
    EXPECT_EQ(a.reason, QStringLiteral("Too few"));
    EXPECT_EQ(a.sampleRawLine, QStringLiteral("  raw\tline \"x\" 10.0.0.1 "));
    EXPECT_EQ(a.count, 1);
    EXPECT_TRUE(a.firstSeen.isValid());
    // A new entry stands for one occurrence, so both times must come from a single reading of the
    // clock; two separate readings could differ.
    EXPECT_EQ(a.firstSeen, a.lastSeen);
    EXPECT_NE(a.id, b.id);
    EXPECT_FALSE(a == b);
    // The raw line arrives as UTF-8 bytes and must be decoded as such, or the umlaut and the sharp
    // s would be garbled.
    EXPECT_EQ(makeDiagnostic("X", {}, "Grüße").sampleRawLine, QStringLiteral("Grüße"));
}

// A damaged line of a million characters keeps the start of its sample, cut
// before a character and marked with "…"; a line just short enough stays whole.
TEST(MakeDiagnosticTest, AVeryLongLineKeepsItsStart) {
    // Exactly at the limit nothing is cut and no mark is added, so the bound is inclusive.
    const std::string whole(kDiagnosticSampleBytes, 'a');
    EXPECT_EQ(makeDiagnostic("X", {}, whole).sampleRawLine, QString::fromStdString(whole));
    // The é takes two bytes, C3 and A9, and starts at the last byte inside the limit. A cut
    // exactly at the limit would leave C3 alone, which is not valid UTF-8, so the cut has to move
    // back by one byte.
    std::string longer =
        std::string(kDiagnosticSampleBytes - 1, 'a') + "\xC3\xA9" + std::string(1'000'000, 'b');
    const QString sample = makeDiagnostic("X", {}, longer).sampleRawLine;
    // What remains is one byte less than the limit, and the ellipsis comes on top of it. The limit
    // therefore applies to the bytes taken from the line, not to the finished sample.
    EXPECT_EQ(sample, QString(kDiagnosticSampleBytes - 1, u'a') + QChar(0x2026));
}

// --- the capture ---

namespace {

// GoogleTest builds a new fixture object for each test, so entries, counters and the flag do not
// leak from one test to the next. Tests begin with an enabled, empty capture and no signals noted.
class DiagnosticCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&capture_, &DiagnosticCapture::entriesChanged, [this] { ++entriesChanged_; });
        QObject::connect(&capture_, &DiagnosticCapture::isEnabledChanged,
                         [this](bool on) { enabledSignals_.push_back(on); });
        capture_.setEnabled(true);
        // Enabling the capture has just emitted a true. Dropping it lets a test compare the list
        // with the changes it makes itself.
        enabledSignals_.clear();
    }

    // The line comes first here because it varies most, while DiagnosticCapture::record takes
    // parser, line, reason. With the defaults, parser and reason stay equal, so the text of the
    // line alone decides the kind.
    void record(const char* line, const char* reason = "Too few tab fields (3, need \u22659)",
                const char* parser = "ClientStats") {
        capture_.record(u(parser), u(line), u(reason));
    }

    DiagnosticCapture capture_;
    // Counts notifications, not entries: a repeated line raises it too, and a whole batch raises
    // it once.
    int entriesChanged_ = 0;
    std::vector<bool> enabledSignals_;
};

} // namespace

TEST_F(DiagnosticCaptureTest, OffByDefaultAndRecordsNothingWhileOff) {
    // A capture of its own is needed, because SetUp has already switched the fixture's one on.
    DiagnosticCapture fresh;
    EXPECT_FALSE(fresh.isEnabled());
    fresh.record(u("P"), u("line 1"), u("R"));
    EXPECT_TRUE(fresh.entries().empty());
    // Switching on later does not bring back earlier lines.
    fresh.setEnabled(true);
    EXPECT_TRUE(fresh.entries().empty());
    fresh.record(u("P"), u("line 1"), u("R"));
    EXPECT_EQ(fresh.entries().size(), 1u);
}

// SetUp leaves the flag on, so the first call changes nothing. Then false is a change, the second
// false is not, and true is a change again, which leaves exactly false, true.
TEST_F(DiagnosticCaptureTest, NotifiesOnlyWhenTheFlagChanges) {
    capture_.setEnabled(true);
    capture_.setEnabled(false);
    capture_.setEnabled(false);
    capture_.setEnabled(true);
    EXPECT_EQ(enabledSignals_, (std::vector<bool>{false, true}));
}

// Both lines reduce to "row N of N" and so share one entry. The sample keeps the numbers of the
// first line, since the pattern serves for comparing and not for display.
TEST_F(DiagnosticCaptureTest, LinesDifferingInNumbersAreOneKind) {
    record("row 12 of 40");
    record("row 345 of 40");
    ASSERT_EQ(capture_.entries().size(), 1u);
    const DiagnosticEntry& e = capture_.entries()[0];
    EXPECT_EQ(e.count, 2);
    EXPECT_EQ(e.sampleRawLine, u("row 12 of 40")); // the first occurrence
    EXPECT_EQ(e.parser, u("ClientStats"));
    EXPECT_EQ(e.reason, u("Too few tab fields (3, need \u22659)"));
    // Both records can fall into the same clock tick, so the times may be equal.
    EXPECT_LE(e.firstSeen, e.lastSeen);
    // The second line adds no entry but raises a count, and that has to be announced as well.
    EXPECT_EQ(entriesChanged_, 2);
}

// The first four lines all mask to the same text, including the one in curly quotes, and the two
// host lines to another, which gives counts of 4 and 2. Entries stand in the order in which their
// kinds first appeared.
TEST_F(DiagnosticCaptureTest, LinesDifferingInQuotedTextOrAddressesAreOneKind) {
    record("Client \"Ann\" from 192.168.1.20 failed");
    record("Client \"Bob Smith\" from 10.0.0.7 failed");
    record("Client \"Bob Smith\" from 10.0.0.7 failed");
    record("Client “Cy” from 10.0.0.8 failed");
    record("host fe80::a failed");
    record("host fe80::b failed");
    ASSERT_EQ(capture_.entries().size(), 2u);
    EXPECT_EQ(capture_.entries()[0].count, 4);
    // The stored sample is the masked text, so the name and address of the first client do not
    // reach the entries.
    EXPECT_EQ(capture_.entries()[0].sampleRawLine, u("Client \"XXX\" from X.X.X.X failed"));
    EXPECT_EQ(capture_.entries()[1].count, 2);
    EXPECT_EQ(capture_.entries()[1].sampleRawLine, u("host X:X:X:X:X:X:X:X failed"));
}

// Numbers in any script: the second key matches them as it does ASCII digits.
TEST_F(DiagnosticCaptureTest, LinesDifferingInQuotedTextAndNonAsciiNumbersAreOneKind) {
    // A number of two digits against one of a single digit: both must shrink to one N after the
    // names are masked, or two kinds would appear.
    record("Client \"Ann\" row \u0661\u0662 failed");
    record("Client \"Bob\" row \u0663 failed");
    ASSERT_EQ(capture_.entries().size(), 1u);
    EXPECT_EQ(capture_.entries()[0].count, 2);
}

// Parser, reason and line together make the kind. The first and fourth records agree in all three
// and share an entry; the second differs in its reason and the third in its parser, so three
// entries remain.
TEST_F(DiagnosticCaptureTest, ParserAndReasonSeparateKinds) {
    record("same line", "reason A", "EventLog");
    record("same line", "reason B", "EventLog");
    record("same line", "reason A", "AccessLog");
    record("same line", "reason A", "EventLog");
    ASSERT_EQ(capture_.entries().size(), 3u);
    EXPECT_EQ(capture_.entries()[0].count, 2);
    EXPECT_EQ(capture_.entries()[1].reason, u("reason B"));
    EXPECT_EQ(capture_.entries()[2].parser, u("AccessLog"));
}

TEST_F(DiagnosticCaptureTest, CapsTheNumberOfKinds) {
    // The kinds differ only in the number inside the reason, and they still fill the cap. Reasons
    // are therefore compared as they are; reduced to a pattern like the lines, they would all be
    // "kind N" and leave one entry.
    for (std::size_t i = 0; i < DiagnosticCapture::kMaxKinds; ++i)
        capture_.record(u("P"), u("line"), QStringLiteral("kind %1").arg(i));
    ASSERT_EQ(capture_.entries().size(), 1000u);
    // Taken after the cap is reached, so that the check below sees just the effect of the surplus
    // record.
    const int signalsBefore = entriesChanged_;
    // A new kind beyond the cap is dropped silently: it neither pushes out an older entry nor
    // emits a signal.
    capture_.record(u("P"), u("line"), u("one kind too many"));
    EXPECT_EQ(capture_.entries().size(), 1000u);
    EXPECT_EQ(entriesChanged_, signalsBefore); // nothing changed
    // Known kinds keep counting.
    capture_.record(u("P"), u("line"), u("kind 0"));
    EXPECT_EQ(capture_.entries()[0].count, 2);
    // The last kind admitted is the boundary case: it sits at index 999 and must still be found by
    // its key.
    capture_.record(u("P"), u("line"), u("kind 999"));
    EXPECT_EQ(capture_.entries()[999].count, 2);
}

// The third line has the same pattern as the two before the clear. Its count of 1 and its own
// sample show that the lookup keys go together with the entries; a key left behind would match a
// kind that no longer has an entry.
TEST_F(DiagnosticCaptureTest, ClearStartsAfreshAndKeepsTheFlag) {
    record("row 1");
    record("row 2");
    capture_.clear();
    EXPECT_TRUE(capture_.entries().empty());
    EXPECT_TRUE(capture_.isEnabled());
    record("row 3");
    ASSERT_EQ(capture_.entries().size(), 1u);
    EXPECT_EQ(capture_.entries()[0].count, 1);
    EXPECT_EQ(capture_.entries()[0].sampleRawLine, u("row 3"));
}

TEST_F(DiagnosticCaptureTest, SwitchingOffKeepsWhatWasCaptured) {
    record("row 1");
    capture_.setEnabled(false);
    // This line would belong to the kind already captured, so the unchanged count shows that a
    // disabled capture ignores known kinds too, not just new ones.
    record("row 2");
    ASSERT_EQ(capture_.entries().size(), 1u);
    EXPECT_EQ(capture_.entries()[0].count, 1);
}

// Of the three entries, the first and third share reason R1 and the pattern "first N", so two
// kinds result, with counts 2 and 1. Each batch entry counts as one occurrence, and its line is
// masked as in a single record.
TEST_F(DiagnosticCaptureTest, RecordAllTakesParserLineAndReasonInOrder) {
    std::vector<DiagnosticEntry> batch = {
        makeDiagnostic("EventLog", u("R1"), "first 1"),
        makeDiagnostic("EventLog", u("R2"), "second \"x\""),
        makeDiagnostic("EventLog", u("R1"), "first 2"),
    };
    batch[0].count = 7; // a result's own counts are not carried over
    capture_.recordAll(batch);
    ASSERT_EQ(capture_.entries().size(), 2u);
    EXPECT_EQ(capture_.entries()[0].reason, u("R1"));
    EXPECT_EQ(capture_.entries()[0].count, 2);
    EXPECT_EQ(capture_.entries()[1].sampleRawLine, u("second \"XXX\""));
    // The capture builds entries of its own with fresh ids, so an id from a parse result cannot be
    // used to find the captured entry.
    EXPECT_NE(capture_.entries()[0].id, batch[0].id);
    // One notification covers the batch, in contrast to one for each single record.
    EXPECT_EQ(entriesChanged_, 1);

    capture_.setEnabled(false);
    capture_.recordAll(batch);
    EXPECT_EQ(capture_.entries()[0].count, 2);
}

// The lines of a parse are grouped on a worker: the same kinds, in the same
// order, with the same counts and samples as grouping them at once.
TEST_F(DiagnosticCaptureTest, RecordingInBackgroundGroupsAsRecordingAtOnce) {
    // These seven lines form four kinds in this order: the client lines three times, the rows with
    // reason R twice, the row with reason Other once and the host line once. The split after the
    // third line leaves both repeated kinds with members in each batch, so the counts come out
    // right only if the grouping carries over from one batch to the next.
    const std::vector<DiagnosticEntry> lines = {
        makeDiagnostic("AccessLog", u("R"), "Client \"Ann\" from 192.168.1.20 failed"),
        makeDiagnostic("AccessLog", u("R"), "row 12 of 40"),
        makeDiagnostic("AccessLog", u("R"), "Client \"Bob\" from 10.0.0.7 failed"),
        makeDiagnostic("AccessLog", u("Other"), "row 12 of 40"),
        makeDiagnostic("AccessLog", u("R"), "row 345 of 40"),
        makeDiagnostic("EventLog", u("R"), "host fe80::a failed"),
        makeDiagnostic("AccessLog", u("R"), "Client \u201CCy\u201D from 10.0.0.8 failed"),
    };
    DiagnosticCapture atOnce;
    atOnce.setEnabled(true);
    atOnce.recordAll(lines);

    int finished = 0;
    QObject::connect(&capture_, &DiagnosticCapture::recordingFinished, [&] { ++finished; });
    // Handed over as two files' results are.
    capture_.recordInBackground({lines.begin(), lines.begin() + 3});
    // Handed over while the first batch is still counted as in progress; the two share one run and
    // end with a single recordingFinished, checked at the end.
    capture_.recordInBackground({lines.begin() + 3, lines.end()});
    EXPECT_TRUE(capture_.isRecording());
    EXPECT_TRUE(capture_.entries().empty()); // shown once the worker is through
    // ASSERT stops the test here if the worker does not finish in time, as comparing entries that
    // have not arrived would only add misleading failures.
    ASSERT_TRUE(test::waitUntil([&] { return finished > 0; }));
    EXPECT_FALSE(capture_.isRecording());
    ASSERT_EQ(capture_.entries().size(), atOnce.entries().size());
    // Fields are compared one by one because the two captures give their entries different ids and
    // times, so whole entries would not be equal.
    for (std::size_t i = 0; i < atOnce.entries().size(); ++i) {
        const DiagnosticEntry& got = capture_.entries()[i];
        const DiagnosticEntry& want = atOnce.entries()[i];
        EXPECT_EQ(got.parser, want.parser) << i;
        EXPECT_EQ(got.reason, want.reason) << i;
        EXPECT_EQ(got.sampleRawLine, want.sampleRawLine) << i;
        EXPECT_EQ(got.count, want.count) << i;
    }
    EXPECT_EQ(finished, 1);
}

// A clear drops whatever the worker has not gone through yet, and what it
// went through before: nothing handed over before it turns up afterwards.
TEST_F(DiagnosticCaptureTest, ClearDropsLinesHandedToTheWorkerBeforeIt) {
    // The 20,000 lines spread over 2,000 reasons, ten lines each. That is enough work to make it
    // likely that the worker is still busy when the clear comes, and twice as many kinds as the
    // cap admits.
    std::vector<DiagnosticEntry> many;
    for (int i = 0; i < 20'000; ++i)
        many.push_back(makeDiagnostic("AccessLog", QStringLiteral("kind %1").arg(i % 2000), "line"));
    capture_.recordInBackground(std::move(many));
    capture_.clear();
    // Recorded directly while the earlier batch may still be running, this line must survive when
    // the outdated result is discarded.
    record("after the clear");
    ASSERT_TRUE(test::waitUntil([&] { return !capture_.isRecording(); }));
    // Waiting for the worker and then running the event loop gives a late result the chance to be
    // delivered before the checks. Without these two steps, leftovers could arrive after the test
    // had already passed.
    capture_.waitForBackgroundWork();
    QCoreApplication::processEvents();
    ASSERT_EQ(capture_.entries().size(), 1u);
    EXPECT_EQ(capture_.entries()[0].sampleRawLine, u("after the clear"));
    EXPECT_EQ(capture_.entries()[0].count, 1);
}
