// serverdump: the snapshot's JSON form, and the tool itself against the
// emulator (password on standard input, --trust for one run, exit status).

#include "ServerTestSupport.h"
#include "SnapshotJson.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace quorvane {
namespace {

using namespace quorvane::test;

// The order is checked on the raw text, because QJsonObject keeps its keys sorted and a parsed
// object can no longer show it. Parsing serves afterwards for the number of fields, the nulls and
// the failed reads.
TEST(SnapshotJson, KeepsTheFieldOrderAndWritesAbsentAsNull) {
    ServerSnapshot s;
    s.metadata = ServerMetadata{};
    DatabaseInfo db;
    db.id = QStringLiteral("7");
    db.filename = QStringLiteral("Sales \"EU\".fmp12");
    // The value is 2^53 + 1. Passed through a double it would come out as 9007199254740992, so the
    // digits expected below show that the size is written as an integer.
    db.size = 9'007'199'254'740'993; // beyond a double's exact integers
    s.databases = {db};
    ClientInfo client;
    // The empty braces leave the file name absent, which must come out as null and not as an empty
    // string; the account name beside it is present.
    client.guestFiles = QList<GuestFile>{GuestFile{QStringLiteral("1"), {}, QStringLiteral("ann"), {}, {}}};
    s.clients = {client};
    // The time is set so that its absence from the text, checked below, shows that it is left out
    // on purpose and not for want of a value.
    s.fetchTime = QDateTime::currentDateTime();
    const QByteArray json = snapshotJson(s);
    // The tests below find the tool's answer by splitting its output at line feeds, so a line feed
    // inside the JSON would cut the answer in two.
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_TRUE(
        json.startsWith(R"({"metadata":{"serverVersion":"Unknown","serverName":"Unknown","serverID":"",)"));
    // In this raw string the backslashes are literal: the quotes around EU must be escaped in the
    // JSON. The list of clients inside a database was never set, hence null.
    EXPECT_TRUE(json.contains(
        R"("databases":[{"id":"7","filename":"Sales \"EU\".fmp12","size":9007199254740993,"clients":null,)"));
    EXPECT_TRUE(json.contains(R"("guestFiles":[{"id":"1","filename":null,"accountName":"ann",)"));
    // The list of failed reads closes the object and is an empty array, not null, when nothing
    // failed.
    EXPECT_TRUE(json.endsWith(R"("webDirectConfig":null,"certificateInfo":null,"failedReads":[]})"));
    EXPECT_FALSE(json.contains("fetchTime"));

    // These are 19 keys; the list of failed reads, checked above as the end of the text, is the
    // twentieth.
    const QList<QByteArray> order = {"metadata",         "status",          "config",         "databases",
                                     "clients",          "schedules",       "dataAPIUsage",   "proGoTimeout",
                                     "webDirectTimeout", "fmseQueuing",     "licenseInfo",    "backupPath",
                                     "parallelBackup",   "plugins",         "xdbcConfig",     "dataAPIConfig",
                                     "odataConfig",      "webDirectConfig", "certificateInfo"};
    qsizetype at = 0;
    for (const QByteArray& key : order) {
        // Each search starts at the previous hit, so a key that is missing or stands too early
        // gives -1 and fails the comparison. The opening quote in the pattern keeps "config" from
        // matching inside a longer key such as "xdbcConfig".
        const qsizetype found = json.indexOf(QByteArray("\"" + key + "\":"), at);
        EXPECT_GT(found, at - 1) << key.constData();
        at = found;
    }
    EXPECT_EQ(QJsonDocument::fromJson(json).object().size(), 20);

    // A list whose read failed is null, and every failed read is named.
    s.failedReads = {
        {ServerRecord::databases, QStringLiteral("networkError"), QStringLiteral("Network error: x")},
        {ServerRecord::certificateInfo, QStringLiteral("decodingError"), QStringLiteral("y")}};
    // The snapshot still holds one database here, so the null shows that a failed read outweighs
    // whatever the list contains. The clients, whose read did not fail, keep their one entry.
    const QJsonObject failed = QJsonDocument::fromJson(snapshotJson(s)).object();
    EXPECT_TRUE(failed.value(QStringLiteral("databases")).isNull());
    EXPECT_EQ(failed.value(QStringLiteral("clients")).toArray().size(), 1);
    // Comparing whole arrays also fixes the order, which is that of the snapshot's list, and rules
    // out further fields in an entry.
    EXPECT_EQ(failed.value(QStringLiteral("failedReads")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("read"), QStringLiteral("databases")},
                                      {QStringLiteral("error"), QStringLiteral("networkError")},
                                      {QStringLiteral("message"), QStringLiteral("Network error: x")}},
                          QJsonObject{{QStringLiteral("read"), QStringLiteral("certificateInfo")},
                                      {QStringLiteral("error"), QStringLiteral("decodingError")},
                                      {QStringLiteral("message"), QStringLiteral("y")}}}));
}

#ifdef QUORVANE_SERVERDUMP

// What one finished run of the tool left behind, for the tests to compare.
struct DumpRun {
    // Stays -1 when the tool did not end normally, which no test expects, so a crash can't pass
    // for a refused or failed run.
    int exitCode = -1;
    // The line that carries the JSON answer, without its line feed.
    QByteArray lastLine;
    // The complete standard output, kept to count its lines and to search it for the password.
    QByteArray out;
};

// Runs the tool to its end with the input as its whole standard input. The tool's standard error
// is not part of the result; a test that needs it has to drive its own process.
DumpRun serverdump(const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(QStringLiteral(QUORVANE_SERVERDUMP), arguments);
    process.write(input);
    // The channel closes once the input has been written, so the tool meets the end of its input
    // instead of waiting for more.
    process.closeWriteChannel();
    // The emulator runs in this process: keep its event loop going meanwhile.
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 90000));
    DumpRun run;
    // The exit code has a meaning after a normal exit alone, so a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    // Without the trimming, the final line feed would make the last piece empty: "{}\n" splits
    // into "{}" and "".
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    run.lastLine = lines.isEmpty() ? QByteArray() : lines.last();
    return run;
}

// serverdump against the emulator, trusting its certificate, with the right password.
DumpRun serverdumpTrusting(const AdminApiEmulator& emulator) {
    // The fingerprint is passed as 64 lower-case hex digits without separators, one of the
    // spellings the tool takes.
    const QString fingerprint =
        QString::fromLatin1(emulator.certificate().digest(QCryptographicHash::Sha256).toHex());
    return serverdump(
        {emulator.address(), QStringLiteral("--user"), kUser, QStringLiteral("--trust"), fingerprint},
        kPassword.toUtf8() + "\n");
}

// Three runs share one emulator: without trust, with trust and the right password, and with trust
// and a wrong password. The token check after the second run therefore covers the first two.
TEST(ServerDumpTool, PrintsOneSnapshotOrTheErrorAsTheLastLine) {
    const auto emulator = startEmulator();
    const QByteArray password = kPassword.toUtf8() + "\n";
    // This spelling has colons and lower-case letters; the last run passes the same digest in
    // upper case without colons.
    const QString fingerprint =
        QString::fromLatin1(emulator->certificate().digest(QCryptographicHash::Sha256).toHex(':').toLower());

    // Without --trust the emulator's certificate is not accepted, and the tool ends with an error
    // instead of asking.
    DumpRun run = serverdump({emulator->address(), QStringLiteral("--user"), kUser}, password);
    EXPECT_EQ(run.exitCode, 1);
    QJsonObject answer = QJsonDocument::fromJson(run.lastLine).object();
    EXPECT_EQ(answer.value(QStringLiteral("error")).toString(), QStringLiteral("sslTrustRequired"));

    run = serverdump(
        {emulator->address(), QStringLiteral("--user"), kUser, QStringLiteral("--trust"), fingerprint},
        password);
    // An assertion, because the checks below read a snapshot that a failed run would not have
    // printed. The output is shown to tell the reason.
    ASSERT_EQ(run.exitCode, 0) << run.out.constData();
    answer = QJsonDocument::fromJson(run.lastLine).object();
    EXPECT_EQ(
        answer.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("serverName")).toString(),
        QStringLiteral("fms01.demo.example"));
    EXPECT_EQ(answer.value(QStringLiteral("databases")).toArray().size(), 12);
    EXPECT_TRUE(emulator->liveTokens().isEmpty()); // logged out
    // The whole output is searched, not just the last line.
    EXPECT_FALSE(run.out.contains(kPassword.toUtf8()));

    // The run gets as far as a refused login, which shows that the certificate was accepted in
    // this spelling too.
    run = serverdump({emulator->address(), QStringLiteral("--user"), kUser, QStringLiteral("--trust"),
                      fingerprint.toUpper().remove(u':')},
                     "wrong\n");
    EXPECT_EQ(run.exitCode, 1);
    // The whole object is compared, so the answer to a failed login holds these two fields and
    // nothing more.
    EXPECT_EQ(QJsonDocument::fromJson(run.lastLine).object(),
              (QJsonObject{{QStringLiteral("error"), QStringLiteral("authenticationFailed")},
                           {QStringLiteral("message"),
                            QStringLiteral("Authentication failed. Check your username and password.")}}));
}

// Trusted with certificate A, the server presents certificate B: the tool
// names the changed certificate and both fingerprints, and fails.
TEST(ServerDumpTool, AChangedCertificateIsNamedAndFails) {
    // The emulator gets a freshly generated certificate, while the fingerprint passed below
    // belongs to the local test certificate.
    const auto emulator = startEmulator({}, generateSelfSignedCertificate({}));
    const QByteArray presented = emulator->certificate().digest(QCryptographicHash::Sha256);
    const QByteArray trusted = localCertificate().certificate.digest(QCryptographicHash::Sha256);
    // With equal digests the tool would be right to connect and the test would prove nothing, so
    // it stops here.
    ASSERT_NE(presented, trusted);
    // The process is driven directly because this test also reads standard error, which the helper
    // above does not return.
    QProcess process;
    process.start(QStringLiteral(QUORVANE_SERVERDUMP),
                  {emulator->address(), QStringLiteral("--user"), kUser, QStringLiteral("--trust"),
                   QString::fromLatin1(trusted.toHex())});
    process.write(kPassword.toUtf8() + "\n");
    process.closeWriteChannel();
    ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 90000));
    EXPECT_EQ(process.exitCode(), 1);
    const QByteArray out = process.readAllStandardOutput().trimmed();
    const QJsonObject answer = QJsonDocument::fromJson(out.split('\n').last()).object();
    EXPECT_EQ(answer.value(QStringLiteral("error")).toString(), QStringLiteral("certificateChanged"));
    EXPECT_EQ(answer.value(QStringLiteral("message")).toString(),
              QStringLiteral("The server \"127.0.0.1\" presents a different certificate from the one you "
                             "trusted."));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // The fingerprint went in as plain lower-case hex but is looked for in upper case with colons:
    // given "ab12", the tool prints "AB:12".
    EXPECT_TRUE(errors.contains(QString::fromLatin1(trusted.toHex(':').toUpper()))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromLatin1(presented.toHex(':').toUpper()))) << errors.toStdString();
    // A count of 0 means that the run ended before the login was requested.
    EXPECT_EQ(emulator->requestCount(AdminApiEmulator::loginPath), 0); // nothing sent to it
}

// Not one read succeeding is an error, whatever the reason, with every failed
// read named; a read that failed among others is named and the run succeeds.
// Standard output holds that one JSON line and nothing else.
TEST(ServerDumpTool, FailedReadsAreNamedAndNoReadSucceedingIsAnError) {
    struct Case {
        const char* name;
        // Sets up the emulator's misbehaviour before the tool is started.
        std::function<void(AdminApiEmulator&)> prepare;
        int exitCode;
        const char* error;     // of the run ("" on success)
        const char* readError; // of each failed read
        // The expected number of entries in the answer's list of failed reads.
        int failedReads;
    };
    const Case cases[] = {
        {"server gone after the login", [](AdminApiEmulator& e) { e.setStopAfterLogin(true); }, 1,
         "networkError", "networkError", kServerRecordCount},
        {"every reply invalid UTF-8",
         [](AdminApiEmulator& e) {
             // Only the read paths are overridden, so the login still works. The byte C3 opens a
             // two-byte sequence, and 28 can't continue one, which makes the text invalid UTF-8.
             for (const QString& path : AdminApiEmulator::readPaths())
                 e.overrideAnswer(path,
                                  HttpResponse{200, "{\"response\":{\"a\":\"\xc3\x28\"},\"messages\":[]}"});
         },
         1, "decodingError", "decodingError", kServerRecordCount},
        {"a databases reply of 42 MB",
         [](AdminApiEmulator& e) {
             // The body is 44,040,192 spaces. The expected error is that of the network and not of
             // the decoding, and the other reads still have to succeed.
             e.overrideAnswer(QStringLiteral("fmi/admin/api/v2/databases"),
                              HttpResponse{200, QByteArray(42 * 1024 * 1024, ' ')});
         },
         0, "", "networkError", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new emulator for each case keeps the overrides of one from reaching the next.
        const auto emulator = startEmulator();
        c.prepare(*emulator);
        const DumpRun run = serverdumpTrusting(*emulator);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out.constData();
        EXPECT_EQ(run.out.count('\n'), 1) << "one line: " << run.out.left(2000).constData();
        const QJsonObject answer = QJsonDocument::fromJson(run.lastLine).object();
        // On success the answer has no such field, and the missing value reads as an empty string,
        // which matches the "" of the case.
        EXPECT_EQ(answer.value(QStringLiteral("error")).toString(), QLatin1String(c.error));
        const QJsonArray failed = answer.value(QStringLiteral("failedReads")).toArray();
        // An assertion, since the success branch below takes the first entry of this array.
        ASSERT_EQ(failed.size(), c.failedReads) << run.lastLine.left(2000).constData();
        for (const QJsonValue& read : failed) {
            EXPECT_EQ(read[QStringLiteral("error")].toString(), QLatin1String(c.readError));
            EXPECT_FALSE(read[QStringLiteral("message")].toString().isEmpty());
        }
        // Among the cases here this is the oversized databases reply: its list is null while the
        // metadata arrived.
        if (c.exitCode == 0) {
            EXPECT_EQ(failed[0][QStringLiteral("read")].toString(), QStringLiteral("databases"));
            EXPECT_TRUE(answer.value(QStringLiteral("databases")).isNull());
            EXPECT_TRUE(answer.value(QStringLiteral("metadata")).isObject());
        }
    }
}

// Whatever fails after a successful login, every token the server gave the
// tool (the login's, and the one of a renewal after a 401) is logged out
// exactly once before the tool ends: no session stays open on the server.
TEST(ServerDumpTool, EveryTokenItWasGivenIsLoggedOutOnce) {
    // Builds a preparation step that gives all reads the same answer. The answer is captured by
    // copy because the returned function outlives this call.
    const auto everyRead = [](HttpResponse answer) {
        return [answer](AdminApiEmulator& e) { e.overrideEveryRead(answer); };
    };
    struct Case {
        const char* name;
        std::function<void(AdminApiEmulator&)> prepare;
        int exitCode;
        // How many tokens the emulator is expected to issue during the run.
        int tokens;
    };
    // The rejected reads are the case with two tokens: the 401 leads to one renewed login, and
    // both tokens must be given back. A server error or an undecodable reply causes no renewal, so
    // one token is issued.
    const Case cases[] = {
        {"every reply undecodable", everyRead(HttpResponse{200, "{\"response\":\"\xff\"}"}), 1, 1},
        {"every read answered 401", [](AdminApiEmulator& e) { e.setRejectReads(true); }, 1, 2},
        {"every read a server error",
         everyRead(HttpResponse{500, R"({"response":{},"messages":[{"code":"9","text":"no"}]})"}), 1, 1},
        {"one read undecodable",
         [](AdminApiEmulator& e) {
             e.overrideAnswer(QStringLiteral("fmi/admin/api/v2/plugins"), HttpResponse{200, "not json"});
         },
         0, 1},
        {"every read answered", [](AdminApiEmulator&) {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto emulator = startEmulator();
        c.prepare(*emulator);
        // What this process itself writes to standard error during the run is captured and
        // dropped. Each capture must be ended before the next case begins, as GoogleTest allows
        // one at a time.
        testing::internal::CaptureStderr();
        const DumpRun run = serverdumpTrusting(*emulator);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out.left(2000).constData();
        EXPECT_EQ(run.out.count('\n'), 1) << "one line: " << run.out.left(2000).constData();
        EXPECT_EQ(emulator->issuedTokens().size(), c.tokens);
        // A count of 0 would be a session left open, and 2 a token logged out twice.
        for (const QString& token : emulator->issuedTokens())
            EXPECT_EQ(emulator->logoutCount(token), 1) << token.toStdString();
        EXPECT_TRUE(emulator->liveTokens().isEmpty());
    }
}

// Exit status 2 stands for refused arguments, apart from the 1 of a run that failed. No emulator
// is started, as the verdict must follow from the arguments alone.
TEST(ServerDumpTool, UsageAndRefusedArguments) {
    EXPECT_EQ(serverdump({QStringLiteral("--help")}, {}).exitCode, 0);
    EXPECT_EQ(serverdump({QStringLiteral("fms.example.com")}, "pw\n").exitCode, 2); // no --user
    // An address with the unencrypted scheme is refused.
    EXPECT_EQ(serverdump({QStringLiteral("http://fms.example.com"), QStringLiteral("--user"), kUser}, "pw\n")
                  .exitCode,
              2);
    // Credentials inside the address are refused, even with a user name given separately.
    EXPECT_EQ(
        serverdump({QStringLiteral("https://admin:pw@fms.example.com"), QStringLiteral("--user"), kUser},
                   "pw\n")
            .exitCode,
        2);
    // Three hex digits are no SHA-256 fingerprint, which has 64.
    EXPECT_EQ(serverdump({QStringLiteral("fms.example.com"), QStringLiteral("--user"), kUser,
                          QStringLiteral("--trust"), QStringLiteral("abc")},
                         "pw\n")
                  .exitCode,
              2);
}

#endif

} // namespace
} // namespace quorvane
