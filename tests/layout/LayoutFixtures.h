#pragma once

// The logs the layout and print walks show: the sample logs of every type
// with long names written into them, and an incident that touches seven logs.

#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane {

// Names as long as real ones get: 60 characters each.
inline const std::pair<const char*, const char*> kLongNames[] = {
    {"UpdateDashboard", "UpdateDashboardAndRecalculateAllRegionalSalesTotals_Nightly1"},
    {"Isabel Ortega", "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office)"},
    {"fms01.demo.example", "fms01-primary-production-cluster.eu-central.demo.example.com"},
    {"CRM_Production", "CRM_Production_Archive_Customer_Relationship_Management_2024"},
};

// Names of the screens' own stress: a schedule, the script it runs and a
// client's computer, 60 characters each.
inline const std::pair<const char*, const char*> kLongScreenNames[] = {
    {"Hourly Data Sync", "Hourly Data Sync of External Records to the Regional Offices"},
    {"Sync External Records", "Sync_External_Records_From_Partner_Portal_And_Validate_Rows1"},
    {"iMac-Reception", "iMac-Reception-Front-Desk-Building-B-Ground-Floor-Visitor-01"},
};

// An Event log of big figures: a schedule that ran 12,500 times in the last
// week with as many scripting errors, 1,250 of them aborted, and a severity
// the classifier does not know ("Informationen" in an English log).
inline ParseResult bigFigures(const QDateTime& now) {
    std::string text;
    const QDateTime first = now.addSecs(-12'500 * 40);
    for (int run = 0; run < 12'500; ++run) {
        const std::string at =
            first.addSecs(run * 40).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +0000")).toStdString();
        const std::string start =
            at + "\tInformation\t148\tfms01.demo.example\tSchedule \"Nightly Archive\" ";
        text += start + "running.\n";
        if (run % 10 == 0)
            text += at + "\tError\t691\tfms01.demo.example\tSchedule \"Nightly Archive\" aborted; time limit "
                         "exceeded or server stopped.\n";
        else
            text += at +
                    "\tInformation\t644\tfms01.demo.example\tSchedule \"Nightly Archive\" completed; last "
                    "scripting error (401).\n";
    }
    text += now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +0000")).toStdString() +
            "\tInformationen\t30\tfms01.demo.example\tServer started\n";
    return parseLogTextAs(LogType::event, false, QStringLiteral("BigFigures.log"), std::move(text),
                          builtinLogParsers());
}

// The sample logs of every type, with the long names written into them (and
// with `screenNames` those of kLongScreenNames too), and an incident that
// touches seven logs at once (tests/data/correlation).
inline std::vector<ParseResult> fixtureLogs(bool screenNames = false) {
    QRandomGenerator generator(20240305);
    SampleRandom random(generator);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    std::vector<ParseResult> results;
    writeSampleLogs(100, random, now, [&](LogType type, const SampleLines& lines) {
        std::string text = joinSampleLines(lines);
        const auto lengthen = [&](const auto& names) {
            for (const auto& [from, to] : names)
                for (std::size_t at = text.find(from); at != std::string::npos;
                     at = text.find(from, at + std::strlen(to)))
                    text.replace(at, std::strlen(from), to);
        };
        lengthen(kLongNames);
        if (screenNames) lengthen(kLongScreenNames);
        results.push_back(
            parseLogTextAs(type, false, sampleFileName(type), std::move(text), builtinLogParsers()));
    });
    results.push_back(bigFigures(now));
    for (const char* name : {"Event.log", "Access.log", "Stats.log", "TopCallStats.log", "ClientStats.log",
                             "ScriptEvent.log", "fmdapi.log"}) {
        ParseOutcome outcome =
            parseLogFile(QStringLiteral(QUORVANE_TEST_DATA_DIR "/correlation/") + QString::fromLatin1(name),
                         builtinLogParsers());
        if (auto* result = std::get_if<ParseResult>(&outcome))
            results.push_back(std::move(*result));
        else
            ADD_FAILURE() << "the seven-log incident fixture " << name << " did not parse";
    }
    return results;
}

// The generated sample logs of every type, `count` entries a log (the same
// seed and end every time: 3 pm on 9 December 2024).
inline std::vector<ParseResult> sampleLogsOf(std::int64_t count) {
    QRandomGenerator generator(20241209);
    const QDateTime now(QDate(2024, 12, 9), QTime(15, 0), QTimeZone::utc());
    return generateSampleLogs(count, generator, now, builtinLogParsers());
}

// The sample logs of every type as the application's generator writes them
// (its default volume, the 14 days before 5 March 2024), and an Access log of
// Pro clients whose last addresses are as long as addresses get: an IPv6
// address written out in full, a link-local one and a short IPv4 one.
inline std::vector<ParseResult> sampleLogsWithAddresses() {
    QRandomGenerator generator(20240305);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    std::vector<ParseResult> results =
        generateSampleLogs(kDefaultSampleBaseCount, generator, now, builtinLogParsers());
    std::string text;
    const std::pair<const char*, const char*> clients[] = {
        {"Aaron Lindqvist", "2001:0db8:0000:0042:0000:8a2e:0370:7334"},
        {"Abby Marsh", "fe80::4c1:ab2f:3e4d:5a6b"},
        {"Ada Novak", "10.0.0.7"},
    };
    for (const auto& [name, address] : clients)
        text +=
            std::string("2024-03-05 09:00:00.000 +0000\tInformation\t638\tfms01.demo.example\tClient \"") +
            name + "\" opening a connection from \"Workstation (" + address +
            ")\" using \"Pro 22.0.4 [fmapp]\".\n";
    results.push_back(parseLogTextAs(LogType::access, false, QStringLiteral("Access-addresses.log"),
                                     std::move(text), builtinLogParsers()));
    return results;
}

} // namespace quorvane
