#pragma once

// One writer per log type (two for the Event and Access logs): each turns a
// sample session into the lines of a log file in the shape FileMaker Server
// writes, for the parsers to read back. Writers draw from the given random
// source and touch nothing else; the session is only read.
//
// A writer that needs clients, databases or schedule names writes no data
// lines when the session has none.

#include "sample/SampleSession.h"
#include "sample/SampleText.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

// Tables shared by several writers.
const std::array<std::string_view, 10>& sampleTableNames();
const std::array<std::string_view, 12>& sampleTopCallOperations();
const std::array<std::string_view, 15>& sampleScriptNames();
const std::array<std::string_view, 10>& sampleScriptStepNames();
const std::array<int, 10>& sampleScriptErrorCodes();

// Event log: the runs of every schedule over the whole range (their number
// follows from the cadences, not from a count), and `count` other server events.
SampleLines generateEventScheduleSampleLines(const SampleSession& session, SampleRandom& random);
SampleLines generateEventServerSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random);

// Access log: complete connections of the server-side scripts, about a quarter
// of `budget` sessions shared out by call rate (at least two per script), and
// `count` single events of the clients.
SampleLines generateAccessScriptSessionSampleLines(const SampleSession& session, std::int64_t budget,
                                                   SampleRandom& random);
SampleLines generateAccessClientSessionSampleLines(std::int64_t count, const SampleSession& session,
                                                   SampleRandom& random);

// The rest: a header line where the format has one, then `count` entries.
SampleLines generateStatsSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random);
SampleLines generateClientStatsSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random);
SampleLines generateTopCallStatsSampleLines(std::int64_t count, const SampleSession& session,
                                            SampleRandom& random);
SampleLines generateScriptEventSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random);
SampleLines generateScriptErrorSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random);
SampleLines generateFmdapiSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random);
SampleLines generateFmodataSampleLines(std::int64_t count, const SampleSession& session,
                                       SampleRandom& random);
SampleLines generateFacSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random);
SampleLines generateWpeSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random);
// Crash log: one message line per entry, some followed by 2 to 5 stack lines.
SampleLines generateFmscwpcSampleLines(std::int64_t count, const SampleSession& session,
                                       SampleRandom& random);
// Schedule-loading log: the count only caps the number in the summary line.
SampleLines generateLoadSchedulesSampleLines(std::int64_t count, const SampleSession& session,
                                             SampleRandom& random);

} // namespace quorvane
