/*
 * Builds JSON text by joining byte arrays from the inside out. The value() overloads turn single
 * fields into JSON, object() and list() wrap finished pieces in braces or brackets, and record()
 * handles a record that may be absent. snapshotJson() nests these calls in the order the keys are
 * to appear, while errorJson() uses the same pieces for the failure line. Nothing is shared but
 * the constant table of record names. The helpers add no spaces or line breaks, and each one
 * trusts that the pieces handed to it are already valid JSON.
 */
#include "SnapshotJson.h"

#include "logdump/EntryJson.h"

#include <QList>
#include <utility>

namespace quorvane {

namespace {

// A small writer that keeps the order of the fields (QJsonObject sorts them).
using Field = std::pair<const char*, QByteArray>;

// Goes through a UTF-8 std::string because appendJsonString appends to one. Callers add no quotes
// of their own: they use the result directly as a key or a value, so it has to be a complete JSON
// string.
QByteArray text(const QString& value) {
    std::string out;
    tools::appendJsonString(out, value.toStdString());
    return QByteArray::fromStdString(out);
}

// The declared type of a record's field picks the overload. Changing a field from a string to a
// number therefore changes its JSON from quoted to bare without any edit here.
QByteArray value(const QString& v) {
    return text(v);
}
// Absent and empty stay distinct: no value gives null, an empty string goes through text() like
// any other string.
QByteArray value(const std::optional<QString>& v) {
    return v ? text(*v) : QByteArray("null");
}
// Tests whether a value is present, not whether it is nonzero, so a stored 0 is written as 0 and
// only an absent number as null. The digits are written without quotes and never pass through a
// double, so large 64-bit values keep every digit.
QByteArray value(const std::optional<std::int64_t>& v) {
    return v ? QByteArray::number(static_cast<qlonglong>(*v)) : QByteArray("null");
}
// The outer test asks whether there is a value, the inner one what it is. A stored false must come
// out as false, not as null.
QByteArray value(const std::optional<bool>& v) {
    return v ? QByteArray(*v ? "true" : "false") : QByteArray("null");
}

// Keys are encoded here, but the second half of each pair is copied as it stands, so it must
// already be JSON: pass it through value(), text() or one of the builders. Fields appear in the
// order given and repeated keys are not detected. No fields give {}.
QByteArray object(std::initializer_list<Field> fields) {
    QByteArray out = "{";
    bool first = true;
    for (const Field& f : fields) {
        // The comma goes before every field but the first, so none trails: two fields a and b
        // holding 1 and 2 become {"a":1,"b":2}.
        if (!first) out += ',';
        first = false;
        out += text(QLatin1String(f.first)) + ':' + f.second;
    }
    return out + '}';
}

// Encode is called once per item, in list order, and must return finished JSON. An empty list
// gives [], which tells the reader something other than null: there was a list and it had no
// items.
template <class T, class Encode> QByteArray list(const QList<T>& items, Encode encode) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += encode(items[i]);
    }
    return out + ']';
}

// Encode runs only when the record is present, so the encoders can take a plain reference and need
// no check of their own.
template <class T, class Encode> QByteArray record(const std::optional<T>& r, Encode encode) {
    return r ? encode(*r) : QByteArray("null");
}

// The snapshot's field that each record is written under.
const char* const kRecordFields[kServerRecordCount] = {
    "metadata",      "status",       "config",          "databases",        "clients",
    "schedules",     "dataAPIUsage", "proGoTimeout",    "webDirectTimeout", "fmseQueuing",
    "licenseInfo",   "backupPath",   "parallelBackup",  "plugins",          "xdbcConfig",
    "dataAPIConfig", "odataConfig",  "webDirectConfig", "certificateInfo",
};

// Keeps the order of the list it is given and gives [] when nothing failed.
QByteArray failedReadsJson(const QList<FailedRead>& failedReads) {
    return list(failedReads, [](const FailedRead& f) {
        // The enumerator's number is the index into kRecordFields, so the table must follow the
        // order of ServerRecord: a record numbered 3 is reported as "databases". A new or moved
        // enumerator needs the same change in the table, and its name must match the key that
        // snapshotJson() writes, since the two are spelled out separately.
        return object({{"read", text(QLatin1String(kRecordFields[static_cast<int>(f.record)]))},
                       {"error", text(f.error)},
                       {"message", text(f.message)}});
    });
}

// Shared by the four service records near the end of the snapshot, so a field added here shows up
// in all of them.
QByteArray enabledOnly(const ServiceEnabledConfig& c) {
    return object({{"enabled", value(c.enabled)}});
}

// Encodes one entry of a client's guestFiles; client() hands it to list().
QByteArray guestFile(const GuestFile& f) {
    return object({{"id", value(f.id)},
                   {"filename", value(f.filename)},
                   {"accountName", value(f.accountName)},
                   {"privsetName", value(f.privsetName)},
                   {"groupName", value(f.groupName)}});
}

// The guestFiles list is itself optional: absent gives null, present but empty gives [].
QByteArray client(const ClientInfo& c) {
    return object({{"id", value(c.id)},
                   {"userName", value(c.userName)},
                   {"computerName", value(c.computerName)},
                   {"ipaddress", value(c.ipaddress)},
                   {"appVersion", value(c.appVersion)},
                   {"appType", value(c.appType)},
                   {"connectTime", value(c.connectTime)},
                   {"connectDuration", value(c.connectDuration)},
                   {"guestFiles", c.guestFiles ? list(*c.guestFiles, guestFile) : QByteArray("null")},
                   {"teamLicensed", value(c.teamLicensed)},
                   {"concurrent", value(c.concurrent)},
                   {"operatingSystem", value(c.operatingSystem)},
                   {"status", value(c.status)}});
}

} // namespace

// Single records are optional and become null through record(). The databases, clients, schedules
// and plugins lists are not optional, so an empty one could mean either nothing there or a failed
// read; readFailed() is asked first and turns the failed case into null. A new list needs the same
// check. The keys come out in the order written here.
QByteArray snapshotJson(const ServerSnapshot& s) {
    return object({
        {"metadata", record(s.metadata,
                            [](const ServerMetadata& m) {
                                return object({{"serverVersion", value(m.serverVersion)},
                                               {"serverName", value(m.serverName)},
                                               {"serverID", value(m.serverID)},
                                               {"serverIP", value(m.serverIP)},
                                               {"serverHostTime", value(m.serverHostTime)},
                                               {"timezone", value(m.timezone)}});
                            })},
        {"status", record(s.status,
                          [](const ServerStatus& r) {
                              // The record and its field share a name, so the output nests:
                              // "status":{"status":…}. Null outside means the record is absent,
                              // null inside that the record came without a value.
                              return object({{"status", value(r.status)}});
                          })},
        {"config", record(s.config,
                          [](const ServerConfig& c) {
                              return object({{"cacheSize", value(c.cacheSize)},
                                             {"maxFiles", value(c.maxFiles)},
                                             {"maxProConnections", value(c.maxProConnections)},
                                             {"maxPSOS", value(c.maxPSOS)},
                                             {"openDatabasesOnStart", value(c.openDatabasesOnStart)},
                                             {"useSchedules", value(c.useSchedules)},
                                             {"autostartWPE", value(c.autostartWPE)}});
                          })},
        {"databases", s.readFailed(ServerRecord::databases)
                          ? QByteArray("null")
                          : list(s.databases,
                                 [](const DatabaseInfo& d) {
                                     // Here clients is a single value of the database, unrelated
                                     // to the top-level list under the same key.
                                     return object({{"id", value(d.id)},
                                                    {"filename", value(d.filename)},
                                                    {"size", value(d.size)},
                                                    {"clients", value(d.clients)},
                                                    {"isEncrypted", value(d.isEncrypted)},
                                                    {"status", value(d.status)},
                                                    {"folder", value(d.folder)}});
                                 })},
        {"clients", s.readFailed(ServerRecord::clients) ? QByteArray("null") : list(s.clients, client)},
        {"schedules", s.readFailed(ServerRecord::schedules)
                          ? QByteArray("null")
                          : list(s.schedules,
                                 [](const ScheduleInfo& r) {
                                     return object({{"id", value(r.id)},
                                                    {"name", value(r.name)},
                                                    {"enabled", value(r.enabled)},
                                                    {"status", value(r.status)},
                                                    {"lastError", value(r.lastError)}});
                                 })},
        {"dataAPIUsage", record(s.dataAPIUsage,
                                [](const DataAPIUsage& u) {
                                    return object(
                                        {{"localDAPICallCount", value(u.localDAPICallCount)},
                                         {"localDAPIBandwidthIn", value(u.localDAPIBandwidthIn)},
                                         {"localDAPIBandwidthOut", value(u.localDAPIBandwidthOut)},
                                         {"totalDAPIBandwidthOut", value(u.totalDAPIBandwidthOut)}});
                                })},
        {"proGoTimeout",
         record(
             s.proGoTimeout,
             [](const ProGoSessionTimeout& t) {
                 return object({{"enabled", value(t.enabled)}, {"sessionTimeout", value(t.sessionTimeout)}});
             })},
        {"webDirectTimeout", record(s.webDirectTimeout,
                                    [](const WebDirectSessionTimeout& t) {
                                        return object({{"sessionTimeout", value(t.sessionTimeout)}});
                                    })},
        {"fmseQueuing",
         record(s.fmseQueuing,
                [](const FMSEQueuingConfig& q) {
                    return object({{"fmseSessionsBeforeQueuing", value(q.fmseSessionsBeforeQueuing)}});
                })},
        {"licenseInfo", record(s.licenseInfo,
                               [](const LicenseInfo& l) {
                                   return object({{"concurrentUser", value(l.concurrentUser)},
                                                  {"namedUser", value(l.namedUser)},
                                                  {"sharedFiles", value(l.sharedFiles)},
                                                  {"productName", value(l.productName)},
                                                  {"productVersion", value(l.productVersion)},
                                                  {"expirationTime", value(l.expirationTime)},
                                                  {"purchaseType", value(l.purchaseType)},
                                                  {"xDBC", value(l.xDBC)}});
                               })},
        {"backupPath", record(s.backupPath,
                              [](const BackupPathInfo& b) {
                                  // Nested under its own name like status, so a reader has to look
                                  // for backupPath inside backupPath.
                                  return object({{"backupPath", value(b.backupPath)}});
                              })},
        {"parallelBackup",
         record(s.parallelBackup,
                [](const ParallelBackupConfig& p) {
                    return object({{"parallelBackupEnabled", value(p.parallelBackupEnabled)}});
                })},
        {"plugins", s.readFailed(ServerRecord::plugins)
                        ? QByteArray("null")
                        : list(s.plugins,
                               [](const PluginInfo& p) {
                                   return object({{"id", value(p.id)},
                                                  {"pluginName", value(p.pluginName)},
                                                  {"filename", value(p.filename)},
                                                  {"enabled", value(p.enabled)},
                                                  {"pluginDescription", value(p.pluginDescription)}});
                               })},
        {"xdbcConfig", record(s.xdbcConfig, enabledOnly)},
        {"dataAPIConfig", record(s.dataAPIConfig, enabledOnly)},
        {"odataConfig", record(s.odataConfig, enabledOnly)},
        {"webDirectConfig", record(s.webDirectConfig, enabledOnly)},
        {"certificateInfo", record(s.certificateInfo,
                                   [](const CertificateInfo& c) {
                                       return object({{"issuerName", value(c.issuerName)},
                                                      {"subjectName", value(c.subjectName)},
                                                      {"expirationDate", value(c.expirationDate)},
                                                      {"serialNumber", value(c.serialNumber)}});
                                   })},
        {"failedReads", failedReadsJson(s.failedReads)},
    });
}

// With no failed reads the key is left out altogether, whereas snapshotJson() always writes it, if
// only as []. A failed login in main() takes this short form, because it passes no list.
QByteArray errorJson(const FMAdminAPIError& error, const QList<FailedRead>& failedReads) {
    if (failedReads.isEmpty())
        return object({{"error", text(error.caseName())}, {"message", text(error.message())}});
    // Reached when fetchSnapshot() reports a failure along with the reads that failed; the overall
    // error comes first, then the reason for each read.
    return object({{"error", text(error.caseName())},
                   {"message", text(error.message())},
                   {"failedReads", failedReadsJson(failedReads)}});
}

} // namespace quorvane
