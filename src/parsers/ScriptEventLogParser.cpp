#include "parsers/ScriptEventLogParser.h"

#include "parsers/common/ParserSupport.h"

#include <string>

namespace quorvane {

namespace {

constexpr const char* kScriptEventParserName = "ScriptEvent";
constexpr std::string_view kLocationSeparator = " : ";

// The fixed words around the variable parts of the message.
struct MessagePhrases {
    std::string_view opening;        // before the schedule name
    std::string_view afterName;      // from the closing quote to the error code
    std::string_view beforeLocation; // from the closing parenthesis to the location
};

constexpr MessagePhrases kEnglishPhrases{"Schedule \"", "\" scripting error (", ") at \""};
constexpr MessagePhrases kGermanPhrases{"Zeitplan \"", "\": Scriptingfehler (", ") bei \""};

// What "\s" matches in the message patterns (ASCII white space only).
constexpr bool isMessagePatternSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipAsciiDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isAsciiDigit(s[i]))
        ++i;
    return i;
}

std::size_t skipPatternSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && isMessagePatternSpace(s[i]))
        ++i;
    return i;
}

// Where the error code, the repeat count and the location follow a schedule
// name that ends at `nameEnd` (the closing quote).
std::optional<ScriptingErrorMatch> matchAfterName(std::string_view msg, std::size_t nameEnd,
                                                  std::size_t lastQuote, const MessagePhrases& phrases) {
    ScriptingErrorMatch m;
    std::size_t i = nameEnd + phrases.afterName.size();
    const std::size_t codeStart = i;
    i = skipAsciiDigits(msg, i);
    if (i == codeStart) return std::nullopt;
    m.errorCode = msg.substr(codeStart, i - codeStart);

    // The digits end at a non-digit, so either ")" follows at once or the
    // bracketed repeat count does; nothing else can match.
    if (i < msg.size() && msg[i] != ')') {
        i = skipPatternSpaces(msg, i);
        if (i >= msg.size() || msg[i] != '[') return std::nullopt;
        const std::size_t countStart = ++i;
        i = skipAsciiDigits(msg, i);
        if (i == countStart || msg.substr(i, 2) != "x]") return std::nullopt;
        m.repeatCount = msg.substr(countStart, i - countStart);
        i += 2;
    }
    if (msg.substr(i, phrases.beforeLocation.size()) != phrases.beforeLocation) return std::nullopt;
    const std::size_t locationStart = i + phrases.beforeLocation.size();
    if (lastQuote == std::string_view::npos || lastQuote <= locationStart) return std::nullopt;
    m.location = msg.substr(locationStart, lastQuote - locationStart);
    return m;
}

// The script name of a location of five or more parts: the middle parts,
// each trimmed, joined with " : " and trimmed once more.
Text joinMiddleParts(std::string_view middle, TextArena& arena) {
    bool padded = false;
    for (std::size_t pos = middle.find(kLocationSeparator); pos != std::string_view::npos && !padded;
         pos = middle.find(kLocationSeparator, pos + kLocationSeparator.size())) {
        const std::size_t after = pos + kLocationSeparator.size();
        padded = (pos > 0 && isSpaceOrTab(middle[pos - 1])) ||
                 (after < middle.size() && isSpaceOrTab(middle[after]));
    }
    // Without blanks around the inner separators the joined text is the
    // middle itself, so it can stay a view.
    if (!padded) return Text(trimSpacesTabs(middle));

    std::string joined;
    joined.reserve(middle.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = middle.find(kLocationSeparator, start);
        joined += trimSpacesTabs(middle.substr(start, pos == std::string_view::npos ? pos : pos - start));
        if (pos == std::string_view::npos) break;
        joined += kLocationSeparator;
        start = pos + kLocationSeparator.size();
    }
    return arena.copy(trimSpacesTabs(joined));
}

template <ScriptEventLanguage Language>
ParserOutput<ScriptEventEntry> parseScriptEvents(const LogLines& lines, TextArena& arena) {
    ParserOutput<ScriptEventEntry> out;
    reserveLarge(out.entries, lines.size());
    TabFields fields;

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (index == 0 && line.find("Timestamp") != std::string_view::npos) continue;

        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;

        fields.split(trimmed);
        if (fields.size() < 3) {
            out.diagnostics.push_back(
                makeDiagnostic(kScriptEventParserName, tooFewFieldsReason(fields.size(), 3), line));
            continue;
        }

        const std::string_view timestampText = trimSpacesTabs(fields[0]);
        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            out.diagnostics.push_back(
                makeDiagnostic(kScriptEventParserName, timestampNotParseableReason(timestampText), line));
            continue;
        }

        ScriptEventEntry entry;
        entry.timestamp = *timestamp;
        entry.timestampRaw = Text(timestampText);
        entry.errorCode = intOrZero(fields[1]);
        // A message with tabs of its own keeps them.
        const std::string_view message = fields.restFrom(2);
        entry.message = Text(message);

        if (const auto match = matchScriptingErrorMessage(message, Language)) {
            entry.scheduleName = OptText(match->scheduleName);
            entry.fmErrorCode = parseInt64Strict(match->errorCode);
            if (match->repeatCount) entry.errorCount = parseInt64Strict(*match->repeatCount);
            const ScriptEventLocation location = splitScriptEventLocation(match->location, arena);
            entry.database = location.database;
            entry.scriptName = location.scriptName;
            entry.scriptStepNumber = location.scriptStepNumber;
            entry.scriptStep = location.scriptStep;
        } else {
            out.diagnostics.push_back(makeDiagnostic(
                kScriptEventParserName, QStringLiteral("Message did not match expected pattern"), line));
        }
        out.entries.push_back(entry);
    }
    return out;
}

} // namespace

std::optional<ScriptingErrorMatch> matchScriptingErrorMessage(std::string_view message,
                                                              ScriptEventLanguage language) {
    const MessagePhrases& phrases =
        language == ScriptEventLanguage::german ? kGermanPhrases : kEnglishPhrases;

    // The location ends at the last double quote of the message; after it only
    // blanks and at most one full stop may follow. Checking this first makes
    // the common non-matching message cheap.
    const std::size_t lastQuote = message.rfind('"');
    if (lastQuote == std::string_view::npos) return std::nullopt;
    std::size_t i = skipPatternSpaces(message, lastQuote + 1);
    if (i < message.size() && message[i] == '.') ++i;
    if (skipPatternSpaces(message, i) != message.size()) return std::nullopt;

    // Whether a schedule name may end at a given quote does not depend on where
    // the name began, so a later opening phrase can never succeed where the
    // first one failed: only the first needs trying.
    const std::size_t opening = message.find(phrases.opening);
    if (opening == std::string_view::npos) return std::nullopt;
    const std::size_t nameStart = opening + phrases.opening.size();

    // The shortest non-empty name that lets the rest match.
    for (std::size_t nameEnd = message.find(phrases.afterName, nameStart + 1);
         nameEnd != std::string_view::npos; nameEnd = message.find(phrases.afterName, nameEnd + 1)) {
        if (auto m = matchAfterName(message, nameEnd, lastQuote, phrases)) {
            m->scheduleName = message.substr(nameStart, nameEnd - nameStart);
            return m;
        }
    }
    return std::nullopt;
}

const QRegularExpression& scriptEventMessagePattern() {
    static const QRegularExpression pattern(QStringLiteral(
        R"re(Schedule "(.+?)" scripting error \((\d+)(?:\s*\[(\d+)x\])?\) at "(.+?)"\s*\.?\s*$)re"));
    return pattern;
}

const QRegularExpression& scriptEventMessagePatternGerman() {
    static const QRegularExpression pattern(QStringLiteral(
        R"re(Zeitplan "(.+?)": Scriptingfehler \((\d+)(?:\s*\[(\d+)x\])?\) bei "(.+?)"\s*\.?\s*$)re"));
    return pattern;
}

ScriptEventLocation splitScriptEventLocation(std::string_view location, TextArena& arena) {
    // Positions of the first, the second-to-last and the last separator.
    std::size_t separators = 0;
    std::size_t first = std::string_view::npos, secondToLast = std::string_view::npos,
                last = std::string_view::npos;
    for (std::size_t pos = location.find(kLocationSeparator); pos != std::string_view::npos;
         pos = location.find(kLocationSeparator, pos + kLocationSeparator.size())) {
        if (++separators == 1) first = pos;
        secondToLast = last;
        last = pos;
    }

    const auto part = [location](std::size_t begin, std::size_t end) -> OptText {
        const std::string_view p = location.substr(begin, end == std::string_view::npos ? end : end - begin);
        return OptText(trimSpacesTabs(p));
    };
    const auto stepNumber = [](OptText text) { return parseInt64Strict(text.value().view()); };
    constexpr std::size_t sepLen = kLocationSeparator.size();

    ScriptEventLocation out;
    out.database = part(0, first);
    switch (separators) {
    case 0:
        break;
    case 1:
        out.scriptName = part(first + sepLen, std::string_view::npos);
        break;
    case 2:
        out.scriptName = part(first + sepLen, last);
        out.scriptStepNumber = stepNumber(part(last + sepLen, std::string_view::npos));
        break;
    case 3:
        out.scriptName = part(first + sepLen, secondToLast);
        out.scriptStepNumber = stepNumber(part(secondToLast + sepLen, last));
        out.scriptStep = part(last + sepLen, std::string_view::npos);
        break;
    default:
        out.scriptName =
            joinMiddleParts(location.substr(first + sepLen, secondToLast - (first + sepLen)), arena);
        out.scriptStepNumber = stepNumber(part(secondToLast + sepLen, last));
        out.scriptStep = part(last + sepLen, std::string_view::npos);
        break;
    }
    return out;
}

ParserOutput<ScriptEventEntry> parseScriptEventsLog(const LogLines& lines, TextArena& arena) {
    return parseScriptEvents<ScriptEventLanguage::english>(lines, arena);
}

ParserOutput<ScriptEventEntry> parseScriptEventsLogGerman(const LogLines& lines, TextArena& arena) {
    return parseScriptEvents<ScriptEventLanguage::german>(lines, arena);
}

} // namespace quorvane
