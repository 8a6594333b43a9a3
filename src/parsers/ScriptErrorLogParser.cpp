#include "parsers/ScriptErrorLogParser.h"

#include "parsers/common/ParserSupport.h"

#include <QLatin1StringView>

namespace quorvane {

namespace {

constexpr const char* kScriptErrorParserName = "ScriptError";

struct HeaderAliases {
    ScriptErrorKey key;
    std::array<QLatin1StringView, 4> names; // lower case; unused slots empty
};

// The header names that identify each column. No name belongs to two keys.
constexpr std::array<HeaderAliases, kScriptErrorKeyCount> scriptErrorHeaderAliases{{
    {ScriptErrorKey::timestamp, {QLatin1StringView("timestamp"), QLatin1StringView("time")}},
    {ScriptErrorKey::session,
     {QLatin1StringView("sessionid"), QLatin1StringView("session id"), QLatin1StringView("session")}},
    {ScriptErrorKey::filename,
     {QLatin1StringView("filename"), QLatin1StringView("file"), QLatin1StringView("file name"),
      QLatin1StringView("database")}},
    {ScriptErrorKey::username,
     {QLatin1StringView("username"), QLatin1StringView("user name"), QLatin1StringView("account"),
      QLatin1StringView("user")}},
    {ScriptErrorKey::script,
     {QLatin1StringView("script name"), QLatin1StringView("scriptname"), QLatin1StringView("script")}},
    {ScriptErrorKey::step,
     {QLatin1StringView("script step"), QLatin1StringView("scriptstep"), QLatin1StringView("step")}},
    {ScriptErrorKey::error,
     {QLatin1StringView("error code"), QLatin1StringView("errorcode"), QLatin1StringView("error")}},
}};

// What "\s" matches in a regular expression without Unicode classes.
constexpr bool isPatternSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

QString fromUtf8View(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void splitTabs(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    forEachTabField(line, [&fields](std::string_view f) { fields.push_back(f); });
}

// A data line begins with its timestamp. When a header put the timestamp
// column elsewhere, that column is what tells a data line from a stray one.
bool isDataLine(std::string_view trimmedLine, const ScriptErrorColumns& columns,
                std::span<const std::string_view> fields) {
    if (lineStartsWithTimestamp(trimmedLine)) return true;
    const std::optional<std::size_t> timestampColumn = columns[ScriptErrorKey::timestamp];
    return timestampColumn && *timestampColumn != 0 &&
           lineStartsWithTimestamp(scriptErrorField(ScriptErrorKey::timestamp, columns, fields));
}

} // namespace

ScriptErrorColumns scriptErrorDefaultColumns() {
    ScriptErrorColumns columns;
    for (std::size_t i = 0; i < kScriptErrorKeyCount; ++i)
        columns.column[i] = i;
    return columns;
}

std::optional<ScriptErrorColumns> mapScriptErrorHeader(std::span<const std::string_view> fields) {
    ScriptErrorColumns columns;
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view trimmed = trimSpacesTabs(fields[c]);
        const QString name =
            QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size())).toLower();
        if (name.isEmpty()) continue;
        for (const HeaderAliases& aliases : scriptErrorHeaderAliases) {
            bool accepted = false;
            for (QLatin1StringView alias : aliases.names)
                accepted = accepted || (!alias.isEmpty() && name == alias);
            if (accepted && !columns[aliases.key]) columns[aliases.key] = c;
        }
    }
    if (!columns[ScriptErrorKey::script] || !columns[ScriptErrorKey::error]) return std::nullopt;
    return columns;
}

std::string_view scriptErrorField(ScriptErrorKey key, const ScriptErrorColumns& columns,
                                  std::span<const std::string_view> fields) {
    const std::optional<std::size_t> column = columns[key];
    if (!column || *column >= fields.size()) return std::string_view("");
    return trimSpacesTabs(fields[*column]);
}

std::pair<std::string_view, std::optional<std::int64_t>> splitNameAndNumber(std::string_view text) {
    // Reads "\s*\[(\d+)\]\s*$" from the end of the text.
    const auto wholeText = [text] { return std::pair{trimSpacesTabs(text), std::optional<std::int64_t>{}}; };
    std::size_t end = text.size();
    while (end > 0 && isPatternSpace(text[end - 1]))
        --end;
    if (end == 0 || text[end - 1] != ']') return wholeText();
    const std::size_t digitsEnd = end - 1;
    std::size_t digitsStart = digitsEnd;
    while (digitsStart > 0 && isDigit(text[digitsStart - 1]))
        --digitsStart;
    if (digitsStart == digitsEnd || digitsStart == 0 || text[digitsStart - 1] != '[') return wholeText();
    std::size_t nameEnd = digitsStart - 1;
    while (nameEnd > 0 && isPatternSpace(text[nameEnd - 1]))
        --nameEnd;
    return {trimSpacesTabs(text.substr(0, nameEnd)),
            parseInt64Strict(text.substr(digitsStart, digitsEnd - digitsStart))};
}

void appendScriptErrorDiagnostic(std::vector<DiagnosticEntry>& diagnostics, const QString& reason,
                                 std::string_view line) {
    diagnostics.push_back(makeDiagnostic(kScriptErrorParserName, reason, line));
}

ParserOutput<ScriptErrorEntry> parseScriptErrorsLog(const LogLines& lines, TextArena& /*arena*/) {
    ParserOutput<ScriptErrorEntry> out;
    reserveLarge(out.entries, lines.size());

    ScriptErrorColumns columns = scriptErrorDefaultColumns();
    bool firstLineHandled = false;
    std::vector<std::string_view> fields;

    for (const std::string_view line : lines) {
        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;
        splitTabs(line, fields);

        const bool isFirstLine = !firstLineHandled;
        firstLineHandled = true;
        if (isFirstLine && !lineStartsWithTimestamp(trimmed)) {
            // Only the first line can be the header; an unrecognised one keeps
            // the default positions.
            if (auto mapped = mapScriptErrorHeader(fields)) columns = *mapped;
            continue;
        }
        if (!isDataLine(trimmed, columns, fields)) {
            appendScriptErrorDiagnostic(
                out.diagnostics, QStringLiteral("Line doesn't start with a timestamp and isn't a header"),
                line);
            continue;
        }

        const std::string_view timestampText = scriptErrorField(ScriptErrorKey::timestamp, columns, fields);
        const std::optional<EpochMs> timestamp = parseLogTimestamp(timestampText);
        if (!timestamp) {
            appendScriptErrorDiagnostic(
                out.diagnostics, QStringLiteral("Unparseable timestamp: ") + fromUtf8View(timestampText),
                line);
            continue;
        }

        ScriptErrorEntry entry;
        entry.timestamp = *timestamp;
        entry.timestampRaw = Text(timestampText);
        entry.sessionID = Text(scriptErrorField(ScriptErrorKey::session, columns, fields));
        entry.filename = Text(scriptErrorField(ScriptErrorKey::filename, columns, fields));
        entry.username = Text(scriptErrorField(ScriptErrorKey::username, columns, fields));

        const std::string_view script = scriptErrorField(ScriptErrorKey::script, columns, fields);
        const auto [scriptName, scriptID] = splitNameAndNumber(script);
        entry.scriptName = Text(scriptName);
        entry.scriptID = scriptID;
        entry.scriptRaw = Text(script);

        const std::string_view step = scriptErrorField(ScriptErrorKey::step, columns, fields);
        const auto [stepName, stepNumber] = splitNameAndNumber(step);
        entry.scriptStep = Text(stepName);
        entry.scriptStepNumber = stepNumber;
        entry.scriptStepRaw = Text(step);

        const std::string_view errorText = scriptErrorField(ScriptErrorKey::error, columns, fields);
        entry.errorCodeRaw = Text(errorText);
        if (!errorText.empty()) {
            entry.errorCode = parseInt64Strict(errorText);
            if (!entry.errorCode)
                appendScriptErrorDiagnostic(
                    out.diagnostics, QStringLiteral("Non-numeric error code: ") + fromUtf8View(errorText),
                    line);
        }

        // Everything after the error column, tabs included, is the parameter.
        const std::size_t parameterColumn = *columns[ScriptErrorKey::error] + 1;
        if (parameterColumn < fields.size()) {
            const auto offset = static_cast<std::size_t>(fields[parameterColumn].data() - line.data());
            entry.parameter = Text(trimSpacesTabs(line.substr(offset)));
        }

        out.entries.push_back(entry);
    }
    return out;
}

} // namespace quorvane
