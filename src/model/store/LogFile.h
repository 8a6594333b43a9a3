#pragma once

// Reading one log file into a parse result: clean the bytes, split lines,
// settle the log type, decide German or English, run the type's parser.

#include "model/LogEntryList.h"
#include "model/Timestamps.h"
#include "model/store/Diagnostics.h"
#include "model/text/LineSplitting.h"
#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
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
    // The name each type's parser reports its diagnostics under; lines the
    // file's text itself spoilt (bytes that were no text, a carriage return
    // left inside a line) are reported under it too.
    std::array<const char*, kLogTypeCount> diagnosticNames{};
    // Set for a type whose parser starts a fresh record at every line that
    // begins with a timestamp and names no column, independent of all lines
    // before it: a large file of that type is parsed in pieces at once, cut
    // before such lines, and the pieces joined in file order.
    std::array<bool, kLogTypeCount> recordStartsAtTimestamp{};
    // Below this size a text is parsed by one thread: the hand-over would cost
    // more than it saves.
    std::size_t minPieceBytes = 4 * 1024 * 1024;
    // A file larger than one slice is read in slices of this size at once.
    std::int64_t readSliceBytes = 16 * 1024 * 1024;
    // Called by parseLogFile once the file is open and its size taken, before
    // any byte is read (tests change the file here).
    std::function<void(const QString& path)> afterOpen;
    // Asked between the slices read and the pieces parsed: once it says
    // true, parseLogFile stops as soon as it can and its outcome (a read
    // error, or a result short of entries) is for nobody. Any thread.
    std::function<bool()> cancelled;
};

// Where a large text of a type whose records start at timestamp lines may be
// cut into `pieces` (about equal) parts: byte offsets, ascending, starting
// with 0; fewer when no cut line is found near a boundary.
std::vector<std::size_t> recordPieceStarts(std::string_view text, std::size_t pieces);

// Runs of NUL bytes that may have stood where text was (CleaningNotes::
// nulGaps), told by the lines of the file that hold them, as an editor shows
// them (counted from 1): how many, their bytes in all, and the line of each
// of the first few; and a zero-filled end: its bytes, the last whole line
// before it and whether it cut the line after that short.
struct NulGapLines {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    std::vector<std::int64_t> lines;
    std::int64_t tailBytes = 0;
    std::int64_t lastWholeLine = 0; // 0: none
    bool tailCutsLine = false;
};
// The line of the file, as an editor shows it (counted from 1), that holds
// the offset `at` of its cleaned text: a line feed put in where NULs cut a
// line is none of the file's.
std::int64_t fileLineAt(std::string_view text, const CleaningNotes& notes, std::size_t at);
inline constexpr std::size_t kNulGapsTold = 5;
NulGapLines nulGapLines(std::string_view text, const CleaningNotes& notes);

struct ParseResult {
    QString filename;
    LogType type = LogType::event;
    LogEntryListPtr entries;
    std::int64_t entryCount = 0;
    std::int64_t fileSize = 0; // bytes read from disk, before any cleaning
    std::vector<DiagnosticEntry> diagnosticEntries;
    bool german = false;                        // parsed by the type's German parser
    bool changedWhileRead = false;              // the file changed on disk while it was read
    TextEncoding encoding = TextEncoding::utf8; // how its bytes were read (CleaningNotes::encoding)
    std::int64_t windows1252Lines = 0;          // lines that are no UTF-8, read as Windows-1252
    std::int64_t undecodedLines = 0;            // lines with bytes that were no text, replaced by U+FFFD
    std::int64_t firstUndecodedLine = 0;        // the first of them, counted from 1
    NulGapLines nulGaps;                        // runs of NUL bytes that stood where text was
};

// What the user is told about a file that was parsed, beside its entries
// (the store lists it with the failed files; logdump prints it):
// - when no line of it is an entry of its type, it counts as failed;
std::optional<QString> noEntriesMessage(const ParseResult& result);
// - when it changed while it was read, only what it held when reading began
//   (or less, when it shrank) was parsed.
std::optional<QString> changedWhileReadMessage(const ParseResult& result);
// - when its bytes were read as Windows-1252 (no UTF-8), that they were; when
//   only some lines were, how many.
std::optional<QString> encodingMessage(const ParseResult& result);
std::optional<QString> encodingMessage(TextEncoding encoding, std::int64_t windows1252Lines = 0);
// - when bytes of it could not be decoded, how many lines hold such and
//   where the first is.
std::optional<QString> undecodedMessage(const ParseResult& result);
std::optional<QString> undecodedMessage(std::int64_t undecodedLines, std::int64_t firstLine);

// - when runs of NUL bytes stood where text may have been, how many, in
//   which lines (the first few) and how many bytes; when the file ends in
//   NULs, how many and its last whole line.
std::optional<QString> nulGapMessage(const ParseResult& result);
std::optional<QString> nulGapMessage(const NulGapLines& gaps);

struct ParseError {
    enum class Kind { readError, unknownLogType, unsupportedLogType, emptyFile, onlyNulBytes, tooLarge };
    Kind kind;
    QString detail; // the platform's read failure, for readError
    QString message() const;
};

using ParseOutcome = std::variant<ParseResult, ParseError>;

// Reads and parses the file at `path`: a regular file only, of less than
// kMaxLogFileSize bytes, and no more of it than it held when it was opened.
// Thread-safe; touches no shared state.
ParseOutcome parseLogFile(const QString& path, const LogParserTable& parsers);
// The same for bytes already in memory under a file name.
ParseOutcome parseLogBytes(const QString& filename, FileText bytes, const LogParserTable& parsers);
// Parses already clean text as a known type (sample logs); no detection.
ParseResult parseLogTextAs(LogType type, bool german, const QString& filename, FileText text,
                           const LogParserTable& parsers);

// Whether a file of the type is written in German, from its first ten lines.
bool isGermanLog(LogType type, const LogLines& lines);
bool isGermanSeverityLog(const LogLines& lines);
bool isGermanHeaderLog(const LogLines& lines);
bool isGermanScriptEventLog(const LogLines& lines);

} // namespace quorvane
