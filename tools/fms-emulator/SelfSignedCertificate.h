#pragma once

// A self-signed TLS certificate made on the spot with the openssl command-line
// tool, for servers on 127.0.0.1 (the Admin API emulator and the tests).

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <optional>

namespace quorvane {

struct CertificateRequest {
    QString commonName = QStringLiteral("127.0.0.1");
    QStringList subjectAltNames = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};
    QDateTime notBefore = QDateTime::currentDateTimeUtc().addDays(-1);
    QDateTime notAfter = QDateTime::currentDateTimeUtc().addDays(365);
};

struct GeneratedCertificate {
    QSslCertificate certificate;
    QSslKey key;
};

// Empty with `error` set when openssl is missing or fails.
std::optional<GeneratedCertificate> generateSelfSignedCertificate(const CertificateRequest& request,
                                                                  QString* error = nullptr);

} // namespace quorvane
