/*
 * Writes the entries of one log as compact lines for a model, one line per entry.
 * writeEntryAIContextLines checks the selection, finds the record type behind it and runs
 * writeLines, which calls the write overload for that type. The overloads send their pieces
 * through Line, where the type of a piece decides whether it is bounded. All of them append to the
 * caller's PromptText; entryAIContextLine makes one of its own and returns its text.
 */
#include "ai/context/EntryContextLines.h"

#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/text/TextUtil.h"

namespace quorvane {

namespace {

// Long free texts are cut to this many characters (grapheme clusters), with
// no mark of the cut; every other text of the log is bounded (boundedText).
constexpr qsizetype kMessageCharacters = 200;
// Shorter than the message limit, as a parameter comes at the end of a line that already holds
// several other fields.
constexpr qsizetype kParameterCharacters = 120;

// Appends the pieces of one line: literals and our own figures as they are,
// the log's texts bounded.
class Line {
public:
    explicit Line(PromptText& out)
        : out_(out) {}

    Line& operator<<(QLatin1StringView literal) {
        out_ += literal;
        return *this;
    }
    // Appended without a limit, so a caller holding log text as a QString must bound it first, as
    // the call target line does.
    Line& operator<<(const QString& text) {
        out_ += text;
        return *this;
    }
    Line& operator<<(Text text) {
        out_ += boundedText(text);
        return *this;
    }
    // Meant for the fixed names rawValue returns. The bytes are read as Latin-1, so UTF-8 text
    // beyond ASCII would come out garbled; log text belongs in the Text overload.
    Line& operator<<(std::string_view raw) {
        out_ += QLatin1StringView(raw.data(), static_cast<qsizetype>(raw.size()));
        return *this;
    }
    // Plain digits, no grouping.
    Line& number(std::int64_t value) {
        out_ += QString::number(value);
        return *this;
    }
    // A dash stands in for a missing value, so the label before it is never left with nothing
    // after it.
    Line& orDash(const OptText& text) {
        if (text)
            *this << *text;
        else
            out_ += QLatin1Char('-');
        return *this;
    }
    // For long free text: the cut is made at the given number of characters instead of the common
    // bound.
    Line& first(Text text, qsizetype characters) {
        const QString whole = text.toQString();
        out_ += firstGraphemes(whole, characters);
        return *this;
    }

private:
    // Only a reference, so the PromptText must outlive the Line.
    PromptText& out_;
};

using L = QLatin1StringView;

void write(Line& l, const TopCallStatsEntry& e, const DescribeTarget& describeTarget) {
    // The describer takes a std::optional, so an absent database is passed on as none and not as
    // an empty name.
    const std::optional<QString> database =
        e.database ? std::optional<QString>(e.database.toQString()) : std::nullopt;
    // The target is bounded after it is described, because the names put in by the describer come
    // from outside as well and can be long.
    l << L("[TopCall] ") << e.timestampRaw << L(" | ") << e.operation << L(" on ")
      << boundedText(describeTarget(e.target.toQString(), database)) << L(" | Elapsed:")
      << formatDuration(e.elapsedTime) << L(" Wait:") << formatDuration(e.waitTime) << L(" IO:")
      << formatDuration(e.ioTime) << L(" | Client:") << e.clientName;
}

void write(Line& l, const EventLogEntry& e, const DescribeTarget&) {
    l << L("[Event] ") << e.timestampRaw << L(" | ") << rawValue(e.severity) << L(" | ID:");
    // number returns the Line, so the chain can go on after it. Integers go through it by name, as
    // no operator here takes one.
    l.number(e.eventId) << L(" | ") << rawValue(e.category) << L(" | ");
    l.first(e.description, kMessageCharacters);
}

// Client, database, account and address may each be missing, and each then shows a dash under its
// label.
void write(Line& l, const AccessLogEntry& e, const DescribeTarget&) {
    l << L("[Access] ") << e.timestampRaw << L(" | ") << rawValue(e.action) << L(" | Client:");
    l.orDash(e.clientName) << L(" | DB:");
    l.orDash(e.database) << L(" | Account:");
    l.orDash(e.accountName) << L(" | IP:");
    l.orDash(e.ipAddress);
}

void write(Line& l, const ClientStatsEntry& e, const DescribeTarget&) {
    l << L("[ClientStats] ") << e.timestampRaw << L(" | ") << e.clientName << L(" | Calls:");
    l.number(e.remoteCalls) << L(" | Elapsed:") << formatDuration(e.elapsedTime) << L(" | NetIn:")
                            << formatBytes(e.networkBytesIn) << L(" NetOut:")
                            << formatBytes(e.networkBytesOut);
}

void write(Line& l, const StatsEntry& e, const DescribeTarget&) {
    l << L("[Stats] ") << e.timestampRaw << L(" | Pro:");
    l.number(e.proClients) << L(" Go:");
    l.number(e.goClients) << L(" WD:");
    l.number(e.webDirectClients) << L(" | Cache:") << formatFixed(e.cacheHitPercent, 1) << L("% | Calls/sec:")
                                 << formatFixed(e.remoteCallsSec, 1)
                                 << L(" | Elapsed:")
                                 // Truncated toward zero; a value that is not a number counts as 0.
                                 << formatDuration(saturatingToInt64(e.elapsedTimePerCall));
}

void write(Line& l, const ScriptEventEntry& e, const DescribeTarget&) {
    l << L("[Script] ") << e.timestampRaw << L(" | Error:");
    l.number(e.errorCode) << L(" | Schedule:");
    l.orDash(e.scheduleName) << L(" | Script:");
    l.orDash(e.scriptName) << L(" Step:");
    // The step number is an optional integer, which orDash does not take, so its dash is written
    // here.
    if (e.scriptStepNumber)
        l.number(*e.scriptStepNumber);
    else
        l << L("-");
    l << L(" | ");
    l.first(e.message, kMessageCharacters);
}

void write(Line& l, const ScriptErrorEntry& e, const DescribeTarget&) {
    l << L("[ScriptError] ") << e.timestampRaw << L(" | Error:") << e.errorCodeRaw << L(" | File:")
      << e.filename << L(" | Script:") << e.scriptName << L(" Step:") << e.scriptStep;
    // The number follows the step's name when there is one: step Set Field with number 12 reads
    // "Step:Set Field [#12]". Without a number the brackets are left out too.
    if (e.scriptStepNumber) {
        l << L(" [#");
        l.number(*e.scriptStepNumber) << L("]");
    }
    l << L(" | Account:") << e.username;
    // An empty parameter drops the label as well, so the line ends with the account.
    if (!e.parameter.empty()) {
        l << L(" | Param:");
        l.first(e.parameter, kParameterCharacters);
    }
}

// Shared by the Data API and OData lines, which differ only in the tag. The tag brings its own
// trailing space.
template <typename E> void writeRequest(Line& l, L tag, const E& e) {
    l << tag << e.timestampRaw << L(" | ") << e.httpMethod << L(" ") << e.endpoint << L(" | Error:");
    l.number(e.errorCode) << L(" | Account:") << e.accountName << L(" | IP:") << e.ipAddress;
}

void write(Line& l, const FmdapiEntry& e, const DescribeTarget&) {
    writeRequest(l, L("[DAPI] "), e);
}

void write(Line& l, const FmodataEntry& e, const DescribeTarget&) {
    writeRequest(l, L("[OData] "), e);
}

void write(Line& l, const FacEntry& e, const DescribeTarget&) {
    l << L("[FAC] ") << e.timestampRaw << L(" | ") << e.severity << L(" | ") << e.component << L("/")
      << e.category << L(" | Error:") << e.errorCode << L(" | ");
    // The free message comes last, as in the other logs that have one, so separators inside it
    // cannot be taken for those of the fields before it.
    l.first(e.message, kMessageCharacters);
}

void write(Line& l, const FmscwpcEntry& e, const DescribeTarget&) {
    l << L("[WPC] ") << e.timestampRaw << L(" | Thread:") << e.thread << L(" | Depth:");
    l.number(e.stackDepth) << L(" | ");
    l.first(e.message, kMessageCharacters);
}

void write(Line& l, const LoadSchedulesEntry& e, const DescribeTarget&) {
    l << L("[Sched] ") << e.timestampRaw << L(" | ") << rawValue(e.status) << L(" | ");
    // Schedule name and type are both optional; with neither, the line ends in "- | -".
    l.orDash(e.scheduleName) << L(" | ");
    l.orDash(e.scheduleType);
}

void write(Line& l, const WpeEntry& e, const DescribeTarget&) {
    l << L("[WPE] ") << e.timestampRaw << L(" | ") << e.moduleType << L(" | ") << e.severity
      << L(" | Error:");
    l.number(e.fmErrorCode) << L(" | ") << e.accountName << L(" | ");
    l.first(e.message, kMessageCharacters);
}

template <typename E>
void writeLines(PromptText& out, const EntryView<E>& entries, const DescribeTarget& describeTarget) {
    Line line(out);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The line feed goes before every entry but the first, so three entries get two of them
        // and the text does not end in an empty line.
        if (i > 0) out += QLatin1Char('\n');
        write(line, entries[i], describeTarget);
        out.mayCount();
    }
}

} // namespace

bool hasEntryAIContextLines(LogType type, const FilteredEntries& entries) {
    // The list pointer is tested first, as the type is read through it. A list of another log type
    // counts as having no lines.
    return entries.list() && entries.list()->type() == type && entries.size() > 0;
}

void writeEntryAIContextLines(PromptText& out, LogType type, const FilteredEntries& entries,
                              const DescribeTarget& describeTarget) {
    // Returns before anything is appended, so the caller's text stays as it was.
    if (!hasEntryAIContextLines(type, entries)) return;
    // An empty describer would throw when called, so targets are then written unchanged.
    const DescribeTarget describe = describeTarget ? describeTarget : DescribeTarget(unchangedTarget);
    // The visited container serves only to name the record type. The entries written come from the
    // selection, so those outside it are not included.
    entries.list()->visitEntries([&](const auto& all) {
        using E = typename std::decay_t<decltype(all)>::value_type;
        writeLines(out, EntryView<E>(entries), describe);
    });
}

// Gives the lines of all selected entries, joined by line feeds, and not just one; the text is
// empty when hasEntryAIContextLines is false.
QString entryAIContextLine(LogType type, const FilteredEntries& entries,
                           const DescribeTarget& describeTarget) {
    PromptText out;
    writeEntryAIContextLines(out, type, entries, describeTarget);
    return out.takeText();
}

} // namespace quorvane
