// logdump FILE...          every parsed entry and diagnostic as JSON Lines
// logdump --summary FILE... only the per-file records (times the parse alone)
// logdump --anomalies [--thresholds FILE.json] FILE...
//                          the anomalies and incidents found across the files
// logdump [--summary] --sessions FILE...
//                          then the timeline's sessions of all files' Event
//                          and Access entries
// logdump --ai-context KIND FILE...
//                          the context text the assistant sends about the
//                          overview or one log view of the files

#include "HelpOption.h"
#include "ai/AssistantPrompts.h"
#include "ai/context/StoreContextSource.h"
#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "logdump/AnomalyJson.h"
#include "logdump/EntryJson.h"
#include "logdump/SessionJson.h"
#include "model/store/DataStore.h"
#include "model/store/LogTypeDetection.h"
#include "model/store/RegularFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <array>
#include <cstdio>
#include <cstring>

using namespace quorvane;

namespace {

void put(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::optional<DetectionThresholds> readThresholds(const QString& path) {
    QFile file;
    if (const RegularFileOpen opened = openRegularFile(file, path); opened.error) {
        std::fprintf(stderr, "logdump: %s: %s\n", qPrintable(path), qPrintable(*opened.error));
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        std::fprintf(stderr, "logdump: %s: not a JSON object (%s)\n", qPrintable(path),
                     qPrintable(error.errorString()));
        return std::nullopt;
    }
    // Read and brought into range as the application reads them.
    LoadedThresholds loaded = loadDetectionThresholds(document.object());
    for (const QString& message : loaded.errors)
        std::fprintf(stderr, "logdump: %s: %s; the default is used\n", qPrintable(path), qPrintable(message));
    for (const ClampedThreshold& clamped : loaded.clamped)
        std::fprintf(stderr, "logdump: %s: %s: outside its range, the nearest bound is used\n",
                     qPrintable(path), qPrintable(clampedThresholdText(clamped)));
    return loaded.thresholds;
}

// Tells on standard error what the application lists for a file beside its
// failures: that it changed while it was read, or held no entry (then it
// counts as failed). Returns whether it failed.
bool reportResult(const QString& path, const ParseOutcome& outcome) {
    const QString name = QFileInfo(path).fileName();
    const auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) {
        std::fprintf(stderr, "logdump: %s: %s\n", qPrintable(name),
                     qPrintable(std::get<ParseError>(outcome).message()));
        return true;
    }
    for (const auto& warning : {encodingMessage(*result), nulGapMessage(*result), undecodedMessage(*result),
                                changedWhileReadMessage(*result)})
        if (warning) std::fprintf(stderr, "logdump: %s: %s\n", qPrintable(name), qPrintable(*warning));
    if (const std::optional<QString> error = noEntriesMessage(*result)) {
        std::fprintf(stderr, "logdump: %s: %s\n", qPrintable(name), qPrintable(*error));
        return true;
    }
    return false;
}

int dumpAnomalies(const QStringList& files, const DetectionThresholds& thresholds) {
    // Files of one type are joined in the order given, as the store joins them.
    std::array<LogEntryListPtr, kLogTypeCount> lists{};
    int failures = 0;
    for (const QString& path : files) {
        ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        if (reportResult(path, outcome)) ++failures;
        auto* result = std::get_if<ParseResult>(&outcome);
        if (!result) continue;
        LogEntryListPtr& list = lists[index(result->type)];
        list = list ? LogEntryList::concat(*list, *result->entries) : result->entries;
    }
    const LogEntrySnapshot snapshot = LogEntrySnapshot::fromSelections(
        [&](LogType type) { return FilteredEntries(lists[index(type)], nullptr); });
    const std::optional<AnomalyAnalysis> analysis = analyzeAnomalies(snapshot, thresholds);
    std::string out;
    tools::appendAnomalyAnalysisJson(analysis->anomalies, analysis->incidents, out);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return failures ? 1 : 0;
}

// The screen named on the command line: "overview" or a log type's case name.
std::optional<ActiveView> contextView(std::string_view kind) {
    if (kind == "overview") return ActiveView::of(ActiveView::Kind::overview);
    static constexpr std::array<std::pair<std::string_view, LogType>, kLogTypeCount> kCaseNames{{
        {"topCallStats", LogType::topCallStats},
        {"event", LogType::event},
        {"access", LogType::access},
        {"clientStats", LogType::clientStats},
        {"stats", LogType::stats},
        {"scriptEvent", LogType::scriptEvent},
        {"scriptError", LogType::scriptError},
        {"fmdapi", LogType::fmdapi},
        {"fmodata", LogType::fmodata},
        {"fac", LogType::fac},
        {"fmscwpc", LogType::fmscwpc},
        {"loadSchedules", LogType::loadSchedules},
        {"wpe", LogType::wpe},
    }};
    for (const auto& [name, type] : kCaseNames)
        if (kind == name) return ActiveView::log(type);
    return std::nullopt;
}

// Loads the files into a store as the application does (files of one type
// joined in the order given) and prints the view's context text, with no
// date window, in the process's time zone and locale.
int dumpAIContext(const ActiveView& view, const QStringList& files) {
    DataStore store;
    int failures = 0;
    for (const QString& path : files) {
        ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        if (reportResult(path, outcome)) ++failures;
        const auto* result = std::get_if<ParseResult>(&outcome);
        if (!result) continue;
        store.ingest(*result);
    }
    StoreContextSource window(store);
    window.view = view;
    put(aiContextForActiveView(view, window).toStdString());
    return failures ? 1 : 0;
}

} // namespace

constexpr const char* kUsage =
    "usage: logdump [--summary] [--sessions] FILE...\n"
    "       logdump --anomalies [--thresholds FILE.json] FILE...\n"
    "       logdump --ai-context KIND FILE...\n"
    "Parses each FileMaker Server log FILE as the application does and prints, as JSON Lines,\n"
    "one record per file followed by every parsed entry and diagnostic.\n"
    "  --summary     print only the per-file records\n"
    "  --sessions    then print the server activity timeline's sessions, built from the Event and\n"
    "                Access entries of all files together, one record per session in start order\n"
    "  --anomalies   after parsing every file (files of one log type taken together), print one\n"
    "                record per anomaly in detection order, then one per incident\n"
    "  --thresholds  detection thresholds as stored under \"settings.thresholds\", read as the\n"
    "                application reads them: a field that cannot be read keeps its default, one\n"
    "                outside its range is brought to the nearest bound (each with a warning on\n"
    "                standard error)\n"
    "  --ai-context  print the context text the AI assistant sends about KIND over all files, with\n"
    "                no date window: KIND is overview or a log type's case name (topCallStats,\n"
    "                event, access, clientStats, stats, scriptEvent, scriptError, fmdapi, fmodata,\n"
    "                fac, fmscwpc, loadSchedules, wpe); times in the process's time zone, counts\n"
    "                grouped as the process's locale groups them (LANG)\n"
    "Only regular files are read, and no more of each than it held when it was opened; a file\n"
    "that changed meanwhile has a warning in its record. A file without a single entry of its\n"
    "type has the error the application lists for it.\n"
    "Exit status: 0 when every file was parsed, 1 when some could not be or held no entry,\n"
    "2 on a usage error.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    bool summary = false;
    bool sessions = false;
    bool anomalies = false;
    std::optional<QString> thresholdsPath;
    std::optional<ActiveView> aiContext;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0) {
            summary = true;
        } else if (std::strcmp(argv[i], "--sessions") == 0) {
            sessions = true;
        } else if (std::strcmp(argv[i], "--anomalies") == 0) {
            anomalies = true;
        } else if (std::strcmp(argv[i], "--ai-context") == 0) {
            if (++i >= argc || !(aiContext = contextView(argv[i]))) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--thresholds") == 0) {
            if (++i >= argc) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            thresholdsPath = QString::fromLocal8Bit(argv[i]);
        } else {
            files.append(QString::fromLocal8Bit(argv[i]));
        }
    }
    if (files.isEmpty() || (thresholdsPath && !anomalies) || (anomalies && (summary || sessions)) ||
        (aiContext && (anomalies || summary || sessions))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    if (aiContext) return dumpAIContext(*aiContext, files);

    if (anomalies) {
        DetectionThresholds thresholds = DetectionThresholds::defaults();
        if (thresholdsPath) {
            const std::optional<DetectionThresholds> read = readThresholds(*thresholdsPath);
            if (!read) return 2;
            thresholds = *read;
        }
        return dumpAnomalies(files, thresholds);
    }

    int failures = 0;
    // The Event and Access entries of all files, in file order.
    LogEntryListPtr events, access;
    const auto join = [](LogEntryListPtr& list, const LogEntryListPtr& more) {
        list = list ? LogEntryList::concat(*list, *more) : more;
    };
    for (const QString& path : files) {
        const ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        const auto* result = std::get_if<ParseResult>(&outcome);
        // A parsed file without entries counts as failed, as the application lists it.
        if (!result || noEntriesMessage(*result)) ++failures;
        if (result && sessions && result->type == LogType::event) join(events, result->entries);
        if (result && sessions && result->type == LogType::access) join(access, result->entries);
        // A file that was not parsed reports its bytes on disk as well (a regular file only).
        const QFileInfo info(path);
        put(tools::fileRecordJson(info.fileName(), outcome, info.isFile() ? info.size() : 0));
        if (summary || !result) continue;
        std::string out;
        tools::appendEntriesJson(*result->entries, out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        for (const auto& d : result->diagnosticEntries)
            put(tools::diagnosticJson(d));
    }
    if (sessions)
        for (const GanttSession& s :
             GanttDataBuilder::buildSessions(EntryView<EventLogEntry>(FilteredEntries(events, nullptr)),
                                             EntryView<AccessLogEntry>(FilteredEntries(access, nullptr))))
            put(tools::sessionJson(s));
    return failures ? 1 : 0;
}
