#pragma once

// Reading one log file into a parse result: clean the bytes, split lines,
// settle the log type, decide German or English, run the type's parser.

#include "model/Diagnostics.h"
#include "model/LogEntryList.h"
#include "model/TextStorage.h"
#include "model/Timestamps.h"

#include <QString>

#include <array>
#include <variant>

namespace quorvane {

// What a parser returns: entries in file order and one diagnostic per line it
// could not interpret, in the order met.
template <typename E> struct ParserOutput {
    std::vector<E> entries;
    std::vector<DiagnosticEntry> diagnostics;
};

// Parsers take the file's lines (views into the file text) and an arena for
// texts they assemble; they never fail as a whole and hold no shared state.
struct ParsedRows {
    EntryVector rows;
    std::vector<DiagnosticEntry> diagnostics;
};
using ParseFn = ParsedRows (*)(const LogLines& lines, TextArena& arena);

// Adapts a typed parser to the dispatch table.
template <auto Parser> ParsedRows eraseParser(const LogLines& lines, TextArena& arena) {
    auto out = Parser(lines, arena);
    return ParsedRows{EntryVector(std::move(out.entries)), std::move(out.diagnostics)};
}

// One parser per log type and language; a type without a German variant has
// no German entry. A missing parser yields no entries.
struct LogParserTable {
    std::array<ParseFn, kLogTypeCount> english{};
    std::array<ParseFn, kLogTypeCount> german{};
};

struct ParseResult {
    QString filename;
    LogType type = LogType::event;
    LogEntryListPtr entries;
    std::int64_t entryCount = 0;
    std::int64_t fileSize = 0; // UTF-8 bytes after cleaning
    std::vector<DiagnosticEntry> diagnosticEntries;
};

struct ParseError {
    enum class Kind { readError, unknownLogType, unsupportedLogType, emptyFile };
    Kind kind;
    QString detail; // the platform's read failure, for readError
    QString message() const;
};

using ParseOutcome = std::variant<ParseResult, ParseError>;

// Reads and parses the file at `path`. Thread-safe; touches no shared state.
ParseOutcome parseLogFile(const QString& path, const LogParserTable& parsers);
// The same for bytes already in memory under a file name.
ParseOutcome parseLogBytes(const QString& filename, std::string bytes, const LogParserTable& parsers);
// Parses already clean text as a known type (sample logs); no detection.
ParseResult parseLogTextAs(LogType type, bool german, const QString& filename, std::string text,
                           const LogParserTable& parsers);

// Whether a file of the type is written in German, from its first ten lines.
bool isGermanLog(LogType type, const LogLines& lines);
bool isGermanSeverityLog(const LogLines& lines);
bool isGermanHeaderLog(const LogLines& lines);
bool isGermanScriptEventLog(const LogLines& lines);

} // namespace quorvane
