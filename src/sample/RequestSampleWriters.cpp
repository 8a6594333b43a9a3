// Data API, OData and Admin Console writers.

#include "sample/SampleWriters.h"

namespace quorvane {

namespace {

// Both views point at string literals, so copying a row is cheap and nothing dangles. Names in
// braces inside endpoint are markers which the writers swap for drawn values.
struct RequestTemplate {
    std::string_view method;
    std::string_view endpoint;
};

// Rows are picked with equal chance, so one entry in eight opens a session. A new row may use only
// {db}, {layout}, {id} and {token}: generateFmdapiSampleLines fills in just those four, and
// another marker would reach the log with its braces.
constexpr std::array<RequestTemplate, 8> kDataApiTemplates = {{
    {"POST", "/fmi/data/vLatest/databases/{db}/sessions"},
    {"DELETE", "/fmi/data/vLatest/databases/{db}/sessions/{token}"},
    {"GET", "/fmi/data/vLatest/databases/{db}/layouts"},
    {"GET", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records"},
    {"POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records"},
    {"PATCH", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}"},
    {"DELETE", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/records/{id}"},
    {"POST", "/fmi/data/vLatest/databases/{db}/layouts/{layout}/_find"},
}};

// The markers filled in here are {db}, {table} and {id}. The round brackets around {id} are part
// of the address and stay, so id 42 comes out as "(42)".
constexpr std::array<RequestTemplate, 6> kODataTemplates = {{
    {"GET", "/fmi/odata/v4/{db}"},
    {"GET", "/fmi/odata/v4/{db}/{table}"},
    {"GET", "/fmi/odata/v4/{db}/{table}({id})"},
    {"PATCH", "/fmi/odata/v4/{db}/{table}({id})"},
    {"POST", "/fmi/odata/v4/{db}/{table}"},
    {"DELETE", "/fmi/odata/v4/{db}/{table}({id})"},
}};

// No code is 0, so a line that picks from this list gets the level ERROR in appendRequest.
constexpr std::array<int, 4> kODataErrorCodes = {18, 20602, -1006, 401};

// Edits text in place. The search resumes behind the value just inserted, so a value that contains
// the marker is not expanded again and the loop ends. The marker must not be empty, since an empty
// one is found at every position.
void replaceAll(std::string& text, std::string_view marker, std::string_view value) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

// The eight request columns after the timestamp: error, level, address,
// account, method, endpoint, usage.
void appendRequest(std::string& line, std::int64_t code, std::string_view addressPrefix,
                   const SampleClient& client, std::string_view method, std::string_view endpoint,
                   std::int64_t usage) {
    // The field helpers write their tab first, so the line must already hold its timestamp, and no
    // tab is left over at the end.
    appendIntegerField(line, code);
    appendField(line, code == 0 ? "INFO" : "ERROR");
    // The prefix and the address form one column. Only one tab is written and both parts follow it
    // directly; calling appendField for each would split them and shift the later columns.
    line.push_back('\t');
    line.append(addressPrefix);
    line.append(client.ip);
    appendField(line, client.account);
    appendField(line, method);
    appendField(line, endpoint);
    appendIntegerField(line, usage);
}

// The severity, source, component, category, code and message of a line are drawn independently of
// one another, so any combination can appear, such as "info" beside a disk space message.
constexpr std::array<std::string_view, 3> kFacSeverities = {"error", "warning", "info"};
constexpr std::array<std::string_view, 4> kFacSources = {"fmi", "fmsadminserver", "httpd", "fmscwpc"};
constexpr std::array<std::string_view, 4> kFacComponents = {"datastore", "httpserver", "wpe", "adminserver"};
constexpr std::array<std::string_view, 4> kFacCategories = {"general", "NOTIFICATION", "ALERT", "CONFIG"};
constexpr std::array<std::string_view, 4> kFacCodes = {"n/a", "10006", "20602", "401"};
constexpr std::array<std::string_view, 9> kFacMessages = {
    "Could not find sid in 1 entities",
    "Authentication failed for user",
    "CPU_USAGE_EXCEED_SOFT_LIMIT: 85%",
    "MEMORY_USAGE_EXCEED: process using 4.2GB",
    "CERTIFICATE_EXPIRING: SSL certificate expires in 30 days",
    "DISK_SPACE_LOW: /opt/FileMaker volume at 92%",
    "Configuration reload completed",
    "Database cache flushed successfully",
    "Backup verification completed with warnings",
};

} // namespace

// Writes the header and then one line per timestamp. The order of the draws is part of the result:
// with a seeded generator, moving one draw changes all values after it.
SampleLines generateFmdapiSampleLines(std::int64_t count, const SampleSession& session,
                                      SampleRandom& random) {
    SampleLines lines;
    lines.emplace_back("Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage");
    // pick needs a list with at least one element, so without clients or databases the log is the
    // header alone. Nothing has been drawn at this point.
    if (session.clients.empty() || session.databases.empty()) return lines;
    // The times come back sorted, so the lines are in time order without a later sort. A count
    // below 1 gives no times and again leaves only the header.
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(160);
        sampleLogDateFormatter.append(line, t, session.zone);
        const SampleClient& client = random.pick(session.clients);
        const std::string& database = random.pick(session.databases);
        const RequestTemplate& request = random.pick(kDataApiTemplates);
        // The chance is drawn on each line, but a code only when that draw falls below 0.15, so
        // failing lines use one more draw. The other lines get 0 and the level INFO.
        const std::int64_t code = random.real(0, 1) < 0.15 ? random.pick(sampleScriptErrorCodes()) : 0;
        const std::int64_t usage = random.integer(50, 200);

        // Every value is drawn on every line, whether the template uses it or not.
        std::string endpoint(request.endpoint);
        // A marker the template lacks is simply not found and changes nothing. Each later call
        // also scans the values already inserted, so database and layout names should not contain
        // text such as "{id}".
        replaceAll(endpoint, "{db}", database);
        replaceAll(endpoint, "{layout}", random.pick(sampleTableNames()));
        std::string id;
        appendInteger(id, random.integer(1, 9999));
        replaceAll(endpoint, "{id}", id);
        replaceAll(endpoint, "{token}", random.hex8());

        // The empty prefix leaves the address in its plain dotted form.
        appendRequest(line, code, {}, client, request.method, endpoint, usage);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Follows the same steps as the Data API writer with its own templates, error codes and date
// format, and it has no session token to draw.
SampleLines generateFmodataSampleLines(std::int64_t count, const SampleSession& session,
                                       SampleRandom& random) {
    SampleLines lines;
    // The OData log names four columns but writes the Data API's eight.
    lines.emplace_back("Timestamp\tError\tMessage\tUsage");
    if (session.clients.empty() || session.databases.empty()) return lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size() + 1);
    for (const SampleTime t : times) {
        std::string line;
        line.reserve(160);
        sampleODataDateFormatter.append(line, t, session.zone);
        const SampleClient& client = random.pick(session.clients);
        const std::string& database = random.pick(session.databases);
        const RequestTemplate& request = random.pick(kODataTemplates);
        // About one line in five fails. With four codes of equal chance, each appears on roughly
        // 5% of the lines.
        const std::int64_t code = random.real(0, 1) < 0.2 ? random.pick(kODataErrorCodes) : 0;
        const std::int64_t usage = random.integer(50, 200);

        std::string endpoint(request.endpoint);
        replaceAll(endpoint, "{db}", database);
        replaceAll(endpoint, "{table}", random.pick(sampleTableNames()));
        std::string id;
        appendInteger(id, random.integer(1, 9999));
        replaceAll(endpoint, "{id}", id);

        appendRequest(line, code, "::ffff:", client, request.method, endpoint, usage);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Needs neither clients nor databases, so there is no check for empty lists. There is no header
// either: the first line is already an entry, and a count below 1 gives an empty log.
SampleLines generateFacSampleLines(std::int64_t count, const SampleSession& session, SampleRandom& random) {
    SampleLines lines;
    const std::vector<SampleTime> times =
        uniformTimestamps(count, session.startDate, session.endDate, random);
    lines.reserve(times.size());
    for (const SampleTime t : times) {
        // 2024-03-05 14:07:09 -0800 - info:   fmi   127.0.0.1   wpe   ALERT   401   "…"
        std::string line;
        line.reserve(160);
        sampleFacDateFormatter.append(line, t, session.zone);
        line.append(" - ");
        // Each pick stands in its own statement, which fixes the order of the draws. As arguments
        // of a single call they could be evaluated in an order the language leaves open.
        line.append(random.pick(kFacSeverities));
        line.append(":   ");
        line.append(random.pick(kFacSources));
        line.append("   127.0.0.1   ");
        line.append(random.pick(kFacComponents));
        line.append("   ");
        line.append(random.pick(kFacCategories));
        line.append("   ");
        line.append(random.pick(kFacCodes));
        // The message is closed in double quotes without any escaping, so the texts in
        // kFacMessages must not contain a double quote themselves.
        line.append("   \"");
        line.append(random.pick(kFacMessages));
        line.push_back('"');
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace quorvane
