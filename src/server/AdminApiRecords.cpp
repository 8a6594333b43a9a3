/*
 * Turns JSON values from the server's replies into typed records, and turns failed strict reads
 * into readable messages. A list wrapper reaches its record reader through the array helpers, and
 * the record reader fills its fields with the flex readers, which try key spellings in order and
 * return nothing when none fits. The strict message reader instead stops at its first fault and
 * builds the text for it with the envelope functions. The functions keep no mutable state between
 * calls, so they can run in any order, except that the payload failure text is meant for a value a
 * reader has already refused.
 */
#include "server/AdminApiRecords.h"

#include <QJsonArray>
#include <QUuid>
#include <algorithm>

namespace quorvane {

namespace {

// An absent key gives an undefined value, which fails every type test in the readers below. They
// therefore need no separate check for presence and simply go on to the next spelling.
QJsonValue lookup(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key));
}

// An integral JSON number within 64 bits. Two different fallbacks tell a real
// value from "not representable" without a second parse.
std::optional<std::int64_t> integralNumber(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    // For 2.5 the two calls return their fallbacks 0 and 1, which differ, so the value is refused.
    // A real 0 gives 0 twice and a real 1 gives 1 twice, so neither is mistaken for a fallback.
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    if (a != b) return std::nullopt;
    return a;
}

// The id of a database, client, schedule or guest file: a text id, else a
// numeric one as decimal text, else "0".
QString identifier(const QJsonObject& object) {
    // Text under either spelling is tried before a number under either, so {"id": 7, "ID": "x"}
    // gives "x". An empty string counts as text and is returned as it is, without falling through
    // to the number or to "0".
    if (auto text = decodeFlexString(object, {"id", "ID"})) return *text;
    if (auto number = decodeFlexInt(object, {"id", "ID"})) return QString::number(*number);
    return QStringLiteral("0");
}

// An array whose every element decodes; anything else fails.
template <class T> std::optional<QList<T>> decodeArray(const QJsonValue& value) {
    // An undefined value, from an absent key, also ends here, so the caller sees an absent list
    // and a wrongly typed one alike.
    if (!value.isArray()) return std::nullopt;
    QList<T> out;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& element : array) {
        std::optional<T> item = T::fromJson(element);
        // One bad element drops the elements already decoded: [{}, 3] yields no list at all rather
        // than a list of one.
        if (!item) return std::nullopt;
        out.append(std::move(*item));
    }
    return out;
}

// An empty array under the first key is a successful read and ends the search. The second key is
// tried only when the first is absent, is no array or holds an element that fails. If both fail
// the result is an empty list, so a caller cannot tell an unreadable list from an empty one.
template <class T>
QList<T> decodeListUnder(const QJsonObject& object, const char* first, const char* second) {
    if (auto list = decodeArray<T>(lookup(object, first))) return *list;
    if (auto list = decodeArray<T>(lookup(object, second))) return *list;
    return {};
}

// T must be default-constructible and have an optional bool named enabled, which the service
// structs inherit from ServiceEnabledConfig. An object without a usable key still succeeds, with
// enabled left unset; only a value that is no object fails.
template <class T> std::optional<T> decodeServiceSwitch(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    T out;
    out.enabled = decodeFlexBool(value.toObject(), {"enabled", "Enabled"});
    return out;
}

// Reads a licence count held as text. "25" and "+25" give 25, while absent or empty text, "0",
// "-5" and words give nothing, so a returned count is at least 1.
std::optional<std::int64_t> positiveCount(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    const std::optional<std::int64_t> number = parseFlexInteger(*text);
    if (!number || *number <= 0) return std::nullopt;
    return number;
}

} // namespace

// --- lenient readers ---

std::optional<std::int64_t> parseFlexInteger(const QString& text) {
    // This test must come first, because the next line reads text[0].
    if (text.isEmpty()) return std::nullopt;
    qsizetype i = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    // A sign alone, "+" or "-", has no digits and is refused here; the loop below would run zero
    // times and let it through.
    if (i == text.size()) return std::nullopt;
    // Only the digits 0 to 9 may follow the sign, so " 5", "1,000", "+-5" and "2.0" are refused.
    // toLongLong alone would be looser, since it ignores surrounding white space.
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9') return std::nullopt;
    bool ok = false;
    // The sign is checked above; parse without a "+" to be independent of its handling.
    const qlonglong value = (text[0] == u'+' ? text.mid(1) : text).toLongLong(&ok, 10);
    // With the form already checked, this catches values out of range: "9223372036854775807"
    // passes, and the same number plus one fails instead of wrapping.
    if (!ok) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// A value of another type does not end the search. With {"name": 5, "Name": "Sales"} the number is
// skipped and "Sales" is returned; numbers are not turned into text here.
std::optional<QString> decodeFlexString(const QJsonObject& object, FlexKeys keys) {
    for (const char* key : keys) {
        const QJsonValue value = lookup(object, key);
        if (value.isString()) return value.toString();
    }
    return std::nullopt;
}

// Each key is tried as a number and then as text before the next key is looked at. Unreadable text
// does not end the search, so {"clients": "n/a", "Clients": 3} gives 3.
std::optional<std::int64_t> decodeFlexInt(const QJsonObject& object, FlexKeys keys) {
    for (const char* key : keys) {
        const QJsonValue value = lookup(object, key);
        if (auto number = integralNumber(value)) return number;
        if (value.isString())
            if (auto parsed = parseFlexInteger(value.toString())) return parsed;
    }
    return std::nullopt;
}

std::optional<bool> decodeFlexBool(const QJsonObject& object, FlexKeys keys) {
    for (const char* key : keys) {
        const QJsonValue value = lookup(object, key);
        if (value.isBool()) return value.toBool();
        if (value.isString()) {
            const QString text = value.toString();
            // The comparison is case-sensitive, so "TRUE" reads as false. Because any string
            // returns here, {"enabled": "yes", "Enabled": true} is false and the second key is not
            // consulted.
            return text == QLatin1String("true") || text == QLatin1String("1");
        }
        // A fraction such as 0.5 is not integral, so it counts as unreadable and the search goes
        // on to the next key.
        if (auto number = integralNumber(value)) return *number != 0;
    }
    return std::nullopt;
}

// Differs from decodeFlexInt in passing over text: "2048" is skipped even though it would parse.
std::optional<std::int64_t> decodeFlexInt64(const QJsonObject& object, FlexKeys keys) {
    for (const char* key : keys)
        if (auto number = integralNumber(lookup(object, key))) return number;
    return std::nullopt;
}

// --- envelope and login ---

std::optional<FMAPIMessage> FMAPIMessage::fromJson(const QJsonValue& value) {
    // Gives no reason when it refuses a value. decodeAPIMessages makes the same tests one at a
    // time so that it can name the key and the position at fault.
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue code = o.value(QLatin1String("code"));
    const QJsonValue text = o.value(QLatin1String("text"));
    // Both keys must be strings, but either may be empty. A numeric code such as 0 is refused,
    // unlike in the flex readers.
    if (!code.isString() || !text.isString()) return std::nullopt;
    return FMAPIMessage{code.toString(), text.toString()};
}

namespace envelope {

QString typeMismatch(const char* type, const QString& path) {
    return QStringLiteral("Type mismatch for ") + QLatin1String(type) + QStringLiteral(" at ") + path;
}

// The path names the object that lacks the key, not the key itself. The other builders are given
// the path of the offending value, key included.
QString missingKey(const char* key, const QString& path) {
    return QStringLiteral("Missing key '") + QLatin1String(key) + QStringLiteral("' at ") + path;
}

QString nullValue(const char* type, const QString& path) {
    return QStringLiteral("Null value for ") + QLatin1String(type) + QStringLiteral(" at ") + path;
}

QString dataCorrupted(const QString& path, const QString& detail) {
    return QStringLiteral("Data corrupted at ") + path + QStringLiteral(": ") + detail;
}

// Works out afterwards why a reader refused the value, by repeating its tests in the same order.
// FMAPIResponse deals with an absent or null payload before it gets this far.
QString payloadFailure(const QJsonValue& value, bool loginPayload) {
    const QString path = QStringLiteral("response");
    if (!value.isObject()) return typeMismatch("object", path);
    if (loginPayload) {
        const QJsonValue token = value.toObject().value(QLatin1String("token"));
        if (token.isUndefined()) return missingKey("token", path);
        if (token.isNull()) return nullValue("String", path + QStringLiteral(".token"));
        // Reached when the token is present and not null. The description is right only because
        // the reader has refused the value, which means the token cannot be a string.
        return typeMismatch("String", path + QStringLiteral(".token"));
    }
    // The lenient records accept any object, so they do not come this far; it is the general
    // answer for a payload type whose reader refuses an object.
    return typeMismatch("object", path);
}

} // namespace envelope

// The description is written only on failure and is left untouched on success, so a caller should
// judge by the returned optional. An empty array is a success and gives an empty list.
std::optional<QList<FMAPIMessage>> decodeAPIMessages(const QJsonValue& value, QString* description) {
    const auto fail = [&](QString why) -> std::optional<QList<FMAPIMessage>> {
        if (description) *description = std::move(why);
        return std::nullopt;
    };
    const QString path = QStringLiteral("messages");
    if (value.isUndefined()) return fail(envelope::missingKey("messages", QString()));
    if (value.isNull()) return fail(envelope::nullValue("Array", path));
    if (!value.isArray()) return fail(envelope::typeMismatch("Array", path));
    QList<FMAPIMessage> out;
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Builds paths such as "messages.0"; a field's key is appended below to give
        // "messages.0.code".
        const QString at = path + u'.' + QString::number(i);
        const QJsonValue element = array.at(i);
        if (!element.isObject()) return fail(envelope::typeMismatch("object", at));
        const QJsonObject o = element.toObject();
        // The code is checked before the text, so when both are wrong only the fault in the code
        // is reported. Within a key, absent and null must be tested before the string test, which
        // would otherwise report both as a type mismatch.
        for (const char* key : {"code", "text"}) {
            const QJsonValue field = o.value(QLatin1String(key));
            if (field.isUndefined()) return fail(envelope::missingKey(key, at));
            if (field.isNull()) return fail(envelope::nullValue("String", at + u'.' + QLatin1String(key)));
            if (!field.isString())
                return fail(envelope::typeMismatch("String", at + u'.' + QLatin1String(key)));
        }
        // Both fields have passed the string test, so toString cannot return its default here.
        out.append(FMAPIMessage{o.value(QLatin1String("code")).toString(),
                                o.value(QLatin1String("text")).toString()});
    }
    return out;
}

std::optional<FMAuthResponse> FMAuthResponse::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonValue token = value.toObject().value(QLatin1String("token"));
    // A missing, null or non-string token fails the login read, but an empty string passes, so a
    // caller that needs a usable token must check for that.
    if (!token.isString()) return std::nullopt;
    return FMAuthResponse{token.toString()};
}

// --- server records ---

std::optional<ServerMetadata> ServerMetadata::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ServerMetadata r;
    // The fallback is the member's own initial value, so "Unknown" is defined once, in the struct.
    // An empty string from the server is kept and does not become "Unknown".
    r.serverVersion = decodeFlexString(o, {"serverVersion", "ServerVersion"}).value_or(r.serverVersion);
    r.serverName = decodeFlexString(o, {"serverName", "ServerName"}).value_or(r.serverName);
    // These fields have no placeholder: absent and empty both end up as an empty string and cannot
    // be told apart with isEmpty.
    r.serverID = decodeFlexString(o, {"serverID", "ServerID"}).value_or(QString());
    r.serverIP = decodeFlexString(o, {"serverIP", "ServerIP"}).value_or(QString());
    r.serverHostTime = decodeFlexString(o, {"serverHostTime", "ServerHostTime"}).value_or(QString());
    r.timezone = decodeFlexString(o, {"timezone", "Timezone"}).value_or(QString());
    return r;
}

std::optional<ServerStatus> ServerStatus::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    ServerStatus r;
    r.status = decodeFlexString(value.toObject(), {"status", "Status"}).value_or(r.status);
    return r;
}

// Unlike the metadata, a setting that cannot be read stays unset, so an unknown value is not
// confused with 0 or false.
std::optional<ServerConfig> ServerConfig::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ServerConfig r;
    r.cacheSize = decodeFlexInt(o, {"cacheSize", "CacheSize"});
    r.maxFiles = decodeFlexInt(o, {"maxFiles", "MaxFiles"});
    r.maxProConnections = decodeFlexInt(o, {"maxProConnections", "MaxProConnections"});
    r.maxPSOS = decodeFlexInt(o, {"maxPSOS", "MaxPSOS"});
    r.openDatabasesOnStart = decodeFlexBool(o, {"openDatabasesOnStart", "OpenDatabasesOnStart"});
    r.useSchedules = decodeFlexBool(o, {"useSchedules", "UseSchedules"});
    r.autostartWPE = decodeFlexBool(o, {"autostartWPE", "AutostartWPE"});
    return r;
}

std::optional<DatabaseInfo> DatabaseInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    DatabaseInfo r;
    r.id = identifier(o);
    // The order of keys is the order of preference: "name" is used only when neither spelling of
    // the file name holds a string.
    r.filename = decodeFlexString(o, {"filename", "FileName", "name", "Name"}).value_or(r.filename);
    // The size must be a JSON number: "2048" as text leaves it unset, whereas the client count on
    // the next line accepts "3".
    r.size = decodeFlexInt64(o, {"size", "Size"});
    r.clients = decodeFlexInt(o, {"clients", "Clients", "clientCount", "ClientCount"});
    r.isEncrypted = decodeFlexBool(o, {"isEncrypted", "IsEncrypted"});
    r.status = decodeFlexString(o, {"status", "Status"});
    r.folder = decodeFlexString(o, {"folder", "Folder"});
    return r;
}

std::optional<GuestFile> GuestFile::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    GuestFile r;
    // Guest files with no usable id all become "0", so the id is not necessarily unique within a
    // client's list.
    r.id = identifier(o);
    r.filename = decodeFlexString(o, {"filename", "FileName"});
    r.accountName = decodeFlexString(o, {"accountName", "AccountName"});
    r.privsetName = decodeFlexString(o, {"privsetName", "PrivsetName"});
    r.groupName = decodeFlexString(o, {"groupName", "GroupName"});
    return r;
}

std::optional<ClientInfo> ClientInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ClientInfo r;
    r.id = identifier(o);
    r.userName = decodeFlexString(o, {"userName", "UserName", "username"});
    r.computerName = decodeFlexString(o, {"computerName", "ComputerName", "machineName", "MachineName"});
    r.ipaddress = decodeFlexString(o, {"ipaddress", "ipAddress", "IPAddress", "IP"});
    r.appVersion = decodeFlexString(o, {"appVersion", "AppVersion"});
    r.appType = decodeFlexString(o, {"appType", "AppType"});
    r.connectTime = decodeFlexString(o, {"connectTime", "ConnectTime"});
    r.connectDuration = decodeFlexString(o, {"connectDuration", "ConnectDuration"});
    // Only one spelling is tried, and decodeArray is called directly so that a failed read stays
    // unset. decodeListUnder would turn it into an empty list, which would look like a client with
    // no open guest files.
    r.guestFiles = decodeArray<GuestFile>(lookup(o, "guestFiles"));
    r.teamLicensed = decodeFlexBool(o, {"teamLicensed", "TeamLicensed"});
    r.concurrent = decodeFlexBool(o, {"concurrent", "Concurrent"});
    r.operatingSystem = decodeFlexString(o, {"operatingSystem", "OperatingSystem"});
    r.status = decodeFlexString(o, {"status", "Status"});
    return r;
}

std::optional<ScheduleInfo> ScheduleInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ScheduleInfo r;
    r.id = identifier(o);
    r.name = decodeFlexString(o, {"name", "Name"});
    r.enabled = decodeFlexBool(o, {"enabled", "Enabled"});
    r.status = decodeFlexString(o, {"status", "Status"});
    // Zero is kept as a value, so an unset field means that no number was read, not that the last
    // error was 0.
    r.lastError = decodeFlexInt(o, {"lastError", "LastError"});
    return r;
}

std::optional<DataAPIUsage> DataAPIUsage::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    DataAPIUsage r;
    r.localDAPICallCount = decodeFlexInt(o, {"localDAPICallCount", "LocalDAPICallCount"});
    r.localDAPIBandwidthIn = decodeFlexInt(o, {"localDAPIBandwidthIn", "LocalDAPIBandwidthIn"});
    r.localDAPIBandwidthOut = decodeFlexInt(o, {"localDAPIBandwidthOut", "LocalDAPIBandwidthOut"});
    r.totalDAPIBandwidthOut = decodeFlexInt(o, {"totalDAPIBandwidthOut", "TotalDAPIBandwidthOut"});
    return r;
}

std::optional<ProGoSessionTimeout> ProGoSessionTimeout::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ProGoSessionTimeout r;
    r.enabled = decodeFlexBool(o, {"enableProGoTimeout", "EnableProGoTimeout"});
    r.sessionTimeout = decodeFlexInt(o, {"sessionTimeout", "SessionTimeout"});
    return r;
}

std::optional<WebDirectSessionTimeout> WebDirectSessionTimeout::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    WebDirectSessionTimeout r;
    r.sessionTimeout = decodeFlexInt(value.toObject(), {"sessionTimeout", "SessionTimeout"});
    return r;
}

std::optional<FMSEQueuingConfig> FMSEQueuingConfig::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    FMSEQueuingConfig r;
    r.fmseSessionsBeforeQueuing =
        decodeFlexInt(value.toObject(), {"fmseSessionsBeforeQueuing", "FmseSessionsBeforeQueuing"});
    return r;
}

// The underscored spellings are preferred to the camel-case ones. The counts stay as text and are
// interpreted only when userCount or licenseType is called.
std::optional<LicenseInfo> LicenseInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    LicenseInfo r;
    r.concurrentUser = decodeFlexString(o, {"Concurrent_User", "concurrentUser"});
    r.namedUser = decodeFlexString(o, {"Named_User", "namedUser"});
    r.sharedFiles = decodeFlexString(o, {"Shared_Files", "sharedFiles"});
    r.productName = decodeFlexString(o, {"Product_Name", "productName"});
    r.productVersion = decodeFlexString(o, {"Product_Version", "productVersion"});
    r.expirationTime = decodeFlexString(o, {"Expiration_Time", "expirationTime"});
    r.purchaseType = decodeFlexString(o, {"Purchase_Type", "purchaseType"});
    r.xDBC = decodeFlexString(o, {"xDBC"});
    return r;
}

// A concurrent count of "0" does not block the named one: with "0" and "25" the result is 25. When
// both are positive the concurrent count wins and the two are not added.
std::optional<std::int64_t> LicenseInfo::userCount() const {
    if (auto count = positiveCount(concurrentUser)) return count;
    return positiveCount(namedUser);
}

// The tests must keep the same order as in userCount, or the type shown could belong to the other
// count. "Unknown" is returned exactly when userCount returns nothing.
QString LicenseInfo::licenseType() const {
    if (positiveCount(concurrentUser)) return QStringLiteral("Concurrent");
    if (positiveCount(namedUser)) return QStringLiteral("Named User");
    return QStringLiteral("Unknown");
}

std::optional<BackupPathInfo> BackupPathInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    BackupPathInfo r;
    r.backupPath = decodeFlexString(value.toObject(), {"backupPath", "BackupPath"});
    return r;
}

std::optional<ParallelBackupConfig> ParallelBackupConfig::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    ParallelBackupConfig r;
    r.parallelBackupEnabled =
        decodeFlexBool(value.toObject(), {"parallelBackupEnabled", "ParallelBackupEnabled"});
    return r;
}

std::optional<PluginInfo> PluginInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    PluginInfo r;
    r.pluginName = decodeFlexString(o, {"pluginName", "PluginName", "name", "Name"});
    r.filename = decodeFlexString(o, {"filename", "FileName"});
    // A numeric plugin id is not used. Without a text id the id is a name-based
    // UUID of the name and file name: the same plug-in keeps it across refreshes.
    if (auto text = decodeFlexString(o, {"id", "ID"})) {
        // An empty text id is taken as it stands; the derived id is only for a plug-in with no
        // text id under either key.
        r.id = *text;
    } else {
        // Changing this constant would change every derived id, and with it the match between a
        // plug-in and anything remembered under its old id.
        static const QUuid kPluginNamespace(QStringLiteral("{6f1c2a5e-3b7d-4c1e-9a2f-8d0b5e7c4a13}"));
        // The zero character keeps the two parts apart, so "ab" with "c" and "a" with "bc" give
        // different keys. The last two characters record which parts were present: name "A"
        // without a file name ends in "n-", but with an empty file name it ends in "nf". Plug-ins
        // that agree in both parts get the same id.
        const QByteArray key = (r.pluginName.value_or(QString()) + QChar(0) + r.filename.value_or(QString()) +
                                QChar(r.pluginName ? u'n' : u'-') + QChar(r.filename ? u'f' : u'-'))
                                   .toUtf8();
        // A version 5 UUID is a hash of the namespace and the key, so equal input gives an equal
        // id in every run. Letter case and the missing braces are part of the id wherever it is
        // compared as text.
        r.id = QUuid::createUuidV5(kPluginNamespace, key).toString(QUuid::WithoutBraces).toUpper();
    }
    r.enabled = decodeFlexBool(o, {"enabled", "Enabled"});
    r.pluginDescription = decodeFlexString(o, {"description", "Description"});
    return r;
}

std::optional<XDBCConfig> XDBCConfig::fromJson(const QJsonValue& value) {
    return decodeServiceSwitch<XDBCConfig>(value);
}
std::optional<DataAPIConfig> DataAPIConfig::fromJson(const QJsonValue& value) {
    return decodeServiceSwitch<DataAPIConfig>(value);
}
std::optional<ODataConfig> ODataConfig::fromJson(const QJsonValue& value) {
    return decodeServiceSwitch<ODataConfig>(value);
}
std::optional<WebDirectConfig> WebDirectConfig::fromJson(const QJsonValue& value) {
    return decodeServiceSwitch<WebDirectConfig>(value);
}

std::optional<CertificateInfo> CertificateInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    QJsonObject o = value.toObject();
    // Once an inner object is found the outer fields are ignored, even if the inner one is empty.
    // A "certificate" value of any other type is passed over and the outer object is read.
    if (const QJsonValue inner = lookup(o, "certificate"); inner.isObject()) o = inner.toObject();
    CertificateInfo r;
    r.issuerName = decodeFlexString(o, {"issuerName", "IssuerName"});
    r.subjectName = decodeFlexString(o, {"subjectName", "SubjectName"});
    // The first spelling that holds a string wins, and the date is kept as the server's text
    // without being parsed or checked.
    r.expirationDate = decodeFlexString(
        o, {"expirationDate", "ExpirationDate", "notAfter", "NotAfter", "expiration", "Expiration"});
    r.serialNumber = decodeFlexString(o, {"serialNumber", "SerialNumber"});
    return r;
}

// --- list wrappers ---

std::optional<DatabasesResponse> DatabasesResponse::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    // Any object succeeds here, even one without a list, so the wrapper fails only when the
    // payload is not an object.
    return DatabasesResponse{decodeListUnder<DatabaseInfo>(value.toObject(), "databases", "Databases")};
}

std::optional<ClientsResponse> ClientsResponse::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    return ClientsResponse{decodeListUnder<ClientInfo>(value.toObject(), "clients", "Clients")};
}

std::optional<SchedulesResponse> SchedulesResponse::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    return SchedulesResponse{decodeListUnder<ScheduleInfo>(value.toObject(), "schedules", "Schedules")};
}

std::optional<PluginsResponse> PluginsResponse::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    // Each plug-in gets its id while its element is decoded, without regard to its position, so a
    // change in the order of the array does not change derived ids.
    return PluginsResponse{decodeListUnder<PluginInfo>(value.toObject(), "plugins", "Plugins")};
}

// An empty list in the snapshot does not by itself show whether its read failed; this looks the
// record up among the recorded failures to tell the two apart.
bool ServerSnapshot::readFailed(ServerRecord record) const {
    return std::any_of(failedReads.begin(), failedReads.end(),
                       [record](const FailedRead& f) { return f.record == record; });
}

// --- display ---

QString formatKilobytes(std::optional<std::int64_t> kilobytes) {
    if (!kilobytes) return QStringLiteral("\u2014");
    const std::int64_t n = *kilobytes;
    // Negative values also take this branch and are printed as they are, so -5 gives "-5 KB".
    if (n < 1024) return QString::number(n) + QStringLiteral(" KB");
    // 1536 gives "1.5 MB". The unit is chosen before rounding, so 1048575 is shown as "1024.0 MB"
    // and not as "1.0 GB".
    if (n < 1048576) return QString::asprintf("%.1f MB", static_cast<double>(n) / 1024.0);
    // GB is the largest unit, so bigger values just get longer: 1572864 gives "1.5 GB" and
    // 1073741824 gives "1024.0 GB".
    return QString::asprintf("%.1f GB", static_cast<double>(n) / 1048576.0);
}

} // namespace quorvane
