// Event and Access log writers: five tab-separated fields (timestamp,
// severity, event ID, server, message), no header.

#include "sample/SampleWriters.h"

#include <algorithm>

namespace quorvane {

namespace {

// "<timestamp>\t<severity>\t<id>\t<server>\t"; the message follows.
std::string serverLineStart(SampleTime t, std::string_view severity, int eventId,
                            const SampleSession& session) {
    // Callers append the message straight after the closing tab, so that tab is pushed here by
    // hand; without it the message would run into the server name. The reserve leaves room for a
    // typical message, so most appends need no new allocation.
    std::string line;
    line.reserve(160);
    sampleLogDateFormatter.append(line, t, session.zone);
    appendField(line, severity);
    appendIntegerField(line, eventId);
    appendField(line, session.serverName);
    line.push_back('\t');
    return line;
}

// The next-run time as the schedule lines write it: "3/5/2024 2:07 PM".
void appendNextRun(std::string& out, SampleTime t, const SampleZone& zone) {
    const SampleLocalTime local = zone.local(t);
    appendInteger(out, local.month);
    out.push_back('/');
    appendInteger(out, local.day);
    out.push_back('/');
    appendInteger(out, local.year);
    out.push_back(' ');
    // Converts to a 12-hour clock: hour 0 gives 12, 12 stays 12 and 14 gives 2. The remainder
    // alone would print 0 at midnight and noon.
    appendInteger(out, local.hour % 12 == 0 ? 12 : local.hour % 12);
    out.push_back(':');
    // Only the minute is padded: 14:07 becomes "2:07 PM", with hour, day and month left at their
    // natural width.
    if (local.minute < 10) out.push_back('0');
    appendInteger(out, local.minute);
    out.append(local.hour < 12 ? " AM" : " PM");
}

// Plays one run of a schedule: two lines at the start, perhaps a time-limit warning, one outcome
// line at the end and perhaps the announcement of the next run. The caller must pass a start
// before session.endDate, because the two start lines are added without the range check that the
// later lines go through.
void appendScheduleRun(SampleLines& lines, const SampleSession& session, const SampleSchedule& schedule,
                       SampleTime start, SampleRandom& random) {
    // Returns the message up to the closing quote of the schedule name, so each text added to it
    // has to begin with a space.
    const auto scheduleLine = [&](SampleTime t, std::string_view severity, int eventId) {
        std::string line = serverLineStart(t, severity, eventId, session);
        line.append("Schedule \"");
        line.append(schedule.name);
        line.push_back('"');
        return line;
    };
    // A run still under way at the end of the range (the generation's now)
    // has written only what happened until then.
    const auto push = [&](SampleTime t, std::string line) {
        if (t <= session.endDate) lines.push_back(std::move(line));
    };

    const double duration = random.real(schedule.durationRange.lower, schedule.durationRange.upper);
    const SampleTime end = start + duration;
    const bool inSpike = session.inSpike(start);
    // A spike triples the error rate up to one half: 0.04 becomes 0.12, while 0.2 would give 0.6
    // and is held at 0.5.
    const double errorRate = inSpike ? std::min(3 * schedule.errorRate, 0.5) : schedule.errorRate;

    lines.push_back(scheduleLine(start, "Information", 148) + " running.");
    lines.push_back(scheduleLine(start, "Information", 689) + " has started FileMaker script \"" +
                    schedule.scriptName + "\".");

    // One draw decides both the time-out and the error, so a run that could
    // time out only reports an error above the time-out bound.
    const double r = random.real(0, 1);
    // For a schedule that can time out, outside a spike, r = 0.05 warns and aborts, r = 0.10 warns
    // but still completes, and r = 0.20 goes on to the error test. With an error rate of 0.25,
    // script errors therefore come only from r between 0.15 and 0.25, a tenth of the runs.
    if (schedule.canTimeout && r < (inSpike ? 0.3 : 0.15)) {
        // The warning comes after 30% of the run but no later than two minutes in: a 100 s run
        // warns at 30 s, a 600 s run at 120 s instead of 180 s. Either way it falls before the end
        // of the run.
        const SampleTime warned = start + std::min(0.3 * duration, 120.0);
        push(warned, scheduleLine(warned, "Warning", 690) + " has exceeded its time limit.");
        if (r < (inSpike ? 0.15 : 0.08))
            push(end, scheduleLine(end, "Error", 691) + " aborted; time limit exceeded or server stopped.");
        else
            push(end, scheduleLine(end, "Information", 150) + " completed.");
    } else if (r < errorRate) {
        std::string line = scheduleLine(end, "Information", 644) + " completed; last scripting error (";
        appendInteger(line, schedule.errorCode);
        line.append(").");
        push(end, std::move(line));
    } else {
        push(end, scheduleLine(end, "Information", 150) + " completed.");
    }

    // The next run is counted from this run's start, not its end, and without the random shift the
    // caller adds. The line itself is stamped with the end, so it is missing both when the next
    // run falls outside the range and when this run outlasts it.
    const SampleTime next = start + schedule.cadenceSeconds;
    if (next < session.endDate) {
        std::string line = scheduleLine(end, "Information", 126) + " scheduled for ";
        appendNextRun(line, next, session.zone);
        line.push_back('.');
        push(end, std::move(line));
    }
}

// The messages for event 164. Keep the array size equal to the number of texts: a larger size
// would compile and fill up with empty views, giving lines without a message.
constexpr std::array<std::string_view, 5> kRoutineNotices = {
    "Automatic administration task has started.",
    "SSL certificate is valid.",
    "Progressive backup started for all databases.",
    "Progressive backup completed for all databases.",
    "Cache flushed to disk.",
};

// Picks a random client, so session.clients must not be empty; generateEventServerSampleLines
// checks that before its loop. The text in `what` follows a space already written here and brings
// its own full stop.
std::string clientEventLine(SampleTime t, int eventId, std::string_view what, const SampleSession& session,
                            SampleRandom& random) {
    std::string line = serverLineStart(t, "Information", eventId, session);
    line.append("Client \"");
    appendClientLabel(line, random.pick(session.clients));
    line.append("\" ");
    line.append(what);
    return line;
}

std::string serverStartOrStop(SampleTime t, const SampleSession& session, SampleRandom& random) {
    // Each call tosses its own coin and remembers nothing, so a start line need not follow a stop
    // line.
    const bool started = random.integer(0, 1) == 0;
    // A start is written as event 486, the one the Event log's categories
    // count as a restart (event 148 is a schedule's run there).
    return serverLineStart(t, "Information", started ? 486 : 150, session) +
           (started ? "FileMaker Server process has been started."
                    : "FileMaker Server process has been stopped.");
}

} // namespace

// Plays each repeating schedule from its first start to the end of the range. Lines are appended
// schedule by schedule, so the result as a whole is not in time order.
SampleLines generateEventScheduleSampleLines(const SampleSession& session, SampleRandom& random) {
    SampleLines lines;
    const double total = session.endDate - session.startDate;
    for (const SampleSchedule& schedule : session.scheduleDefinitions) {
        if (!(schedule.cadenceSeconds > 0)) continue; // a schedule that never repeats has no runs to play
        // The whole number of cadences that fit the range, but at least one: a day with an hourly
        // schedule gives 24 runs, while a weekly one gives 0.14, cut to 0 and raised to 1.
        const std::int64_t runs =
            std::max<std::int64_t>(1, static_cast<std::int64_t>(total / schedule.cadenceSeconds));
        // The first start falls within one cadence or the first tenth of the range, whichever is
        // shorter. Over a day that is up to 3600 s for an hourly schedule and up to 8640 s for a
        // weekly one.
        SampleTime start = session.startDate + random.real(0, std::min(0.1 * total, schedule.cadenceSeconds));
        // The test on start is what appendScheduleRun relies on for its unchecked start lines. It
        // can also end the loop before all planned runs are played, since the first start is
        // offset.
        for (std::int64_t run = 0; run < runs && start < session.endDate; ++run) {
            appendScheduleRun(lines, session, schedule, start, random);
            // The shift of up to a minute is added to the running start, so shifts accumulate over
            // the runs instead of staying around a fixed grid.
            start += schedule.cadenceSeconds + random.real(-60, 60);
        }
    }
    return lines;
}

SampleLines generateEventServerSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random) {
    SampleLines lines;
    // The branches below pick from both lists, so an empty one ends the work here.
    if (count < 1 || session.databases.empty() || session.clients.empty()) return lines;
    const std::vector<SampleTime> times =
        spikeWeightedTimestamps(count, session.startDate, session.endDate, session.spikeWindows, random);
    lines.reserve(times.size());
    for (const SampleTime t : times) {
        const bool inSpike = session.inSpike(t);
        // One roll from 0 to 99 chooses the kind of line, and each bound below is cumulative:
        // "roll < 50" means 30 to 49, or 20%. Two bands depend on the spike. Outside one, 65 to 74
        // joins the server starts and stops (15% in all) and 80 to 89 falls through to the routine
        // notices (20% in all).
        const std::int64_t roll = random.integer(0, 99);
        if (roll < 30) {
            const std::string& database = random.pick(session.databases);
            const bool opened = random.integer(0, 1) == 0;
            lines.push_back(serverLineStart(t, "Information", opened ? 94 : 98, session) +
                            (opened ? "Opening database \"" : "Closing database \"") + database + "\".");
        } else if (roll < 50) {
            lines.push_back(serverLineStart(t, "Information", 228, session) + "Backup of database \"" +
                            random.pick(session.databases) + "\" completed successfully.");
        } else if (roll < 65) {
            lines.push_back(clientEventLine(t, 30, "was forcibly disconnected.", session, random));
        } else if (roll < 75) {
            lines.push_back(inSpike ? clientEventLine(t, 22, "has been disconnected.", session, random)
                                    : serverStartOrStop(t, session, random));
        } else if (roll < 80) {
            lines.push_back(serverStartOrStop(t, session, random));
        } else if (roll < 90 && inSpike) {
            lines.push_back(serverLineStart(t, "Error", 701, session) +
                            "FileMaker Server WPE process has terminated abnormally.");
        } else {
            // The view is turned into a string first because operator+ does not join a std::string
            // and a std::string_view in the standards before C++26.
            lines.push_back(serverLineStart(t, "Information", 164, session) +
                            std::string(random.pick(kRoutineNotices)));
        }
    }
    return lines;
}

// ---- Access log -------------------------------------------------------------

namespace {

// One kind of client with its relative weight. The version and module are written into the
// connection line, while clientType is compared as text in generateAccessClientSessionSampleLines,
// so renaming one here also changes which host is written there.
struct ClientTypeRow {
    std::string_view clientType;
    std::string_view version;
    std::string_view module;
    int weight;
};

constexpr std::array<ClientTypeRow, 6> kSampleClientTypes = {{
    {"Pro", "Pro 22.0.4", "fmapp", 50},
    {"Pro", "Pro 21.1.2", "fmapp", 15},
    {"WebDirect", "WebDirect 22.0.4", "fmweb", 15},
    {"Go", "Go 22.0.3", "fmapp", 5},
    {"ODBC", "ODBC 22.0.2", "fmodbc", 5},
    {"Data API", "FileMaker Data API Engine 22.0.2", "fmrest", 10},
}};

// Draws a row in proportion to its weight by walking the running totals 50, 65, 80, 85, 90 and
// 100. A draw of 64 gives the second row and 65 the third. The sum is computed from the table, so
// weights may change without having to add up to 100.
const ClientTypeRow& pickClientType(SampleRandom& random) {
    int sum = 0;
    for (const ClientTypeRow& row : kSampleClientTypes)
        sum += row.weight;
    const std::int64_t draw = random.integer(0, sum - 1);
    int running = 0;
    for (const ClientTypeRow& row : kSampleClientTypes) {
        running += row.weight;
        if (running > draw) return row;
    }
    // Not reached while the weights have a positive sum: the last running total equals that sum,
    // which is above the highest draw.
    return kSampleClientTypes.back();
}

} // namespace

// Writes whole sessions of server-side scripts: connect, open each database, close each one,
// disconnect. The budget is a number of lines shared out among the scripts by their calls per
// hour, and a target, not a limit.
SampleLines generateAccessScriptSessionSampleLines(const SampleSession& session, std::int64_t budget,
                                                   SampleRandom& random) {
    SampleLines lines;
    if (session.psosScripts.empty()) return lines;
    double total = 0;
    for (const SamplePSoSScript& script : session.psosScripts)
        total += script.callsPerHour;

    // Raised before use, so the first session is 101. It runs on across all scripts, which keeps
    // the client names of different sessions apart within one call.
    std::int64_t number = 100;
    for (const SamplePSoSScript& script : session.psosScripts) {
        // Without any call rates the scripts share equally, which also avoids dividing by zero.
        const double share =
            total > 0 ? script.callsPerHour / total : 1.0 / static_cast<double>(session.psosScripts.size());
        // A session with one database writes four lines, hence the quarter: a share of 0.4 in a
        // budget of 1000 gives 100 sessions, about 400 lines. Scripts with more databases write
        // more than their share, and the minimum of two sessions holds even for a tiny budget.
        const std::int64_t sessions =
            std::max<std::int64_t>(2, static_cast<std::int64_t>(share * static_cast<double>(budget) * 0.25));
        const std::vector<SampleTime> starts =
            activityWeightedTimestamps(sessions, session.startDate, session.endDate, session.zone, random);
        for (const SampleTime start : starts) {
            ++number;
            const SampleTime end =
                start + random.real(script.durationRange.lower, script.durationRange.upper);
            std::string client = "Client \"" + script.scriptName + " - " + script.account + " ";
            appendInteger(client, number);
            client.append(" (FileMaker Script)\" ");
            const auto line = [&](SampleTime t, int eventId) {
                return serverLineStart(t, "Information", eventId, session) + client;
            };
            // A session still open at the end of the range (the generation's
            // now) has written only what happened until then.
            const auto push = [&](SampleTime t, std::string text) {
                if (t <= session.endDate) lines.push_back(std::move(text));
            };

            lines.push_back(
                line(start, 638) +
                "opening a connection from \"FileMaker Script\" using \"Server 22.0.2 [fmapp]\".");
            SampleTime t = start;
            for (std::size_t i = 0; i < script.databases.size(); ++i) {
                if (i > 0) t += random.real(0.01, 0.1);
                push(t, line(t, 94) + "opening database \"" + script.databases[i] + "\" as \"" +
                            script.account + "\".");
            }
            // Closing is timed back from the end of the session, not forward from the openings,
            // and goes through the databases in the order they were opened.
            t = end - random.real(0.01, 0.5);
            for (std::size_t i = 0; i < script.databases.size(); ++i) {
                // The step is drawn even if the line is then dropped for lying past the range, so
                // cutting a session short does not alter the draws of the sessions after it.
                if (i > 0) t += random.real(0.001, 0.05);
                push(t, line(t, 98) + "closing database \"" + script.databases[i] + "\" as \"" +
                            script.account + "\".");
            }
            push(end, line(end, 22) + "closing a connection.");
        }
    }
    return lines;
}

// Writes one independent line for each timestamp. Unlike the script sessions, the lines do not
// form sessions: an opening has no matching closing, and each line picks its client anew.
SampleLines generateAccessClientSessionSampleLines(std::int64_t count, const SampleSession& session,
                                                   SampleRandom& random) {
    SampleLines lines;
    if (count < 1 || session.clients.empty() || session.databases.empty()) return lines;
    const std::vector<SampleTime> times =
        activityWeightedTimestamps(count, session.startDate, session.endDate, session.zone, random);
    lines.reserve(times.size());
    for (const SampleTime t : times) {
        const SampleClient& client = random.pick(session.clients);
        const std::string& database = random.pick(session.databases);
        const ClientTypeRow& type = pickClientType(random);
        // All draws for a line are made before the branches, including the client type that only
        // the first branch uses. Changing a band or a text therefore leaves the random sequence
        // for later lines as it was.
        const std::int64_t roll = random.integer(0, 99);

        // "Anna Keller (MacBook Pro) [192.168.1.10]"
        std::string label;
        appendClientLabel(label, client);
        const std::string asAccount = "\" as \"" + client.account + "\".";

        if (roll < 25) {
            const bool addressHost = type.clientType == "Data API" || type.clientType == "WebDirect";
            const std::string& host = addressHost ? client.ip : client.deviceName;
            lines.push_back(serverLineStart(t, "Information", 638, session) + "Client \"" + client.userName +
                            "\" opening a connection from \"" + host + " (" + client.ip + ")\" using \"" +
                            std::string(type.version) + " [" + std::string(type.module) + "]\".");
        } else if (roll < 50) {
            lines.push_back(serverLineStart(t, "Information", 94, session) + "Client \"" + label +
                            "\" opening database \"" + database + asAccount);
        } else if (roll < 70) {
            lines.push_back(serverLineStart(t, "Information", 98, session) + "Client \"" + label +
                            "\" closing database \"" + database + asAccount);
        } else if (roll < 90) {
            lines.push_back(serverLineStart(t, "Information", 22, session) + "Client \"" + label +
                            "\" closing a connection.");
        } else if (roll < 95) {
            lines.push_back(serverLineStart(t, "Warning", 20, session) + "Client \"" + client.userName +
                            " [" + client.ip + "]\" denied access to database \"" + database + "\".");
        } else {
            // Shares event 638 with the connection line above but reports a database being opened,
            // so the ID alone does not tell the two apart. Its version text is fixed and does not
            // follow the drawn client type.
            lines.push_back(serverLineStart(t, "Information", 638, session) + "Client \"" + client.userName +
                            " - WebDirect [" + client.ip + "]\" opening database \"" + database + "\" as \"" +
                            client.account + "\" using \"WebDirect 22.0.4\".");
        }
    }
    return lines;
}

} // namespace quorvane
