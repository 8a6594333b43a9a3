// Certificate trust: a certificate the system does not trust is accepted only
// when the user trusted exactly that certificate for that host and port;
// other TLS failures are plain network errors, so trusting never loops. The
// trusted list persists in the user defaults and can lose entries.

#include "ServerTestSupport.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace quorvane {
namespace {

using namespace quorvane::test;
using Kind = FMAdminAPIError::Kind;

// A failed generation is recorded with EXPECT, since an ASSERT cannot be used in a function that
// returns a value. The test then goes on with a null certificate and key, so the recorded error
// text is the one to read first when later checks also fail.
GeneratedCertificate makeCertificate(CertificateRequest request) {
    QString error;
    auto generated = generateSelfSignedCertificate(request, &error);
    EXPECT_TRUE(generated) << error.toStdString();
    return generated ? *generated : GeneratedCertificate{QSslCertificate(), QSslKey()};
}

// GoogleTest builds a new fixture for each test, so trust given in one test is not seen by the
// next.
struct TrustTest : ::testing::Test {
    // Every call makes a new client on the shared trusted list, so a second login depends on what
    // the test trusted in between and not on an earlier connection. The tests read an empty result
    // as a login that went through.
    std::optional<FMAdminAPIError> loginTo(const AdminApiEmulator& server) {
        FMAdminAPIClient client(QUrl(server.address()), trusted);
        return awaitLogin(client);
    }
    // No settings object is handed over, and the tests count on a list that starts empty: one host
    // and port trusted must give exactly one entry.
    TrustedHostStore trusted{std::unique_ptr<QSettings>{}};
};

TEST_F(TrustTest, AnUntrustedSelfSignedCertificateAsksForTrustWithItsDetails) {
    const auto emulator = startEmulator();
    const std::optional<FMAdminAPIError> error = loginTo(*emulator);
    ASSERT_TRUE(error);
    // ASSERT rather than EXPECT, because the lines below dereference what this error carries.
    ASSERT_EQ(error->kind, Kind::sslTrustRequired);
    EXPECT_EQ(error->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(error->message(),
              QStringLiteral("The server \"127.0.0.1\" uses a certificate that is not trusted."));
    ASSERT_TRUE(error->certificate);
    const ServerCertificate& c = *error->certificate;
    EXPECT_EQ(c.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.port, emulator->port());
    // A self-signed certificate names itself as its issuer, so subject and issuer must be the same
    // text.
    EXPECT_EQ(c.subject, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.issuer, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.expiry, emulator->certificate().expiryDate());
    EXPECT_EQ(c.sha256, emulator->certificate().digest(QCryptographicHash::Sha256));
    // A SHA-256 digest has 32 bytes; two hex digits for each and 31 separators between them make
    // 95 characters.
    EXPECT_EQ(c.fingerprint().size(), 95);

    // The certificate is taken from the error itself, so what the user is shown is also what gets
    // trusted, and that alone must be enough for the next login.
    trusted.trust(c);
    EXPECT_FALSE(loginTo(*emulator));
}

TEST_F(TrustTest, ExpiredAndOtherNameCertificatesNeedTrustAndThenWork) {
    // The validity ended 35 days ago, so a clock or time zone that is off by hours cannot make
    // this certificate valid again.
    CertificateRequest expired;
    expired.notBefore = QDateTime::currentDateTimeUtc().addDays(-400);
    expired.notAfter = QDateTime::currentDateTimeUtc().addDays(-35);
    CertificateRequest otherName;
    otherName.commonName = QStringLiteral("other.example");
    otherName.subjectAltNames = {QStringLiteral("DNS:other.example")};
    // The second certificate names only other.example while the client reaches the server as
    // 127.0.0.1. Both cases must end in the same question as an unknown certificate, and trusting
    // must override the date and the name alike.
    for (const CertificateRequest& request : {expired, otherName}) {
        const auto emulator = startEmulator({}, makeCertificate(request));
        const std::optional<FMAdminAPIError> error = loginTo(*emulator);
        ASSERT_TRUE(error && error->certificate) << request.commonName.toStdString();
        EXPECT_EQ(error->kind, Kind::sslTrustRequired);
        EXPECT_EQ(error->certificate->subject, request.commonName);
        trusted.trust(*error->certificate);
        EXPECT_FALSE(loginTo(*emulator)) << request.commonName.toStdString();
    }
}

// A real TLS server on the same host and port presents certificate A, which
// is trusted, then certificate B: that is not a first meeting but a changed
// certificate, reported with both fingerprints.
TEST_F(TrustTest, AChangedCertificateOnATrustedHostIsItsOwnError) {
    auto emulator = startEmulator();
    // The port and the certificate are read now because the emulator is destroyed before they are
    // needed again.
    const quint16 port = emulator->port();
    const ServerCertificate first = certificateOf(*emulator);
    trusted.trust(first);
    EXPECT_FALSE(loginTo(*emulator));
    // The first server has to be gone before the second one starts, or the port would still be
    // taken.
    emulator.reset();

    // Same host and port, another certificate.
    AdminApiEmulator::Options options;
    options.password = kPassword;
    AdminApiEmulator replaced(options);
    replaced.useCertificate(makeCertificate({}));
    ASSERT_TRUE(replaced.start(port));
    const std::optional<FMAdminAPIError> error = loginTo(replaced);
    ASSERT_TRUE(error && error->certificate);
    EXPECT_EQ(error->kind, Kind::certificateChanged);
    EXPECT_EQ(error->caseName(), QStringLiteral("certificateChanged"));
    EXPECT_EQ(error->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(error->message(), QStringLiteral("The server \"127.0.0.1\" presents a different certificate "
                                               "from the one you trusted."));
    EXPECT_EQ(error->trustedSha256, first.sha256);
    EXPECT_EQ(error->certificate->sha256, replaced.certificate().digest(QCryptographicHash::Sha256));
    EXPECT_NE(error->certificate->sha256, first.sha256);
    // Asking does not change the trust; trusting the new one replaces the entry
    // of that host and port.
    EXPECT_EQ(trusted.trustedSha256(QStringLiteral("127.0.0.1"), port), first.sha256);
    // Host and port form the key of an entry, so this overwrites the old digest and the list stays
    // at one entry instead of growing to two.
    trusted.trust(*error->certificate);
    EXPECT_EQ(trusted.entries().size(), 1);
    EXPECT_FALSE(loginTo(replaced));
}

TEST_F(TrustTest, TrustIsForOneHostAndPortExactly) {
    const auto emulator = startEmulator();
    ServerCertificate other = certificateOf(*emulator);
    other.port = emulator->port() + 1;
    trusted.trust(other);
    ServerCertificate named = certificateOf(*emulator);
    named.host = QStringLiteral("LOCALHOST");
    trusted.trust(named);
    EXPECT_EQ(loginTo(*emulator)->kind, Kind::sslTrustRequired);
    // The host is compared as it was stored, with its case: an entry for LOCALHOST does not answer
    // for localhost.
    EXPECT_FALSE(trusted.isTrusted(QStringLiteral("localhost"), named.port, named.sha256));
    EXPECT_TRUE(trusted.isTrusted(QStringLiteral("LOCALHOST"), named.port, named.sha256));
}

TEST_F(TrustTest, OtherTlsFailuresAreNetworkErrorsNotTrustQuestions) {
    // Plain HTTP on the port the client expects TLS on.
    AdminApiEmulator::Options plain;
    plain.tls = false;
    const auto emulator = startEmulator(plain);
    // The address is written out with https because the emulator itself runs without TLS here.
    FMAdminAPIClient client(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(emulator->port())), trusted);
    std::optional<FMAdminAPIError> error = awaitLogin(client);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::networkError) << error->message().toStdString();
    // The failure has to come from the broken handshake. A timeout would also be a network error,
    // but only after the user had waited for it.
    EXPECT_NE(error->detail, QStringLiteral("The request timed out."));

    // A server that hangs up during the handshake.
    QTcpServer rude;
    ASSERT_TRUE(rude.listen(QHostAddress::LocalHost));
    QObject::connect(&rude, &QTcpServer::newConnection, &rude, [&rude] {
        // One signal may stand for several waiting connections, so the loop runs until
        // nextPendingConnection returns null. The sockets are children of the server and go with
        // it.
        while (QTcpSocket* socket = rude.nextPendingConnection()) {
            socket->write("garbage\r\n\r\n");
            socket->disconnectFromHost();
        }
    });
    FMAdminAPIClient rudeClient(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(rude.serverPort())), trusted);
    error = awaitLogin(rudeClient);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::networkError) << error->message().toStdString();
}

TEST(TrustedHostStoreTest, PersistsReplacesAndRemovesEntries) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("defaults.ini"));
    // Each call opens a new settings object on the same file, which lets one test play several
    // runs of the program.
    const auto open = [&] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
    ServerCertificate a;
    a.host = QStringLiteral("fms.example.com");
    a.port = 443;
    a.sha256 = QByteArray(32, '\x01');
    // Same host, other port and other digest, so the checks below show whether the port really
    // belongs to the key.
    ServerCertificate b = a;
    b.port = 16000;
    b.sha256 = QByteArray(32, '\x02');
    {
        TrustedHostStore store(open());
        EXPECT_TRUE(store.entries().isEmpty());
        store.trust(a);
        store.trust(b);
        store.trust(a); // again: still one entry for the host and port
    }
    {
        TrustedHostStore store(open()); // a later run
        EXPECT_EQ(store.entries().size(), 2);
        EXPECT_TRUE(store.isTrusted(a.host, 443, a.sha256));
        // The digest of b is trusted for port 16000, but that must not count for port 443 of the
        // same host.
        EXPECT_FALSE(store.isTrusted(a.host, 443, b.sha256));
        store.remove(a.host, 443);
    }
    TrustedHostStore store(open());
    ASSERT_EQ(store.entries().size(), 1);
    EXPECT_EQ(store.entries().first().port, 16000);
}

TEST(TrustedHostStoreTest, AStoredValueOfAnotherShapeLoadsAsNoTrust) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("defaults.ini"));
    const QVariant values[] = {
        QStringList{QStringLiteral("fms.example.com")}, // bare host names: nothing pinned
        QByteArray("not json"),
        QByteArray(
            R"([{"host": "fms", "port": 443, "sha256": "abcd"}, {"host": "", "port": 1, "sha256": ""}])"),
        QVariant(5),
    };
    for (const QVariant& value : values) {
        {
            // The inner block destroys the settings object, which writes the value out, before the
            // store opens the file. Each round overwrites the same key.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(TrustedHostStore::defaultsKey, value);
        }
        TrustedHostStore store(std::make_unique<QSettings>(file, QSettings::IniFormat));
        EXPECT_TRUE(store.entries().isEmpty()) << value.toString().toStdString();
    }
}

} // namespace
} // namespace quorvane
