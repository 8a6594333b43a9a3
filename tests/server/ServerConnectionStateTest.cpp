// The connection state against the emulator: connect, refresh, disconnect,
// the certificate question and its answers, what is saved and forgotten, and
// that work finishing after a disconnect ("Clear All") lands nowhere.

#include "server/ServerConnectionState.h"

#include "ServerTestSupport.h"
#include "model/store/DataStore.h"
#include "server/AdminCredentialStore.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace quorvane {
namespace {

using namespace quorvane::test;
using Kind = ConnectionStatus::Kind;

// Keeps the saved logins in memory, so tests can see exactly what would have been stored. Both
// calls answer before they return: once the connection has settled, no save is still under way.
struct SavedCredentials : AdminCredentialStore {
    struct Entry {
        QString server, username, password;
    };
    // One element for each call, with no merging of equal logins, so a size of 1 also proves that
    // the login was not saved twice.
    std::vector<Entry> saved;
    void save(const QString& server, const QString& username, const QString& password, QObject*,
              SaveDone done) override {
        saved.push_back({server, username, password});
        done(true);
    }
    // Always reports that nothing is stored, so the password in a test comes only from the
    // startConnect call.
    void load(const QString&, QObject*, LoadDone done) override { done(std::nullopt); }
};

struct StateTest : ::testing::Test {
    // The members below are initialised before this body runs, so the emulator already has the
    // certificate that is trusted here. Without that trust each connect would stop at the
    // certificate question.
    StateTest() {
        state.setCredentialStore(credentials);
        state.trustedHosts().trust(certificateOf(*emulator));
    }

    // Starts a connect and waits until it is decided, whichever way it ends; the caller checks the
    // outcome. It suits attempts that end in connected or error, and needs an address that is
    // accepted, because a refused one never shows connecting.
    void connect(const QString& password = kPassword, bool save = true) {
        state.startConnect(emulator->address(), kUser, password, save);
        // The status must change before startConnect returns, otherwise the wait below could end
        // at once on the old status.
        EXPECT_EQ(state.status().kind, Kind::connecting);
        ASSERT_TRUE(waitUntil([&] { return state.status().kind != Kind::connecting; }));
    }

    // Members are destroyed in reverse order, so the state goes first and the emulator is still
    // there while it does. Keep the emulator declared above the state.
    std::unique_ptr<AdminApiEmulator> emulator = startEmulator();
    std::shared_ptr<SavedCredentials> credentials = std::make_shared<SavedCredentials>();
    ServerConnectionState state{std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{})};
};

TEST(ServerURL, NormalisationIsTheOneKeyOfAServer) {
    const struct {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"  fms.example.com \n", "https://fms.example.com"},
        {"fms.example.com:16000//", "https://fms.example.com:16000"},
        {"http://localhost:8080/", "http://localhost:8080"},
        {"HTTPS://fms.example.com", "https://HTTPS://fms.example.com"},
        {"https://fms.example.com", "https://fms.example.com"},
        {"https://fms.example.com/fmi/", "https://fms.example.com/fmi"},
    };
    for (const auto& c : cases) {
        const QString once = normalizeServerURL(QString::fromUtf8(c.typed));
        EXPECT_EQ(once, QString::fromUtf8(c.normalized)) << c.typed;
        EXPECT_EQ(normalizeServerURL(once), once) << c.typed;
    }
}

TEST(ServerURL, OnlyHttpsLeavesThisComputer) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"fms.example.com", true},
        {"[::1]:16000", true},
        {"fe80::1", false}, // IPv6 needs brackets
        {"http://fms.example.com", false},
        {"http://10.0.0.5:8080", false},
        {"http://localhost:8080", true},
        {"http://127.0.0.1", true},
        {"http://[::1]:80", true},
        {"https://", false},
        {"https://fms example.com", false},
        // The account never rides in the address.
        {"https://user:pw@fms.example.com", false},
        {"user@fms.example.com", false},
        {"https://:pw@fms.example.com:16000", false},
        {"http://admin:pw@localhost:8080", false},
        {"https://fms.example.com/path@x", true},
    };
    for (const auto& c : cases) {
        // The typed text is normalised first, so a bare "fms.example.com" is judged as an https
        // address.
        const auto url = serverBaseURL(normalizeServerURL(QString::fromUtf8(c.typed)));
        // The result holds either a QUrl to use or a QString with the reason for the refusal, and
        // the checks below read that reason.
        EXPECT_EQ(std::holds_alternative<QUrl>(url), c.accepted) << c.typed;
    }
    EXPECT_EQ(
        std::get<QString>(serverBaseURL(QStringLiteral("http://fms.example.com"))),
        QStringLiteral("Credentials are only sent over HTTPS. Use an https:// address for this server."));
    EXPECT_EQ(std::get<QString>(serverBaseURL(QStringLiteral("https://"))),
              QStringLiteral("Invalid server URL."));
    EXPECT_EQ(std::get<QString>(serverBaseURL(QStringLiteral("https://user:pw@fms.example.com"))),
              QStringLiteral(
                  "Remove the user name and password from the address; enter them in their own fields."));
}

// A typed address with an account in it is refused before anything is sent:
// the status says why, and neither the password nor a client is kept.
TEST_F(StateTest, AnAddressWithAnAccountInItIsRefused) {
    // Puts an account into the otherwise valid address of a running server, so the account is the
    // only reason left for a refusal.
    const QString address =
        emulator->address().replace(QStringLiteral("https://"), QStringLiteral("https://admin:secret@"));
    state.startConnect(address, kUser, kPassword, true);
    // No wait is needed: the address is judged inside startConnect, and the error stands when it
    // returns.
    EXPECT_EQ(state.status(), ConnectionStatus::error(QStringLiteral(
                                  "Remove the user name and password from the address; enter them in their "
                                  "own fields.")));
    EXPECT_FALSE(state.apiClient());
    EXPECT_FALSE(state.storedPassword());
    EXPECT_TRUE(credentials->saved.empty());
    EXPECT_EQ(emulator->requestCount(AdminApiEmulator::loginPath), 0);
}

// Each kind of name is tried over the whole list before the next kind, without regard to case.
// "ANNA" is the computer name of the first client and the user name of the second, and the second
// wins. Whole names are compared: "Kiosk" does not match KIOSK-PC and so reaches the account of
// the third client.
TEST(ServerClients, MatchingTriesUserNameThenComputerNameThenAccounts) {
    // A null argument leaves that field unset, so each client can be found by one kind of name
    // only.
    auto client = [](const char* user, const char* computer, const char* account) {
        ClientInfo c;
        if (user) c.userName = QString::fromUtf8(user);
        if (computer) c.computerName = QString::fromUtf8(computer);
        if (account) c.guestFiles = QList<GuestFile>{GuestFile{{}, {}, QString::fromUtf8(account), {}, {}}};
        return c;
    };
    const std::optional<QList<ClientInfo>> clients =
        QList<ClientInfo>{client(nullptr, "anna", nullptr), client("Anna", nullptr, nullptr),
                          client(nullptr, nullptr, "kiosk"), client(nullptr, "KIOSK-PC", nullptr)};
    // The result points into the list that was passed in, which is why addresses are compared.
    // Such a pointer is good only as long as that list is neither changed nor destroyed.
    EXPECT_EQ(matchingClient(clients, QStringLiteral("ANNA")), &(*clients)[1]);
    EXPECT_EQ(matchingClient(clients, QStringLiteral("kiosk-pc")), &(*clients)[3]);
    EXPECT_EQ(matchingClient(clients, QStringLiteral("Kiosk")), &(*clients)[2]);
    EXPECT_EQ(matchingClient(clients, QStringLiteral("nobody")), nullptr);
    // A client list that was never read gives no match, just as a list without the name does.
    EXPECT_EQ(matchingClient(std::nullopt, QStringLiteral("anna")), nullptr);
}

TEST_F(StateTest, ConnectLogsInSavesTheCredentialsAndAppliesTheSnapshot) {
    // The spy has to exist before the connect, because the change to connecting is signalled while
    // startConnect is still running.
    QSignalSpy status(&state, &ServerConnectionState::statusChanged);
    connect();
    EXPECT_EQ(state.status().kind, Kind::connected);
    EXPECT_EQ(status.count(), 2); // connecting, connected
    EXPECT_EQ(state.connectedHost(), state.storedHost());
    EXPECT_EQ(state.connectedHost(), emulator->address());
    ASSERT_TRUE(state.serverMetadata());
    EXPECT_EQ(state.serverMetadata()->serverName, QStringLiteral("fms01.demo.example"));
    EXPECT_EQ(state.databases()->size(), 12);
    EXPECT_EQ(state.clients()->size(), 8);
    EXPECT_TRUE(state.lastFetchTime());
    // Exactly one save, under the same normalised address that the state reports as its host, so a
    // later lookup by that address can find it.
    ASSERT_EQ(credentials->saved.size(), 1u);
    EXPECT_EQ(credentials->saved[0].server, emulator->address());
    EXPECT_EQ(credentials->saved[0].password, kPassword);
    EXPECT_EQ(state.matchingClient(QStringLiteral("anna keller"))->computerName,
              QStringLiteral("MacBook Pro"));
}

TEST_F(StateTest, WithoutTheSaveFlagOrWithAFailedLoginNothingIsSaved) {
    // Two different reasons not to save are tried in turn: a good login without the flag, then the
    // flag with a wrong password. The check for an empty list at the end covers both.
    connect(kPassword, false);
    EXPECT_EQ(state.status().kind, Kind::connected);
    state.startDisconnect();
    connect(QStringLiteral("wrong"), true);
    EXPECT_EQ(state.status(), ConnectionStatus::error(QStringLiteral(
                                  "Authentication failed. Check your username and password.")));
    EXPECT_TRUE(credentials->saved.empty());
    EXPECT_FALSE(state.storedPassword()); // a failed attempt does not keep the password
    EXPECT_EQ(state.storedUsername(), kUser);
}

TEST_F(StateTest, AFailedConnectKeepsTheEarlierFacts) {
    connect();
    // The address is right and only the password is wrong, so the attempt gets as far as the
    // server before it fails.
    state.startConnect(emulator->address(), kUser, QStringLiteral("wrong"), false);
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::error; }));
    // The host and the lists still describe the last connect that worked, although the status is
    // now an error. Code that shows them must look at the status too.
    EXPECT_EQ(state.connectedHost(), emulator->address());
    EXPECT_EQ(state.databases()->size(), 12);

    // Whatever client the failed login left, possibly none, must be the same after each refused
    // address: the address is checked before the client is touched.
    FMAdminAPIClient* before = state.apiClient();
    state.startConnect(QStringLiteral("https://"), kUser, kPassword, true);
    EXPECT_EQ(state.status(), ConnectionStatus::error(QStringLiteral("Invalid server URL.")));
    EXPECT_EQ(state.apiClient(), before);
    state.startConnect(QStringLiteral("http://fms.example.com"), kUser, kPassword, true);
    EXPECT_EQ(state.status().kind, Kind::error);
    EXPECT_EQ(state.apiClient(), before);
}

TEST_F(StateTest, AnUntrustedCertificateAsksAndTrustingRetriesWithTheSameInput) {
    // A second server whose certificate the fixture did not trust; the entry made in the
    // constructor is for another port.
    auto other = startEmulator({}, generateSelfSignedCertificate({}));
    QSignalSpy prompt(&state, &ServerConnection::trustPromptChanged);
    state.startConnect(other->address(), kUser, kPassword, true);
    // The wait is for the question and not for connected or error, because while the question is
    // open the status is disconnected.
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    EXPECT_EQ(state.status().kind, Kind::disconnected);
    EXPECT_EQ(state.pendingSSLHost(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(state.pendingCertificate());
    EXPECT_EQ(state.pendingCertificate()->sha256, other->certificate().digest(QCryptographicHash::Sha256));
    EXPECT_EQ(state.storedPassword(), kPassword); // kept for the retry
    EXPECT_EQ(prompt.count(), 1);

    // The retry takes no arguments: address, user, password and save flag all come from the first
    // attempt. The single saved login further down shows that the flag survived and that asking
    // alone saved nothing.
    state.trustPendingHostAndRetry();
    // The question is closed before the retry has an outcome, so it cannot be answered a second
    // time.
    EXPECT_FALSE(state.showSSLTrustPrompt());
    EXPECT_FALSE(state.pendingSSLHost());
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    EXPECT_TRUE(state.trustedHosts().isTrusted(QStringLiteral("127.0.0.1"), other->port(),
                                               other->certificate().digest(QCryptographicHash::Sha256)));
    EXPECT_EQ(credentials->saved.size(), 1u);

    // Without a pending question nothing happens.
    state.trustPendingHostAndRetry();
    EXPECT_EQ(state.status().kind, Kind::connected);
}

TEST_F(StateTest, DecliningTheCertificateEndsInAnErrorAndForgetsThePassword) {
    auto other = startEmulator({}, generateSelfSignedCertificate({}));
    state.startConnect(other->address(), kUser, kPassword, true);
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    // Declining takes effect at once: the prompt, the status and the password are all checked
    // without a wait.
    state.cancelPendingTrust();
    EXPECT_FALSE(state.showSSLTrustPrompt());
    EXPECT_EQ(state.status(), ConnectionStatus::error(
                                  QString::fromUtf8("Connection cancelled \u2014 certificate not trusted.")));
    // The password was held back only for the retry, so it has no further use once the user says
    // no.
    EXPECT_FALSE(state.storedPassword());
    EXPECT_EQ(state.trustedHosts().entries().size(), 1); // only the emulator of the fixture
}

TEST_F(StateTest, RefreshReplacesTheFactsOnlyWhileConnected) {
    // A refresh before any connect does nothing, and in particular makes no client.
    state.startRefresh();
    EXPECT_FALSE(state.apiClient());
    connect();
    // One empty object in place of the twelve databases read by the connect, so a list of size 1
    // can only come from the refresh.
    emulator->setPayload(QStringLiteral("fmi/admin/api/v2/databases"),
                         QJsonObject{{QStringLiteral("databases"), QJsonArray{QJsonObject{}}}});
    // Together with the new database list this gives one refresh three kinds of answer: a good
    // one, an HTTP error, and a 200 whose bytes cannot be decoded.
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/server/metadata"), HttpResponse{404, "{}"});
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/schedules"), HttpResponse{200, "\xff\xfe"});
    // Made after the connect, so it counts the signals of the refresh alone. Each record is
    // signalled whether its read worked or not, so reaching kServerRecordCount means the whole
    // snapshot has been applied.
    QSignalSpy records(&state, &ServerConnectionState::recordChanged);
    state.startRefresh();
    ASSERT_TRUE(waitUntil([&] { return records.count() == kServerRecordCount; }));
    // Some reads failed, yet others worked, and that is enough to stay connected.
    EXPECT_EQ(state.status().kind, Kind::connected);
    EXPECT_EQ(state.databases()->size(), 1);
    EXPECT_FALSE(state.readFailure(ServerRecord::databases));
    // A read that failed is unknown, with its reason, never an empty list.
    EXPECT_FALSE(state.serverMetadata());
    ASSERT_TRUE(state.readFailure(ServerRecord::serverMetadata));
    EXPECT_FALSE(state.schedules());
    ASSERT_TRUE(state.readFailure(ServerRecord::schedules));
    EXPECT_TRUE(state.readFailure(ServerRecord::schedules)->startsWith(QStringLiteral("Failed to parse")))
        << state.readFailure(ServerRecord::schedules)->toStdString();

    // The next refresh that reads them clears the reasons.
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/server/metadata"), std::nullopt);
    // Passing nullopt takes the override away, and the path gives its normal answer again.
    emulator->overrideAnswer(QStringLiteral("fmi/admin/api/v2/schedules"), std::nullopt);
    // Without this the count would still be complete from the first refresh, and the next wait
    // would end before anything new was read.
    records.clear();
    state.startRefresh();
    ASSERT_TRUE(waitUntil([&] { return records.count() == kServerRecordCount; }));
    EXPECT_TRUE(state.schedules());
    EXPECT_FALSE(state.readFailure(ServerRecord::schedules));
    EXPECT_FALSE(state.readFailure(ServerRecord::serverMetadata));
}

// A refresh whose every read fails is an error, whatever the reason, and the
// facts of the last snapshot stay with their time.
TEST_F(StateTest, ARefreshWithNoReadSucceedingIsAnErrorAndKeepsTheFacts) {
    connect();
    // Time and size are copied now, because the checks at the end compare them with what the state
    // holds after the refresh.
    const QDateTime fetched = *state.lastFetchTime();
    const int databases = state.databases()->size();
    for (const QString& path : AdminApiEmulator::readPaths())
        emulator->overrideAnswer(path, HttpResponse{200, "{\"response\":\"\xff\"}"});
    state.startRefresh();
    // The status stays connected while a refresh runs, so leaving it is the sign that the refresh
    // has failed.
    ASSERT_TRUE(waitUntil([&] { return state.status().kind != Kind::connected; }));
    EXPECT_EQ(state.status().kind, Kind::error);
    EXPECT_TRUE(state.status().errorMessage.startsWith(QStringLiteral("Failed to parse server response: ")))
        << state.status().errorMessage.toStdString();
    EXPECT_EQ(state.lastFetchTime(), fetched);
    ASSERT_TRUE(state.databases());
    EXPECT_EQ(state.databases()->size(), databases);
    // When no read succeeds, none of the results is applied: the old list stays and gets no
    // failure reason of its own. This differs from a partly failed refresh, where a failed record
    // loses its value and gains a reason.
    EXPECT_FALSE(state.readFailure(ServerRecord::databases));
}

// The emulator stopped and started again on the same port makes a new
// certificate: the refresh asks about it as a connect does, the facts stay,
// and trusting it connects again.
TEST_F(StateTest, ARefreshMeetingAChangedCertificateAsksAsAConnectDoes) {
    connect();
    const QDateTime fetched = *state.lastFetchTime();
    // The digest has to be taken before the restart, since afterwards the emulator answers with
    // its new certificate.
    const QByteArray trustedBefore = emulator->certificate().digest(QCryptographicHash::Sha256);
    restartWithNewCertificate(emulator);

    state.startRefresh();
    ASSERT_TRUE(waitUntil([&] { return state.showSSLTrustPrompt(); }));
    EXPECT_EQ(state.status().kind, Kind::disconnected);
    ASSERT_TRUE(state.pendingCertificate());
    EXPECT_EQ(state.pendingCertificate()->sha256, emulator->certificate().digest(QCryptographicHash::Sha256));
    // Holding the digest that was trusted before is what lets the prompt tell a changed
    // certificate from one met for the first time.
    EXPECT_EQ(state.pendingReplacedSha256(), trustedBefore);
    EXPECT_EQ(state.lastFetchTime(), fetched);
    EXPECT_TRUE(state.serverMetadata());

    state.trustPendingHostAndRetry();
    ASSERT_TRUE(waitUntil([&] { return state.status().kind == Kind::connected; }));
    // A later time shows that the retry read a new snapshot and did not just bring back the old
    // one.
    EXPECT_GT(*state.lastFetchTime(), fetched);
}

// A server that went away is an error, never a connected server without facts:
// on the connect (it died right after the login) and on a refresh.
TEST_F(StateTest, AServerThatStopsAnsweringEndsInANetworkError) {
    struct Case {
        const char* name;
        bool diesDuringConnect; // else after the connect, before a refresh
    };
    for (const Case c : {Case{"dies after the login", true}, Case{"dies before a refresh", false}}) {
        SCOPED_TRACE(c.name);
        auto server = startEmulator();
        // Each case has its own server and state, so facts read in one case cannot hide that the
        // other read none.
        ServerConnectionState s{std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{})};
        s.trustedHosts().trust(certificateOf(*server));
        server->setStopAfterLogin(c.diesDuringConnect);
        // Stderr is captured over the stretch where the server dies, and the text is dropped
        // below, so expected messages do not clutter the test output.
        testing::internal::CaptureStderr();
        s.startConnect(server->address(), kUser, kPassword, false);
        ASSERT_TRUE(waitUntil([&] { return s.status().kind != Kind::connecting; }));
        if (!c.diesDuringConnect) {
            ASSERT_EQ(s.status().kind, Kind::connected);
            ASSERT_TRUE(s.serverMetadata());
            server->stop();
            s.startRefresh();
            ASSERT_TRUE(waitUntil([&] { return s.status().kind != Kind::connected; }));
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.status().kind, Kind::error);
        EXPECT_TRUE(s.status().errorMessage.startsWith(QStringLiteral("Network error: ")))
            << s.status().errorMessage.toStdString();
        // The session was lost and not ended by the user, but the password is forgotten all the
        // same.
        EXPECT_FALSE(s.storedPassword());
        // The facts of the connect stay after a failed refresh; a connect that
        // never read any has none.
        EXPECT_EQ(s.serverMetadata().has_value(), !c.diesDuringConnect);
        EXPECT_EQ(s.connectedHost().has_value(), !c.diesDuringConnect);
    }
}

TEST_F(StateTest, ClearAllDuringARefreshLeavesEverythingCleared) {
    DataStore store;
    // The test keeps a plain pointer and never deletes the object. It still reads it after
    // clearAll, so clearing must empty the connection and not destroy it.
    auto* owned = new ServerConnectionState(std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{}));
    store.setServerConnection(owned);
    owned->trustedHosts().trust(certificateOf(*emulator));
    owned->startConnect(emulator->address(), kUser, kPassword, false);
    ASSERT_TRUE(waitUntil([&] { return owned->status().kind == Kind::connected; }));
    // A QPointer turns null when its object is deleted. It is taken now because apiClient() no
    // longer gives the old client after the clear, and the test still has to see it go.
    const QPointer<FMAdminAPIClient> client = owned->apiClient();

    // Holding back one answer keeps the refresh unfinished for as long as the test needs.
    emulator->holdPath(QStringLiteral("fmi/admin/api/v2/databases"));
    owned->startRefresh();
    // Waits until the request has reached the server; clearing earlier would not test a read that
    // is already under way.
    ASSERT_TRUE(waitUntil([&] { return emulator->heldCount() == 1; }));
    store.clearAll();
    EXPECT_EQ(owned->status().kind, Kind::disconnected);
    EXPECT_FALSE(owned->databases());
    EXPECT_FALSE(owned->storedPassword());
    EXPECT_FALSE(owned->apiClient());

    // Set up after the clear, so it counts only signals that come from the late answers, and there
    // must be none.
    QSignalSpy records(owned, &ServerConnectionState::recordChanged);
    emulator->releaseHeld();
    // The old session is logged out and its client goes; nothing it read lands.
    ASSERT_TRUE(waitUntil([&] { return client.isNull() && emulator->liveTokens().isEmpty(); }));
    EXPECT_EQ(records.count(), 0);
    EXPECT_FALSE(owned->databases());
    EXPECT_FALSE(owned->serverMetadata());
    EXPECT_EQ(owned->status().kind, Kind::disconnected);
}

TEST_F(StateTest, AConnectOvertakenByDisconnectOrAnotherConnectLeavesNoSessionBehind) {
    // Nothing waits between these two calls, so the disconnect comes before any answer to the
    // login can be handled.
    state.startConnect(emulator->address(), kUser, kPassword, true);
    state.startDisconnect();
    // The login still answers; its session is ended at once and nothing is applied.
    ASSERT_TRUE(waitUntil([&] { return emulator->requestCount(AdminApiEmulator::loginPath) == 1; }));
    // The token list is also empty before the login hands one out. The second condition, one
    // request below the login path, makes the wait last until the logout has arrived.
    ASSERT_TRUE(waitUntil([&] {
        return emulator->liveTokens().isEmpty() &&
               emulator->requestCount(AdminApiEmulator::loginPath + u'/') == 1;
    }));
    EXPECT_EQ(state.status().kind, Kind::disconnected);
    EXPECT_TRUE(credentials->saved.empty());

    connect();
    // The token is copied before the second connect, which replaces the session it belongs to.
    const QString first = *state.apiClient()->tokenBox().token();
    connect();
    EXPECT_EQ(state.status().kind, Kind::connected);
    // The old session is logged out by a request of its own, which may arrive after the new
    // connect is already reported.
    ASSERT_TRUE(waitUntil([&] { return !emulator->liveTokens().contains(first); }));
    EXPECT_EQ(emulator->liveTokens().size(), 1);
}

// A connect or refresh that fails after its login ends the session at once
// (not at the next connect or at quit): every token the server gave is
// logged out exactly once, and the client goes.
TEST_F(StateTest, AFailedConnectOrRefreshLogsOutAtOnce) {
    // Turns an answer into a step for the table below. The answer is captured by value, so the
    // step can run long after the table was built.
    const auto everyRead = [](HttpResponse answer) {
        return [answer](AdminApiEmulator& e) { e.overrideEveryRead(answer); };
    };
    // The flag onRefresh decides when prepare is run: before the connect, so that the connect
    // fails after its login, or after a good connect, so that only the refresh fails.
    struct Case {
        const char* name;
        std::function<void(AdminApiEmulator&)> prepare;
        bool onRefresh;
    };
    const Case cases[] = {
        {"a connect whose every reply is undecodable",
         everyRead(HttpResponse{200, "{\"response\":\"\xff\"}"}), false},
        {"a connect whose every read is answered 401", [](AdminApiEmulator& e) { e.setRejectReads(true); },
         false},
        {"a refresh whose every read is a server error",
         everyRead(HttpResponse{500, R"({"response":{},"messages":[{"code":"9","text":"no"}]})"}), true},
        {"a refresh whose every read is answered 401", [](AdminApiEmulator& e) { e.setRejectReads(true); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so the lists of issued and live tokens hold nothing from the
        // case before.
        auto server = startEmulator();
        ServerConnectionState s{std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{})};
        s.trustedHosts().trust(certificateOf(*server));
        if (!c.onRefresh) c.prepare(*server);
        testing::internal::CaptureStderr();
        s.startConnect(server->address(), kUser, kPassword, false);
        ASSERT_TRUE(waitUntil([&] { return s.status().kind != Kind::connecting; }));
        if (c.onRefresh) {
            ASSERT_EQ(s.status().kind, Kind::connected);
            c.prepare(*server);
            s.startRefresh();
            ASSERT_TRUE(waitUntil([&] { return s.status().kind != Kind::connected; }));
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.status().kind, Kind::error);
        // The client must be gone by the time the error shows, while its logout may still be on
        // the way, hence the wait below.
        EXPECT_FALSE(s.apiClient());
        // all_of is true for an empty list, so without this check the wait below would pass even
        // if no login had taken place. All tokens are checked because a case may use more than
        // one.
        ASSERT_FALSE(server->issuedTokens().isEmpty());
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(server->issuedTokens().begin(), server->issuedTokens().end(),
                               [&](const QString& token) { return server->logoutCount(token) == 1; });
        })) << server->issuedTokens().size()
            << " tokens";
        EXPECT_TRUE(server->liveTokens().isEmpty());
    }
}

TEST_F(StateTest, DisconnectForgetsThePasswordAndEndsTheSession) {
    connect();
    // The spy is read right after the call, so the signal has to be sent before startDisconnect
    // returns.
    QSignalSpy ended(&state, &ServerConnectionState::sessionEnded);
    state.startDisconnect();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(state.storedPassword());
    // The address stays, so the user can connect again without typing it, while the connected host
    // is cleared because no facts are held any more.
    EXPECT_EQ(state.storedHost(), emulator->address());
    EXPECT_FALSE(state.connectedHost());
    // The logout goes over the network after startDisconnect has returned, so its effect on the
    // server has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return emulator->liveTokens().isEmpty(); }));
}

} // namespace
} // namespace quorvane
