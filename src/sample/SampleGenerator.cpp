#include "sample/SampleGenerator.h"

#include "parsers/LogParsers.h"
#include "sample/SampleSession.h"
#include "sample/SampleWriters.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// Entries asked for per unit of the base volume, by log type (LogType order);
// 0 marks the two types whose count does not follow the base.
constexpr std::array<double, kLogTypeCount> kEntryMultipliers = {
    2.0,  // topCallStats
    2.5,  // event
    0.6,  // access
    0.1,  // clientStats
    5.0,  // stats
    3.0,  // scriptEvent
    0.8,  // scriptError
    1.2,  // fmdapi
    0.05, // fmodata
    0.6,  // fac
    0,    // fmscwpc
    0,    // loadSchedules
    0.2,  // wpe
};

SampleLines sortedAsText(SampleLines first, SampleLines second) {
    first.reserve(first.size() + second.size());
    std::move(second.begin(), second.end(), std::back_inserter(first));
    // Every line starts with its timestamp text, so text order is time order as written.
    std::sort(first.begin(), first.end());
    return first;
}

SampleLines sampleLinesFor(LogType type, std::int64_t count, const SampleSession& session,
                           SampleRandom& random) {
    switch (type) {
    case LogType::topCallStats:
        return generateTopCallStatsSampleLines(count, session, random);
    case LogType::event: {
        SampleLines schedules = generateEventScheduleSampleLines(session, random);
        SampleLines server = generateEventServerSampleLines(
            count - static_cast<std::int64_t>(schedules.size()), session, random);
        return sortedAsText(std::move(schedules), std::move(server));
    }
    case LogType::access: {
        const auto budget = static_cast<std::int64_t>(static_cast<double>(count) * 0.2);
        SampleLines scripts = generateAccessScriptSessionSampleLines(session, budget, random);
        SampleLines clients = generateAccessClientSessionSampleLines(
            count - static_cast<std::int64_t>(scripts.size()), session, random);
        return sortedAsText(std::move(scripts), std::move(clients));
    }
    case LogType::clientStats:
        return generateClientStatsSampleLines(count, session, random);
    case LogType::stats:
        return generateStatsSampleLines(count, session, random);
    case LogType::scriptEvent:
        return generateScriptEventSampleLines(count, session, random);
    case LogType::scriptError:
        return generateScriptErrorSampleLines(count, session, random);
    case LogType::fmdapi:
        return generateFmdapiSampleLines(count, session, random);
    case LogType::fmodata:
        return generateFmodataSampleLines(count, session, random);
    case LogType::fac:
        return generateFacSampleLines(count, session, random);
    case LogType::fmscwpc:
        return generateFmscwpcSampleLines(count, session, random);
    case LogType::loadSchedules:
        return generateLoadSchedulesSampleLines(count, session, random);
    case LogType::wpe:
        return generateWpeSampleLines(count, session, random);
    }
    return {};
}

} // namespace

std::int64_t sampleEntryCount(LogType type, std::int64_t baseCount, SampleRandom& random) {
    switch (type) {
    case LogType::fmscwpc:
        return 5 + random.integer(0, 10);
    case LogType::loadSchedules:
        return 10 + random.integer(0, 10);
    default:
        break;
    }
    const double requested = kEntryMultipliers[index(type)] * static_cast<double>(baseCount);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(requested));
}

QString sampleFileName(LogType type) {
    return QStringLiteral("Sample-") + englishName(type) + QStringLiteral(".log");
}

std::string joinSampleLines(const SampleLines& lines) {
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (const std::string& line : lines)
        size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text.push_back('\n');
        text.append(lines[i]);
    }
    return text;
}

ParseResult parseSampleLines(const SampleLines& lines, LogType type, const LogParserTable& parsers) {
    ParseResult result = parseLogTextAs(type, false, sampleFileName(type), joinSampleLines(lines), parsers);
    // Generated text is ours, not the user's: it never adds to the parser diagnostics.
    result.diagnosticEntries.clear();
    return result;
}

std::pair<double, double> sampleDateRange(const QDateTime& now) {
    // addDays counts calendar days in now's zone, so across a daylight-saving
    // change the range is an hour longer or shorter than 14 × 24 hours.
    const QDateTime start = now.addDays(-14);
    return {static_cast<double>(start.toMSecsSinceEpoch()) / 1000.0,
            static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0};
}

void writeSampleLogs(std::int64_t baseCount, SampleRandom& random, const QDateTime& now,
                     const SampleLogSink& sink) {
    const auto [start, end] = sampleDateRange(now);
    const SampleSession session = makeSampleSession(start, end, now.timeZone(), random);
    for (const LogType type : kAllLogTypes) {
        const std::int64_t count = sampleEntryCount(type, baseCount, random);
        sink(type, sampleLinesFor(type, count, session, random));
    }
}

std::vector<ParseResult> generateSampleLogs(std::int64_t baseCount, QRandomGenerator& generator,
                                            const QDateTime& now, const LogParserTable& parsers) {
    SampleRandom random(generator);
    std::vector<ParseResult> results;
    writeSampleLogs(baseCount, random, now, [&](LogType type, const SampleLines& lines) {
        ParseResult result = parseSampleLines(lines, type, parsers);
        if (result.entryCount > 0) results.push_back(std::move(result));
    });
    return results;
}

std::vector<ParseResult> generateSampleLogs(std::int64_t baseCount) {
    // A generator of our own, seeded from the system's, so a long generation
    // does not contend for the shared one's lock on every draw.
    std::array<quint32, 16> seed;
    QRandomGenerator::global()->fillRange(seed.data(), static_cast<qsizetype>(seed.size()));
    QRandomGenerator generator(seed.data(), static_cast<qsizetype>(seed.size()));
    return generateSampleLogs(baseCount, generator, QDateTime::currentDateTime(), builtinLogParsers());
}

} // namespace quorvane
