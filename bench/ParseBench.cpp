// Parses a large log with parseLogFile and prints throughput and peak memory.
//
//   parse_bench [--size-mb N] [--type event|access|...] [FILE]
//
// Without FILE it writes a synthetic log of N MB (default 200) to a temporary
// directory first. Generation streams through a small buffer so it does not
// inflate the peak; the peak reported is the process high-water mark minus
// what the process held before the parse.

#include "model/LogFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using namespace quorvane;

namespace {

long readStatusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const std::size_t keyLen = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLen) == 0) {
            value = std::strtol(line + keyLen, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// Resets the high-water mark so the parse's own peak can be read (Linux).
void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

QString writeEventLog(const QString& path, long long targetBytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    std::mt19937_64 rng(42);
    static const char* kSeverity[] = {"Information", "Information", "Information", "Warning", "Error"};
    static const char* kMessages[] = {
        "Client \"%s (PC-%d) [10.0.%d.%d]\" opening database \"Sales\" as \"admin\".",
        "Client \"%s (PC-%d) [10.0.%d.%d]\" closing database \"Inventory\" as \"clerk\".",
        "Schedule \"Nightly Backup %d\" completed; %d files backed up.",
        "Client \"%s (PC-%d) [10.0.%d.%d]\" no longer responding; connection closed. (10)",
        "Database \"Invoices\" opened by host \"fms.example\" (%d files, %d ms).",
    };
    static const char* kNames[] = {"Anna", "Bernd", "Chloe", "Dmitri", "Eva", "Farid"};
    std::string buffer;
    buffer.reserve(1 << 20);
    long long written = 0;
    long long second = 0;
    char line[512];
    char message[256];
    while (written < targetBytes) {
        buffer.clear();
        while (buffer.size() < (1u << 20) - 512) {
            const long long t = 1709676429 + second / 4;
            ++second;
            const int h = static_cast<int>((t / 3600) % 24), m = static_cast<int>((t / 60) % 60),
                      s = static_cast<int>(t % 60);
            const int day = 5 + static_cast<int>((t - 1709676429) / 86400) % 20;
            const auto r = rng();
            const int kind = static_cast<int>(r % 5);
            if (kind == 2)
                std::snprintf(message, sizeof message, kMessages[kind], static_cast<int>(r % 7),
                              static_cast<int>(r % 90));
            else if (kind == 4)
                std::snprintf(message, sizeof message, kMessages[kind], static_cast<int>(r % 9),
                              static_cast<int>(r % 900));
            else
                std::snprintf(message, sizeof message, kMessages[kind], kNames[r % 6],
                              static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
                              static_cast<int>((r >> 16) % 255));
            const int n = std::snprintf(line, sizeof line, "2024-03-%02d %02d:%02d:%02d.%03d -0800\t%s\t%d\tfms.example\t%s\n",
                                        day, h, m, s, static_cast<int>(r % 1000), kSeverity[(r >> 24) % 5],
                                        static_cast<int>(20 + (r >> 32) % 700), message);
            buffer.append(line, static_cast<std::size_t>(n));
        }
        if (file.write(buffer.data(), static_cast<qint64>(buffer.size())) != static_cast<qint64>(buffer.size()))
            return {};
        written += static_cast<long long>(buffer.size());
    }
    return path;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    long long sizeMb = 200;
    QString path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size-mb") == 0 && i + 1 < argc) sizeMb = std::atoll(argv[++i]);
        else path = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = writeEventLog(dir.filePath(QStringLiteral("Event.log")), sizeMb * 1024 * 1024);
        if (path.isEmpty()) {
            std::fprintf(stderr, "could not write the synthetic log\n");
            return 1;
        }
    }
    const double fileMb = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);

    resetPeak();
    const long baseKb = readStatusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const long peakKb = readStatusKb("VmHWM:");

    if (const auto* error = std::get_if<ParseError>(&outcome)) {
        std::fprintf(stderr, "parse failed: %s\n", qPrintable(error->message()));
        return 1;
    }
    const auto& result = std::get<ParseResult>(outcome);
    const double peakMb = static_cast<double>(peakKb - baseKb) / 1024.0;
    std::printf("file: %.1f MB, type %s, %lld entries, %zu diagnostics\n", fileMb,
                std::string(rawValue(result.type)).c_str(), static_cast<long long>(result.entryCount),
                result.diagnosticEntries.size());
    std::printf("parse: %.3f s, %.0f MB/s\n", seconds, fileMb / seconds);
    std::printf("peak memory during parse: %.1f MB (%.2f x file size)\n", peakMb, peakMb / fileMb);
    return 0;
}
