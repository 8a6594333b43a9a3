// Reads a log as UTF-16 that lost bytes and as its UTF-8 twin with the same
// damage, and prints the time of each: cleaning its bytes into text
// (cleanLogText) and the whole parse of the bytes (parseLogBytes, the file
// read left out), and how much longer the UTF-16 copy takes.
//
//   damaged_text_bench [--lost N] [--rounds N] [--type NAME] FILE
//
// FILE is a UTF-8 log, such as one the shared generator writes
// (gen_logs.py event /tmp/event.log 199). Its UTF-16LE copy loses one byte
// of each of N characters (default 4) spread over the text, its UTF-8 twin
// that of the same characters. --type names the log for the parse (a file
// name such as Event.log, the default). Each copy is read --rounds times
// (default 3); the best time counts. The bytes are held in memory, so a
// UTF-16 copy may be larger than the application's file limit.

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
    "usage: damaged_text_bench [--lost N] [--rounds N] [--type NAME] FILE\n"
    "Reads the UTF-8 log FILE as UTF-16LE that lost a byte of N characters (default 4) and as its\n"
    "UTF-8 twin with the same damage, and prints the time of cleaning and of the whole parse of each.\n"
    "  --lost N     characters that lose a byte, spread over the text\n"
    "  --rounds N   times each copy is read (default 3); the best time counts\n"
    "  --type NAME  the file name the log is parsed under (default Event.log)\n";

FileText copyOf(const std::string& bytes) {
    FileText text = FileText::withRoomFor(bytes.size());
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

struct Times {
    double clean = 1e9, parse = 1e9; // seconds, the best round
    std::size_t parts = 0, replaced = 0;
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
        t.replaced = notes.replacedAt.size();
        text = copyOf(bytes);
        timer.restart();
        ParseOutcome outcome = parseLogBytes(name, std::move(text), builtinLogParsers());
        t.parse = std::min(t.parse, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (const auto* result = std::get_if<ParseResult>(&outcome)) t.entries = result->entryCount;
    }
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    int lost = 4, rounds = 3;
    QString name = QStringLiteral("Event.log"), path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lost") == 0 && i + 1 < argc)
            lost = std::max(1, std::atoi(argv[++i]));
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
    const std::string utf8(read.constData(), static_cast<std::size_t>(read.size()));
    const QString text = QString::fromUtf8(read);

    // The characters that lose a byte: ASCII ones spread over the text, by
    // their byte in the UTF-8 text and their unit in the UTF-16 one.
    std::vector<std::pair<std::size_t, std::size_t>> sites; // (UTF-8 byte, UTF-16 unit)
    for (int k = 1; k <= lost; ++k) {
        std::size_t at = utf8.size() * static_cast<std::size_t>(k) / static_cast<std::size_t>(lost + 1);
        while (at < utf8.size() && static_cast<unsigned char>(utf8[at]) >= 0x80)
            ++at;
        if (at >= utf8.size()) break;
        const auto unit = static_cast<std::size_t>(
            QString::fromUtf8(QByteArrayView(utf8.data(), static_cast<qsizetype>(at))).size());
        sites.emplace_back(at, unit);
    }
    std::string twin = utf8;
    std::string wide(static_cast<std::size_t>(text.size()) * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        wide[2 * static_cast<std::size_t>(i)] = static_cast<char>(c & 0xFF);
        wide[2 * static_cast<std::size_t>(i) + 1] = static_cast<char>(c >> 8);
    }
    for (auto it = sites.rbegin(); it != sites.rend(); ++it) {
        twin.erase(it->first, 1);
        wide.erase(2 * it->second + 1, 1); // the high byte of the character
    }

    const Times u8 = measure(twin, name, rounds);
    const Times u16 = measure(wide, name, rounds);
    const auto print = [](const char* what, std::size_t bytes, const Times& t) {
        std::printf(
            "%-9s %7.1f MB  clean %6.3f s  parse %6.3f s  %zu parts  %zu lines replaced  %lld entries\n",
            what, static_cast<double>(bytes) / (1024.0 * 1024.0), t.clean, t.parse, t.parts, t.replaced,
            t.entries);
    };
    print("UTF-8", twin.size(), u8);
    print("UTF-16LE", wide.size(), u16);
    std::printf("UTF-16LE / UTF-8: clean %.2fx, parse %.2fx (goal: parse 1.3x at most)\n",
                u16.clean / u8.clean, u16.parse / u8.parse);
    return 0;
}
