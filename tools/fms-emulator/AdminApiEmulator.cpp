/*
 * Plays a FileMaker Server Admin API on the loopback address, with made-up but stable sample data.
 * Requests arrive from the HTTP server in one handler, which counts them and splits them into
 * login, logout and reads. A login issues a token that the reads must present until it expires or
 * is removed. A read is answered from an override, a replaced payload or the built-in sample, in
 * that order, and can be held back until it is released. Sample answers are built on demand from
 * one shared session, apart from the certificate, which is this emulator's own.
 */
#include "AdminApiEmulator.h"

#include "sample/SampleRandom.h"
#include "sample/SampleSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

namespace quorvane {

// Kept without a leading slash, like the other paths here, because handle() strips the slash
// before it compares.
const QString AdminApiEmulator::loginPath = QStringLiteral("fmi/admin/api/v2/user/auth");

namespace {

const QString kApi = QStringLiteral("fmi/admin/api/v2/");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Wraps a payload the way the API's clients expect it:
// {"messages":[{"code":"0","text":"OK"}],"response":{...}}. The code is a string. Errors use the
// same shape with an empty payload and their own code and text.
QByteArray envelope(const QJsonObject& payload, const QString& code = QStringLiteral("0"),
                    const QString& text = QStringLiteral("OK")) {
    const QJsonObject message{{QStringLiteral("code"), code}, {QStringLiteral("text"), text}};
    return QJsonDocument(QJsonObject{{QStringLiteral("response"), payload},
                                     {QStringLiteral("messages"), QJsonArray{message}}})
        .toJson(QJsonDocument::Compact);
}

// The fictitious server of the sample logs: the same databases, clients and
// schedules, so that a view over sample logs finds its live counterparts.
SampleSession sampleServer() {
    // The fixed seed makes names, addresses and schedules come out the same each time, while the
    // period covered is the 14 days up to now.
    QRandomGenerator generator(20240501);
    SampleRandom random(generator);
    const double now = double(QDateTime::currentSecsSinceEpoch());
    return makeSampleSession(now - 14 * 86400.0, now, QTimeZone::systemTimeZone(), random);
}

// Ids count from 1 in the session's order, and the other figures derive from them, so a database
// keeps its values between calls. For id 1 the size is 48,000,000 + 173,456,789 = 221,456,789
// bytes and the client count 7 % 9 = 7; the closed database reports no clients.
QJsonObject databasesPayload(const SampleSession& session) {
    QJsonArray list;
    int id = 1;
    for (const std::string& name : session.databases) {
        const bool closed = name == "Marketing_Data";
        list.append(QJsonObject{
            {QStringLiteral("id"), QString::number(id)},
            {QStringLiteral("filename"), QString(qs(name) + QStringLiteral(".fmp12"))},
            {QStringLiteral("status"), closed ? QStringLiteral("CLOSED") : QStringLiteral("NORMAL")},
            {QStringLiteral("size"), qint64(48'000'000) + qint64(id) * 173'456'789},
            {QStringLiteral("clients"), closed ? 0 : (id * 7) % 9},
            {QStringLiteral("isEncrypted"), name == "PatientRecords" || name == "HR_Portal"},
            {QStringLiteral("folder"),
             QStringLiteral("filelinux:/opt/FileMaker/FileMaker Server/Data/Databases/")},
            {QStringLiteral("decryptHint"), QString()},
        });
        ++id;
    }
    return QJsonObject{{QStringLiteral("databases"), list}, {QStringLiteral("totalDBCount"), list.size()}};
}

// Lists at most the first eight clients of the session. Everything but the connect time follows
// from the index `i`, so repeated calls agree with each other.
QJsonObject clientsPayload(const SampleSession& session) {
    static const char* const privileges[] = {"[Full Access]", "Data Entry", "Read-Only Access", "Sales"};
    QJsonArray list;
    const int count = std::min<int>(8, int(session.clients.size()));
    for (int i = 0; i < count; ++i) {
        const SampleClient& c = session.clients[std::size_t(i)];
        QJsonArray files;
        // Clients have one, two or three open files in turn. The modulo wraps around the database
        // list, which therefore must not be empty when there are clients.
        for (int f = 0; f < 1 + i % 3; ++f) {
            const std::string& db =
                session.databases[std::size_t((i * 2 + f) % int(session.databases.size()))];
            // File ids are 100 * (i + 1) + f: client 0 has 100, client 1 has 200 and 201. With at
            // most three files per client the ranges can't meet.
            files.append(
                QJsonObject{{QStringLiteral("id"), 100 * (i + 1) + f},
                            {QStringLiteral("filename"), qs(db)},
                            {QStringLiteral("accountName"), qs(c.account)},
                            {QStringLiteral("privsetName"), QLatin1String(privileges[(i + f) % 4])}});
        }
        // Every fourth client is a Go client. Connect time and duration use the same hours and
        // minutes: for i = 1 the client connected 1 h 30 min ago and the duration reads 01:30:36.
        // The time is worked out from the clock on each call while the duration stays fixed, so
        // they agree to within a minute.
        list.append(QJsonObject{
            {QStringLiteral("id"), QString::number(1000 + i)},
            {QStringLiteral("userName"), qs(c.userName)},
            {QStringLiteral("computerName"), qs(c.deviceName)},
            {QStringLiteral("ipaddress"), qs(c.ip)},
            {QStringLiteral("appVersion"),
             i % 4 == 3 ? QStringLiteral("21.1.1 Go") : QStringLiteral("21.1.1")},
            {QStringLiteral("appType"),
             i % 4 == 3 ? QStringLiteral("FileMaker Go") : QStringLiteral("FileMaker Pro")},
            {QStringLiteral("connectTime"), QDateTime::currentDateTimeUtc()
                                                .addSecs(-(i % 3) * 3600L - (17 * i + 13) % 60 * 60L)
                                                .toString(Qt::ISODate)},
            {QStringLiteral("connectDuration"), QStringLiteral("%1:%2:%3")
                                                    .arg(i % 3, 2, 10, QLatin1Char('0'))
                                                    .arg((17 * i + 13) % 60, 2, 10, QLatin1Char('0'))
                                                    .arg((29 * i + 7) % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("guestFiles"), files},
            {QStringLiteral("teamLicensed"), true},
            {QStringLiteral("concurrent"), false},
            {QStringLiteral("operatingSystem"),
             c.deviceName.rfind("DESKTOP", 0) == 0 || c.deviceName.rfind("LAPTOP", 0) == 0
                 ? QStringLiteral("Windows 11")
                 : QStringLiteral("macOS 14.5")},
            {QStringLiteral("status"), QStringLiteral("NORMAL")},
        });
    }
    return QJsonObject{{QStringLiteral("clients"), list}};
}

// Two schedules, chosen by name, report an error with the code from their definition, and the
// others report 0. The names have to match those in the sample session, or no schedule fails.
QJsonObject schedulesPayload(const SampleSession& session) {
    QJsonArray list;
    int id = 1;
    for (const SampleSchedule& s : session.scheduleDefinitions) {
        const bool failing = s.name == "URL Checker" || s.name == "Invoice Processing";
        list.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), qs(s.name)},
            {QStringLiteral("enabled"), s.name != "Weekly Cleanup"},
            {QStringLiteral("status"), failing ? QStringLiteral("Error") : QStringLiteral("OK")},
            {QStringLiteral("lastError"), failing ? s.errorCode : 0},
        });
        ++id;
    }
    return QJsonObject{{QStringLiteral("schedules"), list}};
}

// Describes the certificate that is passed in rather than sample data, so a client can compare it
// with the one seen in the TLS handshake. For a null certificate both names come out as a bare
// "CN=".
QJsonObject certificatePayload(const QSslCertificate& certificate) {
    const QString subject = certificate.subjectInfo(QSslCertificate::CommonName).join(QStringLiteral(", "));
    const QString issuer = certificate.issuerInfo(QSslCertificate::CommonName).join(QStringLiteral(", "));
    return QJsonObject{
        {QStringLiteral("certificate"),
         QJsonObject{{QStringLiteral("subjectName"), QString(QStringLiteral("CN=") + subject)},
                     {QStringLiteral("issuerName"), QString(QStringLiteral("CN=") + issuer)},
                     {QStringLiteral("expirationDate"), certificate.expiryDate().toString(Qt::ISODate)},
                     {QStringLiteral("serialNumber"), QString::fromLatin1(certificate.serialNumber())}}}};
}

// Returns an empty string when the header is absent or has another scheme. Issued tokens are never
// empty, so such a request fails the token check without a case of its own. The 7 is the length of
// "Bearer " with its space.
QString bearerToken(const HttpRequest& request) {
    const QByteArray header = request.header("authorization");
    if (!header.startsWith("Bearer ")) return {};
    return QString::fromUtf8(header.mid(7));
}

HttpResponse unauthorized(const QString& code, const QString& text) {
    return HttpResponse::json(401, envelope(QJsonObject{}, code, text));
}

} // namespace

AdminApiEmulator::AdminApiEmulator(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options)) {
    // The handler only forwards to handle(). It captures `this`, so it is tied to the lifetime of
    // this emulator.
    http_.setHandler([this](const HttpRequest& request, LoopbackHttpServer::Respond respond) {
        handle(request, std::move(respond));
    });
}

AdminApiEmulator::~AdminApiEmulator() = default;

// The full paths of the reads that have a sample answer. answerRead() returns 404 for a path that
// is neither listed here nor given a payload, and overrideEveryRead() walks this list, so a new
// read needs an entry here as well as a branch in samplePayload().
QStringList AdminApiEmulator::readPaths() {
    QStringList paths;
    for (const char* p :
         {"server/metadata", "server/status", "server/config/general", "databases", "clients", "schedules",
          "fmdapi/usage", "fmclients/sessiontimeout/progo", "fmclients/sessiontimeout/webdirect",
          "fmclients/fmseSessionsBeforeQueuing", "license/info", "server/backuppath",
          "server/config/parallelbackup", "plugins", "xdbc/config", "fmdapi/config", "fmodata/config",
          "webdirect/config", "server/certificate/info"})
        paths << kApi + QLatin1String(p);
    return paths;
}

// Call it before start(), which hands the certificate to the HTTP server. A later call changes
// what the certificate read reports but not what the server presents.
void AdminApiEmulator::useCertificate(const GeneratedCertificate& certificate) {
    certificate_ = certificate;
}

bool AdminApiEmulator::start(quint16 port, QString* error) {
    // A certificate is generated only if none was given, and it is kept in the member, so a second
    // start presents the same one. Without TLS the whole step is skipped.
    if (options_.tls) {
        if (certificate_.certificate.isNull()) {
            std::optional<GeneratedCertificate> generated = generateSelfSignedCertificate({}, error);
            if (!generated) return false;
            certificate_ = std::move(*generated);
        }
        // Set before listening, so that the first connection already finds the certificate in
        // place.
        http_.setCertificate(certificate_.certificate, certificate_.key);
    }
    if (!http_.listenOnLoopback(port)) {
        if (error) *error = http_.errorString();
        return false;
    }
    return true;
}

quint16 AdminApiEmulator::port() const {
    return http_.serverPort();
}

// Reads the port from the HTTP server at the time of the call, so it is meaningful only after a
// successful start().
QString AdminApiEmulator::address() const {
    return (options_.tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) +
           QString::number(port());
}

// `path` is the full path without a leading slash, as readPaths() gives it. An empty optional
// removes the override and brings the normal answer back. The token is still checked first, so an
// override doesn't reach a client that isn't logged in.
void AdminApiEmulator::overrideAnswer(const QString& path, std::optional<HttpResponse> response) {
    if (response) {
        overrides_.insert(path, *response);
    } else {
        overrides_.remove(path);
    }
}

// Replaces overrides set earlier for these paths. Login and logout are not among them and go on
// working, so a client can log in and then see each read answered this way.
void AdminApiEmulator::overrideEveryRead(const HttpResponse& response) {
    for (const QString& path : readPaths())
        overrides_.insert(path, response);
}

// Gives the payload a read would carry with no override in place: a replaced one if there is one,
// else the sample. Useful for changing a single member and passing the result to setPayload().
QJsonObject AdminApiEmulator::payload(const QString& path) const {
    if (const auto it = payloads_.find(path); it != payloads_.end()) return *it;
    return samplePayload(path);
}

void AdminApiEmulator::setPayload(const QString& path, const QJsonObject& payload) {
    payloads_.insert(path, payload);
}

void AdminApiEmulator::releaseHeld() {
    // The held paths are cleared first, so requests that arrive from now on are answered at once.
    // The waiting list is swapped out before the loop, because an answer may lead to new calls
    // that change the member while it is being walked.
    held_.clear();
    const auto waiting = std::exchange(waiting_, {});
    for (const auto& answer : waiting)
        answer();
}

// The next read with an old token gets 401 with code 952, and so does a logout. The records of
// issued tokens and logouts stay.
void AdminApiEmulator::expireAllTokens() {
    tokens_.clear();
}

// An expired token stays in `tokens_` until it is logged out or all are cleared, so each entry has
// to be checked again here.
QSet<QString> AdminApiEmulator::liveTokens() const {
    QSet<QString> out;
    for (auto it = tokens_.begin(); it != tokens_.end(); ++it)
        if (tokenValid(it.key())) out.insert(it.key());
    return out;
}

// The comparison is strict: a token is no longer valid at the very moment of its expiry, so a
// lifetime of 0 seconds gives tokens that never work.
bool AdminApiEmulator::tokenValid(const QString& token) const {
    const auto it = tokens_.find(token);
    return it != tokens_.end() && QDateTime::currentDateTimeUtc() < *it;
}

void AdminApiEmulator::handle(const HttpRequest& request, LoopbackHttpServer::Respond respond) {
    const QString path = QUrl::fromPercentEncoding(request.path()).mid(1); // without the leading "/"
    // Logout paths end in the token, so they are counted together under the login path with a
    // slash, not one by one. The count comes before the method and token checks and therefore
    // includes refused requests.
    counts_[path.startsWith(loginPath + u'/') ? loginPath + u'/' : path] += 1;
    if (path == loginPath) {
        if (request.method != "POST")
            return respond(HttpResponse::json(405, envelope({}, QStringLiteral("-1"), {})));
        // The answer is kept in a variable because its status is needed after it has been sent.
        // Stopping comes last, so the client still gets its token and then finds the server gone.
        const HttpResponse answer = answerLogin(request);
        respond(answer);
        if (stopAfterLogin_ && answer.status == 200) stop();
        return;
    }
    // Must follow the exact comparison above; what remains after the path and its slash is the
    // token to log out.
    if (path.startsWith(loginPath + u'/')) {
        if (request.method != "DELETE")
            return respond(HttpResponse::json(405, envelope({}, QStringLiteral("-1"), {})));
        return respond(answerLogout(path.mid(loginPath.size() + 1)));
    }
    if (held_.contains(path)) {
        // Stores the work instead of the answer: token, overrides and payload are looked at when
        // the request is released, not when it came in. A token that expires while waiting thus
        // leads to a 401. Path, request and responder are captured by value because this call
        // returns before they are used.
        waiting_.push_back([this, path, request, respond] { respond(answerRead(path, request)); });
        return;
    }
    respond(answerRead(path, request));
}

HttpResponse AdminApiEmulator::answerLogin(const HttpRequest& request) {
    const QByteArray header = request.header("authorization");
    // The whole header is compared with the one that correct credentials would produce, so nothing
    // has to be decoded. An empty password in the options refuses every login, even one that sends
    // an empty password.
    const QByteArray expected = "Basic " + (options_.username + u':' + options_.password).toUtf8().toBase64();
    if (options_.password.isEmpty() || header != expected)
        return unauthorized(QStringLiteral("212"),
                            QStringLiteral("Invalid user account and/or password; please try again"));
    // The Id128 form is 32 hexadecimal digits without braces or dashes, so the token can stand in
    // the logout path as it is.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    tokens_.insert(token, QDateTime::currentDateTimeUtc().addSecs(options_.tokenLifetimeSeconds));
    issued_.append(token);
    return HttpResponse::json(200, envelope(QJsonObject{{QStringLiteral("token"), token}}));
}

HttpResponse AdminApiEmulator::answerLogout(const QString& token) {
    // Counted before the token is looked up, so repeated logouts and unknown tokens are recorded
    // too. The lookup ignores the expiry time: an expired token that is still stored logs out with
    // 200, and a second attempt gets 401.
    logouts_[token] += 1;
    if (!tokens_.remove(token)) return unauthorized(QStringLiteral("952"), QStringLiteral("Invalid token"));
    return HttpResponse::json(200, envelope(QJsonObject{}));
}

// The order of the checks decides what a caller sees. The token comes first, then an override,
// which applies to any method, and only then is the method tested. A payload set for a path that
// isn't listed is served as well, since it is looked up before the 404.
HttpResponse AdminApiEmulator::answerRead(const QString& path, const HttpRequest& request) {
    if (rejectReads_ || !tokenValid(bearerToken(request)))
        return unauthorized(QStringLiteral("952"), QStringLiteral("Invalid token"));
    if (const auto it = overrides_.find(path); it != overrides_.end()) return *it;
    if (request.method != "GET") return HttpResponse::json(405, envelope({}, QStringLiteral("-1"), {}));
    if (const auto it = payloads_.find(path); it != payloads_.end())
        return HttpResponse::json(200, envelope(*it));
    if (!readPaths().contains(path))
        return HttpResponse::json(404, envelope({}, QStringLiteral("-1"), QStringLiteral("Unknown path")));
    return HttpResponse::json(200, envelope(samplePayload(path)));
}

QJsonObject AdminApiEmulator::samplePayload(const QString& path) const {
    // Built on the first call and then shared by all emulators in the process. Its 14 days end at
    // that first call, while the clock values in the answers are taken anew each time.
    static const SampleSession session = sampleServer();
    // The branches below compare the part after the common prefix. The cut goes by length alone,
    // so callers have to pass a full API path.
    const QString p = path.mid(kApi.size());
    if (p == QLatin1String("server/metadata"))
        return QJsonObject{
            {QStringLiteral("serverVersion"), QStringLiteral("21.1.1.40")},
            {QStringLiteral("serverName"), qs(session.serverName)},
            {QStringLiteral("serverID"), QStringLiteral("6F1C2A5E3B7D4C1E9A2F8D0B5E7C4A13")},
            {QStringLiteral("serverIP"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("serverHostTime"), QDateTime::currentDateTime().toString(Qt::ISODate)},
            {QStringLiteral("timezone"), QString::fromUtf8(QTimeZone::systemTimeZoneId())}};
    if (p == QLatin1String("server/status"))
        return QJsonObject{{QStringLiteral("status"), QStringLiteral("RUNNING")}};
    if (p == QLatin1String("server/config/general"))
        return QJsonObject{{QStringLiteral("cacheSize"), 2048},
                           {QStringLiteral("maxFiles"), 125},
                           {QStringLiteral("maxProConnections"), 250},
                           {QStringLiteral("maxPSOS"), 100},
                           {QStringLiteral("openDatabasesOnStart"), true},
                           {QStringLiteral("useSchedules"), true},
                           {QStringLiteral("autostartWPE"), true}};
    if (p == QLatin1String("databases")) return databasesPayload(session);
    if (p == QLatin1String("clients")) return clientsPayload(session);
    if (p == QLatin1String("schedules")) return schedulesPayload(session);
    if (p == QLatin1String("fmdapi/usage"))
        return QJsonObject{{QStringLiteral("localDAPICallCount"), 18342},
                           {QStringLiteral("localDAPIBandwidthIn"), 51234},
                           {QStringLiteral("localDAPIBandwidthOut"), 2311872},
                           {QStringLiteral("totalDAPIBandwidthOut"), 2411520}};
    if (p == QLatin1String("fmclients/sessiontimeout/progo"))
        return QJsonObject{{QStringLiteral("enableProGoTimeout"), true},
                           {QStringLiteral("sessionTimeout"), 1440}};
    if (p == QLatin1String("fmclients/sessiontimeout/webdirect"))
        return QJsonObject{{QStringLiteral("sessionTimeout"), 30}};
    if (p == QLatin1String("fmclients/fmseSessionsBeforeQueuing"))
        return QJsonObject{{QStringLiteral("fmseSessionsBeforeQueuing"), 10}};
    // The licence counts are strings here, unlike the numbers in the general configuration, so a
    // client has to convert them.
    if (p == QLatin1String("license/info"))
        return QJsonObject{{QStringLiteral("Concurrent_User"), QStringLiteral("0")},
                           {QStringLiteral("Named_User"), QStringLiteral("25")},
                           {QStringLiteral("Shared_Files"), QStringLiteral("125")},
                           {QStringLiteral("Product_Name"), QStringLiteral("FileMaker Server")},
                           {QStringLiteral("Product_Version"), QStringLiteral("21.1")},
                           {QStringLiteral("Expiration_Time"), QStringLiteral("2027-06-30")},
                           {QStringLiteral("Purchase_Type"), QStringLiteral("Subscription")},
                           {QStringLiteral("xDBC"), QStringLiteral("Yes")}};
    if (p == QLatin1String("server/backuppath"))
        return QJsonObject{{QStringLiteral("backupPath"),
                            QStringLiteral("filelinux:/opt/FileMaker/FileMaker Server/Data/Backups/")}};
    if (p == QLatin1String("server/config/parallelbackup"))
        return QJsonObject{{QStringLiteral("parallelBackupEnabled"), true}};
    // The second plug-in has neither "id" nor "description", which lets a client show that it
    // copes with entries lacking these members.
    if (p == QLatin1String("plugins"))
        return QJsonObject{
            {QStringLiteral("plugins"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("SmartPill")},
                                    {QStringLiteral("pluginName"), QStringLiteral("SmartPill PHP")},
                                    {QStringLiteral("filename"), QStringLiteral("SmartPill.fmx64")},
                                    {QStringLiteral("enabled"), true},
                                    {QStringLiteral("description"), QStringLiteral("PHP scripting")}},
                        QJsonObject{{QStringLiteral("pluginName"), QStringLiteral("Troi File")},
                                    {QStringLiteral("filename"), QStringLiteral("Troi_File_Plugin.fmx64")},
                                    {QStringLiteral("enabled"), false}}}}};
    if (p == QLatin1String("xdbc/config")) return QJsonObject{{QStringLiteral("enabled"), false}};
    if (p == QLatin1String("fmdapi/config")) return QJsonObject{{QStringLiteral("enabled"), true}};
    if (p == QLatin1String("fmodata/config")) return QJsonObject{{QStringLiteral("enabled"), true}};
    if (p == QLatin1String("webdirect/config")) return QJsonObject{{QStringLiteral("enabled"), true}};
    // Reports the certificate held by this emulator, whether it was given or generated, so this
    // answer can differ between emulators although the session is shared.
    if (p == QLatin1String("server/certificate/info")) return certificatePayload(certificate_.certificate);
    // An unknown path yields an empty object. answerRead() has turned such paths into a 404 before
    // it gets here, so this is what payload() returns for them.
    return {};
}

} // namespace quorvane
