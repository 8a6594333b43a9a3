/*
 * Builds four tab-separated logs in memory by stepping a clock from the start of a time window to
 * its end and appending one row of random values per step. texts() runs the four walks one after
 * another, and writeInto() calls it and puts each result in a file. In each walk the shared loop
 * adds the timestamp and line break, and a row method adds the columns between. All walks share
 * one clock and one random engine, so the order of draws is part of the output.
 */
#pragma once

// Event, Top Call Stats, Client Stats and Stats logs of the shape a busy
// server writes them, over a few hours: a process crash and error events
// every few seconds, calls and client figures of which many are slow, so that
// anomalies follow each other without a pause from the first hour to the
// last and incident grouping cuts the stream into incidents of an hour at
// most, at points that follow where the date window starts. Seeded; the
// same seed writes the same logs.

#include "model/LogEntries.h"
#include "model/LogType.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <random>
#include <string>

namespace quorvane::test {

class LongStreamLogWriter {
public:
    // The LL suffix makes the product 64-bit; in 32-bit int it would overflow from 597 hours on.
    // With zero hours the window is empty and each log is only its header.
    LongStreamLogWriter(std::uint32_t seed, const QDateTime& start, int hours)
        : random_(seed)
        , start_(start.toMSecsSinceEpoch())
        , end_(start_ + hours * 3'600'000LL) {}

    // The text of each log, keyed by type.
    std::map<LogType, std::string> texts() {
        // The engine runs on from one log into the next, so reordering these calls, or adding a
        // draw to one, changes the logs after it. A second call on the same writer continues the
        // sequence and gives other texts; to repeat them, construct a new writer with the same
        // seed.
        std::map<LogType, std::string> out;
        out[LogType::event] = write("", 1, 3000, [this](std::string& line) { eventLine(line); });
        out[LogType::topCallStats] =
            write("Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\t"
                  "Network Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name\n",
                  1, 20'000, [this](std::string& line) { topCallLine(line); });
        out[LogType::clientStats] =
            write("Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\t"
                  "Elapsed Time\tWait Time\tI/O Time\tClient name\n",
                  1, 20'000, [this](std::string& line) { clientStatsLine(line); });
        // Equal bounds give a fixed step: one hour holds 120 rows, from 0 to 3,570,000 ms.
        out[LogType::stats] =
            write("Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec Written\t"
                  "Cache Hit %\tCache Unsaved %\tPro Clients\tOpen Databases\tODBC/JDBC Clients\tWebDirect "
                  "Clients\tCustom Web Clients\tRemote Calls/sec\tRemote Calls In Progress\tElapsed "
                  "Time/call\tWait Time/call\tI/O Time/call\tGo Clients\n",
                  30'000, 30'000, [this](std::string& line) { statsLine(line); });
        return out;
    }

    // The logs written into `dir` under the names the server gives them;
    // their paths, or none when one could not be written.
    QStringList writeInto(const QDir& dir) {
        // A type added to texts() needs a name here too, or at() throws.
        static const std::map<LogType, const char*> names{{LogType::event, "Event.log"},
                                                          {LogType::topCallStats, "TopCallStats.log"},
                                                          {LogType::clientStats, "ClientStats.log"},
                                                          {LogType::stats, "Stats.log"}};
        QStringList paths;
        for (const auto& [type, text] : texts()) {
            const QString path = dir.filePath(QString::fromLatin1(names.at(type)));
            QFile file(path);
            // QFile buffers, so a full disk may show only at the flush. Files finished before a
            // failure stay in the folder although no path is returned.
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(text.data(), static_cast<qint64>(text.size())) !=
                    static_cast<qint64>(text.size()) ||
                !file.flush())
                return {};
            paths << path;
        }
        return paths;
    }

private:
    // `line` receives the whole text so far, not an empty row, so it may only append. The least
    // step must be positive, or the clock could stand still.
    template <typename Line>
    std::string write(const char* header, int leastStepMs, int mostStepMs, Line line) {
        std::string text = header;
        // The first row falls exactly on the start; the end itself is excluded.
        for (now_ = start_; now_ < end_; now_ += between(leastStepMs, mostStepMs)) {
            text += stamp();
            line(text);
            text += '\n';
        }
        return text;
    }

    int between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }
    // The reference points into the caller's braced list, which lives until the end of the calling
    // expression: use it there or copy it. The list must not be empty.
    template <typename T> const T& pick(std::initializer_list<T> from) {
        return from.begin()[between(0, static_cast<int>(from.size()) - 1)];
    }

    // The fixed offset must match the literal suffix: 20:00 UTC is written as 12:00:00.000 -0800,
    // in summer too.
    std::string stamp() const {
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(now_, QTimeZone(-8 * 3600));
        return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() + " -0800";
    }

    std::string client() {
        static const char* first[] = {"Anna", "Ben", "Carla", "David", "Elif", "Farid", "Greta", "Hugo"};
        // One draw decides name, machine and address together, so the same client recurs
        // consistently across logs. For i = 11: first[3], the second surname, machine 11, address
        // ending in 21.
        const int i = between(0, 15);
        return std::string(first[i % 8]) + (i < 8 ? " Schmidt" : " Hartley") + " (MacBook-Pro-" +
               std::to_string(i) + ") [192.168.1." + std::to_string(10 + i) + "]";
    }

    void eventLine(std::string& line) {
        static const char* dbs[] = {"Invoices", "Inventory", "Contacts", "Projects"};
        // Seven equally likely cases, two of them errors; at about 1.5 s a row, an error comes
        // roughly every 5 s.
        switch (between(0, 6)) {
        case 0:
            line += "\tInformation\t30\tfms-prod-01\tClient \"" + client() + "\" closing a connection.";
            break;
        case 1:
            line += "\tInformation\t94\tfms-prod-01\tClient \"" + client() + "\" opening database \"" +
                    dbs[between(0, 3)] + "\" as \"admin\".";
            break;
        case 2:
            line += "\tInformation\t148\tfms-prod-01\tSchedule \"Nightly Backup\" running.";
            break;
        case 3:
            line += "\tInformation\t150\tfms-prod-01\tSchedule \"Nightly Backup\" completed; 4 file(s) "
                    "backed up.";
            break;
        case 4:
            line += "\tError\t644\tfms-prod-01\tSchedule \"Import Orders\" completed; last scripting error "
                    "(802).";
            break;
        case 5:
            line += "\tError\t701\tfms-prod-01\tFileMaker Script Engine process has quit unexpectedly.";
            break;
        default:
            line += "\tWarning\t1060\tfms-prod-01\tDatabase \"" + std::string(dbs[between(0, 3)]) +
                    "\" was closed: the schedule was disabled.";
        }
    }

    void topCallLine(std::string& line) {
        // Microseconds, while the start and end columns are seconds: 2,500,000 from 1000 ends at
        // 1002.500000.
        const int elapsed = between(100, 5'000'000);
        const double startTime = between(1000, 900000);
        char buffer[256];
        std::snprintf(buffer, sizeof buffer,
                      "\t%.6f\t%.6f\t%d\t%s\t%s.fmp12::table(%d)::field definitions(%d)", startTime,
                      startTime + elapsed / 1e6, elapsed,
                      pick({"Query", "Find", "Sort", "Commit Records", "Perform Script"}),
                      pick({"Invoices", "Inventory", "Contacts"}), between(100, 300), between(1, 40));
        line += buffer;
        // The buffer is reused, so the first half must already be appended. Wait and I/O are
        // capped at a half and a third of elapsed, so together they never exceed it.
        std::snprintf(buffer, sizeof buffer, "\t%d\t%d\t%d\t%d\t%d\t", between(100, 90000),
                      between(100, 90000), elapsed, between(0, elapsed / 2), between(0, elapsed / 3));
        line += buffer;
        line += client();
    }

    void clientStatsLine(std::string& line) {
        char buffer[160];
        // These times are drawn independently, so wait or I/O may exceed elapsed here.
        std::snprintf(buffer, sizeof buffer, "\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t", between(0, 900000),
                      between(0, 900000), between(0, 5000), between(0, 8), between(0, 9'000'000),
                      between(0, 900000), between(0, 900000));
        line += buffer;
        line += client();
    }

    void statsLine(std::string& line) {
        // Now and then a slow minute: elapsed time per call and remote calls
        // in progress rise, the cache hit drops.
        const bool slow = between(0, 19) == 0;
        char buffer[200];
        std::snprintf(
            buffer, sizeof buffer, "\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d",
            between(0, 900), between(0, 900), between(0, 5000), between(0, 5000),
            slow ? between(70, 85) : between(96, 100), between(0, 5), between(0, 80), between(1, 40),
            between(0, 5), between(0, 20), between(0, 5), between(0, 300),
            slow ? between(12, 30) : between(0, 8), slow ? between(400000, 2000000) : between(100, 20000),
            between(0, 5000), between(0, 9000), between(0, 10));
        line += buffer;
    }

    std::mt19937 random_;
    // Must stay declared before end_, whose initializer reads it.
    EpochMs start_;
    EpochMs end_;
    // Set anew by write() for each log and read by stamp().
    EpochMs now_ = 0;
};

} // namespace quorvane::test
