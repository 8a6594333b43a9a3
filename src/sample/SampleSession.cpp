/*
 * Builds the one set of made-up facts that the log writers share. Constant tables supply people,
 * devices, databases, schedules and scripts, and makeSampleSession copies them into a session,
 * adding the date range, the time zone and three load windows. Only the lengths of those windows
 * are random; the rest is the same in each generation. The tables refer to each other by position
 * or by name, so an edit to one often needs a matching edit in another.
 */
#include "sample/SampleSession.h"

namespace quorvane {

namespace {

// Made-up people and logins. None contains a tab, a double quote or a word by
// which the Access log tells client applications apart ("pro ", " go ",
// "odbc", "webdirect", "data api", …), so the names never change how a line
// is read.
constexpr std::array<std::string_view, 20> kUserNames = {
    "Anna Keller",  "Ben Hartley",  "Clara Mendes",  "David Okafor",   "Elena Rossi",
    "Felix Brandt", "Grace Liu",    "Henrik Dahl",   "Isabel Ortega",  "Jonas Weber",
    "Karin Holm",   "Lucas Moreau", "Maya Patel",    "Nils Berger",    "Olivia Grant",
    "Paul Richter", "Quinn Harper", "Rosa Lindgren", "Samuel Adeyemi", "Tessa Novak",
};

// Lacks the user name, which comes from kUserNames at the same index.
struct ClientRow {
    std::string_view deviceName;
    std::string_view ip;
    std::string_view account;
};

// Row i belongs to person i in kUserNames, so both tables must keep the same length and order.
// After the first row, the accounts are the initial and surname of that person. The addresses are
// all different and lie in private IPv4 ranges.
constexpr std::array<ClientRow, 20> kClientRows = {{
    {"MacBook Pro", "192.168.1.10", "Admin"},         {"iMac-Reception", "192.168.1.25", "bhartley"},
    {"DESKTOP-A1B2C3D", "10.0.0.50", "cmendes"},      {"iPad-Field-01", "172.16.0.100", "dokafor"},
    {"Mac-Mini-Server", "192.168.2.15", "erossi"},    {"LAPTOP-SALES", "10.1.1.30", "fbrandt"},
    {"MacBook-Air", "192.168.1.105", "gliu"},         {"iMac-Design", "10.0.0.75", "hdahl"},
    {"DESKTOP-FINANCE", "172.16.1.200", "iortega"},   {"Mac-Studio", "192.168.10.42", "jweber"},
    {"MacBook-Pro-2", "192.168.1.55", "kholm"},       {"iMac-Warehouse", "10.0.0.88", "lmoreau"},
    {"DESKTOP-HR", "172.16.0.150", "mpatel"},         {"iPad-Field-02", "192.168.2.30", "nberger"},
    {"LAPTOP-MGMT", "10.1.1.45", "ogrant"},           {"Mac-Mini-Dev", "192.168.1.120", "prichter"},
    {"MacBook-Air-2", "10.0.0.95", "qharper"},        {"iMac-Marketing", "172.16.1.75", "rlindgren"},
    {"DESKTOP-SUPPORT", "192.168.10.60", "sadeyemi"}, {"Mac-Pro-Render", "192.168.3.10", "tnovak"},
}};

// The schedules and the server-side scripts name their databases as plain text, and all of those
// names appear here. Renaming an entry means changing it there too, or the logs would mention a
// database the session does not list.
constexpr std::array<std::string_view, 12> kDatabases = {
    "Contacts",    "Invoices",        "Inventory", "CRM_Production", "PatientRecords", "ProjectTracker",
    "SalesOrders", "AssetManagement", "HR_Portal", "Timesheets",     "Marketing_Data", "FieldService",
};

// A reserved domain: the samples must never name a real host.
constexpr std::string_view kServerName = "fms01.demo.example";

// The values follow the member order of SampleSchedule: name, script, database, cadence, duration
// range, error rate, error code, timeout flag. "Hourly Data Sync" thus has a cadence of 3600
// seconds, runs for 15 to 120 seconds and fails with code 301 in 8% of cases. Cadences reach from
// one hour to 604800 seconds, one week, which fits twice into a 14-day range.
std::vector<SampleSchedule> scheduleTable() {
    return {
        {"Daily Backup", "Run Full Backup", "CRM_Production", 86400, {600, 2700}, 0.02, 100, false},
        {"Hourly Data Sync", "Sync External Records", "Contacts", 3600, {15, 120}, 0.08, 301, false},
        {"Nightly Report", "Generate Daily Report", "SalesOrders", 86400, {120, 900}, 0.05, 401, false},
        {"URL Checker", "Check URLs_List on server", "Marketing_Data", 86400, {3600, 28800}, 0.10, 882, true},
        {"Invoice Processing", "Process Pending Invoices", "Invoices", 21600, {60, 600}, 0.12, 509, false},
        {"Patient Data Export",
         "Export Patient Records",
         "PatientRecords",
         86400,
         {30, 300},
         0.03,
         100,
         false},
        {"Weekly Cleanup", "Archive Old Records", "CRM_Production", 604800, {300, 1800}, 0.02, 102, false},
        {"Inventory Check", "Verify Stock Levels", "Inventory", 14400, {20, 180}, 0.06, 101, false},
    };
}

} // namespace

const std::array<std::string_view, 20>& sampleUserNames() {
    return kUserNames;
}

const std::vector<SamplePSoSScript>& samplePSoSScripts() {
    // Service accounts in e-mail form on a reserved domain; the first and the
    // last script share one.
    static const std::vector<SamplePSoSScript> scripts = {
        {"ProcessNewOrder", "svc-orders@demo.example", {"SalesOrders", "Inventory"}, {1, 8}, 12},
        {"LookupPatient", "svc-clinic@demo.example", {"PatientRecords"}, {0.5, 3}, 25},
        {"UpdateDashboard", "svc-reports@demo.example", {"CRM_Production", "SalesOrders"}, {2, 15}, 6},
        {"SendNotification", "svc-notify@demo.example", {"Contacts"}, {1, 5}, 8},
        {"ValidateAddress", "svc-orders@demo.example", {"Contacts"}, {2, 10}, 15},
    };
    // The list is built once, even if several threads make the first call together, and the
    // reference stays valid until the program ends.
    return scripts;
}

bool SampleSession::inSpike(SampleTime t) const {
    // Windows are tested one by one and the first hit decides. A session without windows is never
    // in a spike.
    for (const SampleInterval& window : spikeWindows)
        if (window.contains(t)) return true;
    return false;
}

SampleSession makeSampleSession(SampleTime startDate, SampleTime endDate, const QTimeZone& zone,
                                SampleRandom& random) {
    SampleSession session;
    session.clients.reserve(kClientRows.size());
    for (std::size_t i = 0; i < kClientRows.size(); ++i) {
        const ClientRow& row = kClientRows[i];
        // The user name is taken by the index of the client row, so a row without a matching name
        // would read past the end of kUserNames.
        session.clients.push_back(SampleClient{std::string(kUserNames[i]), std::string(row.deviceName),
                                               std::string(row.ip), std::string(row.account)});
    }

    // The windows start at a quarter, half and three quarters of the range. Over 14 days of 24
    // hours, 1,209,600 seconds, that is 302,400, 604,800 and 907,200 seconds after the start. Each
    // lasts between 30 minutes and two hours whatever the length of the range, so a very short
    // range can end before its windows do.
    const double total = endDate - startDate;
    for (int i = 1; i <= 3; ++i)
        session.spikeWindows.push_back(SampleInterval{startDate + total * i * 0.25, random.real(1800, 7200)});

    // The definitions come first because the list of names is copied from them, which keeps both
    // in the same order.
    session.scheduleDefinitions = scheduleTable();
    for (const SampleSchedule& schedule : session.scheduleDefinitions)
        session.schedules.push_back(schedule.name);
    session.psosScripts = samplePSoSScripts();
    session.databases.assign(kDatabases.begin(), kDatabases.end());
    session.serverName = std::string(kServerName);
    session.startDate = startDate;
    session.endDate = endDate;
    // The zone gets the same two dates as the session, so its prepared offsets cover the whole
    // range.
    session.zone = SampleZone(zone, startDate, endDate);
    return session;
}

// Adds to the end of out without a separator, so the caller writes any tab or space before it.
void appendClientLabel(std::string& out, const SampleClient& client) {
    out.append(client.userName);
    out.append(" (");
    out.append(client.deviceName);
    out.append(") [");
    out.append(client.ip);
    out.push_back(']');
}

} // namespace quorvane
