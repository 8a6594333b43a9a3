#pragma once

// The ten detection rules, one per log type. Each takes that log's entries in
// any order (usually the window's date-filtered selection) and, except the
// Admin Console rule, the thresholds; it returns its anomalies in a fixed order
// and never fails. Pure functions over immutable values: they run on any
// thread and touch no shared state.
//
// Conventions: averages, shares, rates and totals count only when strictly
// above their limit, counts when at least their minimum; baselines are the mean
// plus a sigma multiple of the population standard deviation. Windows are
// five minutes (300 s) anchored at their first entry (see TimeWindows.h).
// Texts are English phrases looked up in the string tables (context
// "AnomalyRules"); names and codes from the log are inserted unchanged, and
// `Anomaly::facts` carries them beside the texts. Elapsed and wait times are
// microseconds, shares and rates percent. A limit that is not a number reports
// nothing; products of minimums saturate; no input can make a rule loop.

#include "analysis/anomaly/AnomalyModel.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "model/EntryView.h"

#include <vector>

namespace quorvane {

// Server Stats, from 10 entries. Per window: the average elapsed time per call
// against max(mean + statsSigma·sd, statsMinElapsedMicros) over the window
// averages (elapsedSpike; critical when the window's peak reading exceeds
// mean + 2·statsSigma·sd; metric = peak µs, threshold = the spike limit); the
// mean of the positive cache-hit readings (100 without any) below
// cacheHitWarning (cacheHitDrop; critical when the lowest positive reading is
// below cacheHitCritical; metric = that reading, threshold = cacheHitWarning);
// the average remote calls in progress above remoteCallsMin (highRemoteCalls;
// critical when the peak exceeds 2·remoteCallsMin + 5; metric = peak,
// threshold = remoteCallsMin). Every anomaly spans its window; entryCount is
// the window's size. Order: all spikes, then drops, then backlogs.
std::vector<Anomaly> detectStatsAnomalies(const EntryView<StatsEntry>& entries, const DetectionThresholds& t);

// Event log, from one entry. In input order: each event 701 (processCrash,
// critical), each scheduleAborted entry (scheduleAbort, warning), each event
// 1238 (scheduleBlocked, warning), one per entry with its description as the
// detail and no end. Then error bursts: windows of the error entries alone
// (not 701, not scheduleAborted, not an omitted "event" code) holding at least
// errorBurstMinCount (errorEvent; critical from 3× the minimum; detail = the
// earliest entry's description). Then disconnect clusters (findTimeClusters of
// clientDisconnect entries over disconnectClusterWindowSecs, at least
// disconnectClusterMinCount; critical from 2× the minimum; metric = count,
// threshold = minimum).
std::vector<Anomaly> detectEventAnomalies(const EntryView<EventLogEntry>& entries,
                                          const DetectionThresholds& t);

// Access log. Clusters of denied entries within 300 s, at least
// accessDeniedMinCount (accessDenied; critical from 2× the minimum), then
// clusters of disconnects within a fixed 60 s, at least massDisconnectMinCount
// (massDisconnect, always critical). metric = count, threshold = minimum.
std::vector<Anomaly> detectAccessAnomalies(const EntryView<AccessLogEntry>& entries,
                                           const DetectionThresholds& t);

// Top Call Stats, from 10 entries in at least 3 windows. A call is slow above
// slowCallThresholdMicros (truncated to whole µs); a lock call has elapsed
// > 100,000 µs and wait > ⌊elapsed/2⌋. Windows whose slow share exceeds
// max(mean + statsSigma·sd, slowCallMinPercent) (slowCall; critical when the
// slowest call exceeds 5 s; entryCount = slow calls, metric = slowest µs,
// threshold = slowCallThresholdMicros, facts.operations = up to three distinct
// operation names in time order), then windows whose lock share exceeds
// max(mean + statsSigma·sd, 30) (recordLocking; critical from 10 lock calls;
// entryCount = lock calls). Both need at least one such call.
std::vector<Anomaly> detectTopCallAnomalies(const EntryView<TopCallStatsEntry>& entries,
                                            const DetectionThresholds& t);

// Client Stats, from 10 entries. Each client's total elapsed time over the
// whole period against mean + clientOutlierSigma·sd of all totals (nothing when
// sd is 0); critical above mean + 2·clientOutlierSigma·sd. Spans the client's
// first to last entry; entryCount = its entries, metric = total µs, threshold =
// the outlier limit, facts.clientName = the name. Clients in first-seen order.
std::vector<Anomaly> detectClientStatsAnomalies(const EntryView<ClientStatsEntry>& entries,
                                                const DetectionThresholds& t);

// Script events. Entries whose FileMaker error code is omitted for
// "scriptevent" are dropped first; from scriptErrorMinCount remaining entries,
// each window of at least that many is one scriptError (critical from 3× the
// minimum). The detail has one line per script, most entries first (ties by
// name): "Name (3x): 101 — …, 401 — …"; facts.scripts holds the same lines,
// facts.errorCodes every distinct code. entryCount = the window's entries.
std::vector<Anomaly> detectScriptEventAnomalies(const EntryView<ScriptEventEntry>& entries,
                                                const DetectionThresholds& t);

// Data API, OData and Web Publishing Engine: one algorithm. From 10 entries in
// at least 3 windows, a window's error rate (entries whose code is neither 0
// nor omitted for the log, per entry of the window) above
// max(apiErrorMinPercent, mean + statsSigma·sd) is reported (apiError for Data
// API and WPE, odataError for OData; critical above 50 %). entryCount = the
// failures; facts.errorCodes = their distinct codes, ascending.
std::vector<Anomaly> detectDataAPIAnomalies(const EntryView<FmdapiEntry>& entries,
                                            const DetectionThresholds& t);
std::vector<Anomaly> detectODataAnomalies(const EntryView<FmodataEntry>& entries,
                                          const DetectionThresholds& t);
std::vector<Anomaly> detectWPEAnomalies(const EntryView<WpeEntry>& entries, const DetectionThresholds& t);

// Admin Console, no thresholds. Notification type exactly "CPU_USAGE",
// "MEMORY_USAGE" or "DISK_SPACE_LOW": critical; otherwise severity exactly
// "Error": warning. Summary = the notification type, else the category;
// detail = the message. In input order, one per qualifying entry.
std::vector<Anomaly> detectAdminConsoleAnomalies(const EntryView<FacEntry>& entries);

} // namespace quorvane
