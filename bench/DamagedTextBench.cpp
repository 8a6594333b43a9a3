// Reads a log as UTF-16 that a crash damaged and as its UTF-8 twin with the
// same damage, and prints the time of each: cleaning its bytes into text
// (cleanLogText) and the whole parse of the bytes (parseLogBytes, the file
// read left out), and how much longer each UTF-16 copy takes.
//
//   damaged_text_bench [--blocks N] [--rounds N] [--type NAME] FILE
//
// FILE is a UTF-8 log, such as one the shared generator writes
// (gen_logs.py event /tmp/event.log 199). Each copy is damaged as a crash
// leaves a file: N disk blocks of 4 KB (default 16), at the same places
// of each copy's length, and its end from the last block boundary on,
// are zeros. The UTF-16 copies: little- and big-endian, each with and
// without a byte-order mark, and the log's halves joined (little-endian
// with a mark, then big-endian with one). --type names the log for the
// parse (a file name such as Event.log, the default). Each copy is read
// --rounds times (default 3); the best time counts. The bytes are held in
// memory, so a UTF-16 copy may be larger than the application's file limit.

#include "HelpOption.h"
#include "model/store/LogFile.h"
#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: damaged_text_bench [--blocks N] [--rounds N] [--type NAME] FILE\n"
    "Reads the UTF-8 log FILE as UTF-16 (LE and BE, with and without a mark, and joined) and as UTF-8,\n"
    "each with N zeroed 4 KB blocks and a zero-filled end, and prints the time of cleaning and of the\n"
    "whole parse of each.\n"
    "  --blocks N   4 KB blocks zeroed, spread over each copy (default 16)\n"
    "  --rounds N   times each copy is read (default 3); the best time counts\n"
    "  --type NAME  the file name the log is parsed under (default Event.log)\n";

constexpr std::size_t kBlock = 4096;

FileText copyOf(const std::string& bytes) {
    FileText text = FileText::withRoomFor(bytes.size());
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

std::string utf16(const QString& text, bool big, bool mark) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()) * 2 + 2);
    const auto unit = [&](char16_t c) {
        out.push_back(static_cast<char>(big ? c >> 8 : c & 0xFF));
        out.push_back(static_cast<char>(big ? c & 0xFF : c >> 8));
    };
    if (mark) unit(0xFEFF);
    for (const QChar c : text)
        unit(c.unicode());
    return out;
}

// Zeros as a crash leaves them: `blocks` whole disk blocks spread over the
// file, and the end from its last block boundary on.
void crash(std::string& bytes, int blocks) {
    const std::size_t count = bytes.size() / kBlock;
    for (int k = 1; k <= blocks && count > 0; ++k) {
        const std::size_t block = count * static_cast<std::size_t>(k) / static_cast<std::size_t>(blocks + 1);
        std::memset(bytes.data() + block * kBlock, 0, std::min(kBlock, bytes.size() - block * kBlock));
    }
    const std::size_t tail =
        bytes.size() % kBlock == 0 ? bytes.size() - kBlock : bytes.size() / kBlock * kBlock;
    std::memset(bytes.data() + tail, 0, bytes.size() - tail);
}

struct Times {
    double clean = 1e9, parse = 1e9; // seconds, the best round
    std::size_t parts = 0, runs = 0;
    long long entries = 0;
};

Times measure(const std::string& bytes, const QString& name, int rounds) {
    Times t;
    for (int round = 0; round < rounds; ++round) {
        FileText text = copyOf(bytes);
        CleaningNotes notes;
        QElapsedTimer timer;
        timer.start();
        cleanLogText(text, &notes);
        t.clean = std::min(t.clean, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        t.parts = notes.parts.size();
        t.runs = notes.nulGapCount;
        text = copyOf(bytes);
        timer.restart();
        ParseOutcome outcome = parseLogBytes(name, std::move(text), builtinLogParsers());
        t.parse = std::min(t.parse, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (const auto* result = std::get_if<ParseResult>(&outcome)) t.entries = result->entryCount;
    }
    return t;
}

void print(const char* what, std::size_t bytes, const Times& t) {
    std::printf("%-16s %7.1f MB  clean %6.3f s  parse %6.3f s  %zu parts  %zu runs  %lld entries\n", what,
                static_cast<double>(bytes) / (1024.0 * 1024.0), t.clean, t.parse, t.parts, t.runs, t.entries);
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    int blocks = 16, rounds = 3;
    QString name = QStringLiteral("Event.log"), path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--blocks") == 0 && i + 1 < argc)
            blocks = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--type") == 0 && i + 1 < argc)
            name = QString::fromLocal8Bit(argv[++i]);
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QByteArray read = file.readAll();
    std::string utf8(read.constData(), static_cast<std::size_t>(read.size()));
    const QString text = QString::fromUtf8(read);
    // The halves meet at a line start, as two logs joined with cat do.
    const qsizetype half = text.indexOf(QLatin1Char('\n'), text.size() / 2) + 1;

    struct Copy {
        const char* what;
        std::string bytes;
    };
    std::vector<Copy> copies;
    copies.push_back({"UTF-16LE", utf16(text, false, false)});
    copies.push_back({"UTF-16LE mark", utf16(text, false, true)});
    copies.push_back({"UTF-16BE", utf16(text, true, false)});
    copies.push_back({"UTF-16BE mark", utf16(text, true, true)});
    copies.push_back(
        {"UTF-16 LE+BE", utf16(text.first(half), false, true) + utf16(text.sliced(half), true, true)});
    crash(utf8, blocks);
    for (Copy& copy : copies)
        crash(copy.bytes, blocks);

    const Times u8 = measure(utf8, name, rounds);
    print("UTF-8", utf8.size(), u8);
    double worst = 0;
    for (const Copy& copy : copies) {
        const Times t = measure(copy.bytes, name, rounds);
        print(copy.what, copy.bytes.size(), t);
        std::printf("%-16s clean %.2fx, parse %.2fx of UTF-8\n", "", t.clean / u8.clean, t.parse / u8.parse);
        worst = std::max(worst, t.parse / u8.parse);
    }
    constexpr double kGoal = 1.3; // a UTF-16 copy's parse against its twin's
    std::printf("goal %s: every UTF-16 copy parses within %.1fx of its UTF-8 twin (highest %.2fx)\n",
                worst <= kGoal ? "met" : "NOT met", kGoal, worst);
    return 0;
}
