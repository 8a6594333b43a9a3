// The script logs' shared computation (script errors, script events), their
// table filters and the bar label's error code, and the Web Publishing crash
// log's figures, over small hand-made entry lists.

#include "analysis/ScriptLogAnalysis.h"

#include "analysis/FmscwpcAnalysis.h"
#include "model/ErrorCodes.h"
#include "model/LogEntryList.h"
#include "model/Timestamps.h"

#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// A whole hour, so offsets of full minutes from here fall exactly on the starts of 60-second
// buckets.
const EpochMs kT0 = epochMsFromCivil(2024, 3, 5, 10, 0, 0);

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Script and step are always present in this log and must not be null, since a string_view over a
// null pointer is undefined. Only the code can be missing.
ScriptErrorEntry scriptError(EpochMs t, const char* script, const char* step,
                             std::optional<std::int64_t> code) {
    ScriptErrorEntry e;
    e.timestamp = t;
    e.scriptName = Text(std::string_view(script));
    e.scriptStep = Text(std::string_view(step));
    e.errorCode = code;
    return e;
}

// Null means that the field is absent, while "" is a present, empty value. The tests below depend
// on this difference.
ScriptEventEntry scriptEvent(EpochMs t, const char* script, const char* schedule,
                             std::optional<std::int64_t> code) {
    ScriptEventEntry e;
    e.timestamp = t;
    e.scriptName = script ? OptText(std::string_view(script)) : OptText();
    e.scheduleName = schedule ? OptText(std::string_view(schedule)) : OptText();
    e.fmErrorCode = code;
    return e;
}

template <typename E> EntryView<E> viewOf(std::vector<E> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<E>(FilteredEntries(list, nullptr));
}

// Reduces the bars to label and value, in their order, so that a whole chart can be compared at
// once.
std::vector<std::pair<QString, double>> bars(const std::vector<BarChartDataPoint>& points) {
    std::vector<std::pair<QString, double>> out;
    for (const auto& p : points)
        out.emplace_back(p.label, p.value);
    return out;
}

TEST(ScriptErrorFigures, EveryEntryHasAScriptAndStepAndCodeZeroIsACode) {
    const ScriptLogResults r = computeScriptLogResults(std::vector{
        scriptError(kT0, "Invoice", "Set Field", 0),
        scriptError(kT0 + 1000, "Report", "Set Field", 102),
        scriptError(kT0 + 2000, "Report", "", std::nullopt), // the code was no number
        scriptError(kT0 + 3000, "", "Go to Layout", 20999),
    });
    // Three scripts, three steps and three codes: the empty script and the empty step count as
    // values, and so does code 0. The entry without a code adds nothing to the codes.
    EXPECT_EQ(r.summary, (ScriptLogSummary{3, 3, 3}));
    // The same step in two scripts is one step with both counts.
    EXPECT_EQ(bars(r.detailChartData), (std::vector<std::pair<QString, double>>{
                                           {q("Set Field"), 2}, {q(""), 1}, {q("Go to Layout"), 1}}));
    // A code without a catalogue message, here 20999, is labelled with the bare number.
    EXPECT_EQ(bars(r.errorCodeChartData),
              (std::vector<std::pair<QString, double>>{
                  {fmErrorDisplayText(0), 1}, {fmErrorDisplayText(102), 1}, {q("20999"), 1}}));
    EXPECT_TRUE(r.errorCodeChartData[0].label.startsWith(QString::fromUtf8("0 \u2014 ")));
    // The four entries lie within three seconds and share one bucket. This timeline has a single
    // series, so there is one point per bucket, and the entry without a code is counted in it too.
    ASSERT_EQ(r.timelineSeries.size(), 1u);
    EXPECT_EQ(r.timelineSeries[0].series, q("Script Errors"));
    EXPECT_EQ(r.timelineSeries[0].value, 4);
}

TEST(ScriptErrorFigures, TopListsKeepTheTenMostFrequentMostFirst) {
    std::vector<ScriptErrorEntry> entries;
    // Twelve scripts with 1 to 12 entries each.
    std::vector<std::string> names;
    for (int script = 1; script <= 12; ++script)
        names.push_back("script " + std::to_string(script));
    // The names are complete before the first entry refers to them. Growing the vector later would
    // move the strings and could leave earlier c_str() pointers dangling.
    for (int script = 1; script <= 12; ++script)
        for (int i = 0; i < script; ++i)
            entries.push_back(scriptError(kT0, names[std::size_t(script - 1)].c_str(), "x", 1));
    const ScriptLogResults r = computeScriptLogResults(entries);
    ASSERT_EQ(r.scriptChartData.size(), 10u);
    EXPECT_EQ(r.scriptChartData.front().label, q("script 12"));
    // Ten bars run from script 12 down to script 3, which drops scripts 1 and 2. The summary still
    // counts all twelve.
    EXPECT_EQ(r.scriptChartData.back().label, q("script 3"));
    EXPECT_EQ(r.summary.scripts, 12);
}

TEST(ScriptErrorFigures, OneEntryGivesOneMinuteBucketAtItsWholeMinute) {
    // This is 10:17:42, so the bucket has to start at 10:17:00 and not at the entry itself.
    const EpochMs at = kT0 + (17 * 60 + 42) * 1000;
    const ScriptLogResults r = computeScriptLogResults(std::vector{scriptError(at, "s", "x", 1)});
    EXPECT_EQ(r.timelineBucketSeconds, 60);
    ASSERT_EQ(r.timelineSeries.size(), 1u);
    EXPECT_EQ(r.timelineSeries[0].date, kT0 + 17 * 60 * 1000);
    const ScriptLogResults none = computeScriptLogResults(std::vector<ScriptErrorEntry>{});
    EXPECT_EQ(none.summary, ScriptLogSummary{});
    EXPECT_TRUE(none.timelineSeries.empty() && none.scriptChartData.empty());
    // With no entries the width is 300 seconds, not the 60 that a single entry gets.
    EXPECT_EQ(none.timelineBucketSeconds, 300);
}

TEST(ScriptEventFigures, AnAbsentFieldIsNeverCounted) {
    const ScriptLogResults r = computeScriptLogResults(std::vector{
        scriptEvent(kT0, "Nightly", "Backup", 101),
        scriptEvent(kT0 + 59'000, nullptr, nullptr, std::nullopt),
        scriptEvent(kT0 + 60'000, "", "Backup", 101),
    });
    // Two scripts, "Nightly" and the empty one; the entry with nothing but a time adds to none of
    // the three figures.
    EXPECT_EQ(r.summary, (ScriptLogSummary{2, 1, 1}));
    // Equal counts do not follow first appearance here: the empty name came last and yet stands
    // before "Nightly".
    EXPECT_EQ(bars(r.scriptChartData),
              (std::vector<std::pair<QString, double>>{{q(""), 1}, {q("Nightly"), 1}}));
    EXPECT_EQ(bars(r.errorCodeChartData),
              (std::vector<std::pair<QString, double>>{{fmErrorDisplayText(101), 2}}));
    // Every entry is on the timeline, under the events' own series name.
    ASSERT_EQ(r.timelineSeries.size(), 2u);
    EXPECT_EQ(r.timelineSeries[0].series, scriptEventsSeriesName());
    // The entries at 0 and 59 seconds share the first minute, and the one at 60 seconds opens the
    // second bucket.
    EXPECT_EQ(r.timelineSeries[0].value, 2);
}

struct ScriptFilterCase {
    const char* name;
    ScriptTableFilters filters;
    std::vector<std::int64_t> seconds; // kept entries, by second after kT0
};

class ScriptEventFiltering : public ::testing::TestWithParam<ScriptFilterCase> {};

TEST_P(ScriptEventFiltering, KeepsTheEntriesThatPassEverySetFilterInOrder) {
    // The second entry has no script, schedule or code, and the last differs from the first only
    // in its time and the case of its script name.
    const auto all = viewOf(std::vector{
        scriptEvent(kT0, "Nightly", "Backup", 101),
        scriptEvent(kT0 + 1000, nullptr, nullptr, std::nullopt),
        scriptEvent(kT0 + 2000, "Nightly", "Export", 3),
        scriptEvent(kT0 + 3000, "nightly", "Backup", 101),
    });
    std::vector<std::int64_t> kept;
    for (const ScriptEventEntry& e : filterScriptEntries(all, GetParam().filters))
        kept.push_back((e.timestamp - kT0) / 1000);
    EXPECT_EQ(kept, GetParam().seconds);
}

ScriptTableFilters make(auto&& edit) {
    ScriptTableFilters f;
    edit(f);
    return f;
}

// An entry without the filtered field does not pass, even if the filter asks for an empty text:
// emptyScriptMatchesNoAbsentOne keeps nothing. Both ends of a range belong to it.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptEventFiltering,
    ::testing::Values(
        ScriptFilterCase{"none", {}, {0, 1, 2, 3}},
        ScriptFilterCase{"rangeBoundsIncluded",
                         make([](auto& f) {
                             f.range = DateRange{kT0 + 1000, kT0 + 2000};
                         }),
                         {1, 2}},
        ScriptFilterCase{"codeDropsEntriesWithout", make([](auto& f) { f.errorCode = 101; }), {0, 3}},
        ScriptFilterCase{"scriptIsCaseSensitive", make([](auto& f) { f.script = q("Nightly"); }), {0, 2}},
        ScriptFilterCase{"emptyScriptMatchesNoAbsentOne", make([](auto& f) { f.script = q(""); }), {}},
        ScriptFilterCase{"together",
                         make([](auto& f) {
                             f.script = q("Nightly");
                             // For script events the detail is the schedule name. Script leaves
                             // entries 0 and 2, detail 0 and 3, and code 101 leaves 0 and 3, so
                             // only 0 passes all three.
                             f.detail = q("Backup");
                             f.errorCode = 101;
                         }),
                         {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptBarLabels, TheFirstPieceIsTheCode) {
    // Leading blanks are skipped and a sign is accepted, but the whole first piece has to be a
    // number: "12a" gives nothing rather than 12. The twenty nines exceed 64 bits and also give
    // nothing, not a clipped value.
    const struct {
        const char* label;
        std::optional<std::int64_t> code;
    } cases[] = {
        {"401 \u2014 No records match the request", 401},
        {"  -5 \u2014 x", -5},
        {"+7", 7},
        {"20999", 20999},
        {"abc 1", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(errorCodeOfBarLabel(q(c.label)), c.code);
    }
}

TEST(FmscwpcFigures, ThreadsAreCaseSensitiveAndTracesNeedAFrame) {
    const auto entry = [](const char* thread, std::int64_t depth) {
        FmscwpcEntry e;
        e.thread = Text(std::string_view(thread));
        e.stackDepth = depth;
        return e;
    };
    const auto summary =
        computeFmscwpcSummary(viewOf(std::vector{entry("Main", 0), entry("main", 3), entry("Main", 1)}));
    // Three entries, two threads because "Main" and "main" differ, and two traces because a stack
    // depth of 0 does not count as one.
    EXPECT_EQ(summary, (FmscwpcSummary{3, 2, 2}));
    EXPECT_EQ(computeFmscwpcSummary(viewOf(std::vector<FmscwpcEntry>{})), FmscwpcSummary{});
}

} // namespace
} // namespace quorvane
