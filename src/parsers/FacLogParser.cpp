/*
 * Turns the lines of an Admin Console log into entries in one pass. Lines without a leading
 * timestamp are dropped silently; a tab then selects the lifecycle form, and everything else must
 * fit the structured form, which is cut from left to right at the dash, the colon and the first
 * quote. A line gives one entry or one diagnostic, and a failure only skips that line. No state
 * passes from line to line, so the order of the entries is that of the log.
 */
#include "parsers/FacLogParser.h"

#include "parsers/common/ParserSupport.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

constexpr const char* kFacParserName = "FAC";
// Source, IP address, component, category and code, in this order. The value sizes the word array
// as well as the check, so the reads of fields[0] to fields[4] depend on it.
constexpr std::size_t kMinStructuredFields = 5;

// Byte length of the white-space character (Unicode sense, line breaks
// included) at the start of a non-empty s, or 0.
std::size_t whitespaceAt(std::string_view s) {
    const auto c = static_cast<unsigned char>(s.front());
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r') ? 1 : 0;
    // The lead byte gives the length of the UTF-8 character; a stray continuation byte (0x80 to
    // 0xBF) counts as one byte.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // substr stops at the end of s, so a character cut off there gives a shorter view, not an
    // overrun.
    const std::string_view character = s.substr(0, length);
    return trimWhitespaceAndNewlines(character).empty() ? character.size() : 0;
}

// Byte offset of the first white-space character in s, or s.size().
std::size_t findWhitespace(std::string_view s) {
    // Moves by bytes, not characters, so it also tests the continuation bytes inside a character;
    // words stay whole as long as the trim helper does not take such a lone byte for white space.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (whitespaceAt(s.substr(i)) != 0) return i;
    return s.size();
}

// Splits at runs of white space, dropping empty words; stores at most
// out.size() words and returns how many it stored.
template <std::size_t N> std::size_t splitWords(std::string_view s, std::array<std::string_view, N>& out) {
    std::size_t count = 0;
    std::size_t i = 0;
    // Stops once the array is full, so words beyond the N-th are ignored.
    while (i < s.size() && count < N) {
        if (const std::size_t ws = whitespaceAt(s.substr(i))) {
            i += ws;
            continue;
        }
        // At least 1, because the character at i was just found not to be white space; the loop
        // therefore moves on.
        const std::size_t length = findWhitespace(s.substr(i));
        out[count++] = s.substr(i, length);
        i += length;
    }
    return count;
}

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A lifecycle line holds just a time and a message, so the other fields get fixed values. The
// message is not classified, and notificationType stays absent even if it contains an alert name.
FacEntry lifecycleEntry(EpochMs timestamp, std::string_view timestampRaw, std::string_view message) {
    return FacEntry{
        .timestamp = timestamp,
        .timestampRaw = Text(timestampRaw),
        .severity = Text("info"),
        .source = Text("fac"),
        .ipAddress = {},
        .component = Text("fac"),
        .category = Text("lifecycle"),
        .errorCode = {},
        .message = Text(message),
        .notificationType = std::nullopt,
    };
}

} // namespace

OptText classifyFacNotification(std::string_view message) {
    static constexpr std::array<std::string_view, 6> kKnownTypes = {
        "CPU_USAGE_EXCEED_SOFT_LIMIT", "CPU_USAGE_EXCEED_HARD_LIMIT", "MEMORY_USAGE_EXCEED",
        "CERTIFICATE_EXPIRED",         "CERTIFICATE_EXPIRING",        "DISK_SPACE_LOW",
    };
    // The order of the table decides, not the position in the message: "DISK_SPACE_LOW,
    // CERTIFICATE_EXPIRED" gives CERTIFICATE_EXPIRED.
    for (const std::string_view name : kKnownTypes) {
        const std::size_t at = message.find(name);
        if (at != std::string_view::npos) return OptText(message.substr(at, name.size()));
    }

    // The form with the space is tried over the whole message first, so "type:A type: B" gives
    // "B".
    std::string_view marker = "type: ";
    std::size_t at = message.find(marker);
    if (at == std::string_view::npos) {
        marker = "type:";
        at = message.find(marker);
    }
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view after = trimSpacesTabs(message.substr(at + marker.size()));
    // Only white space ends the word, so punctuation stays: "type: LOW, now" gives "LOW,".
    const std::string_view word = after.substr(0, findWhitespace(after));
    if (word.empty()) return std::nullopt;
    return OptText(word);
}

ParserOutput<FacEntry> parseFacLog(const LogLines& lines, TextArena& /*arena*/) {
    ParserOutput<FacEntry> out;
    reserveLarge(out.entries, lines.size());
    const auto report = [&out](const QString& reason, std::string_view raw) {
        out.diagnostics.push_back(makeDiagnostic(kFacParserName, reason, raw));
    };

    for (const std::string_view raw : lines) {
        const std::string_view line = trimWhitespaceAndNewlines(raw);
        // Continuation lines of multi-line messages carry no timestamp; they
        // add nothing the entry before does not already show.
        if (line.empty() || !lineStartsWithTimestamp(line)) continue;

        // The line is already trimmed, so a tab at its end does not count here. The first tab ends
        // the timestamp; later ones stay in the message.
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            const std::string_view stamp = trimSpacesTabs(line.substr(0, tab));
            const std::optional<EpochMs> time = parseLogTimestamp(stamp);
            if (!time) {
                report(QStringLiteral("Tab-split lifecycle line with unparseable timestamp: ") +
                           fromUtf8(stamp),
                       raw);
                continue;
            }
            out.entries.push_back(lifecycleEntry(*time, stamp, trimSpacesTabs(line.substr(tab + 1))));
            continue;
        }

        const std::size_t separator = line.find(" - ");
        if (separator == std::string_view::npos) {
            report(QStringLiteral("No tab (lifecycle) and no ' - ' separator (structured)"), raw);
            continue;
        }
        const std::string_view stamp = line.substr(0, separator);
        const std::string_view rest = line.substr(separator + 3);
        const std::optional<EpochMs> time = parseLogTimestamp(stamp);
        if (!time) {
            report(timestampNotParseableReason(stamp), raw);
            continue;
        }

        // Searched after the separator, so the colons of the time of day cannot be taken for the
        // one that ends the severity.
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            report(QStringLiteral("No colon for severity"), raw);
            continue;
        }
        const std::string_view severity = trimSpacesTabs(rest.substr(0, colon));
        const std::string_view body = trimSpacesTabs(rest.substr(colon + 1));

        // The quote is found before the words are counted, so that words of the message cannot
        // fill in for missing fields.
        const std::size_t quote = body.find('"');
        if (quote == std::string_view::npos) {
            report(QStringLiteral("No quote for message body"), raw);
            continue;
        }
        std::string_view message = body.substr(quote + 1);
        // Takes off one closing quote at most; quotes inside the message stay, and a message
        // without a closing quote is kept as it is.
        if (message.ends_with('"')) message.remove_suffix(1);

        std::array<std::string_view, kMinStructuredFields> fields;
        const std::size_t fieldCount = splitWords(body.substr(0, quote), fields);
        if (fieldCount < kMinStructuredFields) {
            report(QStringLiteral("Too few fields before message (%1, need \u2265%2)")
                       .arg(fieldCount)
                       .arg(kMinStructuredFields),
                   raw);
            continue;
        }

        out.entries.push_back(FacEntry{
            .timestamp = *time,
            .timestampRaw = Text(stamp),
            .severity = Text(severity),
            .source = Text(fields[0]),
            .ipAddress = Text(fields[1]),
            .component = Text(fields[2]),
            .category = Text(fields[3]),
            .errorCode = Text(fields[4]),
            .message = Text(message),
            .notificationType = classifyFacNotification(message),
        });
    }
    return out;
}

} // namespace quorvane
