// The Admin API client against HTTPS servers on 127.0.0.1: login and its
// failures, token renewal with a test clock, 401 re-login, decoding failures
// and their log lines, logout, and the snapshot of 19 concurrent reads.

#include "ServerTestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

namespace quorvane {
namespace {

using namespace quorvane::test;
using Kind = FMAdminAPIError::Kind;

// Written without a leading slash, the form the emulator's counts and overrides take. The target
// recorded from the wire has the slash, as in "/fmi/admin/api/v2/user/auth".
const QString kStatusPath = QStringLiteral("fmi/admin/api/v2/server/status");
const QString kLoginPath = QStringLiteral("fmi/admin/api/v2/user/auth");

// Splices code and token into the JSON as they are, with no escaping, so neither may hold a quote
// or a backslash. loginBody("212") gives {"response": {"token": "tok"}, "messages": [{"code":
// "212", "text": "Message text"}]}. The code always comes out as a JSON string; a case that needs
// a number there writes its body by hand.
QByteArray loginBody(const char* code, const char* token = "tok") {
    return QByteArray(R"({"response": {"token": ")") + token + R"("}, "messages": [{"code": ")" + code +
           R"(", "text": "Message text"}]})";
}

// Member order matters. The trust store and the emulator are built before the constructor body,
// which needs both to make the client. Destruction runs in reverse, so the client goes before the
// servers and the trust store it was given.
struct ClientTest : ::testing::Test {
    ClientTest() {
        trusted.trust(certificateOf(*emulator));
        client = std::make_unique<FMAdminAPIClient>(QUrl(emulator->address()), trusted);
        // The lambda reads the member on each call, so a test moves the client's time by assigning
        // to clock and never has to wait for a token to age.
        client->setClock([this] { return clock; });
    }

    // A TLS server on 127.0.0.1 whose every answer `answer` gives, trusted by the client.
    void useScriptedServer(std::function<HttpResponse(const HttpRequest&)> answer) {
        scripted = std::make_unique<LoopbackHttpServer>();
        scripted->setCertificate(localCertificate().certificate, localCertificate().key);
        scripted->setHandler(
            [answer](const HttpRequest& r, LoopbackHttpServer::Respond respond) { respond(answer(r)); });
        // The port is known only once the server listens, so this comes before the trust record
        // and the URL that use it. A failed ASSERT here leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(scripted->listenOnLoopback());
        // Takes the emulator's record and changes just the port. That fits because both servers
        // present localCertificate().
        ServerCertificate c = certificateOf(*emulator);
        c.port = scripted->serverPort();
        trusted.trust(c);
        // A new client starts with an empty token box, so a login kept by an earlier client cannot
        // satisfy a later check. The clock belongs to the client and has to be set again.
        client = std::make_unique<FMAdminAPIClient>(
            QUrl(QStringLiteral("https://127.0.0.1:%1").arg(scripted->serverPort())), trusted);
        client->setClock([this] { return clock; });
    }

    // Includes the test's own awaitLogin, so a count of 2 means the client logged in once more by
    // itself. Requests to a scripted server are not in it.
    int logins() const { return emulator->requestCount(kLoginPath); }

    // The null pointer means the store is handed no QSettings to read from or write to.
    TrustedHostStore trusted{std::unique_ptr<QSettings>{}};
    std::unique_ptr<AdminApiEmulator> emulator = startEmulator();
    std::unique_ptr<LoopbackHttpServer> scripted;
    std::unique_ptr<FMAdminAPIClient> client;
    // A fixed UTC instant keeps the expiry sums exact: a login at 12:00:00 expires at 12:15:00.
    QDateTime clock = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
};

TEST_F(ClientTest, LoginKeepsTokenExpiryAndCredentialsAndSendsBasicAuthentication) {
    // awaitLogin returns the error if there is one, so false means the login succeeded.
    EXPECT_FALSE(awaitLogin(*client));
    ASSERT_TRUE(client->tokenBox().token());
    EXPECT_TRUE(emulator->liveTokens().contains(*client->tokenBox().token()));
    // The lifetime of 900 seconds is counted from the client's clock at login, not from the
    // machine's time.
    EXPECT_EQ(client->tokenBox().expiry(), clock.addSecs(900));
    EXPECT_EQ(client->tokenBox().credentials()->password, kPassword);

    const HttpRequest& sent = emulator->http().requests().last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/fmi/admin/api/v2/user/auth");
    EXPECT_EQ(sent.body, "{}");
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_EQ(sent.header("authorization"), "Basic " + (kUser + u':' + kPassword).toUtf8().toBase64());
}

TEST_F(ClientTest, EmptyPasswordStillSendsTheUserNameAndTheColon) {
    // The error is read without a check, so this line relies on the emulator refusing an empty
    // password.
    EXPECT_EQ(awaitLogin(*client, kUser, QString())->kind, Kind::authenticationFailed);
    // The colon must stay even with nothing after it: "admin:" encodes to YWRtaW46, while "admin"
    // alone would give YWRtaW4=.
    EXPECT_EQ(emulator->http().requests().last().header("authorization"),
              "Basic " + QByteArray("admin:").toBase64());
}

struct LoginCase {
    int status;
    QByteArray body;
    std::optional<Kind> kind; // none: logged in
    // Compared as a prefix, so a case may stop before text that comes from the JSON parser. It is
    // not looked at when kind is empty.
    const char* message;      // the start of the error's message
};

TEST_F(ClientTest, LoginDecodesFirstThenJudgesTheFirstMessageCode) {
    // The status matters little: 500 with code "0" logs in, while 401 with the same body is an
    // authentication failure. An empty messages list is accepted but a missing one is a decoding
    // error, and a second message with code "9" is ignored. Codes are compared as exact text, so
    // "00" and " 0" are server errors. The 400 case has code "212" but no token, and the missing
    // token decides the outcome.
    const LoginCase cases[] = {
        {401, loginBody("0"), Kind::authenticationFailed,
         "Authentication failed. Check your username and password."},
        {500, loginBody("0"), std::nullopt, ""},
        {200, R"({"response": {"token": "tok"}, "messages": []})", std::nullopt, ""},
        {200,
         loginBody("0").replace(R"("text": "Message text"}])",
                                R"("text": "x"}, {"code": "9", "text": "y"}])"),
         std::nullopt, ""},
        {200, loginBody("212"), Kind::serverError, "Server error (212): Message text"},
        {200, loginBody("00"), Kind::serverError, "Server error (00): "},
        {200, loginBody(" 0"), Kind::serverError, "Server error ( 0): "},
        {400, R"({"response": {}, "messages": [{"code": "212", "text": "Invalid user"}]})",
         Kind::decodingError, "Failed to parse server response: Missing key 'token' at response"},
        {200, R"({"response": {"token": 5}, "messages": []})", Kind::decodingError,
         "Failed to parse server response: Type mismatch for String at response.token"},
        {200, R"({"response": {"token": "t"}, "messages": [{"code": 0, "text": "OK"}]})", Kind::decodingError,
         "Failed to parse server response: Type mismatch for String at messages.0.code"},
        {200, R"({"response": {"token": "t"}})", Kind::decodingError,
         "Failed to parse server response: Missing key 'messages' at "},
        {200, "<html>busy</html>", Kind::decodingError,
         "Failed to parse server response: Data corrupted at : "},
        {302, "", Kind::decodingError, "Failed to parse server response: Data corrupted at : "},
    };
    for (const LoginCase& c : cases) {
        // The handler refers to the current case instead of copying it. That holds because the
        // array outlives the loop and the login is awaited within the same pass.
        useScriptedServer([&](const HttpRequest&) { return HttpResponse{c.status, c.body}; });
        // GoogleTest allows one capture of a stream at a time, so each pass must end its capture
        // before the next one begins. The checks come after that, which keeps their own output out
        // of the log under test.
        testing::internal::CaptureStderr();
        const std::optional<FMAdminAPIError> error = awaitLogin(*client);
        const std::string log = testing::internal::GetCapturedStderr();
        if (!c.kind) {
            EXPECT_FALSE(error) << c.body.constData() << " " << error->message().toStdString();
            // Each case that succeeds carries the token "tok", so one comparison serves them all.
            EXPECT_EQ(client->tokenBox().token(), QStringLiteral("tok"));
            continue;
        }
        ASSERT_TRUE(error) << c.body.constData();
        EXPECT_EQ(error->kind, *c.kind) << c.body.constData();
        EXPECT_TRUE(error->message().startsWith(QLatin1String(c.message))) << error->message().toStdString();
        EXPECT_FALSE(client->tokenBox().token());
        if (*c.kind == Kind::decodingError) {
            // The status and the description, never the body.
            EXPECT_NE(log.find("[FMAdmin] Auth decode failed: "), std::string::npos) << log;
            // For the HTML case this expects "Response (200): (17 bytes, not shown)", and for the
            // 302 with an empty body "Response (302): (0 bytes, not shown)".
            EXPECT_NE(log.find("\nResponse (" + std::to_string(c.status) + "): (" +
                               std::to_string(c.body.size()) + " bytes, not shown)"),
                      std::string::npos)
                << log;
            // Only the HTML body contains this word, so this is the case where the check can catch
            // a leaked body.
            EXPECT_EQ(log.find("busy"), std::string::npos) << log;
        }
    }
}

TEST_F(ClientTest, AFailedLoginLeavesTheEarlierLoginInPlace) {
    ASSERT_FALSE(awaitLogin(*client));
    const std::optional<QString> token = client->tokenBox().token();
    // The holder may change only when a login succeeds. The stored password must survive as well
    // as the token, because later renewals log in with the stored credentials.
    EXPECT_EQ(awaitLogin(*client, kUser, QStringLiteral("wrong"))->kind, Kind::authenticationFailed);
    EXPECT_EQ(client->tokenBox().token(), token);
    EXPECT_EQ(client->tokenBox().credentials()->password, kPassword);
}

TEST_F(ClientTest, ARequestWithoutLoginFailsWithoutSendingAnything) {
    const auto result = awaitRequest<ServerStatus>(*client, kStatusPath);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message(), QStringLiteral("Session expired. Reconnecting..."));
    // Covers the login path too: with no stored credentials the client must not attempt a renewal
    // either.
    EXPECT_TRUE(emulator->http().requests().isEmpty());
}

TEST_F(ClientTest, TokenIsRenewedWhenSixtySecondsOrLessRemain) {
    ASSERT_FALSE(awaitLogin(*client));
    const QString first = *client->tokenBox().token();
    const QDateTime expiry = *client->tokenBox().expiry();

    // At 12:13:59 there are 61 seconds left, one more than the margin, so the read goes out with
    // the old token.
    clock = expiry.addSecs(-61);
    EXPECT_TRUE(awaitRequest<ServerStatus>(*client, kStatusPath).value);
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(client->tokenBox().token(), first);

    // At 12:14:00 exactly 60 seconds are left. The limit is inclusive, so the client logs in
    // before it reads, and the new expiry is 12:29:00.
    clock = expiry.addSecs(-60);
    const auto renewed = awaitRequest<ServerStatus>(*client, kStatusPath);
    EXPECT_EQ(renewed.value->status, QStringLiteral("RUNNING"));
    EXPECT_EQ(logins(), 2);
    ASSERT_NE(client->tokenBox().token(), first);
    EXPECT_EQ(client->tokenBox().expiry(), clock.addSecs(900));
    // The replaced token is logged out.
    ASSERT_TRUE(waitUntil([&] { return !emulator->liveTokens().contains(first); }));
    EXPECT_EQ(emulator->liveTokens(), QSet<QString>{*client->tokenBox().token()});
}

TEST_F(ClientTest, A401LogsInAgainOnceAndRepeatsTheRequest) {
    ASSERT_FALSE(awaitLogin(*client));
    // Revokes the tokens on the server only. The clock has not moved, so the client still takes
    // its token for good and learns otherwise from the 401.
    emulator->expireAllTokens();
    const auto result = awaitRequest<ServerStatus>(*client, kStatusPath);
    ASSERT_TRUE(result.value);
    EXPECT_EQ(logins(), 2);
    // One refused request and its repeat.
    EXPECT_EQ(emulator->requestCount(kStatusPath), 2);

    // A server that refuses the read even with a fresh token: one re-login, then the error.
    emulator->setRejectReads(true);
    const auto refused = awaitRequest<ServerStatus>(*client, kStatusPath);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->kind, Kind::authenticationFailed);
    // The counts run on from the first half: one more login makes 3, and two more status requests
    // make 4. Without the limit of one re-login, a server that keeps refusing would hold the
    // client in a loop.
    EXPECT_EQ(logins(), 3);
    EXPECT_EQ(emulator->requestCount(kStatusPath), 4);
}

TEST_F(ClientTest, ConcurrentReadsShareOneRenewal) {
    ASSERT_FALSE(awaitLogin(*client));
    // Near expiry: the 19 reads of a refresh find the token old at once.
    clock = client->tokenBox().expiry()->addSecs(-5);
    ServerSnapshot snapshot = awaitSnapshot(*client);
    // The test's own login plus one renewal. A renewal started by each read would make this far
    // larger.
    EXPECT_EQ(logins(), 2);
    EXPECT_TRUE(snapshot.metadata && snapshot.status && snapshot.certificateInfo && snapshot.licenseInfo);
    EXPECT_EQ(snapshot.databases.size(), 12);

    // Revoked on the server: all 19 are answered 401, one login serves them all.
    emulator->expireAllTokens();
    snapshot = awaitSnapshot(*client);
    EXPECT_EQ(logins(), 3);
    EXPECT_TRUE(snapshot.metadata && snapshot.config && snapshot.webDirectConfig);
    EXPECT_EQ(snapshot.clients.size(), 8);
    EXPECT_EQ(snapshot.schedules.size(), 8);
    EXPECT_EQ(snapshot.plugins.size(), 2);
    // A second login during the refresh could leave another token alive on the server, so one live
    // token also shows that the renewal was shared.
    EXPECT_EQ(emulator->liveTokens().size(), 1);
}

TEST_F(ClientTest, ReadFailuresAreDecodingOrServerErrorsAndTheLogKeepsTheBodyOut) {
    ASSERT_FALSE(awaitLogin(*client));
    // Plain text of 20 bytes, not JSON, so decoding fails at the start. The log check below
    // expects the same byte count.
    emulator->overrideAnswer(kStatusPath, HttpResponse{200, "Anna Keller 10.0.0.5"});
    testing::internal::CaptureStderr();
    auto result = awaitRequest<ServerStatus>(*client, kStatusPath);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, Kind::decodingError);
    EXPECT_TRUE(result.error->message().startsWith(
        QStringLiteral("Failed to parse server response: Data corrupted at : ")));
    EXPECT_NE(log.find("[FMAdmin] Decode failed for fmi/admin/api/v2/server/status: Data corrupted at : "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\nResponse (200): (20 bytes, not shown)\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Anna"), std::string::npos) << log;
    // The bearer token went out with the failed request, and it must stay out of the log just as
    // the body does.
    EXPECT_EQ(log.find(client->tokenBox().token()->toStdString()), std::string::npos);

    // A 403 is not treated as an authentication failure. The empty response does not hide the
    // message code here, unlike in a login, where a missing token is reported first.
    emulator->overrideAnswer(
        kStatusPath, HttpResponse{403, R"({"response": {}, "messages": [{"code": "9", "text": "Denied"}]})"});
    result = awaitRequest<ServerStatus>(*client, kStatusPath);
    EXPECT_EQ(result.error->message(), QStringLiteral("Server error (9): Denied"));

    // An HTTP error status whose body is a good envelope is a good answer.
    emulator->overrideAnswer(kStatusPath,
                             HttpResponse{500, R"({"response": {"status": "STOPPED"}, "messages": []})"});
    result = awaitRequest<ServerStatus>(*client, kStatusPath);
    EXPECT_EQ(result.value->status, QStringLiteral("STOPPED"));
}

TEST_F(ClientTest, ANetworkFailureIsANetworkError) {
    // Listening without a port number lets the system choose a free one. Closing the socket then
    // leaves an address where the connection should be refused, before any certificate comes into
    // play.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    FMAdminAPIClient unreachable(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port)), trusted);
    const std::optional<FMAdminAPIError> error = awaitLogin(unreachable);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::networkError);
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("Network error: ")))
        << error->message().toStdString();
}

TEST_F(ClientTest, LogoutSendsTheTokenAsOnePathSegmentAndEmptiesTheHolder) {
    useScriptedServer([](const HttpRequest& r) {
        // This token holds characters that have a meaning in a URL. In the path "/" becomes %2F,
        // "+" %2B, the space %20 and "%" %25; a bare slash would split the token into two
        // segments. The Authorization header carries it unencoded.
        if (r.method == "POST") return HttpResponse{200, loginBody("0", "a/b+c d%e")};
        // The DELETE is answered with an error on purpose: the callback must still run, since
        // logging out does not depend on the server's consent.
        return HttpResponse{500, "no"};
    });
    ASSERT_FALSE(awaitLogin(*client));
    bool done = false;
    client->logout([&] { done = true; });
    EXPECT_FALSE(client->tokenBox().token()); // forgotten at once
    EXPECT_FALSE(client->tokenBox().credentials());
    ASSERT_TRUE(waitUntil([&] { return done; }));
    const HttpRequest& sent = scripted->requests().last();
    EXPECT_EQ(sent.method, "DELETE");
    EXPECT_EQ(sent.target, "/fmi/admin/api/v2/user/auth/a%2Fb%2Bc%20d%25e");
    EXPECT_EQ(sent.header("authorization"), "Bearer a/b+c d%e");

    const qsizetype count = scripted->requests().size();
    done = false;
    client->logout([&] { done = true; });
    // With no token held, the callback runs before logout returns and nothing is sent, so there is
    // no wait here.
    EXPECT_TRUE(done);
    EXPECT_EQ(scripted->requests().size(), count);
}

TEST_F(ClientTest, SnapshotAbsorbsEachFailedReadOnItsOwn) {
    ASSERT_FALSE(awaitLogin(*client));
    // Four kinds of bad answer follow: a body that is not JSON, an envelope without "response", an
    // empty metadata object and a schedule item with no fields. The empty metadata still yields a
    // record, with "Unknown" as the server name; the others leave their field absent or empty.
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/plugins"), HttpResponse{500, "oops"});
    emulator->overrideAnswer(kStatusPath, HttpResponse{200, R"({"messages": []})"});
    emulator->setPayload(QStringLiteral("fmi/admin/api/v2/server/metadata"), QJsonObject{});
    emulator->setPayload(QStringLiteral("fmi/admin/api/v2/schedules"),
                         QJsonObject{{QStringLiteral("items"), QJsonArray{QJsonObject{}}}});
    // Sets the fetch time apart from the login time, 12:00:10 against 12:00:00. With 890 seconds
    // left, the token is not renewed.
    clock = clock.addSecs(10);
    testing::internal::CaptureStderr();
    const ServerSnapshot snapshot = awaitSnapshot(*client);
    // Ends the capture and drops the text, so the expected decoding messages do not clutter the
    // test output.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(snapshot.plugins.isEmpty());
    EXPECT_FALSE(snapshot.status);
    ASSERT_TRUE(snapshot.metadata);
    EXPECT_EQ(snapshot.metadata->serverName, QStringLiteral("Unknown"));
    EXPECT_TRUE(snapshot.schedules.isEmpty());
    EXPECT_EQ(snapshot.databases.size(), 12);
    // These 13 records, with metadata, status and the four lists, make up the 19 reads.
    EXPECT_TRUE(snapshot.config && snapshot.dataAPIUsage && snapshot.proGoTimeout &&
                snapshot.webDirectTimeout && snapshot.fmseQueuing && snapshot.licenseInfo &&
                snapshot.backupPath && snapshot.parallelBackup && snapshot.xdbcConfig &&
                snapshot.dataAPIConfig && snapshot.odataConfig && snapshot.webDirectConfig &&
                snapshot.certificateInfo);
    EXPECT_EQ(snapshot.fetchTime, clock);

    // Server gone: every record absent, every list empty, still a snapshot.
    emulator.reset();
    const ServerSnapshot empty = awaitSnapshot(*client);
    EXPECT_FALSE(empty.metadata || empty.config || empty.certificateInfo);
    EXPECT_TRUE(empty.databases.isEmpty() && empty.clients.isEmpty());
    EXPECT_EQ(empty.fetchTime, clock);
}

// Every read that fails, whatever the reason, is a failed read named with its
// reason; the snapshot comes with an error only when not one read succeeded.
TEST(ClientSnapshot, EveryFailedReadIsNamedAndNoReadSucceedingIsAnError) {
    using Kind = FMAdminAPIError::Kind;
    struct Case {
        const char* name;
        // Runs between the login and the snapshot, so the login always meets a healthy server and
        // the fault touches the reads alone.
        std::function<void(AdminApiEmulator&)> afterLogin;
        int failedReads;
        std::optional<Kind> failure; // of the snapshot as a whole
        // Not looked at in the first case, where no read fails.
        Kind readError;              // of the failed reads
    };
    const Case cases[] = {
        {"every read answered", [](AdminApiEmulator&) {}, 0, std::nullopt, Kind::networkError},
        {"one read failing with 500",
         [](AdminApiEmulator& e) {
             // The kind follows the body, not the status: "oops" is no envelope, so this is a
             // decoding error and not a server error.
             e.overrideAnswer(QStringLiteral("fmi/admin/api/v2/plugins"), HttpResponse{500, "oops"});
         },
         1, std::nullopt, Kind::decodingError},
        {"one reply over the size limit",
         [](AdminApiEmulator& e) {
             // The reply is 1024 bytes over the limit and is refused for its size, as a network
             // error. Had the spaces reached the decoder, the kind would be decodingError.
             e.overrideAnswer(QStringLiteral("fmi/admin/api/v2/databases"),
                              HttpResponse{200, QByteArray(FMAdminAPIClient::kMaxReplyBytes + 1024, ' ')});
         },
         1, std::nullopt, Kind::networkError},
        {"every read refused by the server", [](AdminApiEmulator& e) { e.setRejectReads(true); },
         kServerRecordCount, Kind::authenticationFailed, Kind::authenticationFailed},
        {"every reply invalid UTF-8",
         [](AdminApiEmulator& e) {
             // The JSON is well formed apart from the bytes FF and FE inside a string, which can
             // never occur in valid UTF-8.
             e.overrideEveryRead(
                 HttpResponse{200, QByteArray("{\"response\":{\"a\":\"\xff\xfe\"},\"messages\":[]}")});
         },
         kServerRecordCount, Kind::decodingError, Kind::decodingError},
        {"server stopped after the login", [](AdminApiEmulator& e) { e.stop(); }, kServerRecordCount,
         Kind::networkError, Kind::networkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new emulator for each case keeps overrides, rejected reads and a stopped server from
        // carrying over to the next one.
        auto emulator = startEmulator();
        TrustedHostStore trusted{std::unique_ptr<QSettings>{}};
        trusted.trust(certificateOf(*emulator));
        FMAdminAPIClient client(QUrl(emulator->address()), trusted);
        ASSERT_FALSE(awaitLogin(client));
        c.afterLogin(*emulator);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const SnapshotOutcome outcome = awaitSnapshotOutcome(client);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "")
            << "the client's log lines go to standard error";
        // Lists the failed reads with their reasons, so that a wrong count shows which records
        // were involved.
        std::string failedShown;
        for (const FailedRead& failed : outcome.snapshot.failedReads)
            failedShown += std::to_string(static_cast<int>(failed.record)) + " " +
                           failed.error.toStdString() + ": " + failed.message.toStdString() + "\n";
        ASSERT_EQ(outcome.snapshot.failedReads.size(), c.failedReads) << failedShown;
        for (const FailedRead& failed : outcome.snapshot.failedReads) {
            // A failed read keeps the name of its error kind as text, so the expected kind is
            // turned into its name for the comparison.
            EXPECT_EQ(failed.error, FMAdminAPIError::of(c.readError).caseName());
            EXPECT_FALSE(failed.message.isEmpty());
        }
        // An ASSERT, because the failure is dereferenced just below when one is expected.
        ASSERT_EQ(outcome.failure.has_value(), c.failure.has_value());
        if (c.failure) {
            EXPECT_EQ(outcome.failure->kind, *c.failure);
            EXPECT_FALSE(outcome.snapshot.metadata || outcome.snapshot.status);
            EXPECT_TRUE(outcome.snapshot.databases.isEmpty());
        } else if (c.failedReads == 0) {
            // Checked only when no read failed; the cases with one failure are judged by their
            // count and by the absence of an overall error.
            EXPECT_TRUE(outcome.snapshot.metadata);
        }
    }
}

// A server that comes back on the same port with a new certificate: every
// read fails its certificate check, and the snapshot says the certificate
// changed, with both fingerprints.
TEST(ClientSnapshot, AServerRestartedWithANewCertificateIsACertificateChange) {
    auto emulator = startEmulator();
    TrustedHostStore trusted{std::unique_ptr<QSettings>{}};
    trusted.trust(certificateOf(*emulator));
    FMAdminAPIClient client(QUrl(emulator->address()), trusted);
    ASSERT_FALSE(awaitLogin(client));
    // A complete snapshot first shows that the trust record and the token work, so the failure
    // after the restart comes from the new certificate.
    ASSERT_TRUE(awaitSnapshotOutcome(client).snapshot.failedReads.isEmpty());

    restartWithNewCertificate(emulator);
    const SnapshotOutcome outcome = awaitSnapshotOutcome(client);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, FMAdminAPIError::Kind::certificateChanged);
    // The fingerprint reported as trusted is the one stored before the restart. Meeting a new
    // certificate must not replace it.
    EXPECT_EQ(outcome.failure->trustedSha256,
              localCertificate().certificate.digest(QCryptographicHash::Sha256));
    EXPECT_EQ(outcome.snapshot.failedReads.size(), kServerRecordCount);
}

} // namespace
} // namespace quorvane
