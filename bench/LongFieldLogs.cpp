// Writes twelve small logs, one of each log type that names something (all
// but the Server Stats log), whose names, messages and targets run to about a
// million characters each: what a damaged or hostile log may hold. Each log
// has the sample generator's header and its first 5-10 lines, each line with
// one field (a Top Call Stats line: its target or its client) grown to
// --length characters. Odd lines grow the field as words, even lines as one
// word without a space. Every grown field ends in the marker END-OF-FIELD
// (within its --length characters), which a search of a table must still find.
// Load them into screen_bench to time the screens.
//
//   long_field_logs [--length N] [--seed S] DIR

#include "HelpOption.h"
#include "ServerLogNames.h"
#include "model/LogType.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: long_field_logs [--length N] [--seed S] DIR\n"
    "Writes twelve logs into DIR, one per log type but the Server Stats log, each with 5-10 lines\n"
    "whose name, message or target field holds N characters (default 1010000), the last of them\n"
    "the marker END-OF-FIELD.\n"
    "  --length N  characters of each grown field\n"
    "  --seed S    seed of the sample generator (default 58)\n";

// What every grown field ends in. The filler writes no hyphen, so a search
// finds the marker only where it was put.
constexpr std::string_view kEndMarker = "END-OF-FIELD";

// `length` characters of filler: words of 3-11 letters (a few of them accented)
// between spaces, or one word when `words` is false. Never a tab, quote or line end.
std::string filler(std::size_t length, bool words, std::uint32_t seed) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QRandomGenerator random(seed);
    std::string out;
    out.reserve(length * 2);
    std::size_t characters = 0;
    int untilSpace = 3 + random.bounded(9);
    while (characters < length) {
        if (words && untilSpace-- == 0) {
            out.push_back(' ');
            untilSpace = 3 + random.bounded(9);
        } else if (random.bounded(40) == 0) {
            out.append("\xC3\xA9"); // é
        } else {
            out.push_back(kLetters[random.bounded(static_cast<quint32>(kLetters.size()))]);
        }
        ++characters;
    }
    return out;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

std::string joinTabs(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out.push_back('\t');
        out += fields[i];
    }
    return out;
}

// The column the log's header names `name` (bracketed or not), or -1.
int columnNamed(const std::string& header, std::string_view name) {
    const std::vector<std::string> fields = splitTabs(header);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = fields[i];
        field.erase(std::remove_if(field.begin(), field.end(), [](char c) { return c == '[' || c == ']'; }),
                    field.end());
        if (field == name) return static_cast<int>(i);
    }
    return -1;
}

// Grows the text inside the line's first pair of double quotes; without one,
// the line's end.
void growQuoted(std::string& line, const std::string& grown) {
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    if (close == std::string::npos)
        line += " " + grown;
    else
        line.insert(close, grown);
}

void growColumn(std::string& line, int column, const std::string& grown) {
    std::vector<std::string> fields = splitTabs(line);
    if (column < 0 || column >= static_cast<int>(fields.size())) {
        growQuoted(line, grown);
        return;
    }
    fields[static_cast<std::size_t>(column)] += grown;
    line = joinTabs(fields);
}

// Whether the type's lines start with a header line the parser expects.
bool hasHeader(LogType type) {
    switch (type) {
    case LogType::topCallStats:
    case LogType::clientStats:
    case LogType::scriptEvent:
    case LogType::scriptError:
    case LogType::fmdapi:
    case LogType::fmodata:
    case LogType::wpe:
        return true;
    default:
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    std::size_t length = 1'010'000;
    quint32 seed = 58;
    QString dir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--length") == 0 && i + 1 < argc)
            length = static_cast<std::size_t>(std::max(1LL, std::atoll(argv[++i])));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<quint32>(std::atoll(argv[++i]));
        else
            dir = QString::fromLocal8Bit(argv[i]);
    }
    if (dir.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
        return 1;
    }
    QRandomGenerator generator(seed);
    SampleRandom random(generator);
    const QDateTime now = QDateTime::currentDateTime();
    int status = 0;
    writeSampleLogs(100, random, now, [&](LogType type, const SampleLines& lines) {
        if (type == LogType::stats || lines.empty()) return;
        const std::size_t first = hasHeader(type) ? 1 : 0;
        const std::size_t count = 5 + (seed + static_cast<std::size_t>(type)) % 6; // 5-10 lines
        const std::string header = first ? lines.front() : std::string();
        std::string text = header.empty() ? std::string() : header + "\n";
        for (std::size_t i = first; i < lines.size() && i < first + count; ++i) {
            std::string line = lines[i];
            const bool words = (i - first) % 2 == 0;
            std::string grown = filler(length > kEndMarker.size() ? length - kEndMarker.size() : length,
                                       words, seed + static_cast<std::uint32_t>(i));
            if (length > kEndMarker.size()) grown += kEndMarker;
            switch (type) {
            case LogType::topCallStats:
                growColumn(line, columnNamed(header, words ? "Target" : "Client name"), grown);
                break;
            case LogType::clientStats:
                growColumn(line, columnNamed(header, "Client name"), grown);
                break;
            case LogType::scriptEvent:
                growColumn(line, columnNamed(header, "Message"), grown);
                break;
            case LogType::scriptError:
                growColumn(line, columnNamed(header, "Script Name"), grown);
                break;
            case LogType::fmdapi:
                growColumn(line, columnNamed(header, "Endpoint"), grown);
                break;
            case LogType::fmodata: // its header names four columns, its lines hold the Data API's eight
                growColumn(line, 6, grown);
                break;
            default: // names and messages in quotes (or at the line's end)
                growQuoted(line, grown);
                break;
            }
            text += line;
            text += '\n';
        }
        const QString path = QDir(dir).filePath(QString::fromLatin1(bench::serverLogFileName(type)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            status = 1;
            return;
        }
        std::printf("%s  %lld bytes\n", qPrintable(path), static_cast<long long>(text.size()));
    });
    return status;
}
