/*
 * Turns the lines of a top call log into TopCallStatsEntry values, with one template serving both
 * languages through a compile-time flag. The callback given to readTabRecords fills the entry by
 * column position and passes the target column to extractTableId, which splits off the database
 * name and looks for a table number in the rest. That search scans for a parenthesised run of
 * digits, stepping over one digit character at a time.
 */
#include "parsers/TopCallStatsLogParser.h"

#include "parsers/common/ParserSupport.h"
#include "parsers/common/StatsNumbers.h"

#include <QChar>

namespace quorvane {

namespace {

constexpr const char* kTopCallStatsParserName = "TopCallStats";
constexpr std::size_t kColumnCount = 12;
// The last column, at kColumnCount - 1; the client name is taken from here to the end of the line.
constexpr std::size_t kClientNameColumn = 11;

// Byte length of the decimal digit of any script (Unicode Nd) that begins s,
// or 0. Digits of other scripts count so that "(١٢)" is found as the first
// number, even though it then fails to read as an integer.
std::size_t leadingDecimalDigit(std::string_view s) {
    // s must not be empty, since front() needs a character; the caller checks pos < s.size()
    // first.
    const auto c0 = static_cast<unsigned char>(s.front());
    if (c0 < 0x80) return c0 >= '0' && c0 <= '9' ? 1 : 0;
    char32_t cp = 0;
    std::size_t length = 0;
    // The lead byte gives the length and the top bits of the code point. For U+0663, bytes D9 A3,
    // 0xD9 & 0x1F is 0x19, and the loop below makes (0x19 << 6) | 0x23 = 0x663.
    if ((c0 & 0xE0) == 0xC0) {
        cp = c0 & 0x1F;
        length = 2;
    } else if ((c0 & 0xF0) == 0xE0) {
        cp = c0 & 0x0F;
        length = 3;
    } else if ((c0 & 0xF8) == 0xF0) {
        cp = c0 & 0x07;
        length = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as no digit, which also keeps the loop
    // within bounds.
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return QChar::isDigit(cp) ? length : 0;
}

// The first "(" digits ")" in s, read as an integer: none when there is no such
// group, or when its digits do not read (other scripts, beyond 64 bits).
std::optional<std::int64_t> firstParenthesisedNumber(std::string_view s) {
    // A group that fails restarts the search just after its "(", so "((7)" still yields 7.
    for (std::size_t open = s.find('('); open != std::string_view::npos; open = s.find('(', open + 1)) {
        std::size_t pos = open + 1;
        while (pos < s.size()) {
            const std::size_t n = leadingDecimalDigit(s.substr(pos));
            if (n == 0) break;
            pos += n;
        }
        // At least one digit is required, so "()" is passed over. The first well-formed group
        // decides: if its digits do not read, the result is none and later groups are not tried.
        if (pos > open + 1 && pos < s.size() && s[pos] == ')')
            return parseInt64Strict(s.substr(open + 1, pos - open - 1));
    }
    return std::nullopt;
}

template <bool German> ParserOutput<TopCallStatsEntry> parseTopCalls(const LogLines& lines) {
    const auto real = [](std::string_view field) {
        return German ? statsFloatOrZeroGerman(field) : statsFloatOrZero(field);
    };

    return readTabRecords<TopCallStatsEntry>(lines,
                                             {kTopCallStatsParserName, kColumnCount, trimWhitespace, German},
                                             [&](TopCallStatsEntry& e, const TabFields& fields) {
                                                 const TargetParts target = extractTableId(fields[5]);
                                                 e.startTime = real(fields[1]);
                                                 e.endTime = real(fields[2]);
                                                 // Only the start and end time depend on the
                                                 // language; the other numbers are read as integers
                                                 // either way.
                                                 e.totalElapsed = intOrZero(fields[3]);
                                                 e.operation = Text(fields[4]);
                                                 e.target = Text(fields[5]);
                                                 e.networkBytesIn = intOrZero(fields[6]);
                                                 e.networkBytesOut = intOrZero(fields[7]);
                                                 e.elapsedTime = intOrZero(fields[8]);
                                                 e.waitTime = intOrZero(fields[9]);
                                                 e.ioTime = intOrZero(fields[10]);
                                                 e.clientName = Text(fields.restFrom(kClientNameColumn));
                                                 e.database = target.database;
                                                 e.tableName = target.tableName;
                                                 e.tableId = target.tableId;
                                             });
}

} // namespace

TargetParts extractTableId(std::string_view target) {
    TargetParts parts;
    const std::size_t separator = target.find("::");
    if (separator == std::string_view::npos) {
        if (!target.empty()) parts.database = OptText(target);
        return parts;
    }
    // An empty name before "::" is still a (present) database name.
    parts.database = OptText(target.substr(0, separator));
    // Searching only after the "::" keeps digits in the database name out: "Sales(3)::table(9)"
    // has its separator at 8, the search starts at 10, and the id is 9.
    parts.tableId = firstParenthesisedNumber(target.substr(separator + 2));
    return parts;
}

ParserOutput<TopCallStatsEntry> parseTopCallStatsLog(const LogLines& lines, TextArena& /*arena*/) {
    return parseTopCalls<false>(lines);
}

ParserOutput<TopCallStatsEntry> parseTopCallStatsLogGerman(const LogLines& lines, TextArena& /*arena*/) {
    return parseTopCalls<true>(lines);
}

} // namespace quorvane
