// What the log-correlation screen derives from incidents: the ten root-cause
// patterns (each tested on its own, in table order), the key details read from
// the rules' facts, paging with the page kept in range, the selection found
// again after a new run, the general troubleshooting steps and the event
// sequence.

#include "analysis/anomaly/LogCorrelation.h"

#include "AnomalyTestSupport.h"
#include "model/ErrorCodes.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using test::at;

namespace {

// One anomaly as the case tables write it. Members are filled by position, so a new one belongs at
// the end or the entries shift. Type and log have no default and must be given; a short entry such
// as {T::slowCall, L::topCallStats} takes second 0, warning, empty texts and a count of 1.
struct A {
    AnomalyType type;
    LogType log;
    double second = 0;
    AnomalySeverity severity = AnomalySeverity::warning;
    const char* summary = "";
    const char* detail = "";
    // Becomes entryCount, the figure that the expected totals add up, as in 30 + 21 = 51 script
    // errors.
    std::int64_t count = 1;
};

// Expands an A into a full Anomaly with a fresh identifier per call, so two anomalies built from
// the same A still differ in id. Facts and metric are left as Anomaly creates them; withFacts
// fills those in.
Anomaly make(const A& a) {
    Anomaly out;
    out.id = QUuid::createUuid();
    out.timestamp = at(a.second);
    out.logType = a.log;
    out.anomalyType = a.type;
    out.severity = a.severity;
    out.summary = QString::fromUtf8(a.summary);
    out.detail = QString::fromUtf8(a.detail);
    out.entryCount = a.count;
    return out;
}

// Hands the anomalies over in the order written, without sorting, so a test can list them out of
// time order. The list is moved in and belongs to the incident from then on.
Incident incidentOf(std::initializer_list<A> anomalies) {
    std::vector<Anomaly> list;
    for (const A& a : anomalies)
        list.push_back(make(a));
    return Incident(std::move(list));
}

// "Title (Confidence, n recommendations)" per finding, in order.
std::vector<std::string> findings(const Incident& incident, std::size_t loaded) {
    std::vector<std::string> out;
    // Recommendations enter by number alone: rewording one leaves the expected text as it is,
    // adding or dropping one changes it.
    for (const MatchedPattern& p : matchRootCausePatterns(incident, loaded))
        out.push_back(p.title.toStdString() + " (" + p.confidence.toStdString() + ", " +
                      std::to_string(p.recommendations.size()) + ")");
    return out;
}

using T = AnomalyType;
using L = LogType;

} // namespace

// Runs the matcher over one incident per case and compares the full list. An extra pattern
// therefore fails a case as much as a missing one, and so does a changed order, confidence or
// number of recommendations.
TEST(RootCausePatterns, EachPatternIsTestedOnItsOwnInTableOrder) {
    struct Case {
        const char* label;
        Incident incident;
        // Number of logs loaded, passed beside the incident because the incident does not tell it:
        // the same lone spike gets 3 recommendations with one log loaded and 4 with two.
        std::size_t loaded;
        // In the order the matcher returns them; an empty list means that no pattern may match.
        std::vector<std::string> expected;
    };
    // Neighbouring cases differ in few conditions. A cache drop with a spike reads as Performance
    // Degradation; an event whose detail holds "backup" turns it into Backup Performance Impact,
    // while the word in that event's summary leaves no match at all. Script error counts are
    // summed over the bursts: 50 is Medium, 30 + 21 = 51 is High. WPE errors with a spike match
    // nothing until Data API errors join them.
    const std::vector<Case> cases = {
        {"stats spike alone, one log loaded",
         incidentOf({{T::elapsedSpike, L::stats}}),
         1,
         {"Performance Degradation (Low, 3)"}},
        {"stats spike alone, two logs loaded",
         incidentOf({{T::elapsedSpike, L::stats}}),
         2,
         {"Performance Degradation (Low, 4)"}},
        {"cache drop alone", incidentOf({{T::cacheHitDrop, L::stats}}), 1, {}},
        {"locking, slow call, script error and crash",
         incidentOf({{T::recordLocking, L::topCallStats},
                     {T::slowCall, L::topCallStats},
                     {T::scriptError, L::scriptEvent},
                     {T::processCrash, L::event}}),
         4,
         {"Record Locking Contention (Medium, 4)", "Script Error Cascade (Medium, 4)",
          "Server Crash / Instability (High, 5)"}},
        {"backup in an event detail, any case",
         incidentOf({{T::cacheHitDrop, L::stats},
                     {T::elapsedSpike, L::stats},
                     {T::errorEvent, L::event, 0, AnomalySeverity::warning, "", "Schedule BackUp failed"}}),
         2,
         {"Backup Performance Impact (High, 4)"}},
        {"backup only in a summary does not count",
         incidentOf({{T::cacheHitDrop, L::stats},
                     {T::elapsedSpike, L::stats},
                     {T::errorEvent, L::event, 0, AnomalySeverity::warning, "backup", "other"}}),
         2,
         {}},
        {"backup in another log's detail does not count",
         incidentOf({{T::cacheHitDrop, L::stats},
                     {T::elapsedSpike, L::stats, 0, AnomalySeverity::warning, "", "backup"}}),
         2,
         {"Performance Degradation (Low, 4)"}},
        {"an aborted schedule counts instead of backup",
         incidentOf({{T::cacheHitDrop, L::stats}, {T::elapsedSpike, L::stats}, {T::scheduleAbort, L::event}}),
         2,
         {"Backup Performance Impact (High, 4)"}},
        {"admin alert with CPU",
         incidentOf({{T::facAlert, L::fac, 0, AnomalySeverity::critical, "CPU_USAGE_EXCEED_SOFT_LIMIT"},
                     {T::elapsedSpike, L::stats}}),
         2,
         {"Server Resource Exhaustion (High, 4)"}},
        {"admin alert with lower-case memory",
         incidentOf(
             {{T::facAlert, L::fac, 0, AnomalySeverity::warning, "memory low"}, {T::elapsedSpike, L::stats}}),
         2,
         {}},
        {"locking with a disconnect cluster is high",
         incidentOf({{T::recordLocking, L::topCallStats},
                     {T::elapsedSpike, L::stats},
                     {T::disconnectCluster, L::event}}),
         3,
         {"Record Locking Contention (High, 4)"}},
        {"mass disconnect without a cluster", incidentOf({{T::massDisconnect, L::access}}), 1, {}},
        {"mass disconnect and a cluster",
         incidentOf({{T::massDisconnect, L::access}, {T::disconnectCluster, L::event}}),
         2,
         {"Server Crash / Instability (Medium, 5)"}},
        {"script errors 50 in one burst",
         incidentOf({{T::scriptError, L::scriptEvent, 0, AnomalySeverity::warning, "", "", 50}}),
         1,
         {"Persistent Script Errors (Medium, 4)"}},
        {"script errors 51",
         incidentOf({{T::scriptError, L::scriptEvent, 0, AnomalySeverity::warning, "", "", 30},
                     {T::scriptError, L::scriptEvent, 300, AnomalySeverity::warning, "", "", 21}}),
         1,
         {"Persistent Script Errors (High, 4)"}},
        {"data API and WPE errors without a spike",
         incidentOf({{T::apiError, L::fmdapi, 0, AnomalySeverity::warning, "", "", 30},
                     {T::apiError, L::wpe, 60, AnomalySeverity::warning, "", "", 10}}),
         2,
         {"API Error Spike (Medium, 4)"}},
        {"data API errors with a spike",
         incidentOf({{T::apiError, L::fmdapi}, {T::apiError, L::wpe}, {T::elapsedSpike, L::stats}}),
         3,
         {"API Load Impact (Medium, 4)"}},
        {"WPE errors with a spike need the Data API or OData log",
         incidentOf({{T::apiError, L::wpe}, {T::elapsedSpike, L::stats}}),
         2,
         {}},
        {"error events alone",
         incidentOf({{T::errorEvent, L::event, 0, AnomalySeverity::warning, "", "", 7}}),
         1,
         {"Event Log Error Burst (Medium, 4)"}},
        {"error events beside denied access",
         incidentOf({{T::errorEvent, L::event}, {T::accessDenied, L::access}}),
         2,
         {}},
    };
    for (const Case& c : cases) {
        // Puts the label into the failure message, as the compared lists alone would not tell
        // which case failed.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(findings(c.incident, c.loaded), c.expected);
    }
}

TEST(RootCausePatterns, DescriptionsCarryTheIncidentsFigures) {
    // Expects a single match and returns its description. The count uses EXPECT because ASSERT
    // returns without a value and cannot stand in a function that has a result; the check for
    // empty then keeps found[0] from being read when nothing matched. The text is returned by
    // value, since found ends with the call.
    const auto only = [](const Incident& i, std::size_t loaded) {
        const auto found = matchRootCausePatterns(i, loaded);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? QString() : found[0].description;
    };
    // One anomaly holding 12 entries: the first figure counts entries, the bursts count anomalies,
    // and 1 takes the singular.
    EXPECT_TRUE(
        only(incidentOf({{T::scriptError, L::scriptEvent, 0, AnomalySeverity::warning, "", "", 12}}), 1)
            .startsWith(QStringLiteral("12 script errors detected across 1 burst. ")));
    // The same 12 as 4 + 8 in two anomalies, so the entries add up while the bursts read 2.
    EXPECT_TRUE(only(incidentOf({{T::scriptError, L::scriptEvent, 0, AnomalySeverity::warning, "", "", 4},
                                 {T::scriptError, L::scriptEvent, 300, AnomalySeverity::warning, "", "", 8}}),
                     1)
                    .startsWith(QStringLiteral("12 script errors detected across 2 bursts. ")));
    // 25 + 15 = 40 over two logs. OData comes first in the incident but second in the text, so the
    // names do not follow the incident's order.
    EXPECT_TRUE(only(incidentOf({{T::odataError, L::fmodata, 0, AnomalySeverity::warning, "", "", 25},
                                 {T::apiError, L::fmdapi, 60, AnomalySeverity::warning, "", "", 15}}),
                     2)
                    .startsWith(QStringLiteral("40 API errors from Data API, OData without")));
    // With a single log loaded the description also carries the hint to load more, which fits the
    // shorter list of recommendations in that case.
    EXPECT_TRUE(only(incidentOf({{T::elapsedSpike, L::stats}}), 1)
                    .contains(QStringLiteral("Load additional log types")));
    // A lower-case word and an empty text are expected back untouched, so a value outside the
    // usual spelling is still shown as it came.
    EXPECT_EQ(localizedConfidence(QStringLiteral("high")), QStringLiteral("high"));
    EXPECT_EQ(localizedConfidence(QString()), QString());
    EXPECT_EQ(localizedConfidence(QStringLiteral("Medium")), QStringLiteral("Medium"));
}

namespace {

// Adds what the plain fields cannot carry. The facts are moved into a shared constant object, so
// copies of the anomaly, such as those made when an Incident is built from a table row, point at
// the same facts and cannot alter them. Without a metric argument the anomaly has none, a state
// the peak elapsed case needs.
Anomaly withFacts(const A& a, AnomalyFacts facts, std::optional<double> metric = std::nullopt) {
    Anomaly out = make(a);
    out.facts = std::make_shared<const AnomalyFacts>(std::move(facts));
    out.metric = metric;
    return out;
}

// Flattens a detail to "Label: item | item". Joining with a bar keeps an item that holds a comma
// recognisable as one item.
std::vector<std::string> describe(const std::vector<KeyDetail>& details) {
    std::vector<std::string> out;
    for (const KeyDetail& d : details)
        out.push_back(d.label.toStdString() + ": " + d.items.join(QStringLiteral(" | ")).toStdString());
    return out;
}

// Fills the script breakdown and leaves errorCodes empty, so script codes in a result must have
// come from the breakdown's own lines.
AnomalyFacts scripts(std::vector<ScriptErrorBreakdown> list) {
    AnomalyFacts f;
    f.scripts = std::move(list);
    return f;
}

// Counterpart for request errors: codes without any script breakdown, so no failing script can
// appear beside them.
AnomalyFacts codes(std::vector<std::int64_t> list) {
    AnomalyFacts f;
    f.errorCodes = std::move(list);
    return f;
}

AnomalyFacts operations(std::vector<QString> list) {
    AnomalyFacts f;
    f.operations = std::move(list);
    return f;
}

AnomalyFacts client(const QString& name) {
    AnomalyFacts f;
    f.clientName = name;
    return f;
}

} // namespace

// The anomalies carry facts while summary and detail stay empty, so nothing expected here could
// have been read out of the texts.
TEST(KeyDetails, AreReadFromTheFactsInTheirFixedOrder) {
    // Taken from the catalogue function instead of being spelled out, so a reworded error text
    // does not break the cases.
    const QString s401 = fmErrorDisplayText(401);
    const QString s1630 = fmErrorDisplayText(1630);
    struct Case {
        const char* label;
        std::vector<Anomaly> anomalies;
        std::vector<std::string> expected;
    };
    // Scripts count by the bursts they occur in, not by entries: Import, in two anomalies with 4
    // and 2 entries, reads 2 bursts. Code 401 under both scripts appears once, unknown codes drop
    // out, and a kind left without items is missing altogether. Where two codes are expected,
    // std::min and std::max order their texts whatever the wording. The peak takes the larger
    // metric, 2500000 against 900000, printed as 2.50 s, and passes over the spike without one.
    const std::vector<Case> cases = {
        {"cache drops only", {make({T::cacheHitDrop, L::stats})}, {}},
        {"scripts counted per burst, codes per script line",
         {withFacts({T::scriptError, L::scriptEvent}, scripts({{QStringLiteral("Import"), 4, {401}},
                                                               {QStringLiteral("Export"), 1, {401, 99999}}})),
          withFacts({T::scriptError, L::scriptEvent, 300}, scripts({{QStringLiteral("Import"), 2, {}}}))},
         {"Top Failing Scripts: Import (2 bursts) | Export (1 burst)",
          "Script Error Codes: " + s401.toStdString()}},
        {"script codes the catalogue does not know are not counted",
         {withFacts({T::scriptError, L::scriptEvent},
                    scripts({{QStringLiteral("Import"), 2, {999999, 7777777}},
                             {QStringLiteral("Export"), 1, {7777777, 401}}}))},
         {"Top Failing Scripts: Import (1 burst) | Export (1 burst)",
          "Script Error Codes: " + s401.toStdString()}},
        {"only unknown script codes: scripts without a codes kind",
         {withFacts({T::scriptError, L::scriptEvent}, scripts({{QStringLiteral("Import"), 1, {999999}}}))},
         {"Top Failing Scripts: Import (1 burst)"}},
        {"API codes the catalogue does not know are left out",
         {withFacts({T::apiError, L::fmdapi}, codes({7777777, 401})),
          withFacts({T::odataError, L::fmodata}, codes({999999}))},
         {"API Error Codes: " + s401.toStdString()}},
        {"only unknown API codes: no kind",
         {withFacts({T::apiError, L::wpe}, codes({999999})),
          withFacts({T::apiError, L::fmdapi}, codes({7777777}))},
         {}},
        {"names holding the detail's separators stay whole",
         {withFacts({T::scriptError, L::scriptEvent},
                    scripts({{QStringLiteral("Sync (nightly): 3 \u2014 a"), 3, {}}}))},
         {"Top Failing Scripts: Sync (nightly): 3 \u2014 a (1 burst)"}},
        {"seven scripts give five",
         {withFacts({T::scriptError, L::scriptEvent}, scripts({{QStringLiteral("a"), 1, {}},
                                                               {QStringLiteral("b"), 1, {}},
                                                               {QStringLiteral("c"), 1, {}},
                                                               {QStringLiteral("d"), 1, {}},
                                                               {QStringLiteral("e"), 1, {}},
                                                               {QStringLiteral("f"), 1, {}},
                                                               {QStringLiteral("g"), 1, {}}}))},
         {"Top Failing Scripts: a (1 burst) | b (1 burst) | c (1 burst) | d (1 burst) | e (1 burst)"}},
        {"API codes of Data API and WPE once each, in text order",
         {withFacts({T::apiError, L::fmdapi}, codes({401, 1630})),
          withFacts({T::apiError, L::wpe}, codes({401}))},
         {"API Error Codes: " + std::min(s1630, s401).toStdString() + " | " +
          std::max(s1630, s401).toStdString()}},
        {"slow operations once each, sorted",
         {withFacts({T::slowCall, L::topCallStats},
                    operations({QStringLiteral("Find"), QStringLiteral("Sort")})),
          withFacts({T::slowCall, L::topCallStats},
                    operations({QStringLiteral("Sort"), QStringLiteral("Perform Script, with a comma")}))},
         {"Slow Operations: Find | Perform Script, with a comma | Sort"}},
        {"peak elapsed among the spikes with a metric",
         {withFacts({T::elapsedSpike, L::stats}, {}, 900000),
          withFacts({T::elapsedSpike, L::stats}, {}, 2500000), make({T::elapsedSpike, L::stats})},
         {"Peak Elapsed Time: 2.50\u00A0s"}},
        {"all six kinds in table order whatever the anomalies' order",
         {withFacts({T::elapsedSpike, L::stats}, {}, 1500),
          withFacts({T::clientOutlier, L::clientStats}, client(QStringLiteral("Anna"))),
          withFacts({T::slowCall, L::topCallStats}, operations({QStringLiteral("Find")})),
          withFacts({T::apiError, L::fmdapi}, codes({401})),
          withFacts({T::scriptError, L::scriptEvent}, scripts({{QStringLiteral("Import"), 3, {401}}}))},
         {"Top Failing Scripts: Import (1 burst)", "Script Error Codes: " + s401.toStdString(),
          "API Error Codes: " + s401.toStdString(), "Slow Operations: Find", "Outlier Clients: Anna",
          "Peak Elapsed Time: 1.5\u00A0ms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Whole lists are compared, which also fixes the order of the kinds and of the items
        // within a kind.
        EXPECT_EQ(describe(computeKeyDetails(Incident(c.anomalies))), c.expected);
    }
}

// Checks three functions against the same count and page: one returns the rows, one the number of
// pages and one the nearest page that exists. Fetching does not clamp by itself: page 3 of 45
// incidents yields no rows, and it is the clamp that moves it to 2.
TEST(IncidentPaging, PagesOfTwentyAndAPageKeptInRange) {
    std::vector<Incident> incidents;
    // 45 incidents give two full pages and one of five. They start 1000 s apart and are critical
    // throughout, which the severity filter further down relies on.
    for (int i = 0; i < 45; ++i)
        incidents.push_back(incidentOf({{T::processCrash, L::event, i * 1000.0, AnomalySeverity::critical}}));
    struct Case {
        std::size_t count;
        std::int64_t page;
        std::size_t rows;
        std::int64_t pages;
        // The page after clamping; 0 also for an empty list, where no page exists.
        std::int64_t clamped;
    };
    // Pages count from 0. Twenty incidents fill one page exactly, and the twenty-first opens a
    // second with a single row. Pages past the end and page -1 return no rows.
    const std::vector<Case> cases = {
        {45, 0, 20, 3, 0}, {45, 2, 5, 3, 2}, {45, 3, 0, 3, 2}, {20, 0, 20, 1, 0},
        {21, 1, 1, 2, 1},  {0, 0, 0, 0, 0},  {5, 2, 0, 1, 0},  {45, -1, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " incidents, page " + std::to_string(c.page));
        // The first incidents of the shared list, cut to the case's count. Iterator arithmetic
        // takes a signed offset, hence the cast.
        const std::vector<Incident> list(incidents.begin(),
                                         incidents.begin() + static_cast<std::ptrdiff_t>(c.count));
        const std::vector<Incident> page = pageOfIncidents(list, c.page);
        EXPECT_EQ(page.size(), c.rows);
        // Passes over pages without rows: front() needs an element, and for page -1 the index -20
        // would turn into a huge unsigned number.
        if (c.rows > 0) {
            // A page starts at twenty times its number, so page 2 must begin with the incident at
            // index 40.
            EXPECT_EQ(page.front().id, list[static_cast<std::size_t>(c.page * 20)].id);
        }
        EXPECT_EQ(incidentPageCount(c.count), c.pages);
        EXPECT_EQ(clampIncidentPage(c.page, c.count), c.clamped);
    }

    // The 45 critical incidents, to which the next line adds one that holds warnings alone.
    std::vector<Incident> mixed = incidents;
    mixed.push_back(incidentOf({{T::slowCall, L::topCallStats}, {T::recordLocking, L::topCallStats}}));
    // The filter takes an exact severity, not a minimum: asking for warnings leaves out the 45
    // critical incidents.
    const auto warnings = filterIncidents(mixed, AnomalySeverity::warning);
    // Ends the test unless there is exactly one, since the next line reads element 0.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].id, mixed.back().id);
    // No severity means no filtering, while info, which none of these incidents has, gives an
    // empty list.
    EXPECT_EQ(filterIncidents(mixed, std::nullopt).size(), mixed.size());
    EXPECT_TRUE(filterIncidents(mixed, AnomalySeverity::info).empty());
}

// Equality is judged by content and not by identifier: a new run gives its anomalies new ids, yet
// the incident selected before must still be found.
TEST(IncidentSelection, IsFoundAgainOnlyInAnEqualIncident) {
    const Incident before = incidentOf(
        {{T::elapsedSpike, L::stats, 0}, {T::processCrash, L::event, 60, AnomalySeverity::critical}});
    // A new run: equal content, new identifiers.
    std::vector<Anomaly> copies = before.anomalies;
    for (Anomaly& a : copies)
        a.id = QUuid::createUuid();
    // Has to be built before the next line edits copies: this incident keeps the unchanged
    // content, and the one after it differs in a single summary.
    const Incident again(copies);
    copies[1].summary = QStringLiteral("changed");
    const Incident changed(copies);
    // Holds just the first of the two anomalies, so an equal beginning alone must not count as a
    // match.
    const Incident shorter = incidentOf({{T::elapsedSpike, L::stats, 0}});

    // The answer is a position in the list passed in, and the two near misses ahead of the match
    // must be passed over.
    EXPECT_EQ(findEqualIncident(before, {shorter, changed, again}), std::optional<std::size_t>(2));
    EXPECT_EQ(findEqualIncident(before, {shorter, changed}), std::nullopt);
    EXPECT_EQ(findEqualIncident(before, {}), std::nullopt);
}

// A later run over another date window finds the incident again as the one
// of its incidents that holds most of its anomalies (the same moment, log and
// kind), whatever that incident's start, end, logs or other anomalies; none
// only when no incident holds any of them.
TEST(IncidentSelection, IsFollowedToTheIncidentHoldingMostOfItsAnomalies) {
    // A stream of a quarter of an hour over two logs.
    std::vector<A> stream;
    // Seconds 0 to 900 in steps of 60 give 16 anomalies: 8 spikes in the stats log at 0, 120 and
    // so on to 840, and 8 crashes in the event log at 60, 180 and so on to 900.
    for (int s = 0; s <= 900; s += 60)
        stream.push_back({s % 120 == 0 ? T::elapsedSpike : T::processCrash,
                          s % 120 == 0 ? L::stats : L::event, double(s),
                          s % 120 == 0 ? AnomalySeverity::warning : AnomalySeverity::critical});
    // Does the work of incidentOf for a list put together at run time. Since make draws new ids,
    // no case can succeed through equal identifiers.
    const auto incident = [](const std::vector<A>& anomalies) {
        std::vector<Anomaly> list;
        for (const A& a : anomalies)
            list.push_back(make(a));
        return Incident(std::move(list));
    };
    const Incident before = incident(stream);
    // The stream's anomalies from `first` to `last` seconds, measured anew.
    const auto part = [&](int first, int last) {
        // Both bounds are included. The summary "anew" makes these anomalies unequal to the
        // originals, so that a match has to rest on moment, log and kind.
        std::vector<A> out;
        for (const A& a : stream)
            if (a.second >= first && a.second <= last)
                out.push_back({a.type, a.log, a.second, a.severity, "anew"});
        return out;
    };
    // Takes the list by value, so the list handed in, such as the stream itself, stays as it was.
    const auto with = [](std::vector<A> anomalies, std::initializer_list<A> more) {
        anomalies.insert(anomalies.end(), more);
        // Brings the added anomalies into time order. std::sort may swap equal times, but no case
        // adds an anomaly at a second that is already taken.
        std::sort(anomalies.begin(), anomalies.end(),
                  [](const A& x, const A& y) { return x.second < y.second; });
        return anomalies;
    };
    // Two hours in, long after the stream's last second 900, and in a log the stream does not use:
    // an incident that shares nothing with it.
    const std::vector<A> elsewhere{{T::accessDenied, L::access, 7200}, {T::accessDenied, L::access, 7260}};
    // A lambda called on the spot, so that the list can be const. It keeps 8 of the 16 anomalies.
    const std::vector<A> statsOnly = [&] {
        std::vector<A> out;
        for (const A& a : stream)
            if (a.log == L::stats) out.push_back(a);
        return out;
    }();
    // The incident holding most of the 16 anomalies is followed. Cut after 300 s, the parts hold 6
    // and 10, so the second wins; halves of 8 and 8 go to whichever comes first in the run, here
    // the later half. A repeated anomaly counts no more often than the earlier incident holds it:
    // three copies of stream[0] count 1 against the 2 in part(0, 60).
    const struct {
        const char* name;
        std::vector<std::vector<A>> run;
        // Position within the run, or nullopt when no incident shares an anomaly with the earlier
        // one.
        std::optional<std::size_t> followed;
    } cases[] = {
        {"the same stream", {elsewhere, stream}, 1},
        {"measured anew, its last anomaly ending later",
         {elsewhere,
          with(part(0, 840), {{T::processCrash, L::event, 900, AnomalySeverity::critical, "ends"}})},
         1},
        {"cut at another point: the part holding more", {part(0, 300), part(360, 900), elsewhere}, 1},
        {"cut in halves of equal size: the first", {part(480, 900), part(0, 420)}, 0},
        {"starting 5 min 33 s later, joined by later anomalies",
         {elsewhere, with(part(360, 900), {{T::errorEvent, L::event, 333}, {T::errorEvent, L::event, 1000}})},
         1},
        {"one log's anomalies gone", {elsewhere, statsOnly}, 1},
        {"another log joined", {with(stream, {{T::accessDenied, L::access, 450}})}, 0},
        {"a single anomaly of it left, among others",
         {elsewhere, with({stream[3]}, {{T::errorEvent, L::event, 200}, {T::errorEvent, L::event, 230}})},
         1},
        {"a mark counted no more often than it holds it",
         {part(0, 60), {stream[0], stream[0], stream[0]}},
         0},
        {"the same moments of another kind",
         {[&] {
             // Moments and logs stay, but the stream has no cache drop, so none of its anomalies
             // is found.
             std::vector<A> out = stream;
             for (A& a : out)
                 a.type = T::cacheHitDrop;
             return out;
         }()},
         std::nullopt},
        {"the same moments and kinds in another log",
         {[&] {
             // Both logs are exchanged for ones the stream does not use; kind and moment alone are
             // not enough.
             std::vector<A> out = stream;
             for (A& a : out)
                 a.log = a.log == L::stats ? L::clientStats : L::access;
             return out;
         }()},
         std::nullopt},
        {"a second later",
         {[&] {
             // One second is already too much: near misses do not count, and with steps of 60 s no
             // shifted anomaly lands on the moment of another.
             std::vector<A> out = stream;
             for (A& a : out)
                 a.second += 1;
             return out;
         }()},
         std::nullopt},
        {"only incidents elsewhere", {elsewhere}, std::nullopt},
        {"no incidents", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built in the order the case lists them, so an expected index means the same position
        // here. A case without incidents passes an empty list.
        std::vector<Incident> run;
        for (const std::vector<A>& anomalies : c.run)
            run.push_back(incident(anomalies));
        EXPECT_EQ(followIncident(before, run), c.followed);
    }
}

// Goes from incidents that earn one or two steps to one over four logs, then to the exact span at
// which the remark on several causes appears.
TEST(GeneralTroubleshooting, StepsFollowTheIncidentsLogsTypesAndSpan) {
    // The step that remains when no other applies: an incident of denied access gets this one
    // alone.
    const QString csv =
        QStringLiteral("Export log data to CSV for offline analysis or sharing with Claris support");
    // Stats alone over ten minutes: one step for that log plus the CSV step, and no remark on the
    // span.
    const QStringList statsOnly = generalTroubleshootingItems(
        incidentOf({{T::elapsedSpike, L::stats, 0}, {T::cacheHitDrop, L::stats, 600}}));
    // ASSERT, because the lines after it read the list by index.
    ASSERT_EQ(statsOnly.size(), 2);
    EXPECT_TRUE(statsOnly[0].startsWith(QStringLiteral("Use the Performance Troubleshooter")));
    EXPECT_EQ(statsOnly[1], csv);
    EXPECT_EQ(generalTroubleshootingItems(incidentOf({{T::accessDenied, L::access}})), QStringList{csv});

    // Four logs and 2700 s between the first and the last anomaly bring the list to six steps.
    const QStringList all = generalTroubleshootingItems(incidentOf({{T::elapsedSpike, L::stats, 0},
                                                                    {T::errorEvent, L::event, 600},
                                                                    {T::slowCall, L::topCallStats, 1200},
                                                                    {T::massDisconnect, L::access, 2700}}));
    ASSERT_EQ(all.size(), 6);
    // 2700 s are written as 45m 0s, and the remark on the span stands fifth.
    EXPECT_EQ(all[4],
              QStringLiteral(
                  "This incident spans 45m 0s \u2014 consider whether multiple root causes may be involved"));

    // The remark needs more than half an hour: exactly 1800 s leaves the single step, and 1801 s
    // adds a second one.
    EXPECT_EQ(generalTroubleshootingItems(
                  incidentOf({{T::accessDenied, L::access, 0}, {T::accessDenied, L::access, 1800}}))
                  .size(),
              1);
    EXPECT_EQ(generalTroubleshootingItems(
                  incidentOf({{T::accessDenied, L::access, 0}, {T::accessDenied, L::access, 1801}}))
                  .size(),
              2);
}

TEST(EventSequence, KeepsTheFirstOfEachTypeInTimeOrder) {
    // Written out of time order: spikes at 300, 60 and 0, crashes at 120 and 60. The earliest of
    // either type comes after its repeats, so simply taking the first one written would give 300
    // and 120 instead of 0 and 60.
    const Incident incident = incidentOf({{T::elapsedSpike, L::stats, 300},
                                          {T::processCrash, L::event, 120, AnomalySeverity::critical},
                                          {T::elapsedSpike, L::stats, 60},
                                          {T::processCrash, L::event, 60, AnomalySeverity::critical},
                                          {T::elapsedSpike, L::stats, 0}});
    const std::vector<Anomaly> events = eventSequence(incident);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].anomalyType, T::elapsedSpike);
    EXPECT_EQ(events[0].timestamp, at(0));
    EXPECT_EQ(events[1].anomalyType, T::processCrash);
    EXPECT_EQ(events[1].timestamp, at(60));

    // Equal times keep the incident's order; severities sort a log's rows, ties in time order.
    const Incident tie = incidentOf({{T::slowCall, L::topCallStats, 0, AnomalySeverity::warning},
                                     {T::recordLocking, L::topCallStats, 0, AnomalySeverity::critical},
                                     {T::slowCall, L::topCallStats, 30, AnomalySeverity::warning}});
    // Both types begin at second 0; the slow call leads because it is listed first, although the
    // locking is more severe.
    EXPECT_EQ(eventSequence(tie)[0].anomalyType, T::slowCall);
    // The critical locking moves up from second place. Both slow calls remain, because this
    // function keeps repeats of a type, unlike eventSequence.
    const auto rows = anomaliesOfLogBySeverity(tie, L::topCallStats);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].anomalyType, T::recordLocking);
    EXPECT_EQ(rows[1].timestamp, at(0));
    EXPECT_EQ(rows[2].timestamp, at(30));
}

TEST(CorrelationTexts, RangesCountsAndLogNames) {
    // Zero takes the plural; the singular is for 1.
    EXPECT_EQ(incidentCountText(0), QStringLiteral("0 incidents"));
    EXPECT_EQ(incidentCountText(1), QStringLiteral("1 incident"));
    EXPECT_EQ(anomalyCountText(1), QStringLiteral("1 anomaly"));
    EXPECT_EQ(anomalyCountText(7), QStringLiteral("7 anomalies"));
    {
        // Large counts read grouped, in the locale's own way.
        const QLocale before;
        // setDefault acts on the whole process, which is why the locale found at the start is kept
        // and put back below; otherwise later tests could format their figures in German.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(anomalyCountText(101'982), QStringLiteral("101,982 anomalies"));
        EXPECT_EQ(incidentCountText(6'893), QStringLiteral("6,893 incidents"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The German grouping expected here is the narrow no-break space U+202F, not a full stop.
        // The noun stays English, so the locale affects the figure alone.
        EXPECT_EQ(incidentCountText(1'000'000), QStringLiteral("1\u202F000\u202F000 incidents"));
        // Reached even after a failed check, since EXPECT does not leave the test.
        QLocale::setDefault(before);
    }
    // The stats log comes first in the incident but second in the text, so the names do not follow
    // the order of the anomalies.
    EXPECT_EQ(contributingLogsText(incidentOf({{T::elapsedSpike, L::stats}, {T::accessDenied, L::access}})),
              QStringLiteral("Access Log, Server Stats"));

    // 568 s are 9 min 28 s, so a start at 09:58:12 ends at 10:07:40. Both lie on one day, and the
    // date is written once. The times are built as local time, so the expected text does not
    // depend on the machine's time zone.
    const QDateTime start(QDate(2025, 3, 4), QTime(9, 58, 12));
    EXPECT_EQ(incidentTimeRangeText(start.toMSecsSinceEpoch(), start.addSecs(568).toMSecsSinceEpoch()),
              QStringLiteral("2025-03-04 09:58:12 \u2013 10:07:40"));
    // 550 s are 9 min 10 s, which crosses midnight; the end then carries its own date as well.
    const QDateTime late(QDate(2025, 3, 4), QTime(23, 55, 0));
    EXPECT_EQ(incidentTimeRangeText(late.toMSecsSinceEpoch(), late.addSecs(550).toMSecsSinceEpoch()),
              QStringLiteral("2025-03-04 23:55:00 \u2013 2025-03-05 00:04:10"));
}
