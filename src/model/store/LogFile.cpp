#include "model/store/LogFile.h"

#include "model/CompactNumbers.h"
#include "model/LogType.h"
#include "model/Timestamps.h"
#include "model/store/LogTypeDetection.h"
#include "model/store/RegularFile.h"
#include "model/text/TextDecoding.h"
#include "model/text/TextUtil.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <climits>
#include <tuple>

namespace quorvane {

namespace {

constexpr std::size_t kGermanProbeLines = 10;

std::span<const std::string_view> probeLines(const LogLines& lines) {
    return std::span(lines).first(std::min(lines.size(), kGermanProbeLines));
}

// Field `n` (0-based) of a tab-separated line, or nullopt when there are fewer.
std::optional<std::string_view> tabField(std::string_view line, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) return std::nullopt;
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool isCutLine(std::string_view line) {
    const std::string_view trimmed = trimWhitespaceAndNewlines(line);
    return lineStartsWithTimestamp(trimmed) && trimmed.find("Timestamp") == std::string_view::npos &&
           trimmed.find("Zeitstempel") == std::string_view::npos;
}

// Whether the entries of the type view no text of the file but their
// timestamps (Stats lines are all numbers). Their timestamps are then copied
// into the parse's arenas and each piece of the file text is given back to the
// system as soon as it is parsed, so such a log never holds its whole text
// beside its entries, and keeps only the timestamps once loaded.
bool keepsOnlyTimestampText(LogType type) {
    return type == LogType::stats;
}

// Points every entry's timestamp text at a copy in the arena.
void copyTimestampTexts(EntryVector& rows, TextArena& arena) {
    if (auto* stats = std::get_if<std::vector<StatsEntry>>(&rows))
        for (StatsEntry& e : *stats)
            e.timestampRaw = arena.copy(e.timestampRaw.view());
}

// How far the text after a run of NUL bytes that opens no entry reaches:
// in logs whose records continue on lines without a timestamp, up to the next
// line that opens one (it continues a record whose start was lost); in the
// script error log, whose parser reads and reports every line on its own
// (its timestamp column may stand anywhere), nowhere; in every other log,
// that line alone.
enum class FragmentReach { none, line, record };

FragmentReach fragmentReach(LogType type) {
    switch (type) {
    case LogType::event:
    case LogType::access:
        return FragmentReach::record;
    case LogType::scriptError:
        return FragmentReach::none;
    default:
        return FragmentReach::line;
    }
}

bool opensRecord(std::string_view line) {
    return lineStartsWithTimestamp(trimWhitespaceAndNewlines(line)) || lineOpensLogEntry(line);
}

// Whether a line NULs cut short begins as a timestamp does: the start of a
// record whose timestamp they cut, not more text of the record before.
bool beginsAsTimestamp(std::string_view line) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    line = trimWhitespaceAndNewlines(line);
    if (line.empty()) return false;
    for (std::size_t k = 0; k < line.size() && k < kShape.size(); ++k) {
        const char c = line[k];
        if (kShape[k] == '0' ? c < '0' || c > '9' : c != kShape[k]) return false;
    }
    return true;
}

const std::vector<std::size_t> kNoLines;

// Where NUL runs stood, in the cleaned text (CleaningNotes).
struct NulLines {
    const std::vector<std::size_t>& broken;  // lines after a run
    const std::vector<std::size_t>& cutEnds; // line breaks after a line a run cut short
};

QString fragmentReason() {
    return QCoreApplication::translate(
        "ParseError", "NUL bytes stood before this line where text may have been: it opens no entry, and "
                      "the entry before them does not go on in it. It was left out.");
}

// A line whose end NULs took: it begins as an entry's timestamp, but what
// would have opened the entry is gone.
QString cutStartReason() {
    return QCoreApplication::translate(
        "ParseError", "NUL bytes stood over the rest of this line where text may have been: it begins as "
                      "an entry's timestamp but opens no entry, and the entry before it does not go on in "
                      "it. It was left out.");
}

// The lines of a piece (a view into `text`) for its parser. The first line
// with text after a run of NUL bytes that opens no entry (and, as far as
// `reach` says, the lines after it up to one that does) is left out and
// reported under `parserName`, so that no parser joins it to the entry
// before the run; the first line kept after it that opens an entry is noted
// in `follows` (offsets in `text`), for parsers that join lines that open
// entries of their own. Where lines continue records, a line a run cut short that
// begins as a timestamp is the start of a record, and left out too.
LogLines linesForParser(std::string_view text, std::string_view piece, const NulLines& nul,
                        FragmentReach reach, const char* parserName, std::vector<DiagnosticEntry>& fragments,
                        std::vector<std::size_t>& follows) {
    LogLines lines = splitLogLines(piece);
    const auto pieceAt = static_cast<std::size_t>(piece.data() - text.data());
    auto broken = std::lower_bound(nul.broken.begin(), nul.broken.end(), pieceAt);
    auto cut = std::lower_bound(nul.cutEnds.begin(), nul.cutEnds.end(), pieceAt);
    const auto within = [&](auto it, const std::vector<std::size_t>& v) {
        return it != v.end() && *it <= pieceAt + piece.size();
    };
    if (!within(broken, nul.broken) && !within(cut, nul.cutEnds)) return lines;
    std::size_t kept = 0;
    // After a run: until a line with text; until a line kept that opens an entry.
    bool afterRun = false, fragment = false, unopened = false;
    for (const std::string_view line : lines) {
        const auto at = static_cast<std::size_t>(line.data() - text.data());
        while (broken != nul.broken.end() && *broken < at)
            ++broken;
        if (broken != nul.broken.end() && *broken == at) afterRun = true;
        // The line break after it: a carriage return before a line feed is not in the line.
        const std::size_t end = at + line.size();
        while (cut != nul.cutEnds.end() && *cut < end)
            ++cut;
        const bool cutShort = cut != nul.cutEnds.end() && (*cut == end || *cut == end + 1);
        const bool blank = trimWhitespaceAndNewlines(line).empty();
        if (afterRun && !blank) {
            afterRun = false;
            fragment = !opensRecord(line);
            unopened = true;
        } else if (fragment && !blank && (reach == FragmentReach::line || opensRecord(line))) {
            fragment = false;
        }
        const bool cutStart = reach == FragmentReach::record && !fragment && cutShort &&
                              ((!opensRecord(line) && beginsAsTimestamp(line)) ||
                               openingCutShort(trimWhitespaceAndNewlines(line)));
        if ((!fragment && !cutStart) || reach == FragmentReach::none) {
            if (unopened && !blank && opensRecord(line)) {
                follows.push_back(at);
                unopened = false;
            }
            lines[kept++] = line;
            continue;
        }
        if (parserName && !blank)
            fragments.push_back(
                makeDiagnostic(parserName, fragment ? fragmentReason() : cutStartReason(), line));
    }
    lines.resize(kept);
    return lines;
}

// The entries of each piece of a text (one piece, or several parsed at once)
// and the diagnostics of all, in file order.
struct ParsedPieces {
    std::vector<EntryVector> rows;
    std::vector<DiagnosticEntry> diagnostics;
};

// Parses the text, in pieces at once when the type allows it and the text is
// large; entries and diagnostics come out in file order either way. The pieces
// stay apart: each becomes a chunk of the file's list, so no entry is copied
// to join them.
ParsedPieces parseText(ParseFn parser, const LogParserTable& parsers, std::string_view text,
                       TextArena& firstArena, std::vector<LogEntryList::Owner>& owners, LogType type,
                       const NulLines& nul) {
    // More pieces than threads: a slow piece holds up nobody.
    constexpr std::size_t kMinPieces = 32;
    const std::size_t wanted = parsers.recordStartsAtTimestamp[index(type)] && parallelWorkers() > 1
                                   ? std::min(std::max(kMinPieces, parallelWorkers()),
                                              text.size() / std::max<std::size_t>(parsers.minPieceBytes, 1))
                                   : 1;
    const std::vector<std::size_t> starts =
        wanted > 1 ? recordPieceStarts(text, wanted) : std::vector<std::size_t>{0};
    const bool ownTexts = keepsOnlyTimestampText(type);
    // Numbers and texts too large for their record's field go to a store the
    // entries keep alive, one per piece (each filled by one thread).
    const auto keepSpills = [&owners](std::shared_ptr<NumberSpills> spills) {
        if (spills && !spills->isEmpty()) owners.push_back(std::move(spills));
    };
    const FragmentReach reach = fragmentReach(type);
    const char* parserName = parsers.diagnosticNames[index(type)];
    ParsedPieces out;
    if (starts.size() <= 1) {
        auto spills = std::make_shared<NumberSpills>();
        const NumberSpillScope scope(*spills);
        std::vector<DiagnosticEntry> fragments;
        std::vector<std::size_t> follows;
        const LogLines lines = linesForParser(text, text, nul, reach, parserName, fragments, follows);
        const NulBreakScope breaks(text, follows);
        ParsedRows parsed = parser(lines, firstArena);
        if (ownTexts) copyTimestampTexts(parsed.rows, firstArena);
        keepSpills(std::move(spills));
        out.rows.push_back(std::move(parsed.rows));
        out.diagnostics = std::move(fragments);
        out.diagnostics.insert(out.diagnostics.end(), std::make_move_iterator(parsed.diagnostics.begin()),
                               std::make_move_iterator(parsed.diagnostics.end()));
        return out;
    }

    const std::size_t n = starts.size();
    std::vector<ParsedRows> parts(n);
    std::vector<std::vector<DiagnosticEntry>> fragments(n);
    std::vector<std::shared_ptr<TextArena>> arenas(n);
    std::vector<std::shared_ptr<NumberSpills>> spills(n);
    runInParallel(n, [&](std::size_t k) {
        spills[k] = std::make_shared<NumberSpills>();
        const NumberSpillScope scope(*spills[k]);
        const std::size_t end = k + 1 < n ? starts[k + 1] : text.size();
        TextArena* arena = &firstArena;
        if (k > 0) {
            arenas[k] = std::make_shared<TextArena>();
            arena = arenas[k].get();
        }
        const std::string_view piece = text.substr(starts[k], end - starts[k]);
        if (parsers.cancelled && parsers.cancelled()) return; // the whole parse is dropped
        std::vector<std::size_t> follows;
        const LogLines lines = linesForParser(text, piece, nul, reach, parserName, fragments[k], follows);
        const NulBreakScope breaks(text, follows);
        parts[k] = parser(lines, *arena);
        if (ownTexts) {
            copyTimestampTexts(parts[k].rows, *arena);
            // Only pages wholly inside this piece: its neighbours may still be reading theirs.
            releasePagesOf(piece.data(), piece.size());
        }
    });

    // As in one go: the fragments a NUL run left out first, then what the
    // parser reported, each in file order.
    for (std::size_t k = 0; k < n; ++k)
        out.diagnostics.insert(out.diagnostics.end(), std::make_move_iterator(fragments[k].begin()),
                               std::make_move_iterator(fragments[k].end()));
    out.rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (parts[k].rows.index() != index(type)) return ParsedPieces{};
        out.rows.push_back(std::move(parts[k].rows));
        out.diagnostics.insert(out.diagnostics.end(), std::make_move_iterator(parts[k].diagnostics.begin()),
                               std::make_move_iterator(parts[k].diagnostics.end()));
        if (arenas[k]) owners.push_back(std::move(arenas[k]));
        keepSpills(std::move(spills[k]));
    }
    return out;
}

ParseResult makeResult(LogType type, bool german, const QString& filename, FileText text,
                       std::int64_t fileSize, const LogParserTable& parsers,
                       const NulLines& nul = NulLines{kNoLines, kNoLines}) {
    auto storage = std::make_shared<TextStorage>();
    storage->text = std::move(text);

    ParseFn parser =
        german && parsers.german[index(type)] ? parsers.german[index(type)] : parsers.english[index(type)];
    std::vector<LogEntryList::Owner> owners{std::shared_ptr<const TextStorage>(storage)};
    ParsedPieces parsed = parser
                              ? parseText(parser, parsers, storage->text, storage->arena, owners, type, nul)
                              : ParsedPieces{};
    if (keepsOnlyTimestampText(type)) storage->text.release(); // the entries hold copies

    // One chunk per piece, in file order; each keeps the file's text, arenas
    // and spilled numbers alive. The chunks are built at once (each walks its
    // entries), with ids reserved here in one go so that they follow the file.
    const bool sameType =
        std::all_of(parsed.rows.begin(), parsed.rows.end(),
                    [type](const EntryVector& rows) { return rows.index() == index(type); });
    std::vector<EntryChunkPtr> chunks;
    if (sameType) {
        std::erase_if(parsed.rows, [](const EntryVector& rows) {
            return std::visit([](const auto& v) { return v.empty(); }, rows);
        });
        std::vector<EntryId> offsets;
        std::size_t total = 0;
        for (const EntryVector& rows : parsed.rows) {
            offsets.push_back(total);
            total += std::visit([](const auto& v) { return v.size(); }, rows);
        }
        const EntryId first = reserveEntryIds(total);
        chunks.resize(parsed.rows.size());
        runInParallel(chunks.size(), [&](std::size_t k) {
            chunks[k] =
                std::make_shared<const EntryChunk>(std::move(parsed.rows[k]), owners, first + offsets[k]);
        });
    }
    auto entries = std::make_shared<const LogEntryList>(type, std::move(chunks));
    ParseResult result;
    result.filename = filename;
    result.type = type;
    result.entryCount = static_cast<std::int64_t>(entries->size());
    result.entries = std::move(entries);
    result.fileSize = fileSize;
    result.german = german && parsers.german[index(type)];
    if (type != LogType::loadSchedules) result.diagnosticEntries = std::move(parsed.diagnostics);
    return result;
}

// One diagnostic for each line of `text` that cleaning spoilt, in file order,
// the line as the splitter cuts it: for bytes that were no text where the
// line has such, else for a carriage return left inside it, else for bytes
// left out between two parts of the file.
std::vector<DiagnosticEntry> cleaningDiagnostics(std::string_view text, const CleaningNotes& notes,
                                                 const char* parser) {
    std::vector<DiagnosticEntry> out;
    if (!parser || (notes.replacedAt.empty() && notes.loneReturnsAt.empty() && notes.strayAt.empty()))
        return out;
    // The reason for bytes that were no text, by the encoding of their part.
    const auto replacedReason = [&](std::size_t at) -> QString {
        switch (notes.encodingAt(at)) {
        case TextEncoding::utf16le:
        case TextEncoding::utf16be:
            return QCoreApplication::translate(
                "ParseError", "The file is UTF-16, and bytes in this line are no UTF-16 text "
                              "(an unpaired surrogate or a lone last byte); each was "
                              "replaced by \uFFFD");
        case TextEncoding::utf32le:
        case TextEncoding::utf32be:
            return QCoreApplication::translate(
                "ParseError",
                "The file is UTF-32, and bytes in this line are no UTF-32 text (a value that is no "
                "character or a cut last one); each was replaced by \uFFFD");
        default:
            return QCoreApplication::translate(
                "ParseError", "Bytes in this line are no UTF-8 text; each was replaced by \uFFFD");
        }
    };
    const QString returnReason =
        QCoreApplication::translate("ParseError", "A carriage return inside this line does not end it (the "
                                                  "next line opens no entry); it was kept as part "
                                                  "of the text");

    const QString strayReason = QCoreApplication::translate(
        "ParseError", "Bytes between two parts of the file at this line were no text (NUL bytes or a "
                      "byte-order mark); they were left out");

    auto replaced = notes.replacedAt.begin();
    auto lone = notes.loneReturnsAt.begin();
    auto stray = notes.strayAt.begin();
    const auto endOf = [](auto it, const std::vector<std::size_t>& v) {
        return it == v.end() ? std::string_view::npos : *it;
    };
    while (replaced != notes.replacedAt.end() || lone != notes.loneReturnsAt.end() ||
           stray != notes.strayAt.end()) {
        const std::size_t at = std::min({endOf(replaced, notes.replacedAt), endOf(lone, notes.loneReturnsAt),
                                         endOf(stray, notes.strayAt)});
        const std::size_t before = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
        const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        // Everything else cleaning marked in the line goes with it.
        std::optional<std::size_t> firstReplaced;
        for (; replaced != notes.replacedAt.end() && *replaced < end; ++replaced)
            if (!firstReplaced) firstReplaced = *replaced;
        bool returnKept = false;
        for (; lone != notes.loneReturnsAt.end() && *lone < end; ++lone)
            returnKept = true;
        while (stray != notes.strayAt.end() && *stray <= end)
            ++stray;
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const QString reason = firstReplaced ? replacedReason(*firstReplaced)
                               : returnKept  ? returnReason
                                             : strayReason;
        // One report per line, as a parser reports each line it cannot read:
        // the capture groups them into kinds and counts them.
        out.push_back(makeDiagnostic(parser, reason, line));
    }
    return out;
}

// Puts the diagnostics of the text's own faults before the parser's (they
// were met first), leaving out a line the parser reports already.
void addCleaningDiagnostics(std::vector<DiagnosticEntry> spoilt, ParseResult& result) {
    if (spoilt.empty()) return;
    QSet<QString> ours;
    for (const DiagnosticEntry& d : spoilt)
        ours.insert(d.sampleRawLine);
    QSet<QString> reported;
    for (const DiagnosticEntry& d : result.diagnosticEntries)
        if (ours.contains(d.sampleRawLine)) reported.insert(d.sampleRawLine);
    std::erase_if(
        spoilt, [&](const DiagnosticEntry& d) { return d.count == 1 && reported.contains(d.sampleRawLine); });
    spoilt.insert(spoilt.end(), std::make_move_iterator(result.diagnosticEntries.begin()),
                  std::make_move_iterator(result.diagnosticEntries.end()));
    result.diagnosticEntries = std::move(spoilt);
}

// How many lines of `text` hold the offsets (ascending), and the line of the
// file that holds the first of them (fileLineAt).
std::pair<std::int64_t, std::int64_t> linesHolding(std::string_view text, const CleaningNotes& notes,
                                                   const std::vector<std::size_t>& at) {
    if (at.empty()) return {0, 0};
    const std::int64_t first = fileLineAt(text, notes, at.front());
    std::int64_t lines = 0;
    std::size_t lineEnd = 0; // past the line of the last one counted
    for (const std::size_t a : at) {
        if (lines > 0 && a < lineEnd) continue;
        ++lines;
        lineEnd = std::min(text.find('\n', a), text.size()) + 1;
    }
    return {lines, first};
}

// The one report of a file read as Windows-1252, wholly or in some lines,
// beside the first line read so, so that the reading can be checked at a
// glance.
// The line of `text` that holds the offset `at`, without its line end.
std::string_view lineHolding(std::string_view text, std::size_t at) {
    const std::size_t begin = std::min(at, text.size());
    const std::size_t before = begin == 0 ? std::string_view::npos : text.rfind('\n', begin - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

DiagnosticEntry windows1252Diagnostic(std::string_view text, const CleaningNotes& notes, const char* parser) {
    return makeDiagnostic(parser,
                          encodingMessage(notes.encoding, static_cast<std::int64_t>(notes.windows1252Lines))
                              .value_or(QString()),
                          lineHolding(text, notes.windows1252At));
}

struct SliceRead {
    qint64 bytes = 0;             // read up to the first gap (a file that shrank meanwhile)
    std::optional<QString> error; // the platform's message when reading failed
};

// Reads up to `size` bytes from the start of the open file into `into`: a large
// file in slices at once, each through its own handle.
SliceRead readSlices(const QString& path, QFile& file, char* into, std::size_t size, qint64 sliceBytes,
                     const std::function<bool()>& cancelled) {
    const qint64 slice = std::max<qint64>(sliceBytes, 1);
    const auto total = static_cast<qint64>(size);
    const std::size_t slices = static_cast<std::size_t>((total + slice - 1) / slice);
    auto readRange = [](QFile& f, char* to, qint64 length) -> qint64 {
        qint64 got = 0;
        while (got < length) {
            const qint64 n = f.read(to + got, length - got);
            if (n < 0) return -1;
            if (n == 0) break;
            got += n;
        }
        return got;
    };
    if (slices <= 1) {
        const qint64 got = readRange(file, into, total);
        if (got < 0) return SliceRead{0, file.errorString()};
        return SliceRead{got, std::nullopt};
    }
    std::vector<qint64> got(slices, 0);
    std::vector<QString> errors(slices);
    runInParallel(slices, [&](std::size_t i) {
        const qint64 offset = static_cast<qint64>(i) * slice;
        const qint64 length = std::min(slice, total - offset);
        if (cancelled && cancelled()) {
            got[i] = -1;
            return;
        }
        QFile part;
        if (const RegularFileOpen opened = openRegularFile(part, path); opened.error) {
            got[i] = -1;
            errors[i] = *opened.error;
            return;
        }
        if (!part.seek(offset)) {
            got[i] = -1;
            errors[i] = part.errorString();
            return;
        }
        got[i] = readRange(part, into + offset, length);
        if (got[i] < 0) errors[i] = part.errorString();
    });
    qint64 read = 0;
    for (std::size_t i = 0; i < slices; ++i) {
        if (got[i] < 0) return SliceRead{0, errors[i]};
        read += got[i];
        if (got[i] < std::min(slice, total - static_cast<qint64>(i) * slice)) break;
    }
    return SliceRead{read, std::nullopt};
}

} // namespace

std::vector<std::size_t> recordPieceStarts(std::string_view text, std::size_t pieces) {
    std::vector<std::size_t> starts{0};
    if (pieces <= 1 || text.empty()) return starts;
    const std::size_t step = text.size() / pieces;
    for (std::size_t k = 1; k < pieces; ++k) {
        // The first cut line at or after the k-th boundary, not beyond the next one.
        // (From the byte before, so a line that begins right at the boundary counts.)
        std::size_t pos = text.find('\n', std::max(k * step, starts.back() + 1) - 1);
        const std::size_t limit = std::min(text.size(), (k + 1) * step);
        while (pos != std::string_view::npos && pos + 1 < limit) {
            const std::size_t begin = pos + 1;
            const std::size_t end = text.find('\n', begin);
            const std::string_view line =
                text.substr(begin, end == std::string_view::npos ? end : end - begin);
            if (isCutLine(line)) {
                starts.push_back(begin);
                break;
            }
            pos = end;
        }
    }
    return starts;
}

QString ParseError::message() const {
    switch (kind) {
    case Kind::readError:
        return QCoreApplication::translate("ParseError", "Error reading file: ") + detail;
    case Kind::unknownLogType:
        return QCoreApplication::translate("ParseError", "Could not determine log file type");
    case Kind::unsupportedLogType:
        return QCoreApplication::translate("ParseError",
                                           "Quorvane doesn't analyze this log type \u2014 skipped");
    case Kind::emptyFile:
        return QCoreApplication::translate("ParseError", "File is empty");
    case Kind::onlyNulBytes:
        return QCoreApplication::translate("ParseError", "File holds only NUL bytes and no text");
    case Kind::tooLarge:
        return QCoreApplication::translate("ParseError", "File is 200 MB or larger");
    }
    return {};
}

std::optional<QString> noEntriesMessage(const ParseResult& result) {
    if (result.entryCount > 0) return std::nullopt;
    return QCoreApplication::translate(
               "ParseError",
               "Read as log type %1, but no line in it is an entry of that type; nothing was loaded from it.")
        .arg(displayName(result.type));
}

std::optional<QString> encodingMessage(TextEncoding encoding, std::int64_t windows1252Lines) {
    if (encoding == TextEncoding::windows1252)
        return QCoreApplication::translate(
            "ParseError", "The file is not UTF-8: it holds bytes that are no UTF-8 text and no UTF-8 "
                          "character. It was read as Windows-1252 (Western European).");
    if (windows1252Lines == 1)
        return QCoreApplication::translate("ParseError", "One line of the file is no UTF-8 text; it was read "
                                                         "as Windows-1252 (Western European).");
    if (windows1252Lines <= 1) return std::nullopt;
    const int lines = windows1252Lines > INT_MAX ? INT_MAX : static_cast<int>(windows1252Lines);
    return QCoreApplication::translate("ParseError",
                                       "%n lines of the file are no UTF-8 text; they were read as "
                                       "Windows-1252 (Western European).",
                                       nullptr, lines);
}

std::optional<QString> encodingMessage(const ParseResult& result) {
    return encodingMessage(result.encoding, result.windows1252Lines);
}

std::optional<QString> undecodedMessage(const ParseResult& result) {
    return undecodedMessage(result.undecodedLines, result.firstUndecodedLine);
}

std::optional<QString> undecodedMessage(std::int64_t undecodedLines, std::int64_t firstLine) {
    if (undecodedLines <= 0) return std::nullopt;
    const QString first = QString::number(firstLine);
    if (undecodedLines == 1)
        return QCoreApplication::translate("ParseError",
                                           "Bytes in line %1 of the file are no text that could be "
                                           "decoded; they were replaced by \uFFFD.")
            .arg(first);
    const int lines = undecodedLines > INT_MAX ? INT_MAX : static_cast<int>(undecodedLines);
    return QCoreApplication::translate(
               "ParseError",
               "%n lines of the file hold bytes that are no text that could be decoded, "
               "the first line %1; those bytes were replaced by \uFFFD.",
               nullptr, lines)
        .arg(first);
}

std::int64_t fileLineAt(std::string_view text, const CleaningNotes& notes, std::size_t at) {
    at = std::min(at, text.size());
    const auto breaks = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    const auto putIn = std::lower_bound(notes.nulLineFeeds.begin(), notes.nulLineFeeds.end(), at) -
                       notes.nulLineFeeds.begin();
    return 1 + static_cast<std::int64_t>(breaks) - static_cast<std::int64_t>(putIn);
}

NulGapLines nulGapLines(std::string_view text, const CleaningNotes& notes) {
    NulGapLines out;
    out.count = static_cast<std::int64_t>(notes.nulGapCount);
    out.bytes = static_cast<std::int64_t>(notes.nulGapBytes);
    std::size_t from = 0;
    std::int64_t breaks = 0; // line feeds in text[0, from)
    for (const NulGap& g : notes.nulGaps) {
        if (out.lines.size() >= kNulGapsTold) break;
        const std::size_t at = std::max(from, std::min(g.at, text.size()));
        breaks += std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                             text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        from = at;
        const auto putIn = std::lower_bound(notes.nulLineFeeds.begin(), notes.nulLineFeeds.end(), at) -
                           notes.nulLineFeeds.begin();
        // The text after a run starts where it resumes, or at the line
        // break of the line it cut short: the run stands in that line, or
        // the one a line feed put in for it ends.
        out.lines.push_back(1 + breaks - static_cast<std::int64_t>(putIn));
    }
    if (notes.nulTailBytes > 0) {
        out.tailBytes = static_cast<std::int64_t>(notes.nulTailBytes);
        out.tailCutsLine = notes.nulTailCutsLine;
        out.lastWholeLine = fileLineAt(text, notes, notes.nulTailAt) - 1;
    }
    return out;
}

std::optional<QString> nulGapMessage(const ParseResult& result) {
    return nulGapMessage(result.nulGaps);
}

std::optional<QString> nulGapMessage(const NulGapLines& gaps) {
    QStringList said;
    if (gaps.count > 0) {
        QStringList at;
        for (const std::int64_t line : gaps.lines)
            at.append(QString::number(line));
        QString lines = at.join(QStringLiteral(", "));
        if (gaps.count > static_cast<std::int64_t>(gaps.lines.size())) lines += QStringLiteral(", \u2026");
        if (gaps.count == 1)
            said.append(QCoreApplication::translate(
                            "ParseError",
                            "A run of NUL bytes (%1 bytes) stands in line %2 of the file, where text may be "
                            "missing, as a crash or a power failure leaves a log. The text after it was read "
                            "apart from the text before it and, where it opens no entry, left out and "
                            "reported; only NUL bytes between the bytes of one character leave it whole.")
                            .arg(QString::number(gaps.bytes), lines));
        else {
            const int runs = static_cast<int>(std::min<std::int64_t>(gaps.count, INT_MAX));
            said.append(
                QCoreApplication::translate(
                    "ParseError",
                    "%n runs of NUL bytes (%1 bytes in all) stand in lines %2 of the file, where text "
                    "may be missing, as a crash or a power failure leaves a log. The text after each "
                    "was read apart from the text before it and, where it opens no entry, left out "
                    "and reported; only NUL bytes between the bytes of one character leave it whole.",
                    nullptr, runs)
                    .arg(QString::number(gaps.bytes), lines));
        }
    }
    if (gaps.tailBytes > 0) {
        const QString bytes = QString::number(gaps.tailBytes);
        if (!gaps.tailCutsLine)
            said.append(QCoreApplication::translate(
                            "ParseError",
                            "The file ends in %1 NUL bytes, where text may be missing, as a crash "
                            "or a power failure leaves a log. The last whole line before them is "
                            "line %2.")
                            .arg(bytes, QString::number(gaps.lastWholeLine)));
        else if (gaps.lastWholeLine > 0)
            said.append(QCoreApplication::translate(
                            "ParseError",
                            "The file ends in %1 NUL bytes, where text may be missing, as a crash "
                            "or a power failure leaves a log. They cut line %2 short; the last "
                            "whole line is line %3.")
                            .arg(bytes, QString::number(gaps.lastWholeLine + 1),
                                 QString::number(gaps.lastWholeLine)));
        else
            said.append(QCoreApplication::translate(
                            "ParseError",
                            "The file ends in %1 NUL bytes, where text may be missing, as a crash "
                            "or a power failure leaves a log. They cut its first line short.")
                            .arg(bytes));
    }
    if (said.isEmpty()) return std::nullopt;
    return said.join(u' ');
}

std::optional<QString> changedWhileReadMessage(const ParseResult& result) {
    if (!result.changedWhileRead) return std::nullopt;
    return QCoreApplication::translate("ParseError",
                                       "The file changed while it was read; only what it held when reading "
                                       "began was loaded. Load it again for the rest.");
}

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
        if (trimWhitespaceAndNewlines(line).empty() || line.starts_with("Timestamp\t")) continue;
        auto third = tabField(line, 2);
        if (!third) continue;
        return third->starts_with("Zeitplan \"");
    }
    return false;
}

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

ParseOutcome parseLogBytes(const QString& filename, FileText bytes, const LogParserTable& parsers) {
    const auto fileSize = static_cast<std::int64_t>(bytes.size());
    CleaningNotes notes;
    cleanLogText(bytes, &notes);
    if (notes.droppedNuls > 0 && trimWhitespaceAndNewlines(bytes.view()).empty())
        return ParseError{ParseError::Kind::onlyNulBytes, {}};
    if (bytes.empty()) return ParseError{ParseError::Kind::emptyFile, {}};

    const QString lower = filename.toLower();
    if (lower.startsWith(QStringLiteral("fmshelper")) && lower.contains(QStringLiteral(".log")))
        return ParseError{ParseError::Kind::unsupportedLogType, {}};

    // The type and the language are settled from the first lines only.
    const std::string_view text = bytes;
    LogLines head;
    for (std::size_t start = 0; head.size() < kGermanProbeLines && start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        head.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string_view firstLine = head.empty() ? std::string_view() : head.front();

    std::optional<LogType> type = detectLogTypeFromFilename(filename);
    if (!type) type = detectLogTypeFromFirstLine(firstLine);
    if (!type) return ParseError{ParseError::Kind::unknownLogType, {}};

    const bool german = isGermanLog(*type, head);
    std::vector<DiagnosticEntry> spoilt =
        cleaningDiagnostics(text, notes, parsers.diagnosticNames[index(*type)]);
    const char* diagnosticName = parsers.diagnosticNames[index(*type)];
    std::optional<DiagnosticEntry> readAs;
    if (notes.windows1252Lines > 0 && diagnosticName)
        readAs = windows1252Diagnostic(text, notes, diagnosticName);
    const std::pair<std::int64_t, std::int64_t> undecoded = linesHolding(text, notes, notes.replacedAt);
    // Said once for the file too, beside the first such line: how many lines and from where.
    std::optional<DiagnosticEntry> undecodedNote;
    if (undecoded.first > 0 && diagnosticName)
        undecodedNote = makeDiagnostic(
            diagnosticName, undecodedMessage(undecoded.first, undecoded.second).value_or(QString()),
            lineHolding(text, notes.replacedAt.front()));
    // Said once for the file, beside the first line after text that NULs took.
    const NulGapLines gaps = nulGapLines(text, notes);
    std::optional<DiagnosticEntry> gapNote;
    if ((gaps.count > 0 || gaps.tailBytes > 0) && diagnosticName)
        gapNote = makeDiagnostic(diagnosticName, nulGapMessage(gaps).value_or(QString()),
                                 lineHolding(text, !notes.nulGaps.empty() ? notes.nulGaps.front().at
                                                   : gaps.tailBytes > 0   ? notes.nulTailAt
                                                                          : 0));
    ParseResult result = makeResult(*type, german, filename, std::move(bytes), fileSize, parsers,
                                    NulLines{notes.nulBrokenLines, notes.nulCutLineEnds});
    result.nulGaps = gaps;
    result.encoding = notes.encoding;
    result.windows1252Lines = static_cast<std::int64_t>(notes.windows1252Lines);
    std::tie(result.undecodedLines, result.firstUndecodedLine) = undecoded;
    addCleaningDiagnostics(std::move(spoilt), result);
    // Said once for the file, first, whatever the parser reports of that line.
    if (undecodedNote)
        result.diagnosticEntries.insert(result.diagnosticEntries.begin(), std::move(*undecodedNote));
    if (gapNote) result.diagnosticEntries.insert(result.diagnosticEntries.begin(), std::move(*gapNote));
    if (readAs) result.diagnosticEntries.insert(result.diagnosticEntries.begin(), std::move(*readAs));
    return result;
}

ParseOutcome parseLogFile(const QString& path, const LogParserTable& parsers) {
    QFile file;
    const QString filename = QFileInfo(path).fileName();
    const RegularFileOpen opened = openRegularFile(file, path);
    if (opened.error) return ParseError{ParseError::Kind::readError, *opened.error};
    if (opened.stamp.size >= kMaxLogFileSize) return ParseError{ParseError::Kind::tooLarge, {}};
    if (parsers.afterOpen) parsers.afterOpen(path);

    // Read straight into one buffer of the size the file had when it was
    // opened, a large file in slices on idle threads. A writer still appending
    // is never followed: what it adds meanwhile is left for a later load.
    // The buffer is not zeroed first, nor its pages made ahead: the threads
    // that read the slices take the kernel's page faults at once.
    const auto size = static_cast<std::size_t>(std::max<std::int64_t>(opened.stamp.size, 0));
    FileText bytes = FileText::withRoomFor(size);
    adviseHugePages(bytes.data(), size);
    const SliceRead got =
        readSlices(path, file, bytes.data(), size, parsers.readSliceBytes, parsers.cancelled);
    if (got.error) return ParseError{ParseError::Kind::readError, *got.error};
    if (parsers.cancelled && parsers.cancelled()) return ParseError{ParseError::Kind::readError, {}};
    bytes.truncate(static_cast<std::size_t>(got.bytes));
    // Grown, shrunk or rewritten since it was opened: what was read is kept,
    // and the result says so.
    const std::optional<FileStamp> now = currentStamp(file);
    const bool changed = got.bytes < static_cast<qint64>(size) || !now || *now != opened.stamp;
    ParseOutcome outcome = parseLogBytes(filename, std::move(bytes), parsers);
    if (auto* result = std::get_if<ParseResult>(&outcome)) result->changedWhileRead = changed;
    return outcome;
}

ParseResult parseLogTextAs(LogType type, bool german, const QString& filename, FileText text,
                           const LogParserTable& parsers) {
    const auto fileSize = static_cast<std::int64_t>(text.size());
    return makeResult(type, german, filename, std::move(text), fileSize, parsers);
}

} // namespace quorvane
