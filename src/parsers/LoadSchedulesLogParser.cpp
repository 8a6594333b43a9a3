#include "parsers/LoadSchedulesLogParser.h"

#include "model/text/Utf8Chars.h"
#include "parsers/common/ParserSupport.h"

#include <QDateTime>

namespace quorvane {

namespace {

// The three line shapes are searched anywhere in the line, first match wins,
// as the regular expressions
//   Loaded schedule "(.+?)", type "(.+?)"
//   File missing for schedule "(.+?)": file:(.+)
//   Loaded (\d+) schedules
// would find them. They are scanned by hand: "." is any character but a line
// terminator, the lazy groups take the shortest text that lets the rest match.

constexpr std::size_t npos = std::string_view::npos;

// Position just after one character at `pos` that "." may match, or npos.
std::size_t stepAnyChar(std::string_view s, std::size_t pos) {
    const utf8::DecodedChar c = utf8::decodeAt(s, pos);
    if (c.length == 0 || utf8::isLineTerminator(c.cp)) return npos;
    return pos + c.length;
}

// Where the first line terminator at or after `pos` starts ("." stops there),
// or the end of the text. Lead bytes of NEL (C2 85) and LS/PS (E2 80 A8/A9)
// never occur inside another character.
std::size_t terminatorFrom(std::string_view s, std::size_t pos) {
    for (; pos < s.size(); ++pos) {
        const auto b = static_cast<unsigned char>(s[pos]);
        if (b >= 0x0A && b <= 0x0D) return pos;
        if (b == 0xC2 && pos + 1 < s.size() && static_cast<unsigned char>(s[pos + 1]) == 0x85) return pos;
        if (b == 0xE2 && pos + 2 < s.size() && static_cast<unsigned char>(s[pos + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[pos + 2]) == 0xA8 ||
             static_cast<unsigned char>(s[pos + 2]) == 0xA9))
            return pos;
    }
    return s.size();
}

// Calls `rest(end)` for every end of a lazy ".+?" group that starts at
// `begin`, shortest first, while `rest` returns false; true when some call
// returned true. Every group here is followed by a double quote, so only the
// quotes within reach of "." are candidate ends.
template <typename Rest> bool forEachLazyEndBeforeQuote(std::string_view s, std::size_t begin, Rest&& rest) {
    const std::size_t shortest = stepAnyChar(s, begin);
    if (shortest == npos) return false;
    const std::size_t limit = terminatorFrom(s, shortest);
    for (std::size_t end = s.find('"', shortest); end != npos && end <= limit; end = s.find('"', end + 1))
        if (rest(end)) return true;
    return false;
}

bool startsWithAt(std::string_view s, std::size_t pos, std::string_view literal) {
    return pos <= s.size() && s.substr(pos).starts_with(literal);
}

struct Captures {
    std::string_view first;
    std::string_view second;
};

// Loaded schedule "(.+?)", type "(.+?)"
std::optional<Captures> matchLoadedSchedule(std::string_view s) {
    constexpr std::string_view prefix = "Loaded schedule \"";
    constexpr std::string_view middle = "\", type \"";
    for (std::size_t start = s.find(prefix); start != npos; start = s.find(prefix, start + 1)) {
        const std::size_t nameBegin = start + prefix.size();
        Captures found;
        const bool matched = forEachLazyEndBeforeQuote(s, nameBegin, [&](std::size_t nameEnd) {
            if (!startsWithAt(s, nameEnd, middle)) return false;
            const std::size_t typeBegin = nameEnd + middle.size();
            return forEachLazyEndBeforeQuote(s, typeBegin, [&](std::size_t typeEnd) {
                if (!startsWithAt(s, typeEnd, "\"")) return false;
                found = {s.substr(nameBegin, nameEnd - nameBegin), s.substr(typeBegin, typeEnd - typeBegin)};
                return true;
            });
        });
        if (matched) return found;
    }
    return std::nullopt;
}

// File missing for schedule "(.+?)": file:(.+)
std::optional<Captures> matchMissingFile(std::string_view s) {
    constexpr std::string_view prefix = "File missing for schedule \"";
    constexpr std::string_view middle = "\": file:";
    for (std::size_t start = s.find(prefix); start != npos; start = s.find(prefix, start + 1)) {
        const std::size_t nameBegin = start + prefix.size();
        Captures found;
        const bool matched = forEachLazyEndBeforeQuote(s, nameBegin, [&](std::size_t nameEnd) {
            if (!startsWithAt(s, nameEnd, middle)) return false;
            // Greedy ".+": everything up to the end of the line, at least one character.
            const std::size_t fileBegin = nameEnd + middle.size();
            const std::size_t fileEnd = terminatorFrom(s, fileBegin);
            if (fileEnd == fileBegin) return false;
            found = {s.substr(nameBegin, nameEnd - nameBegin), s.substr(fileBegin, fileEnd - fileBegin)};
            return true;
        });
        if (matched) return found;
    }
    return std::nullopt;
}

// Loaded (\d+) schedules
bool matchSummary(std::string_view s) {
    constexpr std::string_view prefix = "Loaded ";
    constexpr std::string_view suffix = " schedules";
    for (std::size_t start = s.find(prefix); start != npos; start = s.find(prefix, start + 1)) {
        std::size_t pos = start + prefix.size();
        const std::size_t digitsBegin = pos;
        for (utf8::DecodedChar c = utf8::decodeAt(s, pos); c.length > 0 && utf8::isDecimalDigit(c.cp);
             c = utf8::decodeAt(s, pos))
            pos += c.length;
        if (pos > digitsBegin && startsWithAt(s, pos, suffix)) return true;
    }
    return false;
}

} // namespace

ParserOutput<LoadSchedulesEntry> parseLoadSchedulesLog(const LogLines& lines, TextArena& /*arena*/) {
    const EpochMs parsedAt = QDateTime::currentMSecsSinceEpoch();
    ParserOutput<LoadSchedulesEntry> out;
    reserveLarge(out.entries, lines.size());

    for (const std::string_view line : lines) {
        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;

        LoadSchedulesEntry entry;
        entry.timestamp = parsedAt;
        entry.rawLine = Text(trimmed);
        // Both schedule shapes quote the name; most other lines hold no quote at all.
        const bool quoted = trimmed.find('"') != std::string_view::npos;
        if (const auto loaded = quoted ? matchLoadedSchedule(trimmed) : std::nullopt) {
            entry.status = LoadScheduleStatus::loaded;
            entry.scheduleName = OptText(loaded->first);
            entry.scheduleType = OptText(loaded->second);
        } else if (const auto missing = quoted ? matchMissingFile(trimmed) : std::nullopt) {
            entry.status = LoadScheduleStatus::missingFile;
            entry.scheduleName = OptText(missing->first);
            entry.missingFile = OptText(missing->second);
        } else if (matchSummary(trimmed)) {
            entry.status = LoadScheduleStatus::summary;
        } else {
            entry.status = LoadScheduleStatus::info;
        }
        out.entries.push_back(entry);
    }
    return out;
}

} // namespace quorvane
