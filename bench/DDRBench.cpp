// Reads Design Report files with the application's reader and prints, per
// file, the time, the peak memory of the reading and what it found; or times
// the naming of Top Call Stats targets.
//
//   ddr_bench FILE.xml...
//   ddr_bench --resolve [COUNT]
//
// The peak is the process high-water mark during the reading minus what it
// held before (Linux). --resolve names COUNT targets (default 1,000,000) of
// each kind (a table alone, a table and a field, a table no schema has)
// against a generated schema of 20 tables with 80 fields each, and prints the
// time for the million and per target.

#include "ProcessStatus.h"
#include "ddr/DDRResolver.h"
#include "ddr/DDRXMLReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

constexpr int kTables = 20;
constexpr int kFieldsPerTable = 80;

// A schema like a mid-sized solution's: every table with a record count and a
// mix of stored, unstored, unindexed and summary fields.
DDRDatabase generatedSchema() {
    DDRDatabase db;
    db.name = QStringLiteral("Sales");
    for (int t = 1; t <= kTables; ++t) {
        DDRTable table;
        table.id = t;
        table.name = QStringLiteral("Table %1").arg(t);
        table.recordCount = 1500 * t;
        for (int f = 1; f <= kFieldsPerTable; ++f) {
            DDRField field;
            field.id = f;
            field.name = QStringLiteral("Field %1 of table %2").arg(f).arg(t);
            field.dataType = f % 3 == 0 ? QStringLiteral("Number") : QStringLiteral("Text");
            field.fieldType = f % 5 == 0    ? QStringLiteral("Calculated")
                              : f % 17 == 0 ? QStringLiteral("Summary")
                                            : QStringLiteral("Normal");
            field.isUnstoredCalc = f % 10 == 0;
            field.indexing = f % 4 == 0 ? QStringLiteral("All") : QStringLiteral("None");
            field.comment = QStringLiteral("A comment of the kind designers write on field %1.").arg(f);
            table.fields.push_back(std::move(field));
        }
        db.tables.emplace(table.id, std::move(table));
    }
    return db;
}

int resolveBench(long count) {
    const std::map<QString, DDRDatabase> databases{{schemaKey(QStringLiteral("Sales")), generatedSchema()}};
    const DDRLookups lookups = buildDDRLookups(databases);
    const struct {
        const char* kind;
        const char* format; // %1 is a table number
    } kinds[] = {
        {"table only", "Sales::table(%1)"},
        {"table and field", "Sales::table(%1)::field definitions(7)"},
        {"unknown table", "Sales::table(9%1)"},
    };
    std::printf("%ld resolutions of each kind; %d tables of %d fields\n", count, kTables, kFieldsPerTable);
    for (const auto& kind : kinds) {
        // The targets are made before the clock starts: only the naming is timed.
        std::vector<QString> targets;
        for (int t = 1; t <= kTables; ++t)
            targets.push_back(QString::fromLatin1(kind.format).arg(t));
        std::size_t characters = 0; // keeps the results alive for the optimiser
        QElapsedTimer timer;
        timer.start();
        for (long i = 0; i < count; ++i)
            characters += static_cast<std::size_t>(
                resolveDDRTarget(targets[static_cast<std::size_t>(i % kTables)], std::nullopt, lookups)
                    .size());
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        std::printf("%-16s %.3f s, %.2f s per million resolutions (%zu characters)\n", kind.kind, seconds,
                    seconds * 1e6 / static_cast<double>(count), characters);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::puts(
            "usage: ddr_bench FILE.xml...\n       ddr_bench --resolve [COUNT]\nReads each Design Report "
            "and prints time, peak memory and counts; or names COUNT Top Call Stats targets\n(default "
            "1000000) of each kind against a generated schema and prints the time per million.");
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--resolve") == 0) {
        long count = 1000000;
        if (argc > 3) {
            std::fputs("ddr_bench: --resolve takes at most one COUNT\n", stderr);
            return 2;
        }
        if (argc == 3) {
            char* end = nullptr;
            count = std::strtol(argv[2], &end, 10);
            if (end == argv[2] || *end != '\0' || count < 1) {
                std::fprintf(stderr, "ddr_bench: COUNT must be a whole number of at least 1, not \"%s\"\n",
                             argv[2]);
                return 2;
            }
        }
        return resolveBench(count);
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
