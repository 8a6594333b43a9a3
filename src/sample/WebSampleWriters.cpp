// Web Publishing Engine, Web Publishing crash and schedule-loading writers.

#include "sample/SampleWriters.h"

#include <algorithm>
#include <cstdio>

namespace quorvane {

namespace {

// The tables from here to kScheduleTypes are private to this file; script names, steps and error
// codes come from the shared accessors.
constexpr std::array<std::string_view, 2> kModuleTypes = {"XML", "PHP"};
constexpr std::array<std::string_view, 3> kWpeSeverities = {"INFO", "WARNING", "SEVERE"};
constexpr std::array<std::string_view, 4> kWpeMessages = {"Request completed", "Layout loaded",
                                                          "Record accessed", "Session created"};

constexpr std::array<std::string_view, 6> kCrashMessages = {
    "GetSlot invalid slot level",          "Connection reset by peer",
    "Socket timeout waiting for response", "Failed to allocate memory for request",
    "Invalid session token received",      "Request queue overflow detected",
};

constexpr std::array<std::string_view, 6> kFrameNames = {
    "Draco::StackCrawl::SaveStack",  "Draco::FMNet::HandleRequest",  "Draco::Database::ExecuteQuery",
    "Draco::Session::ValidateToken", "Draco::Memory::AllocateBlock", "Draco::Thread::ProcessMessage",
};

constexpr std::array<std::string_view, 4> kScheduleTypes = {"FILEMAKER SCRIPT", "BACKUP", "SCRIPT SEQUENCE",
                                                            "SYSTEM SCRIPT"};

} // namespace

// Writes the header, then lines at uniform instants that are either a scripting error or an
// ordinary request. Without clients or databases just the header is returned.
SampleLines generateWpeSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random) {
    SampleLines lines;
    lines.emplace_back("[TIMESTAMP_GMT]\t[WPC_HOSTNAME]\t[CLIENT_IP:PORT]\t[ACCOUNT_NAME]\t[MODULE_TYPE]\t"
                       "[SEVERITY]\t[FM_ERRORCODE]\t[RETURN_BYTES]\t[MESSAGE]");
    if (session.clients.empty() || session.databases.empty()) return lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(192);
        sampleLogDateFormatter.append(line, t, session.zone);
        const SampleClient& client = random.pick(session.clients);
        const std::string& database = random.pick(session.databases);
        // Drawn for each entry although only the error message uses it, as is the database above.
        const std::string_view script = random.pick(sampleScriptNames());
        const std::int64_t port = random.integer(49152, 65535);
        const std::string_view module = random.pick(kModuleTypes);

        std::string_view severity;
        std::int64_t code = 0;
        std::string message;
        // About one entry in five is a scripting error with a code from the shared table. The
        // others keep code 0 but may still draw SEVERE from kWpeSeverities, so the severity alone
        // does not tell the two apart.
        if (random.real(0, 1) < 0.2) {
            severity = "SEVERE";
            code = random.pick(sampleScriptErrorCodes());
            const std::string_view step = random.pick(sampleScriptStepNames());
            message = "Web Scripting Error: ";
            appendInteger(message, code);
            // The string views are converted to std::string because operator+ does not join a
            // string with a view.
            message += ", File: \"" + database + "\", Script: \"" + std::string(script) +
                       "\", Script Step: \"" + std::string(step) + "\"";
        } else {
            severity = random.pick(kWpeSeverities);
            message = std::string(random.pick(kWpeMessages));
        }
        const std::int64_t bytes = random.integer(200, 50000);

        appendField(line, "172.16.2.212");
        // The client's address and port share one field, joined by a colon, so the tab is added by
        // hand and the port is appended without one.
        line.push_back('\t');
        line.append(client.ip);
        line.push_back(':');
        appendInteger(line, port);
        appendField(line, client.account);
        appendField(line, module);
        appendField(line, severity);
        appendIntegerField(line, code);
        appendIntegerField(line, bytes);
        appendField(line, message);
        lines.push_back(std::move(line));
    }
    return lines;
}

// This log has no header and takes only the range, zone and spacing of instants from its inputs,
// so it works for a session without clients or databases.
SampleLines generateFmscwpcSampleLines(std::int64_t count, const SampleSession& session,
                                       SampleRandom& random) {
    std::array<std::string, 8> threads;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        char name[32];
        // Gives ExternalThread_1000 to ExternalThread_1007, since 4096 is 1000 in hexadecimal. The
        // cast is needed because %x expects an unsigned int while i is a std::size_t. The longest
        // name has 19 characters and fits the buffer.
        std::snprintf(name, sizeof name, "ExternalThread_%04x", static_cast<unsigned>(4096 + i));
        threads[i] = name;
    }

    SampleLines lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    // An estimate, not a limit: 30 % of the entries add 3.5 stack lines on average, about 2.05
    // lines per entry.
    lines.reserve(times.size() * 2);
    for (const SampleTime t : times) {
        // "<timestamp> [<thread>] "
        std::string prefix = sampleLogDateFormatter.string(t, session.zone);
        const std::string& thread = random.pick(threads);
        prefix += " [" + thread + "] ";
        // The prefix is copied and not moved from, because the stack lines below start with it
        // too. Sharing the timestamp and thread is what ties them to their message.
        lines.push_back(prefix + std::string(random.pick(kCrashMessages)));

        if (random.real(0, 1) < 0.3) {
            const std::int64_t frames = random.integer(2, 5);
            for (std::int64_t i = 0; i < frames; ++i) {
                std::string line = prefix;
                // Frames are numbered from 0, so a line continues like "0
                // Draco::FMNet::HandleRequest + 57".
                appendInteger(line, i);
                line.push_back(' ');
                line.append(random.pick(kFrameNames));
                line.append(" + ");
                appendInteger(line, random.integer(10, 200));
                lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

// Produces a fixed set of lines without timestamps: a summary, one line per schedule and possibly
// a missing-file notice.
SampleLines generateLoadSchedulesSampleLines(std::int64_t count, const SampleSession& session,
                                             SampleRandom& random) {
    SampleLines lines;
    std::string summary = "Loaded ";
    // The figure is the smaller of the count and the number of schedules plus two. With 3
    // schedules, a count of 100 gives 5 and a count of 4 gives 4. The size is cast so that both
    // arguments have the same signed type.
    appendInteger(summary,
                  std::min<std::int64_t>(count, static_cast<std::int64_t>(session.schedules.size()) + 2));
    summary.append(" schedules.");
    lines.push_back(std::move(summary));

    // Every schedule is listed whatever the count says, so the summary figure need not equal the
    // number of these lines.
    for (const std::string& name : session.schedules)
        lines.push_back("Loaded schedule \"" + name + "\", type \"" +
                        std::string(random.pick(kScheduleTypes)) + "\".");

    // The notice appears only with at least two databases and names the last one. It is tied to
    // the first schedule, or to "Backup" when the session has none, because front() must not be
    // called on an empty list.
    if (session.databases.size() >= 2) {
        const std::string first =
            session.schedules.empty() ? std::string("Backup") : session.schedules.front();
        lines.push_back("File missing for schedule \"" + first + "\": file:" + session.databases.back());
    }
    return lines;
}

} // namespace quorvane
