/*
 * Turns detected anomalies and incidents into JSON Lines appended to the caller's string. While an
 * anomaly's record is written, its id is mapped to its index, and the incident pass then looks ids
 * up in that map. The anomaly pass therefore has to run first.
 */
#include "logdump/AnomalyJson.h"

#include "logdump/JsonObjectWriter.h"

#include <QHash>

namespace quorvane::tools {

namespace {

const char* caseName(LogType t) {
    // Looked up by index(t), so the names must stand in index order and a new log type needs its
    // name at its own position.
    static const char* names[] = {"topCallStats", "event",         "access", "clientStats", "stats",
                                  "scriptEvent",  "scriptError",   "fmdapi", "fmodata",     "fac",
                                  "fmscwpc",      "loadSchedules", "wpe"};
    return names[index(t)];
}

const char* caseName(AnomalySeverity s) {
    static const char* names[] = {"info", "warning", "critical"};
    return names[static_cast<int>(s)];
}

const char* caseName(AnomalyType t) {
    static const char* names[] = {"elapsedSpike",  "cacheHitDrop",      "highRemoteCalls", "errorEvent",
                                  "processCrash",  "disconnectCluster", "scheduleAbort",   "scheduleBlocked",
                                  "accessDenied",  "massDisconnect",    "slowCall",        "recordLocking",
                                  "clientOutlier", "scriptError",       "apiError",        "odataError",
                                  "facAlert"};
    return names[static_cast<int>(t)];
}

void time(ObjectWriter& w, const char* name, EpochMs ms) {
    // The view points into the temporary string from isoMillis, which lives until this call
    // returns.
    w.field(name, std::string_view(isoMillis(ms)));
}

} // namespace

void appendAnomalyAnalysisJson(const std::vector<Anomaly>& anomalies, const std::vector<Incident>& incidents,
                               std::string& out) {
    QHash<QUuid, std::int64_t> positions;
    for (std::size_t i = 0; i < anomalies.size(); ++i) {
        const Anomaly& a = anomalies[i];
        // Were two anomalies to share an id, the later index would replace the earlier one.
        positions.insert(a.id, static_cast<std::int64_t>(i));
        {
            // The inner block ends the writer's life before the newline is added, because its
            // destructor writes the closing brace.
            ObjectWriter w(out);
            w.enumField("record", "anomaly");
            w.enumField("type", caseName(a.anomalyType));
            w.enumField("severity", caseName(a.severity));
            w.enumField("logType", caseName(a.logType));
            time(w, "timestamp", a.timestamp);
            if (a.endTimestamp)
                time(w, "endTimestamp", *a.endTimestamp);
            else
                w.null("endTimestamp");
            w.field("summary", a.summary);
            w.field("detail", a.detail);
            w.field("entryCount", a.entryCount);
            w.field("metric", a.metric);
            w.field("threshold", a.threshold);
        }
        out += '\n';
    }
    for (const Incident& incident : incidents) {
        // An id absent from the map becomes -1. With A, B and C at 0, 1 and 2, an incident holding
        // C, A and an unknown anomaly gives [2,0,-1].
        std::vector<std::int64_t> members;
        for (const Anomaly& a : incident.anomalies)
            members.push_back(positions.value(a.id, -1));
        {
            ObjectWriter w(out);
            w.enumField("record", "incident");
            time(w, "startTime", incident.startTime);
            time(w, "endTime", incident.endTime);
            w.enumField("severity", caseName(incident.severity));
            w.field("anomalies", members);
        }
        out += '\n';
    }
}

} // namespace quorvane::tools
