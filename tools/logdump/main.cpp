// logdump FILE...          every parsed entry and diagnostic as JSON Lines
// logdump --summary FILE... only the per-file records (times the parse alone)
// logdump --sessions FILE... then the timeline sessions of all files' Event
//                            and Access entries

#include "HelpOption.h"
#include "analysis/GanttDataBuilder.h"
#include "logdump/EntryJson.h"
#include "model/LogTypeDetection.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace quorvane;

namespace {

// Whether the file was parsed as German, decided the same way as the parse.
bool wasGerman(const QString& path, LogType type) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::string head = file.read(64 * 1024).toStdString();
    cleanLogText(head);
    LogLines lines = splitLogLines(head);
    if (lines.size() > 10) lines.resize(10);
    return isGermanLog(type, lines);
}

void put(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

constexpr const char* kUsage =
    "usage: logdump [--summary] [--sessions] FILE...\n"
    "Parses each FileMaker Server log FILE as the application does and prints, as JSON Lines,\n"
    "one record per file followed by every parsed entry and diagnostic.\n"
    "  --summary   print only the per-file records\n"
    "  --sessions  then print the server activity timeline's sessions, built from the Event and\n"
    "              Access entries of all files together, one record per session in start order\n"
    "Exit status: 0 when every file was parsed, 1 when some could not be, 2 on a usage error.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    bool summary = false;
    bool sessions = false;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else if (std::strcmp(argv[i], "--sessions") == 0)
            sessions = true;
        else
            files.append(QString::fromLocal8Bit(argv[i]));
    }
    if (files.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int failures = 0;
    // The Event and Access entries of all files, in file order.
    LogEntryListPtr events = LogEntryList::empty(LogType::event);
    LogEntryListPtr access = LogEntryList::empty(LogType::access);
    for (const QString& path : files) {
        const ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        const auto* result = std::get_if<ParseResult>(&outcome);
        if (!result) ++failures;
        if (result && sessions) {
            if (result->type == LogType::event)
                events =
                    events->isEmpty() ? result->entries : LogEntryList::concat(*events, *result->entries);
            if (result->type == LogType::access)
                access =
                    access->isEmpty() ? result->entries : LogEntryList::concat(*access, *result->entries);
        }
        put(tools::fileRecordJson(QFileInfo(path).fileName(), outcome,
                                  result && wasGerman(path, result->type)));
        if (summary || !result) continue;
        std::string out;
        tools::appendEntriesJson(*result->entries, out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        for (const auto& d : result->diagnosticEntries)
            put(tools::diagnosticJson(d));
    }
    if (sessions) {
        const auto built =
            GanttDataBuilder::buildSessions(EntryView<EventLogEntry>(FilteredEntries(events, nullptr)),
                                            EntryView<AccessLogEntry>(FilteredEntries(access, nullptr)));
        for (const GanttSession& s : built)
            put(tools::sessionJson(s));
    }
    return failures ? 1 : 0;
}
