// Script events and script errors writers.

#include "sample/SampleWriters.h"

namespace quorvane {

namespace {

// Drawn on by both writers in this file and, through sampleScriptNames, by the Web Publishing
// writer. The length 15 is repeated in the accessor here and in SampleWriters.h, so adding a name
// means changing all three; raising the length alone would leave an empty name at the end.
constexpr std::array<std::string_view, 15> kScriptNames = {
    "OnFirstWindowOpen", "ProcessNewRecords", "GenerateReport",  "SyncWithExternal", "ValidateData",
    "SendNotification",  "ImportCSV",         "ExportPDF",       "UpdateDashboard",  "NightlyCleanup",
    "ProcessNewOrder",   "LookupPatient",     "ValidateAddress", "ArchiveRecords",   "RefreshCache",
};

constexpr std::array<std::string_view, 10> kScriptStepNames = {
    "Set Field", "Go to Related Record", "Perform Find", "Set Variable", "If",
    "Loop",      "Commit Records",       "Go to Layout", "New Record",   "Delete Record",
};

// Kept as integers because the event line writes the same code twice and the Web Publishing writer
// stores it in a 64-bit variable before formatting it.
constexpr std::array<int, 10> kScriptErrorCodes = {100, 101, 102, 301, 401, 500, 509, 802, 882, 952};

} // namespace

// The tables sit in an unnamed namespace, so these accessors are the way in for other files. The
// returned reference stays valid for the whole run because the array has static storage.
const std::array<std::string_view, 15>& sampleScriptNames() {
    return kScriptNames;
}
const std::array<std::string_view, 10>& sampleScriptStepNames() {
    return kScriptStepNames;
}
const std::array<int, 10>& sampleScriptErrorCodes() {
    return kScriptErrorCodes;
}

// Draws ascending instants first, then builds one line for each, so the log is in time order. A
// count below 1 leaves just the header.
SampleLines generateScriptEventSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random) {
    SampleLines lines;
    lines.emplace_back("Timestamp\tError\tMessage");
    // Each entry names a schedule and a database, so there must be something to pick from.
    // Returning here also leaves the random source untouched.
    if (session.schedules.empty() || session.databases.empty()) return lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        // The values are drawn into locals before any text is built, which keeps the order of
        // draws apart from the order of the fields. Moving one of these statements changes which
        // draw each value receives.
        const std::string& schedule = random.pick(session.schedules);
        const std::string& database = random.pick(session.databases);
        const std::string_view script = random.pick(kScriptNames);
        const std::string_view step = random.pick(kScriptStepNames);
        const std::int64_t stepNumber = random.integer(1, 200);
        const int code = random.pick(kScriptErrorCodes);
        const std::int64_t repeats = random.integer(1, 20);

        // 2024-03-05 …\t401\tSchedule "Nightly Report" scripting error (401 [3x]) at "Sales : Import : 12 :
        // If".
        std::string line;
        line.reserve(160);
        sampleLogDateFormatter.append(line, t, session.zone);
        // The code fills the Error column and returns inside the parentheses of the message; both
        // come from the same local, so they agree.
        appendIntegerField(line, code);
        line.append("\tSchedule \"");
        line.append(schedule);
        line.append("\" scripting error (");
        appendInteger(line, code);
        line.append(" [");
        appendInteger(line, repeats);
        line.append("x]) at \"");
        line.append(database);
        line.append(" : ");
        line.append(script);
        line.append(" : ");
        appendInteger(line, stepNumber);
        line.append(" : ");
        line.append(step);
        line.append("\".");
        lines.push_back(std::move(line));
    }
    return lines;
}

// Needs databases but no schedules or clients: user names come from a shared table, and script and
// step names from the tables above.
SampleLines generateScriptErrorSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random) {
    SampleLines lines;
    lines.emplace_back("Timestamp\tSessionID\tFilename\tUsername\tScript Name\tScript Step\tError Code");
    if (session.databases.empty()) return lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        const std::string& database = random.pick(session.databases);
        const std::string_view user = random.pick(sampleUserNames());
        const std::string_view script = random.pick(kScriptNames);
        const std::int64_t scriptNumber = random.integer(100, 1500);
        const std::string_view step = random.pick(kScriptStepNames);
        const std::int64_t stepNumber = random.integer(1, 200);
        const int code = random.pick(kScriptErrorCodes);
        const bool anonymousSession = random.below(0.5);
        // The session number is drawn just for sessions that are not anonymous, so entries differ
        // in how many draws they use. The 0 is a placeholder that is not written, since such lines
        // carry "@" instead.
        const std::int64_t sessionNumber = anonymousSession ? 0 : random.integer(1000, 9999);
        const bool jsonParameter = random.below(0.5);

        std::string line;
        line.reserve(192);
        sampleLogDateFormatter.append(line, t, session.zone);
        if (anonymousSession)
            appendField(line, "@");
        else
            appendIntegerField(line, sessionNumber);
        appendField(line, database);
        // A plain append adds no tab, so the extension stays in the Filename field: "Sales"
        // becomes "Sales.fmp12". The bracketed numbers below join the script and step fields in
        // the same way, as in "ImportCSV [412]".
        line.append(".fmp12");
        appendField(line, user);
        appendField(line, script);
        line.append(" [");
        appendInteger(line, scriptNumber);
        line.push_back(']');
        appendField(line, step);
        line.append(" [");
        appendInteger(line, stepNumber);
        line.push_back(']');
        appendIntegerField(line, code);
        // The last field is either a JSON object or plain text, for example
        // {"scriptName":"ImportCSV","step":12}. The script name goes in unescaped, which works
        // because no name in kScriptNames holds a quote or backslash.
        if (jsonParameter) {
            line.append("\t{\"scriptName\":\"");
            line.append(script);
            line.append("\",\"step\":");
            appendInteger(line, stepNumber);
            line.push_back('}');
        } else {
            line.append("\tError in ");
            line.append(script);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace quorvane
