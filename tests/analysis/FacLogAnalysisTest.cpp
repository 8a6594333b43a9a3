// The Admin Console log's figures and table filters over hand-made entries.

#include "analysis/FacLogAnalysis.h"

#include "model/LogEntryList.h"
#include "model/Timestamps.h"

#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

const EpochMs kT0 = epochMsFromCivil(2024, 3, 5, 0, 0, 0);

QString q(const char* s) {
    return QString::fromUtf8(s);
}

FacEntry fac(EpochMs t, const char* severity, const char* component, const char* message,
             const char* notification = nullptr) {
    FacEntry e;
    e.timestamp = t;
    e.severity = Text(severity);
    e.component = Text(component);
    e.message = Text(message);
    e.notificationType = notification ? OptText(Text(notification)) : OptText();
    return e;
}

EntryView<FacEntry> viewOf(std::vector<FacEntry> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<FacEntry>(FilteredEntries(list, nullptr));
}

// ---- severity classes, alerts and patterns -----------------------------------------------------

TEST(FacSeverityClass, ExactAndCaseSensitive) {
    const struct {
        const char* severity;
        std::optional<FacSeverityClass> expected;
    } cases[] = {
        {"error", FacSeverityClass::error},
        {"Error", std::nullopt},
        {"ERROR", std::nullopt},
        {"warning", FacSeverityClass::warning},
        {"warn", FacSeverityClass::warning},
        {"Warn", std::nullopt},
        {"info", FacSeverityClass::info},
        {"information", FacSeverityClass::info},
        {"informational", std::nullopt},
        {"debug", std::nullopt},
        {" error", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(facSeverityClass(c.severity), c.expected) << c.severity;
}

TEST(FacMessagePattern, EveryRunOfDecimalDigitsBecomesOneHash) {
    const struct {
        const char* message;
        const char* pattern;
    } cases[] = {
        {"Client 12 disconnected after 300 s", "Client # disconnected after # s"},
        {"Version 2.10", "Version #.#"},
        {"abc123def", "abc#def"},
        {"1.5 GB", "#.# GB"},
        {"-42", "-#"},
        {"no digits here", "no digits here"},
        {"", ""},
        {"Arabic-Indic \u0663\u0664 and Devanagari \u0967", "Arabic-Indic # and Devanagari #"},
        {"fullwidth \uff11\uff12 mixed 1\u06632", "fullwidth # mixed #"},
        {"superscript x\u00b2 and \u2167 stay", "superscript x\u00b2 and \u2167 stay"}, // not Nd
        {"hex 0xdeadbeef", "hex #xdeadbeef"},
        {"  spaces  kept 7 ", "  spaces  kept # "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(facMessagePattern(std::string_view(c.message)), std::string(c.pattern)) << c.message;
        EXPECT_EQ(facMessagePattern(q(c.message)), q(c.pattern)) << c.message;
    }
    // Bytes that are no UTF-8 stay as they are; digits around them still fold.
    EXPECT_EQ(facMessagePattern(std::string_view("a\xff"
                                                 "12\xc3")),
              std::string("a\xff#\xc3"));
}

// ---- the pass ----------------------------------------------------------------------------------

TEST(FacLogResults, NoEntriesGiveZerosAndEmptyLists) {
    const FacLogResults r = computeFacLogResults(viewOf({}));
    EXPECT_EQ(r.summary, FacSummary{});
    EXPECT_TRUE(r.componentCounts.empty());
    EXPECT_TRUE(r.topMessageRows.empty());
    EXPECT_TRUE(r.timelineSeries.empty());
    EXPECT_EQ(r.timelineBucketSeconds, 300);
}

TEST(FacLogResults, CountsClassesAlertsComponentsAndPatterns) {
    const FacLogResults r = computeFacLogResults(viewOf({
        fac(kT0, "error", "datastore", "Backup 3 of 12 done"),
        fac(kT0 + 1, "warn", "wpe", "CPU high", "CPU_USAGE_EXCEED_HARD_LIMIT"),
        fac(kT0 + 2, "Error", "wpe", "Backup 10 of 12 done"),
        fac(kT0 + 3, "information", "", "MEMORY low", "MEMORY_USAGE_EXCEED"),
        fac(kT0 + 4, "info", "wpe", "both", "CPU_AND_MEMORY"),
        fac(kT0 + 5, "warning", "datastore", "cpu", "cpu_high"),
        fac(kT0 + 6, "debug", "datastore", ""),
    }));
    EXPECT_EQ(r.summary, (FacSummary{1, 2, 2, 2, 2}));
    EXPECT_EQ(r.componentCounts, (std::vector<std::pair<QString, std::int64_t>>{
                                     {q("datastore"), 3}, {q("wpe"), 3}, {q(""), 1}}));
    ASSERT_GE(r.topMessageRows.size(), 1u);
    EXPECT_EQ(r.topMessageRows[0], (FacTopMessageRow{q("Backup # of # done"), q("Backup 3 of 12 done"), 2}));
    EXPECT_EQ(r.topMessageRows.size(), 6u); // every pattern, the empty message included
    EXPECT_EQ(r.topMessageRows.back().id, QString());
}

TEST(FacLogResults, TimelineCountsErrorsAndWarningsOnly) {
    const FacLogResults r = computeFacLogResults(viewOf({
        fac(kT0 + 30'000, "error", "c", "m"),
        fac(kT0 + 90'000, "info", "c", "m"),
        fac(kT0 + (59 * 60 + 10) * 1000, "warn", "c", "m"),
        fac(kT0 + (59 * 60 + 10) * 1000, "Error", "c", "m"),
    }));
    EXPECT_EQ(r.timelineBucketSeconds, 60);
    ASSERT_EQ(r.timelineSeries.size(), 120u);
    EXPECT_EQ(r.timelineSeries[0], (TimeSeriesDataPoint{kT0, q("Errors"), 1}));
    EXPECT_EQ(r.timelineSeries[1], (TimeSeriesDataPoint{kT0, q("Warnings"), 0}));
    EXPECT_EQ(r.timelineSeries[2].value + r.timelineSeries[3].value, 0); // the info entry counts nowhere
    EXPECT_EQ(r.timelineSeries[118], (TimeSeriesDataPoint{kT0 + 59 * 60'000, q("Errors"), 0}));
    EXPECT_EQ(r.timelineSeries[119], (TimeSeriesDataPoint{kT0 + 59 * 60'000, q("Warnings"), 1}));
}

TEST(FacLogResults, SpansAtTheBucketEdges) {
    const struct {
        EpochMs span;
        double bucket;
    } cases[] = {{0, 60},           {3'599'000, 60},    {3'600'000, 300},
                 {86'399'000, 300}, {86'400'000, 3600}, {604'800'000, 14400}};
    for (const auto& c : cases) {
        const FacLogResults r =
            computeFacLogResults(viewOf({fac(kT0, "error", "c", "m"), fac(kT0 + c.span, "info", "c", "m")}));
        EXPECT_EQ(r.timelineBucketSeconds, c.bucket) << c.span;
    }
}

// ---- filters -----------------------------------------------------------------------------------

std::vector<FacEntry> filterFixture() {
    return {
        fac(kT0 + 0, "error", "c", "Backup 3 done"),
        fac(kT0 + 1, "warn", "c", "Backup 4 done", "CPU_USAGE_EXCEED_SOFT_LIMIT"),
        fac(kT0 + 2, "warning", "c", "Disk low", "MEMORY_USAGE_EXCEED"),
        fac(kT0 + 3, "information", "c", "Backup 10 done"),
        fac(kT0 + 4, "Error", "c", "Backup 5 done"),
    };
}

struct FacFilterCase {
    const char* name;
    FacTableFilters filters;
    std::vector<std::int64_t> kept; // ms after kT0
};

class FacFiltering : public ::testing::TestWithParam<FacFilterCase> {};

TEST_P(FacFiltering, KeepsTheEntriesThatPassEverySetFilter) {
    std::vector<std::int64_t> kept;
    for (const FacEntry& e : filterFacEntries(viewOf(filterFixture()), GetParam().filters))
        kept.push_back(e.timestamp - kT0);
    EXPECT_EQ(kept, GetParam().kept);
}

FacTableFilters facFilters(std::optional<const char*> severity, std::optional<const char*> notification,
                           std::optional<const char*> pattern, OptionalDateRange range = std::nullopt) {
    const auto text = [](std::optional<const char*> s) { return s ? std::optional(q(*s)) : std::nullopt; };
    return {text(severity), text(notification), text(pattern), range};
}

INSTANTIATE_TEST_SUITE_P(
    Fac, FacFiltering,
    ::testing::Values(
        FacFilterCase{"none", {}, {0, 1, 2, 3, 4}},
        FacFilterCase{"errorIsCaseSensitive", facFilters("error", {}, {}), {0}},
        FacFilterCase{"warningClass", facFilters("warning", {}, {}), {1, 2}},
        FacFilterCase{"infoClass", facFilters("info", {}, {}), {3}},
        FacFilterCase{"unknownWord", facFilters("debug", {}, {}), {}},
        FacFilterCase{"memoryAlert", facFilters({}, "MEMORY", {}), {2}},
        FacFilterCase{"pattern", facFilters({}, {}, "Backup # done"), {0, 1, 3, 4}},
        FacFilterCase{"all", facFilters("warning", {}, "Backup # done", DateRange{kT0, kT0 + 1}), {1}},
        FacFilterCase{"rangeBounds", facFilters({}, {}, {}, DateRange{kT0 + 1, kT0 + 3}), {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
