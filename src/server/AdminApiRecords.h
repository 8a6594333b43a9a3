#pragma once

// The JSON bodies of the FileMaker Admin API (version 2) and the records they
// become. The envelope and the login result are read strictly; the server
// records leniently: each field tries a few spellings of its key, numbers may
// come as strings, and an unreadable field takes its default. A record only
// fails when its JSON value is not an object.

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace quorvane {

// --- lenient readers: the first key that yields a value wins ---

using FlexKeys = std::initializer_list<const char*>;

// A JSON string (an empty one included).
std::optional<QString> decodeFlexString(const QJsonObject& object, FlexKeys keys);
// An integral JSON number within 64 bits, or a string of an optional sign and digits.
std::optional<std::int64_t> decodeFlexInt(const QJsonObject& object, FlexKeys keys);
// true/false; a string is true only as "true" or "1" (any other string is false
// and ends the search); an integral number is true when not 0.
std::optional<bool> decodeFlexBool(const QJsonObject& object, FlexKeys keys);
// An integral JSON number only; strings are not accepted.
std::optional<std::int64_t> decodeFlexInt64(const QJsonObject& object, FlexKeys keys);

// The decimal-integer rule of the string form of `decodeFlexInt`.
std::optional<std::int64_t> parseFlexInteger(const QString& text);

// --- envelope and login (strict) ---

struct FMAPIMessage {
    QString code;
    QString text;
    static std::optional<FMAPIMessage> fromJson(const QJsonValue& value);
};

struct FMAuthResponse {
    QString token;
    static std::optional<FMAuthResponse> fromJson(const QJsonValue& value);
};

// Why a strict read failed, in the decoder's words: "Missing key 'token' at
// response", "Type mismatch for String at messages.0.code", "Null value for
// object at response", "Data corrupted at : …". The path names keys and array
// indices joined with "." (empty at the top level); no value from the body
// appears in it.
namespace envelope {
QString typeMismatch(const char* type, const QString& path);
QString missingKey(const char* key, const QString& path);
QString nullValue(const char* type, const QString& path);
// The description of a body that is no JSON document at all.
QString dataCorrupted(const QString& path, const QString& detail);
// Why a payload's reader refused `value` (found at "response").
QString payloadFailure(const QJsonValue& value, bool loginPayload);
} // namespace envelope

// A JSON array of message objects; anything else fails, with `description` set.
std::optional<QList<FMAPIMessage>> decodeAPIMessages(const QJsonValue& value, QString* description = nullptr);

template <class Payload> struct FMAPIResponse {
    Payload response;
    QList<FMAPIMessage> messages;

    // The payload is read before the messages; any failure fails the whole body
    // and, when asked, says why.
    static std::optional<FMAPIResponse> fromJson(const QJsonValue& value, QString* description = nullptr) {
        const auto fail = [&](QString why) -> std::optional<FMAPIResponse> {
            if (description) *description = std::move(why);
            return std::nullopt;
        };
        if (!value.isObject()) return fail(envelope::typeMismatch("object", QString()));
        const QJsonObject object = value.toObject();
        const QJsonValue payloadValue = object.value(QLatin1String("response"));
        if (payloadValue.isUndefined()) return fail(envelope::missingKey("response", QString()));
        if (payloadValue.isNull()) return fail(envelope::nullValue("object", QStringLiteral("response")));
        std::optional<Payload> payload = Payload::fromJson(payloadValue);
        if (!payload)
            return fail(envelope::payloadFailure(payloadValue, std::is_same_v<Payload, FMAuthResponse>));
        std::optional<QList<FMAPIMessage>> list =
            decodeAPIMessages(object.value(QLatin1String("messages")), description);
        if (!list) return std::nullopt;
        return FMAPIResponse{std::move(*payload), std::move(*list)};
    }
};

// --- server records (lenient) ---

struct ServerMetadata {
    QString serverVersion = QStringLiteral("Unknown");
    QString serverName = QStringLiteral("Unknown");
    QString serverID;
    QString serverIP;
    QString serverHostTime;
    QString timezone;
    static std::optional<ServerMetadata> fromJson(const QJsonValue& value);
};

struct ServerStatus {
    QString status = QStringLiteral("UNKNOWN");
    static std::optional<ServerStatus> fromJson(const QJsonValue& value);
};

struct ServerConfig {
    std::optional<std::int64_t> cacheSize;
    std::optional<std::int64_t> maxFiles;
    std::optional<std::int64_t> maxProConnections;
    std::optional<std::int64_t> maxPSOS;
    std::optional<bool> openDatabasesOnStart;
    std::optional<bool> useSchedules;
    std::optional<bool> autostartWPE;
    static std::optional<ServerConfig> fromJson(const QJsonValue& value);
};

struct DatabaseInfo {
    QString id = QStringLiteral("0");
    QString filename = QStringLiteral("Unknown");
    std::optional<std::int64_t> size;
    std::optional<std::int64_t> clients;
    std::optional<bool> isEncrypted;
    std::optional<QString> status;
    std::optional<QString> folder;
    static std::optional<DatabaseInfo> fromJson(const QJsonValue& value);
};

struct GuestFile {
    std::optional<QString> id; // always filled when decoded
    std::optional<QString> filename;
    std::optional<QString> accountName;
    std::optional<QString> privsetName;
    std::optional<QString> groupName;
    static std::optional<GuestFile> fromJson(const QJsonValue& value);
};

struct ClientInfo {
    QString id = QStringLiteral("0");
    std::optional<QString> userName;
    std::optional<QString> computerName;
    std::optional<QString> ipaddress;
    std::optional<QString> appVersion;
    std::optional<QString> appType;
    std::optional<QString> connectTime;
    std::optional<QString> connectDuration;
    std::optional<QList<GuestFile>> guestFiles; // absent, not empty, when unreadable
    std::optional<bool> teamLicensed;
    std::optional<bool> concurrent;
    std::optional<QString> operatingSystem;
    std::optional<QString> status;
    static std::optional<ClientInfo> fromJson(const QJsonValue& value);
};

struct ScheduleInfo {
    QString id = QStringLiteral("0");
    std::optional<QString> name;
    std::optional<bool> enabled;
    std::optional<QString> status;
    std::optional<std::int64_t> lastError;
    static std::optional<ScheduleInfo> fromJson(const QJsonValue& value);
};

struct DataAPIUsage {
    std::optional<std::int64_t> localDAPICallCount;
    std::optional<std::int64_t> localDAPIBandwidthIn;
    std::optional<std::int64_t> localDAPIBandwidthOut;
    std::optional<std::int64_t> totalDAPIBandwidthOut;
    static std::optional<DataAPIUsage> fromJson(const QJsonValue& value);
};

struct ProGoSessionTimeout {
    std::optional<bool> enabled; // key "enableProGoTimeout"
    std::optional<std::int64_t> sessionTimeout;
    static std::optional<ProGoSessionTimeout> fromJson(const QJsonValue& value);
};

struct WebDirectSessionTimeout {
    std::optional<std::int64_t> sessionTimeout;
    static std::optional<WebDirectSessionTimeout> fromJson(const QJsonValue& value);
};

struct FMSEQueuingConfig {
    std::optional<std::int64_t> fmseSessionsBeforeQueuing;
    static std::optional<FMSEQueuingConfig> fromJson(const QJsonValue& value);
};

struct LicenseInfo {
    std::optional<QString> concurrentUser;
    std::optional<QString> namedUser;
    std::optional<QString> sharedFiles;
    std::optional<QString> productName;
    std::optional<QString> productVersion;
    std::optional<QString> expirationTime;
    std::optional<QString> purchaseType;
    std::optional<QString> xDBC;
    static std::optional<LicenseInfo> fromJson(const QJsonValue& value);

    // The concurrent-user count if positive, else the named-user count if positive.
    std::optional<std::int64_t> userCount() const;
    // "Concurrent", "Named User" or "Unknown", by the same tests as `userCount`.
    QString licenseType() const;
};

struct BackupPathInfo {
    std::optional<QString> backupPath;
    static std::optional<BackupPathInfo> fromJson(const QJsonValue& value);
};

struct ParallelBackupConfig {
    std::optional<bool> parallelBackupEnabled;
    static std::optional<ParallelBackupConfig> fromJson(const QJsonValue& value);
};

struct PluginInfo {
    // The server's text id; without one, an id derived from the plug-in's name
    // and file name, so that a plug-in keeps its id from one refresh to the next.
    QString id;
    std::optional<QString> pluginName;
    std::optional<QString> filename;
    std::optional<bool> enabled;
    std::optional<QString> pluginDescription; // key "description"
    static std::optional<PluginInfo> fromJson(const QJsonValue& value);
};

// The four service switches share one shape.
struct ServiceEnabledConfig {
    std::optional<bool> enabled;
};
struct XDBCConfig : ServiceEnabledConfig {
    static std::optional<XDBCConfig> fromJson(const QJsonValue& value);
};
struct DataAPIConfig : ServiceEnabledConfig {
    static std::optional<DataAPIConfig> fromJson(const QJsonValue& value);
};
struct ODataConfig : ServiceEnabledConfig {
    static std::optional<ODataConfig> fromJson(const QJsonValue& value);
};
struct WebDirectConfig : ServiceEnabledConfig {
    static std::optional<WebDirectConfig> fromJson(const QJsonValue& value);
};

struct CertificateInfo {
    std::optional<QString> issuerName;
    std::optional<QString> subjectName;
    std::optional<QString> expirationDate;
    std::optional<QString> serialNumber;
    // Read from an inner "certificate" object when there is one.
    static std::optional<CertificateInfo> fromJson(const QJsonValue& value);
};

// --- list wrappers: the first key that holds a readable array, else empty ---

struct DatabasesResponse {
    QList<DatabaseInfo> databases;
    static std::optional<DatabasesResponse> fromJson(const QJsonValue& value);
};
struct ClientsResponse {
    QList<ClientInfo> clients;
    static std::optional<ClientsResponse> fromJson(const QJsonValue& value);
};
struct SchedulesResponse {
    QList<ScheduleInfo> schedules;
    static std::optional<SchedulesResponse> fromJson(const QJsonValue& value);
};
struct PluginsResponse {
    QList<PluginInfo> plugins;
    static std::optional<PluginsResponse> fromJson(const QJsonValue& value);
};

// One refresh's results. The lists are never absent; an unread list is empty.
// The 19 server records, in the order a snapshot writes them.
enum class ServerRecord {
    serverMetadata,
    serverStatus,
    serverConfig,
    databases,
    clients,
    schedules,
    dataAPIUsage,
    proGoTimeout,
    webDirectTimeout,
    fmseQueuing,
    licenseInfo,
    backupPath,
    parallelBackup,
    plugins,
    xdbcConfig,
    dataAPIConfig,
    odataConfig,
    webDirectConfig,
    certificateInfo,
};
inline constexpr int kServerRecordCount = 19;

// A read of a snapshot that failed, and why: the error's case name
// ("decodingError", "networkError", ...) and its message.
struct FailedRead {
    ServerRecord record;
    QString error;
    QString message;
};

struct ServerSnapshot {
    std::optional<ServerMetadata> metadata;
    std::optional<ServerStatus> status;
    std::optional<ServerConfig> config;
    QList<DatabaseInfo> databases;
    QList<ClientInfo> clients;
    QList<ScheduleInfo> schedules;
    std::optional<DataAPIUsage> dataAPIUsage;
    std::optional<ProGoSessionTimeout> proGoTimeout;
    std::optional<WebDirectSessionTimeout> webDirectTimeout;
    std::optional<FMSEQueuingConfig> fmseQueuing;
    std::optional<LicenseInfo> licenseInfo;
    std::optional<BackupPathInfo> backupPath;
    std::optional<ParallelBackupConfig> parallelBackup;
    QList<PluginInfo> plugins;
    std::optional<XDBCConfig> xdbcConfig;
    std::optional<DataAPIConfig> dataAPIConfig;
    std::optional<ODataConfig> odataConfig;
    std::optional<WebDirectConfig> webDirectConfig;
    std::optional<CertificateInfo> certificateInfo;
    QDateTime fetchTime;
    // Every read that failed, for whatever reason, in the order of the
    // records; its record is absent or its list empty.
    QList<FailedRead> failedReads;

    bool readFailed(ServerRecord record) const;
};

// "—" when absent; otherwise KB below 1,024, MB below 1,048,576, else GB.
QString formatKilobytes(std::optional<std::int64_t> kilobytes);

} // namespace quorvane
