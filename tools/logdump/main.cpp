// logdump FILE...          every parsed entry and diagnostic as JSON Lines
// logdump --summary FILE... only the per-file records (times the parse alone)

#include "HelpOption.h"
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
    "usage: logdump [--summary] FILE...\n"
    "Parses each FileMaker Server log FILE as the application does and prints, as JSON Lines,\n"
    "one record per file followed by every parsed entry and diagnostic.\n"
    "  --summary  print only the per-file records\n"
    "Exit status: 0 when every file was parsed, 1 when some could not be, 2 on a usage error.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    bool summary = false;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else
            files.append(QString::fromLocal8Bit(argv[i]));
    }
    if (files.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int failures = 0;
    for (const QString& path : files) {
        const ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        const auto* result = std::get_if<ParseResult>(&outcome);
        if (!result) ++failures;
        put(tools::fileRecordJson(QFileInfo(path).fileName(), outcome,
                                  result && wasGerman(path, result->type)));
        if (summary || !result) continue;
        std::string out;
        tools::appendEntriesJson(*result->entries, out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        for (const auto& d : result->diagnosticEntries)
            put(tools::diagnosticJson(d));
    }
    return failures ? 1 : 0;
}
