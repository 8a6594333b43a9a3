#pragma once

// Generates the sample logs of all thirteen types over the 14 days before
// now, from one shared session, and parses each with its log type's English
// parser in memory, so that sample entries are the records a real file yields.
// Safe to run on a worker thread: it reads no shared mutable state.

#include "model/store/LogFile.h"
#include "sample/SampleText.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorvane {

class SampleRandom;

// The base volumes offered to the user, and the one chosen by default.
inline constexpr std::array<std::int64_t, 7> kSampleBaseCounts = {100, 500, 1000, 5000, 10000, 50000, 100000};
inline constexpr std::int64_t kDefaultSampleBaseCount = 500;

// One result per log type that yielded entries, in LogType order; each named
// "Sample-<English name>.log", with the byte size of its text and no diagnostics.
// This overload draws from the system generator, takes the current time in the
// system time zone and uses the built-in parsers (the DataStore's sample generator).
std::vector<ParseResult> generateSampleLogs(std::int64_t baseCount);
// The same with every input given: the range ends at `now` and its dates are
// written in now's time zone.
std::vector<ParseResult> generateSampleLogs(std::int64_t baseCount, QRandomGenerator& random,
                                            const QDateTime& now, const LogParserTable& parsers);

// The generation without the parsing: builds the session for the 14 days
// before `now` and hands each type's lines to `sink`, in LogType order, one type
// at a time. generateSampleLogs parses what this writes.
using SampleLogSink = std::function<void(LogType type, const SampleLines& lines)>;
void writeSampleLogs(std::int64_t baseCount, SampleRandom& random, const QDateTime& now,
                     const SampleLogSink& sink);

// The number of entries to ask of a type's writer for a base volume. The crash
// and schedule-loading logs draw theirs (5–15 and 10–20) whatever the base.
std::int64_t sampleEntryCount(LogType type, std::int64_t baseCount, SampleRandom& random);

// "Sample-Event Log.log"
QString sampleFileName(LogType type);

// The lines as one text, joined by single line feeds, none after the last.
std::string joinSampleLines(const SampleLines& lines);

// Parses the lines with the type's English parser; the result carries the
// file name, the text's size and no diagnostics.
ParseResult parseSampleLines(const SampleLines& lines, LogType type, const LogParserTable& parsers);

// The sample range: from the same wall-clock time 14 calendar days before
// `now` (in now's time zone) to `now`, in seconds since the epoch.
std::pair<double, double> sampleDateRange(const QDateTime& now);

} // namespace quorvane
