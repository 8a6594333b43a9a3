/*
 * Renders one timeline session as a JSON object without a line end, which main adds. The two
 * nested lists are built first as JSON text in their own strings and then inserted with raw(),
 * while the scalar fields go through the writer. Absent texts and times become null, so the keys
 * are the same for each session.
 */
#include "logdump/SessionJson.h"

#include "logdump/JsonObjectWriter.h"

namespace quorvane::tools {

namespace {

const char* caseName(GanttSessionType v) {
    // Indexed by the enumerator's value, so the order must match the enum.
    static const char* names[] = {"schedule", "psos", "pro", "go", "webDirect", "dataAPI", "odbc"};
    return names[static_cast<int>(v)];
}

const char* caseName(GanttSessionStatus v) {
    static const char* names[] = {"completed", "scriptingError", "timeout", "aborted", "running"};
    return names[static_cast<int>(v)];
}

void field(ObjectWriter& w, const char* name, const std::optional<QString>& text) {
    if (text)
        w.field(name, *text);
    else
        w.null(name);
}

void timeField(ObjectWriter& w, const char* name, std::optional<EpochMs> ms) {
    if (ms)
        w.field(name, std::string_view(isoMillis(*ms)));
    else
        w.null(name);
}

} // namespace

std::string sessionJson(const GanttSession& s) {
    // No databases gives [], and two named A and B give ["A","B"].
    std::string databases = "[";
    for (std::size_t i = 0; i < s.databases.size(); ++i) {
        if (i > 0) databases += ',';
        appendJsonString(databases, s.databases[i].toStdString());
    }
    databases += ']';
    std::string windows = "[";
    for (std::size_t i = 0; i < s.databaseWindows.size(); ++i) {
        if (i > 0) windows += ',';
        // Created after the comma because its constructor writes the brace. It is destroyed at the
        // end of each pass, closing the object before the next comma or the final bracket.
        ObjectWriter window(windows);
        window.field("name", s.databaseWindows[i].name);
        timeField(window, "openTime", s.databaseWindows[i].openTime);
        timeField(window, "closeTime", s.databaseWindows[i].closeTime);
    }
    windows += ']';

    std::string out;
    {
        ObjectWriter w(out);
        w.enumField("record", "session");
        w.enumField("type", caseName(s.sessionType));
        w.enumField("status", caseName(s.status));
        w.field("scriptName", s.scriptName);
        field(w, "scheduleName", s.scheduleName);
        field(w, "accountName", s.accountName);
        field(w, "sessionNumber", s.sessionNumber);
        field(w, "clientName", s.clientName);
        field(w, "ipAddress", s.ipAddress);
        timeField(w, "startTime", s.startTime);
        timeField(w, "endTime", s.endTime);
        w.raw("databases", databases);
        w.raw("databaseWindows", windows);
        w.field("scriptingErrorCode", s.scriptingErrorCode);
        field(w, "abortReason", s.abortReason);
    }
    return out;
}

} // namespace quorvane::tools
