// Reads Design Report files with the application's reader and prints, per
// file, the time, the peak memory of the reading and what it found.
//
//   ddr_bench FILE.xml...
//
// The peak is the process high-water mark during the reading minus what it
// held before (Linux).

#include "ProcessStatus.h"
#include "ddr/DDRXMLReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace quorvane;

namespace {} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: ddr_bench FILE.xml...\nReads each Design Report and prints time, peak memory and "
                  "counts.");
        return argc < 2 ? 2 : 0;
    }
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f); // resets the high-water mark
            std::fclose(f);
        }
        const long baseKb = bench::processStatusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const DDRReadResult result = readDDRFile(path);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        const double peakMb = static_cast<double>(bench::processStatusKb("VmHWM:") - baseKb) / 1024.0;
        const double fileMb = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
        if (const auto* error = std::get_if<DDRParseError>(&result)) {
            std::printf("%s: %s\n", argv[i], error->message().toUtf8().constData());
            continue;
        }
        const DDRDatabase& db = std::get<DDRDatabase>(result);
        std::size_t fields = 0;
        for (const auto& [id, table] : db.tables)
            fields += table.fields.size();
        std::printf("%s: %.1f MB in %.2f s (%.0f MB/s), peak %.1f MB; %zu tables, %zu fields, %zu scripts, "
                    "%zu layouts\n",
                    argv[i], fileMb, seconds, fileMb / seconds, peakMb, db.tables.size(), fields,
                    db.scripts.size(), db.layouts.size());
    }
    return 0;
}
