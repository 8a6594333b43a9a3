// The analysis tools: the performance troubleshooter, log correlation and the
// server activity timeline.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Builds the page bottom up from constants: block arrays first, then the sections that name them,
// then the page that names the sections. QT_TRANSLATE_NOOP only marks a literal for lupdate and
// yields it unchanged, so the page holds source text in every interface language. A translation
// has to be looked up later, under the same "HelpView" context and the exact same text; rewording
// a string here therefore detaches it from its existing translations.
const HelpPage& troubleshooter() {
    // The initialisers must be constant expressions because the array is constexpr, so text known
    // only at run time cannot go in here. An array declared this way also needs at least one
    // block, as empty braces give it no size. The quoted sidebar name is plain text and has to be
    // changed by hand if that link is renamed.
    static constexpr HelpBlock requirements[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "The troubleshooter needs three log types loaded together:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Stats.log \u2014 performance metrics at the level of the server.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "ClientStats.log \u2014 resource usage per client.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "TopCallStats.log \u2014 the timing of individual operations.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Once all three are loaded, the sidebar shows a \"Troubleshooter\" "
                                    "link under Tools.")),
    };
    // Adjacent literals are joined before the macro's result is used, so this is one string and
    // one translation entry. The space before each closing quote matters: without it the words on
    // either side of the break run together.
    static constexpr HelpBlock overview[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "This step shows a timeline of the server's performance with automatic detection of spikes. "
            "It names the main type of bottleneck and highlights the periods with the highest elapsed "
            "times. Click a detected spike to see its details.")),
    };
    // The three parts of elapsed time are named in prose only. If the step shows a different
    // division, this sentence has to be edited with it.
    static constexpr HelpBlock clients[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "This step drills down by client to show which users or applications consumed the most "
            "resources: per client the elapsed time, the number of calls, and how the time divides into "
            "Wait, I/O and Processing.")),
    };
    // Continues the narrowing of the two steps before it: first the period, then the client, now
    // the operation. The text relies on that order, so the steps are best kept together when one
    // is changed.
    static constexpr HelpBlock targets[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "This step drills down by database and operation to find which operations caused the most "
            "elapsed time, and helps to tell whether the problem lies in a particular file, layout or "
            "script.")),
    };
    // Pairs each title with its block array. The names differ from the titles for the steps:
    // overview, clients and targets stand under When, Who and What. The step numbers are part of
    // the titles, not computed, so inserting or moving a step means renumbering the strings and
    // translating them again.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Requirements"), requirements},
        {QT_TRANSLATE_NOOP("HelpView", "Step 1: When"), overview},
        {QT_TRANSLATE_NOOP("HelpView", "Step 2: Who"), clients},
        {QT_TRANSLATE_NOOP("HelpView", "Step 3: What"), targets},
    };
    // Has to follow sections, which it names. The second and third members are left null and
    // empty, as on the other pages built here.
    static constexpr HelpPage page{
        QT_TRANSLATE_NOOP("HelpView", "Performance Troubleshooter"), nullptr, {}, sections};
    // Returning a reference is sound because page is static and outlives the call. It is also
    // constexpr, so it is initialised before any code runs, and each call yields the same object
    // without building anything.
    return page;
}

// Put together in the same way as the troubleshooter page. Several sections here restate figures
// and labels of the correlation tool as prose; none is taken from a shared constant, so a change
// of the tool's rules needs a matching edit in these strings.
const HelpPage& logCorrelation() {
    // The second paragraph sets this tool apart from the troubleshooter by naming the three logs
    // listed in that page's requirements. If that list changes, this sentence has to change too.
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The tool detects anomalies across all loaded log types by itself, groups them into "
            "incidents that belong together in time, and helps you find their root causes by matching "
            "them against known failure patterns of FileMaker Server.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Whereas the Performance Troubleshooter drills into the Stats, ClientStats and TopCallStats "
            "logs, Log Correlation looks across all log types for events that happened at the same "
            "time, for example connecting crashes with disconnects and script errors with spikes of "
            "elapsed time.")),
    };
    // Local to this function, so it does not clash with the requirements arrays of the other two
    // pages. What counts is the number of different log types, not of files: two files of the same
    // type do not meet the condition stated here.
    static constexpr HelpBlock requirements[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "At least 2 different log types must be loaded; the more log types are loaded, the more "
            "correlations across logs can be found. When the tool is available, the sidebar shows a "
            "\"Log Correlation\" link under Tools.")),
    };
    // The blocks form a flat list, so the opening paragraph introduces the bullets only by
    // standing before them. The closing paragraph ends the list; a further item about the card
    // belongs above it.
    static constexpr HelpBlock incidents[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "This step shows every detected incident, sorted by severity. Each incident card "
                        "shows:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "The time window and the duration.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The log types that contributed, each with its number of anomalies.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "A severity badge (Critical or Warning).")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "A summary of the kinds of anomaly found.")),
        paragraph(
            QT_TRANSLATE_NOOP("HelpView", "Click an incident card to drill into the incident's details.")),
    };
    // Follows the view from top to bottom: the timeline with its sections per log type, then the
    // root cause section that the quoted button scrolls to. The button's label is repeated as text
    // here, and its translation should match the one on the button.
    static constexpr HelpBlock analysis[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "This step shows one timeline of all anomalies within the incident, arranged by log type. "
            "The section of each log type has stat cards and a clickable data table of the anomalies "
            "found in the incident's time window. The \"Jump to Root Cause Analysis\" button scrolls to "
            "the analysis section.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The Root Cause Analysis section matches the incident's pattern of anomalies against known "
            "failure modes of FileMaker Server. The Key Details section picks out of the incident's "
            "data the particular error codes, the failing scripts, the slow operations and the "
            "outlying clients.")),
    };
    // Two groups share this one array, and only position tells them apart: bullets before the
    // "Standalone patterns" paragraph need several log types, those after it need one. Moving a
    // bullet across that paragraph changes what the page says about it. Performance Degradation
    // belongs to the second group because its condition is that the other logs show no anomalies.
    static constexpr HelpBlock patterns[] = {
        paragraph(
            QT_TRANSLATE_NOOP("HelpView", "Cross-log patterns need anomalies from more than one log type:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Backup Performance Impact \u2014 cache drops together with spikes of "
                                 "elapsed time during a backup.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Server Resource Exhaustion \u2014 CPU or memory alerts together with "
                                 "degraded performance.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Record Locking Contention \u2014 wait time that dominates, together "
                                 "with slow calls.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Script Error Cascade \u2014 script failures together with an impact on "
                                 "performance.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Server Crash / Instability \u2014 process crashes together with mass "
                                 "disconnects.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "API Load Impact \u2014 Data API errors together with degraded "
                                             "performance.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Standalone patterns fire on a single log type:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Persistent Script Errors \u2014 recurring bursts of script errors "
                                 "without an impact on the server's performance.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "API Error Spike \u2014 spikes of the API error rate without an impact "
                                 "on the server's performance.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Event Log Error Burst \u2014 server errors concentrated in the Event "
                                 "Log.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Performance Degradation \u2014 spikes of elapsed time with no "
                                             "anomalies in the other log types.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Every matched pattern comes with a confidence level and "
                                                "recommendations to act on.")),
    };
    // An incident takes the highest severity it contains, so a single critical anomaly among ten
    // warnings makes it critical. For the sigma rule, a mean of 200 ms and a sigma of 50 ms put
    // the critical limit at 200 + 4 × 50 = 400 ms. The rule by multiples depends on the user's
    // setting: with a threshold of 10 errors, critical begins somewhere between 20 and 30,
    // depending on the kind of anomaly.
    static constexpr HelpBlock severity[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "An incident's severity is the highest severity among the anomalies it contains. "
                        "Anomalies are flagged critical when they lie far from the baseline:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Process crashes (Event 701) and mass disconnects are always "
                                             "critical.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "FAC resource alerts, for CPU, memory and disk, are always critical.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Spikes of elapsed time more than 4 sigma above the mean, and drops of "
                                 "the cache hit rate below 90%.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Error bursts, disconnect clusters or slow calls at 2 to 3 times the "
                                 "configured threshold.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "API error rates above 50%.")),
    };
    // One bullet per log type, each naming the settings of that type, so a new setting belongs in
    // the bullet of its log. Settings take effect only after the quoted "Re-analyze" button is
    // clicked, which is why that paragraph closes the list. Raising a count here also raises the
    // critical limits that the severity section gives as multiples of it.
    static constexpr HelpBlock thresholds[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The \"Threshold Adjustment\" button in the step bar opens the Detection "
                                    "Thresholds panel, where you can adjust the sensitivity per log type:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Script Events \u2014 the minimum number of errors per 5-minute "
                                             "window.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Event Log \u2014 the minimum counts of an error burst and of a "
                                             "disconnect cluster.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Access Log \u2014 the minimum counts of denied access and of a mass "
                                 "disconnect.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Stats \u2014 the sigma multiplier and the warning level of the cache "
                                 "hit rate.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Top Call Stats \u2014 the slow-call threshold and the minimum "
                                             "percentage.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Client Stats \u2014 the sigma multiplier for outliers.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "API Errors \u2014 the minimum error rate in percent.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "After adjusting, click \"Re-analyze\" to run the detection again "
                                    "with the new thresholds.")),
    };
    // The last sentence marks the limit of the feature: an omitted code leaves the correlation but
    // stays visible in the log views. Keep it when shortening the text, or readers may take
    // ticking a code for deleting its entries.
    static constexpr HelpBlock omitNoise[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Every threshold section it applies to has an \"Omit errors\" disclosure that lists the most "
            "frequent error codes of the loaded data, sorted by frequency. Ticking codes excludes them "
            "from anomaly detection, which helps to filter out harmless errors such as PSoS with a "
            "found set of 0 or layout problems of the Data API. Omitted errors still appear in the "
            "individual log views; they are excluded from the correlation analysis only.")),
    };
    // With N = 2, a mean of 200 ms and a sigma of 50 ms, a 5-minute bucket stands out above 300
    // ms. For the grouping, anomalies at 10:00 and 10:04 fall into one incident, while the next
    // one at 10:10 is 6 minutes later and starts another. The 5 minutes of the bucket and the 5
    // minutes of the gap are separate figures that happen to be equal; changing one does not imply
    // the other.
    static constexpr HelpBlock method[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Anomalies are found by statistics (the mean plus N sigma over time buckets of 5 minutes) "
            "rather than by fixed thresholds, so the detection adapts to your server's normal baseline. "
            "Anomalies no more than 5 minutes apart are grouped into one incident, and an incident lasts "
            "at most 1 hour.")),
    };
    // An array declared above reaches the page only through its entry here, so a new one must be
    // added to this list as well. The entries run from purpose and requirements through the two
    // steps to the reference material, which uses terms the steps introduce.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "Requirements"), requirements},
        {QT_TRANSLATE_NOOP("HelpView", "Step 1: Detected Incidents"), incidents},
        {QT_TRANSLATE_NOOP("HelpView", "Step 2: Incident Analysis"), analysis},
        {QT_TRANSLATE_NOOP("HelpView", "Root Cause Patterns"), patterns},
        {QT_TRANSLATE_NOOP("HelpView", "Incident Severity"), severity},
        {QT_TRANSLATE_NOOP("HelpView", "Configurable Thresholds"), thresholds},
        {QT_TRANSLATE_NOOP("HelpView", "Omit Noise Errors"), omitNoise},
        {QT_TRANSLATE_NOOP("HelpView", "Detection Method"), method},
    };
    // The title is also the name that the requirements section gives for the sidebar link, written
    // out separately in both places.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Log Correlation"), nullptr, {}, sections};
    return page;
}

// The function's name differs from the page's title, "Server Activity Timeline", so a search for
// the title leads to the end of this function and not to its name.
const HelpPage& scriptTimeline() {
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The tool shows FileMaker Server script execution as a Gantt chart: when scheduled scripts "
            "and Perform Script on Server (PSoS) sessions ran, how long they took and whether they "
            "completed successfully. It helps to find scheduling conflicts, long-running scripts and "
            "recurring failures.")),
    };
    // Either log is enough, but each brings its own kind of session: the Event Log alone gives
    // schedules, the Access Log alone gives PSoS sessions. This agrees with the sources named
    // under the session types and has to stay in step with them.
    static constexpr HelpBlock requirements[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The tool needs the Event Log (for scheduled scripts) or the Access Log (for PSoS "
            "sessions), or both; the more data is loaded, the more complete the timeline. It is listed "
            "in the sidebar under Tools when it is available.")),
    };
    // Each bullet names the log its sessions are built from, which explains why a kind of session
    // is absent when that log is not loaded. The "Schedule" and "PSoS" kinds are also the choices
    // of the filter described under reading the chart.
    static constexpr HelpBlock sessionTypes[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Schedule \u2014 scripts started by FileMaker Server schedules. These sessions are "
                        "built from the Event Log's start, complete and abort events and cross-referenced "
                        "with the Access Log for additional timing data.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "PSoS (Perform Script on Server) \u2014 scripts started by client requests through "
                        "the Perform Script on Server script step. These sessions are built from the Access "
                        "Log's connect and disconnect events of FileMaker Script clients.")),
    };
    // The colours are words in the text and are not read from the chart, so a new bar colour needs
    // an edit here. The distinction to preserve is between the first two failures and an abort: a
    // scripting error means the script ran to its end with an error code, a timeout that it passed
    // its limit, and an abort that something stopped it.
    static constexpr HelpBlock statuses[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView", "Completed (green) \u2014 the script finished normally.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Scripting Error (red) \u2014 the script completed with an error "
                                 "code.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Timeout (orange) \u2014 the schedule exceeded its configured time "
                                 "limit.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Aborted (gray) \u2014 the schedule was stopped (server shutdown, unsupported "
                        "script step, an administrator's action, or the FMSE process stopped).")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Running (blue, dashed) \u2014 the script started, but no end event was "
                                 "found in the loaded log data.")),
    };
    // For the concurrency chart, sessions from 02:00 to 02:30 and from 02:15 to 02:45 count as two
    // between 02:15 and 02:30 and as one on either side. The "< >" signs are ordinary characters
    // in a C++ string, but they would need escaping if the text were ever treated as HTML.
    static constexpr HelpBlock readingChart[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Each bar is one script session; its horizontal position and its width show when it ran and "
            "how long it took. The day navigator (< >) steps through the days that have data.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Click any bar to see the session's details: script name, schedule name, start and end "
            "times, duration, status, the databases opened, and error codes with their "
            "descriptions.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The filter (All / Schedules / PSoS) narrows the chart to one session "
                                 "type.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "The concurrency chart below the Gantt chart shows how many scripts were running at "
                        "the same time at each point of the day.")),
    };
    // Shows what the second log adds. A schedule that starts at 02:00 with no completion event has
    // no duration from the Event Log alone; a matching disconnect at 02:14 supplies the end and
    // makes it 14 minutes.
    static constexpr HelpBlock enrichment[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "When both the Event Log and the Access Log are loaded, the timeline "
                                    "cross-references them for a more complete picture:")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Schedule sessions that have a start event but no completion event in the Event Log are "
            "matched against Access Log disconnect times, which supply the missing end time.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The databases opened during a session are identified from the Access "
                                 "Log's open and close events.")),
    };
    // Separates two sources that are easily confused: error descriptions come from the built-in
    // dictionary by code, while abort reasons are quoted from the log's own text.
    static constexpr HelpBlock errorLookup[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "When a session has a scripting error, the detail panel shows the FileMaker error code with "
            "its description from the built-in FileMaker error dictionary. Abort reasons are taken "
            "directly from the description text of the Event Log.")),
    };
    // Quotes a button label and states the order in which the answer is arranged. Both are fixed
    // text here, so a change to the label or to what the AI is asked for has to be carried over by
    // hand.
    static constexpr HelpBlock aiAnalysis[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Click \"Explain These Findings\" for an AI analysis of the current day's script activity. "
            "The AI reports problems first (timeouts, aborts and errors), then scheduling conflicts and "
            "suggestions for optimisation.")),
    };
    // Advice arranged by symptom, using the status names explained earlier on the page. Timeouts,
    // scripting errors, aborts and running sessions each have a bullet; overlapping schedules and
    // long PSoS sessions are added because no status reveals them. Renaming a status means editing
    // both arrays.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Scripts that consistently time out \u2014 their schedule's time limit "
                                 "may need raising, or the script optimising.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Overlapping schedules \u2014 several scripts running at the same time "
                                 "can compete for the server's resources.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Recurring scripting errors \u2014 the error code tells what is "
                                             "failing.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Aborted schedules \u2014 the abort reason (server stopped, unsupported script step, "
                        "administrator's action) tells why.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Running sessions with no end \u2014 the log file may have been cut off, "
                                 "or the script may really hang.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Very long PSoS sessions \u2014 they may come from a client-triggered script that "
                        "takes too long and occupies a slot of the server's scripting engine.")),
    };
    // Types and statuses come before the chart and the advice, which use their names without
    // explaining them again. Every block array of this function has one entry here.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "Requirements"), requirements},
        {QT_TRANSLATE_NOOP("HelpView", "Session Types"), sessionTypes},
        {QT_TRANSLATE_NOOP("HelpView", "Session Statuses"), statuses},
        {QT_TRANSLATE_NOOP("HelpView", "Reading the Chart"), readingChart},
        {QT_TRANSLATE_NOOP("HelpView", "Cross-Log Enrichment"), enrichment},
        {QT_TRANSLATE_NOOP("HelpView", "Error Code Lookup"), errorLookup},
        {QT_TRANSLATE_NOOP("HelpView", "AI Analysis"), aiAnalysis},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // The title is what ties this page to the tool for the reader; the function's name does not
    // appear in it.
    static constexpr HelpPage page{
        QT_TRANSLATE_NOOP("HelpView", "Server Activity Timeline"), nullptr, {}, sections};
    // As with the other pages, callers may keep this reference for as long as the program runs,
    // but cannot alter the page through it.
    return page;
}

} // namespace quorvane::helppages
