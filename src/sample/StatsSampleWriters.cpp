// Server statistics, client statistics and top-call statistics writers: a
// tab-separated header, then one line per sample; figures come from a quiet
// range outside the session's spike windows and a raised one inside them.

#include "sample/SampleWriters.h"

#include <algorithm>

namespace quorvane {

namespace {

// Used for the target of top-call lines and shared with other writers through sampleTableNames.
// The length is part of the type that SampleWriters.h declares, so both have to change together.
constexpr std::array<std::string_view, 10> kTableNames = {
    "Contacts", "Invoices", "LineItems", "Products",    "Employees",
    "Projects", "Tasks",    "Notes",     "Attachments", "AuditLog",
};

constexpr std::array<std::string_view, 12> kTopCallOperations = {
    "Query (Find)",           "New Record", "Edit Record",   "Delete Record", "Sort",
    "Commit Records",         "Lock",       "Download List", "Upload List",   "Download With Lock",
    "Adjust Reference Count", "ODBC Query",
};

// Puts a tab before each name except the first, so {"A", "B"} gives "A", a tab and "B" with none
// at the end. An empty header is the sign that no name has been added yet, so the first name must
// not be empty.
std::string joinHeader(std::initializer_list<std::string_view> names) {
    std::string header;
    for (const std::string_view name : names) {
        if (!header.empty()) header.push_back('\t');
        header.append(name);
    }
    return header;
}

// A real from the range, written like "%.0f".
void appendWhole(std::string& out, SampleRandom& random, double low, double high) {
    // appendFixed writes the number alone, so the tab is added here. With no decimals, a draw of
    // 49.7 is written as 50.
    out.push_back('\t');
    appendFixed(out, random.real(low, high), 0);
}

// Integer counterpart of appendWhole, with both bounds possible. The tab comes from
// appendIntegerField, so callers must not add one.
void appendInt(std::string& out, SampleRandom& random, std::int64_t low, std::int64_t high) {
    appendIntegerField(out, random.integer(low, high));
}

} // namespace

const std::array<std::string_view, 10>& sampleTableNames() {
    return kTableNames;
}
const std::array<std::string_view, 12>& sampleTopCallOperations() {
    return kTopCallOperations;
}

// Takes evenly spaced instants, as a server sampling at a fixed interval would give, where the two
// writers below use instants weighted by activity. It has no early return because it picks nothing
// from the session: with no databases the Open Databases column is simply 0.
SampleLines generateStatsSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random) {
    const std::vector<SampleTime> times =
        evenlySpacedTimestamps(count, session.startDate, session.endDate, random);
    SampleLines lines;
    lines.reserve(times.size() + 1);
    // The timestamp and the 17 fields appended below must follow these 18 names in order. Adding
    // or moving a column means editing this list and both branches of the loop.
    lines.push_back(joinHeader({"Timestamp", "Network KB/sec In", "Network KB/sec Out", "Disk KB/sec Read",
                                "Disk KB/sec Written", "Cache Hit %", "Cache Unsaved %", "Pro Clients",
                                "Open Databases", "ODBC/JDBC Clients", "WebDirect Clients",
                                "Custom Web Clients", "Remote Calls/sec", "Remote Calls In Progress",
                                "Elapsed Time/call", "Wait Time/call", "I/O Time/call", "Go Clients"}));

    // Drawn once per log, from 3 to 8, so that the Pro client count stays around one level instead
    // of jumping freely. A base of 5 gives 5 to 7 clients in quiet periods and 7 to 11 in a spike.
    const std::int64_t proBase = 3 + random.integer(0, 5);
    const auto openDatabases = static_cast<std::int64_t>(session.databases.size());
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(128);
        sampleLogDateFormatter.append(line, t, session.zone);
        // Both branches write the same columns and make the same kinds of draws in the same order;
        // just the ranges differ. A spike raises traffic, calls and times but lowers the cache hit
        // rate.
        if (session.inSpike(t)) {
            appendWhole(line, random, 50, 500); // network in
            appendWhole(line, random, 50, 500); // network out
            appendWhole(line, random, 10, 200); // disk read
            appendWhole(line, random, 10, 100); // disk written
            appendWhole(line, random, 70, 95);  // cache hit
            appendWhole(line, random, 0, 5);    // cache unsaved
            appendIntegerField(line, proBase + random.integer(2, 6));
            // Taken from the session and not drawn, so it is the same on every line.
            appendIntegerField(line, openDatabases);
            appendInt(line, random, 0, 2);           // ODBC/JDBC
            appendInt(line, random, 1, 5);           // WebDirect
            appendInt(line, random, 0, 1);           // custom web
            appendWhole(line, random, 20, 100);      // remote calls/sec
            appendInt(line, random, 2, 10);          // in progress
            appendWhole(line, random, 15000, 80000); // elapsed/call
            appendWhole(line, random, 5000, 30000);  // wait/call
            appendWhole(line, random, 2000, 15000);  // I/O/call
            appendInt(line, random, 0, 1);           // Go
        } else {
            // Quiet ranges, in the column order labelled in the branch above. The cache hit rate
            // starts at 95, where the spike range ends, so a spike shows as a drop in that column.
            appendWhole(line, random, 0, 50);
            appendWhole(line, random, 0, 50);
            appendWhole(line, random, 0, 20);
            appendWhole(line, random, 0, 10);
            appendWhole(line, random, 95, 100);
            appendWhole(line, random, 0, 5);
            appendIntegerField(line, proBase + random.integer(0, 2));
            appendIntegerField(line, openDatabases);
            appendInt(line, random, 0, 2);
            appendInt(line, random, 0, 2);
            appendInt(line, random, 0, 1);
            appendWhole(line, random, 0, 15);
            appendInt(line, random, 0, 2);
            appendWhole(line, random, 100, 1500);
            appendWhole(line, random, 0, 200);
            appendWhole(line, random, 0, 100);
            appendInt(line, random, 0, 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Instants come from activitySpikeTimestamps, which places 40 % of them in the spike windows and
// spreads the rest by office-hours activity. Busy periods therefore show both as more lines and as
// larger figures on them.
SampleLines generateClientStatsSampleLines(std::int64_t count, const SampleSession& session,
                                           SampleRandom& random) {
    SampleLines lines;
    lines.push_back(
        joinHeader({"Timestamp", "Network Bytes In", "Network Bytes Out", "Remote Calls",
                    "Remote Calls In Progress", "Elapsed Time", "Wait Time", "I/O Time", "Client name"}));
    // Each line ends with a client, so without clients the log is just its header and nothing is
    // drawn.
    if (session.clients.empty()) return lines;
    const std::vector<SampleTime> times = activitySpikeTimestamps(count, session.startDate, session.endDate,
                                                                  session.spikeWindows, session.zone, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(128);
        sampleLogDateFormatter.append(line, t, session.zone);
        // Picked before the figures although its label is the last column. The reference points
        // into the session, which is only read here.
        const SampleClient& client = random.pick(session.clients);
        if (session.inSpike(t)) {
            // The seven figures follow the header from Network Bytes In to I/O Time, in both
            // branches.
            appendInt(line, random, 50000, 500000);
            appendInt(line, random, 5000, 50000);
            appendInt(line, random, 20, 200);
            appendInt(line, random, 1, 5);
            appendInt(line, random, 5000, 50000);
            appendInt(line, random, 1000, 20000);
            appendInt(line, random, 500, 10000);
        } else {
            // Each quiet range ends exactly where the spike range of the same column begins, for
            // example 50000 for bytes in and 20 for remote calls. A figure inside a spike is thus
            // never below a quiet one.
            appendInt(line, random, 100, 50000);
            appendInt(line, random, 10, 5000);
            appendInt(line, random, 1, 20);
            appendInt(line, random, 0, 1);
            appendInt(line, random, 0, 5000);
            appendInt(line, random, 0, 1000);
            appendInt(line, random, 0, 500);
        }
        // appendClientLabel is given no separator of its own to write, so the tab goes in first.
        line.push_back('\t');
        appendClientLabel(line, client);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Besides the timestamp, each line carries a start and end time on a separate clock that runs
// through the whole loop. The lines must therefore be built in sequence, as each start depends on
// the end of the call before it.
SampleLines generateTopCallStatsSampleLines(std::int64_t count, const SampleSession& session,
                                            SampleRandom& random) {
    SampleLines lines;
    lines.push_back(joinHeader({"Timestamp", "Start Time", "End Time", "Total Elapsed", "Operation", "Target",
                                "Network Bytes In", "Network Bytes Out", "Elapsed Time", "Wait Time",
                                "I/O Time", "Client name"}));
    // The Client name and Target columns need a client and a database to pick from.
    if (session.clients.empty() || session.databases.empty()) return lines;
    const std::vector<SampleTime> times = activitySpikeTimestamps(count, session.startDate, session.endDate,
                                                                  session.spikeWindows, session.zone, random);
    lines.reserve(times.size() + 1);
    // The call clock: seconds of the server's own counter, rising from call to call.
    double clock = 100000.0;
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(192);
        sampleLogDateFormatter.append(line, t, session.zone);

        const SampleClient& client = random.pick(session.clients);
        const std::string& database = random.pick(session.databases);
        const std::string_view table = random.pick(kTableNames);
        const std::int64_t tableNumber = random.integer(100, 999);
        const std::string_view operation = random.pick(kTopCallOperations);
        // In milliseconds: up to 500 in quiet periods and from 500 to 10000 in a spike.
        const std::int64_t elapsed = session.inSpike(t) ? random.integer(500, 10000) : random.integer(1, 500);
        const double gap = random.real(0.001, 0.1);
        // The clock counts seconds, hence the division by 1000. An elapsed time of 250 ms on a
        // clock of 100000.0 ends at 100000.25.
        const double endTime = clock + static_cast<double>(elapsed) / 1000.0;
        // Wait and I/O are each held to a third of the elapsed time, so together they never exceed
        // it. For 500 ms the bound is 166 each; for 1 or 2 ms the integer division gives 0 and
        // both are 0.
        const std::int64_t waitBound = elapsed / 3;
        const std::int64_t wait = random.integer(0, waitBound);
        const std::int64_t io = random.integer(0, waitBound);
        const std::int64_t bytesIn = random.integer(50, 5000);
        const std::int64_t bytesOut = random.integer(10, 2000);

        line.push_back('\t');
        // Six decimals keep the milliseconds of short calls and the small gaps between calls
        // visible.
        appendFixed(line, clock, 6);
        line.push_back('\t');
        appendFixed(line, endTime, 6);
        // The same value fills Total Elapsed here and Elapsed Time further on, and it matches the
        // difference between the start and end times.
        appendIntegerField(line, elapsed);
        appendField(line, operation);
        appendField(line, database);
        // The database, table and number form one Target field, as in "Sales::Invoices(412)", so
        // no tabs are added between them.
        line.append("::");
        line.append(table);
        line.push_back('(');
        appendInteger(line, tableNumber);
        line.push_back(')');
        appendIntegerField(line, bytesIn);
        appendIntegerField(line, bytesOut);
        appendIntegerField(line, elapsed);
        appendIntegerField(line, wait);
        appendIntegerField(line, io);
        line.push_back('\t');
        appendClientLabel(line, client);
        lines.push_back(std::move(line));

        // The next call starts 1 to 100 ms after this one ends, so calls do not overlap on this
        // clock. After an end at 100000.25, a gap of 0.05 gives a start at 100000.30. The clock
        // does not follow the line's timestamp, which can move on by far more.
        clock = endTime + gap;
    }
    return lines;
}

} // namespace quorvane
