/*
 * Renders one file's parse result as JSON objects: a record for the file, one for each entry and
 * one for a diagnostic. Entries are visited chunk by chunk; writeCommon puts the shared keys first
 * and the writeFields overload for the row's type adds the rest. Text values go through
 * appendJsonString, which ObjectWriter also uses for the other dump records. Only
 * appendEntriesJson ends its records with a newline; the two functions that return a string leave
 * that to the caller.
 */
#include "logdump/EntryJson.h"

#include "logdump/JsonObjectWriter.h"

#include <QDateTime>
#include <charconv>
#include <cmath>

namespace quorvane::tools {

namespace {

const char* caseName(Severity v) {
    // The enumerator's value is the position in the table, so both must keep the same order, and
    // an added enumerator needs a name at the matching place. The other caseName tables here
    // follow the same rule.
    static const char* names[] = {"information", "warning", "error", "other"};
    return names[static_cast<int>(v)];
}

const char* caseName(EventCategory v) {
    static const char* names[] = {
        "processCrash",   "clientDisconnect", "scheduleStarted", "scheduleCompleted",
        "scheduleError",  "scheduleAborted",  "scheduleTimeout", "scheduleRunning",
        "scheduleQueued", "scheduleSkipped",  "scheduleConfig",  "databaseOpened",
        "databaseClosed", "databaseError",    "serverStarted",   "serverStopped",
        "serverError",    "authentication",   "backup",          "network",
        "other"};
    return names[static_cast<int>(v)];
}

const char* caseName(AccessAction v) {
    static const char* names[] = {"connect",       "disconnect", "openDatabase",
                                  "closeDatabase", "denied",     "other"};
    return names[static_cast<int>(v)];
}

const char* caseName(LoadScheduleStatus v) {
    static const char* names[] = {"loaded", "missingFile", "summary", "info"};
    return names[static_cast<int>(v)];
}

// logTypeOf<E> takes the log type from the row's C++ type at compile time. The time appears twice:
// formatted in UTC from timestamp, and as the entry holds it in timestampRaw.
template <typename E> void writeCommon(ObjectWriter& w, const E& e) {
    w.enumField("kind", "entry");
    w.field("type", rawValue(logTypeOf<E>));
    w.field("timestamp", std::string_view(isoMillis(e.timestamp)));
    w.field("timestampRaw", e.timestampRaw);
}

void writeFields(ObjectWriter& w, const EventLogEntry& e) {
    w.enumField("severity", caseName(e.severity));
    w.field("severityRaw", e.severityRaw);
    w.field("eventId", e.eventId);
    w.field("server", e.server);
    w.field("description", e.description);
    w.enumField("category", caseName(e.category));
}

// Opens with the same five keys as an EventLogEntry, then has action where that one has category.
void writeFields(ObjectWriter& w, const AccessLogEntry& e) {
    w.enumField("severity", caseName(e.severity));
    w.field("severityRaw", e.severityRaw);
    w.field("eventId", e.eventId);
    w.field("server", e.server);
    w.field("description", e.description);
    w.enumField("action", caseName(e.action));
    w.field("clientName", e.clientName);
    w.field("clientType", e.clientType);
    w.field("database", e.database);
    w.field("accountName", e.accountName);
    w.field("ipAddress", e.ipAddress);
    w.field("appVersion", e.appVersion);
}

// No field is skipped for lack of a value: the optional overloads of field() write null, so the
// records of one type share the same keys in the same order.
void writeFields(ObjectWriter& w, const StatsEntry& e) {
    w.field("networkKBSecIn", e.networkKBSecIn);
    w.field("networkKBSecOut", e.networkKBSecOut);
    w.field("diskKBSecRead", e.diskKBSecRead);
    w.field("diskKBSecWritten", e.diskKBSecWritten);
    w.field("cacheHitPercent", e.cacheHitPercent);
    w.field("cacheUnsavedPercent", e.cacheUnsavedPercent);
    w.field("proClients", e.proClients);
    w.field("openDatabases", e.openDatabases);
    w.field("odbcClients", e.odbcClients);
    w.field("webDirectClients", e.webDirectClients);
    w.field("customWebClients", e.customWebClients);
    w.field("remoteCallsSec", e.remoteCallsSec);
    w.field("remoteCallsInProgress", e.remoteCallsInProgress);
    w.field("elapsedTimePerCall", e.elapsedTimePerCall);
    w.field("waitTimePerCall", e.waitTimePerCall);
    w.field("ioTimePerCall", e.ioTimePerCall);
    w.field("goClients", e.goClients);
}

void writeFields(ObjectWriter& w, const ClientStatsEntry& e) {
    w.field("networkBytesIn", e.networkBytesIn);
    w.field("networkBytesOut", e.networkBytesOut);
    w.field("remoteCalls", e.remoteCalls);
    w.field("remoteCallsInProgress", e.remoteCallsInProgress);
    w.field("elapsedTime", e.elapsedTime);
    w.field("waitTime", e.waitTime);
    w.field("ioTime", e.ioTime);
    w.field("clientName", e.clientName);
}

void writeFields(ObjectWriter& w, const TopCallStatsEntry& e) {
    // Unlike timestamp, startTime and endTime do not pass through isoMillis; they go out as the
    // entry stores them.
    w.field("startTime", e.startTime);
    w.field("endTime", e.endTime);
    w.field("totalElapsed", e.totalElapsed);
    w.field("operation", e.operation);
    w.field("target", e.target);
    w.field("networkBytesIn", e.networkBytesIn);
    w.field("networkBytesOut", e.networkBytesOut);
    w.field("elapsedTime", e.elapsedTime);
    w.field("waitTime", e.waitTime);
    w.field("ioTime", e.ioTime);
    w.field("clientName", e.clientName);
    w.field("database", e.database);
    w.field("tableName", e.tableName);
    w.field("tableId", e.tableId);
}

void writeFields(ObjectWriter& w, const ScriptEventEntry& e) {
    w.field("errorCode", e.errorCode);
    w.field("message", e.message);
    w.field("scheduleName", e.scheduleName);
    w.field("fmErrorCode", e.fmErrorCode);
    w.field("errorCount", e.errorCount);
    w.field("database", e.database);
    w.field("scriptName", e.scriptName);
    w.field("scriptStepNumber", e.scriptStepNumber);
    w.field("scriptStep", e.scriptStep);
}

void writeFields(ObjectWriter& w, const ScriptErrorEntry& e) {
    w.field("sessionID", e.sessionID);
    w.field("filename", e.filename);
    w.field("username", e.username);
    w.field("scriptName", e.scriptName);
    w.field("scriptID", e.scriptID);
    w.field("scriptRaw", e.scriptRaw);
    w.field("scriptStep", e.scriptStep);
    w.field("scriptStepNumber", e.scriptStepNumber);
    w.field("scriptStepRaw", e.scriptStepRaw);
    w.field("errorCode", e.errorCode);
    w.field("errorCodeRaw", e.errorCodeRaw);
    w.field("parameter", e.parameter);
}

// Holds the keys that FmdapiEntry and FmodataEntry have in common. A field added here appears in
// both records, ahead of the database key that only the former adds.
template <typename E> void writeRequestFields(ObjectWriter& w, const E& e) {
    w.field("errorCode", e.errorCode);
    w.field("level", e.level);
    w.field("ipAddress", e.ipAddress);
    w.field("accountName", e.accountName);
    w.field("httpMethod", e.httpMethod);
    w.field("endpoint", e.endpoint);
    w.field("usage", e.usage);
}

void writeFields(ObjectWriter& w, const FmdapiEntry& e) {
    writeRequestFields(w, e);
    w.field("database", e.database);
}

void writeFields(ObjectWriter& w, const FmodataEntry& e) {
    writeRequestFields(w, e);
}

void writeFields(ObjectWriter& w, const FacEntry& e) {
    // Severity is written straight from the entry here, with no caseName lookup as for
    // EventLogEntry and AccessLogEntry.
    w.field("severity", e.severity);
    w.field("source", e.source);
    w.field("ipAddress", e.ipAddress);
    w.field("component", e.component);
    w.field("category", e.category);
    w.field("errorCode", e.errorCode);
    w.field("message", e.message);
    w.field("notificationType", e.notificationType);
}

void writeFields(ObjectWriter& w, const FmscwpcEntry& e) {
    w.field("thread", e.thread);
    w.field("message", e.message);
    w.field("stackDepth", e.stackDepth);
}

void writeFields(ObjectWriter& w, const LoadSchedulesEntry& e) {
    w.enumField("status", caseName(e.status));
    w.field("scheduleName", e.scheduleName);
    w.field("scheduleType", e.scheduleType);
    w.field("missingFile", e.missingFile);
    w.field("rawLine", e.rawLine);
}

void writeFields(ObjectWriter& w, const WpeEntry& e) {
    w.field("hostname", e.hostname);
    w.field("clientIP", e.clientIP);
    w.field("clientPort", e.clientPort);
    w.field("accountName", e.accountName);
    w.field("moduleType", e.moduleType);
    w.field("severity", e.severity);
    w.field("fmErrorCode", e.fmErrorCode);
    w.field("returnBytes", e.returnBytes);
    w.field("message", e.message);
}

} // namespace

// Escapes the quote, the backslash and the control characters below 0x20, which JSON forbids
// inside a string. Other bytes are copied unchanged, so UTF-8 input stays UTF-8, and empty text
// gives just the two quotes.
void appendJsonString(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative, pass the test for
        // control characters and index hex out of range. The unsigned value avoids that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

std::string fileRecordJson(const QString& filename, const ParseOutcome& outcome, std::int64_t sizeOnDisk) {
    std::string out;
    {
        // The writer must be destroyed before the return, since its destructor appends the closing
        // brace to out.
        ObjectWriter w(out);
        w.enumField("kind", "file");
        w.field("filename", filename);
        // Both branches write the same keys in the same order, so a reader finds one record shape
        // whether or not the file was parsed. Keep them in step when adding a key.
        if (const auto* result = std::get_if<ParseResult>(&outcome)) {
            w.field("type", rawValue(result->type));
            w.field("german", result->german);
            w.field("entryCount", result->entryCount);
            w.field("fileSize", result->fileSize);
            // A file can be parsed and still have an error: without entries it keeps its type and
            // size here, and main counts it as failed.
            if (const std::optional<QString> error = noEntriesMessage(*result))
                w.field("error", *error);
            else
                w.null("error");
            QStringList warnings;
            // The messages that are present are gathered in this order and joined by a space into
            // one string, so two warnings still fill a single "warning" value.
            for (const auto& message : {encodingMessage(*result), nulGapMessage(*result),
                                        undecodedMessage(*result), changedWhileReadMessage(*result)})
                if (message) warnings.append(*message);
            if (!warnings.isEmpty())
                w.field("warning", warnings.join(QLatin1Char(' ')));
            else
                w.null("warning");
        } else {
            w.null("type");
            w.field("german", false);
            // The explicit type is needed: a plain 0 is an int, which converts equally well to
            // std::int64_t, double and bool, and the call would be ambiguous.
            w.field("entryCount", std::int64_t{0});
            // There is no ParseResult to take a size from, so the caller's value is used. main
            // passes 0 when the path is not a file.
            w.field("fileSize", sizeOnDisk);
            w.field("error", std::get<ParseError>(outcome).message());
            w.null("warning");
        }
    }
    return out;
}

void appendEntriesJson(const LogEntryList& entries, std::string& out) {
    // The generic lambda is compiled for each row type a chunk can have, so a new entry type needs
    // its own writeFields overload. An empty list appends nothing.
    entries.forEachChunk([&](const auto& rows) {
        for (const auto& e : rows) {
            {
                // One writer per row; the block closes the object before the newline that ends the
                // record.
                ObjectWriter w(out);
                writeCommon(w, e);
                writeFields(w, e);
            }
            out += '\n';
        }
    });
}

std::string diagnosticJson(const DiagnosticEntry& d) {
    std::string out;
    {
        // Scoped so that the brace is in place before out is returned. The caller adds the line
        // end.
        ObjectWriter w(out);
        w.enumField("kind", "diagnostic");
        w.field("parser", d.parser);
        w.field("reason", d.reason);
        w.field("line", d.sampleRawLine);
    }
    return out;
}

} // namespace quorvane::tools
