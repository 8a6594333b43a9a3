#pragma once

// A file's text cut into lines: line feeds, CR LF and, where a file ends its
// lines in a carriage return alone (throughout or from some point on), those.

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

using LogLines = std::vector<std::string_view>;

// Splits at line feeds; one carriage return before a line feed (or at the very
// end) is dropped; a trailing line feed yields no extra empty line. The views
// point into `text`.
LogLines splitLogLines(std::string_view text);

// The lines of a text that follow a run of NUL bytes (where they start in
// it), for the parsers reading lines of that text on this thread while the
// scope lasts. No such line continues an entry before the run.
class NulBreakScope {
public:
    NulBreakScope(std::string_view text, const std::vector<std::size_t>& brokenLines);
    ~NulBreakScope();
    NulBreakScope(const NulBreakScope&) = delete;
    NulBreakScope& operator=(const NulBreakScope&) = delete;

private:
    const NulBreakScope* previous_;
    std::string_view text_;
    const std::vector<std::size_t>* lines_;
    friend bool followsNulRun(std::string_view line);
};
// Whether `line` (a view into the scope's text, as split) follows a run of
// NUL bytes. False outside a scope.
bool followsNulRun(std::string_view line);

// Whether the text at `line` opens an entry of some log type, as each type
// writes its lines' starts: a timestamp "2024-03-05 14:07:09" (the server's
// own logs, the script logs, the Data API, Admin Console and Web Publishing
// logs) or "2024-03-05T22:07:09" (OData), blanks before it allowed; or the
// schedule-loading log's "Loaded " and "File missing for schedule ".
bool lineOpensLogEntry(std::string_view line);
// Whether `text` is what is left of a line that opens an entry after its
// first one to `lost` characters were lost (none too): the rest of a
// timestamp (its time at least), or of "Loaded " or "File missing for
// schedule ". With `cut` (more NULs, or the end, cut the text short after
// it), four characters of a timestamp's start are enough.
bool restOpensLogEntry(std::string_view text, std::size_t lost, bool cut = false);
// Whether `text` is the start of what opens an entry, cut short: a
// timestamp up to its last character at most (its milliseconds and zone
// too), or "Loaded " or "File missing for schedule ", blanks before it
// allowed.
bool openingCutShort(std::string_view text);
// Whether a text ends its lines in a carriage return alone (as classic Mac OS
// wrote them): its first line break is a lone CR and lone CRs are most of its
// first 64 breaks (a line feed and CR LF count as one other break each). A
// text that ends its lines otherwise keeps a lone CR inside a line. Reads
// the text up to its 64th break, at most once through.
bool endsLinesWithCarriageReturns(std::string_view text);
// Turns lone carriage returns (ones not followed by a line feed) that end a
// line into line feeds, in place; the size stays. In a text that ends its
// lines in CR alone that is every one. In any other it is one that the start
// of a new entry (lineOpensLogEntry) follows, every other one between
// the same two line feeds as such a one, and one that only more CRs stand
// between and a line feed. The others stay inside their lines; the offset of
// the first of each line goes to `keptAt` (one at the very end of the text,
// which the line splitter drops, counts as neither). True when it changed any.
// Reads the text once, and a second time only where it holds lone CRs.
bool breakLinesAtCarriageReturns(char* text, std::size_t size, std::vector<std::size_t>* keptAt = nullptr);

} // namespace quorvane
