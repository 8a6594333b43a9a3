/*
 * Turns a log file, or text already in memory, into a typed list of entries or an error value.
 * parseLogFile reads the bytes and parseLogBytes cleans them, settles log type and language from
 * the name and the first lines, and hands over to makeResult. That step runs the parser and ties
 * the text's lifetime to the entries. parseLogTextAs enters at this last step, so it skips
 * cleaning, the empty check and detection.
 */
#include "model/LogFile.h"

#include "model/LargeMemory.h"
#include "model/LogTypeDetection.h"
#include "model/TextUtil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quorvane {

namespace {

constexpr std::size_t kGermanProbeLines = 10;

std::span<const std::string_view> probeLines(const LogLines& lines) {
    return std::span(lines).first(std::min(lines.size(), kGermanProbeLines));
}

// Field `n` (0-based) of a tab-separated line, or nullopt when there are fewer.
std::optional<std::string_view> tabField(std::string_view line, std::size_t n) {
    // For "a\tb\tc" and n = 1, the loop moves start from 0 to 2 and the next tab at 3 ends the
    // field, giving "b". The last field runs to the end of the line.
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) return std::nullopt;
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

ParseResult makeResult(LogType type, bool german, const QString& filename, std::string text,
                       const LogParserTable& parsers) {
    // The text must reach its shared home before it is split, because the lines are views into it.
    auto storage = std::make_shared<TextStorage>();
    storage->text = std::move(text);
    const LogLines lines = splitLogLines(storage->text);
    const std::int64_t fileSize = static_cast<std::int64_t>(storage->text.size());

    // A type without a German parser falls back to the English one, even for a German log.
    ParseFn parser = german && parsers.german[index(type)] ? parsers.german[index(type)]
                                                           : parsers.english[index(type)];
    ParsedRows parsed = parser ? parser(lines, storage->arena) : ParsedRows{emptyEntryVector(type), {}};
    // The list takes its type from the variant index, so rows of another type are replaced by an
    // empty vector to keep result.type and the list's type equal.
    if (parsed.rows.index() != index(type)) parsed.rows = emptyEntryVector(type);

    // The chunk shares ownership of storage, which keeps both the text and the arena alive as long
    // as any list holds the chunk.
    auto entries = std::make_shared<const LogEntryList>(
        std::move(parsed.rows), std::vector<LogEntryList::Owner>{std::shared_ptr<const TextStorage>(storage)});
    ParseResult result;
    result.filename = filename;
    result.type = type;
    // Read before the next line moves entries away.
    result.entryCount = static_cast<std::int64_t>(entries->size());
    result.entries = std::move(entries);
    result.fileSize = fileSize;
    if (type != LogType::loadSchedules) result.diagnosticEntries = std::move(parsed.diagnostics);
    return result;
}

} // namespace

QString ParseError::message() const {
    switch (kind) {
    case Kind::readError:
        return QCoreApplication::translate("ParseError", "Error reading file: ") + detail;
    case Kind::unknownLogType:
        return QCoreApplication::translate("ParseError", "Could not determine log file type");
    case Kind::unsupportedLogType:
        return QCoreApplication::translate("ParseError", "Quorvane doesn't analyze this log type \u2014 skipped");
    case Kind::emptyFile:
        return QCoreApplication::translate("ParseError", "File is empty");
    }
    return {};
}

// The first non-blank line with a second field decides, whichever way it falls: an English word
// there returns false without looking at later lines.
bool isGermanSeverityLog(const LogLines& lines) {
    for (std::string_view line : probeLines(lines)) {
        if (trimWhitespaceAndNewlines(line).empty()) continue;
        auto second = tabField(line, 1);
        if (!second) continue;
        const std::string_view word = trimWhitespace(*second);
        return word == "Informationen" || word == "Warnung" || word == "Fehler";
    }
    return false;
}

bool isGermanHeaderLog(const LogLines& lines) {
    for (std::string_view line : probeLines(lines)) {
        const std::string_view trimmed = trimWhitespaceAndNewlines(line);
        if (trimmed.empty()) continue;
        return trimmed.starts_with("Zeitstempel");
    }
    return false;
}

bool isGermanScriptEventLog(const LogLines& lines) {
    for (std::string_view line : probeLines(lines)) {
        // The English column heading says nothing about the language of the rows, so it is passed
        // over.
        if (trimWhitespaceAndNewlines(line).empty() || line.starts_with("Timestamp\t")) continue;
        auto third = tabField(line, 2);
        if (!third) continue;
        return third->starts_with("Zeitplan \"");
    }
    return false;
}

// For types not listed here the answer is false, which leads parseLogBytes to the English parser.
bool isGermanLog(LogType type, const LogLines& lines) {
    switch (type) {
    case LogType::event:
    case LogType::access:
        return isGermanSeverityLog(lines);
    case LogType::topCallStats:
    case LogType::stats:
        return isGermanHeaderLog(lines);
    case LogType::scriptEvent:
        return isGermanScriptEventLog(lines);
    default:
        return false;
    }
}

ParseOutcome parseLogBytes(const QString& filename, std::string bytes, const LogParserTable& parsers) {
    // Cleaning comes before the empty check, so a file left with no text by it is also reported as
    // empty.
    cleanLogText(bytes);
    if (bytes.empty()) return ParseError{ParseError::Kind::emptyFile, {}};

    const QString lower = filename.toLower();
    // Checked before type detection, so these files get their own message. The name is compared in
    // lower case and may go on after ".log", as in "FMSHelper.log.1".
    if (lower.startsWith(QStringLiteral("fmshelper")) && lower.contains(QStringLiteral(".log")))
        return ParseError{ParseError::Kind::unsupportedLogType, {}};

    // The type and the language are settled from the first lines only.
    const std::string_view text = bytes;
    LogLines head;
    // Gathers at most as many lines as probeLines looks at, which avoids splitting the whole text
    // before the type is known.
    for (std::size_t start = 0; head.size() < kGermanProbeLines && start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        head.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string_view firstLine = head.empty() ? std::string_view() : head.front();

    // The file name takes precedence; the first line is consulted when the name settles nothing.
    std::optional<LogType> type = detectLogTypeFromFilename(filename);
    if (!type) type = detectLogTypeFromFirstLine(firstLine);
    if (!type) return ParseError{ParseError::Kind::unknownLogType, {}};

    // Must run before bytes is moved, since head holds views into it.
    const bool german = isGermanLog(*type, head);
    return makeResult(*type, german, filename, std::move(bytes), parsers);
}

ParseOutcome parseLogFile(const QString& path, const LogParserTable& parsers) {
    QFile file(path);
    const QString filename = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) return ParseError{ParseError::Kind::readError, file.errorString()};

    // Read straight into one buffer of the file's size; a file still growing
    // while we read is taken up to wherever reading stops.
    std::string bytes;
    const auto size = static_cast<std::size_t>(std::max<qint64>(file.size(), 0));
    // reserve provides the memory without filling it, so adviseHugePages sees the buffer before
    // resize writes zeros through it. The resize stays within the reserved capacity and does not
    // move the buffer.
    bytes.reserve(size);
    adviseHugePages(bytes.data(), size);
    bytes.resize(size);
    qint64 got = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the buffer is full or
    // the file ends.
    while (got < static_cast<qint64>(bytes.size())) {
        const qint64 n = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
        if (n < 0) return ParseError{ParseError::Kind::readError, file.errorString()};
        if (n == 0) break;
        got += n;
    }
    // Cuts off the zeros left over when the file turned out shorter than its reported size.
    bytes.resize(static_cast<std::size_t>(got));
    char chunk[64 * 1024];
    // Picks up what lies beyond the reported size, including the whole content when that size was
    // 0.
    for (qint64 n; (n = file.read(chunk, sizeof chunk)) != 0;) {
        if (n < 0) return ParseError{ParseError::Kind::readError, file.errorString()};
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return parseLogBytes(filename, std::move(bytes), parsers);
}

ParseResult parseLogTextAs(LogType type, bool german, const QString& filename, std::string text,
                           const LogParserTable& parsers) {
    return makeResult(type, german, filename, std::move(text), parsers);
}

} // namespace quorvane
