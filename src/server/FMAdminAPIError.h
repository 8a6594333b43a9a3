#pragma once

// Why a request to the Admin API failed. Every failure of the client is one of
// these values, and its message is what the user sees.

#include "model/ServerConnection.h"

#include <QString>
#include <optional>

namespace quorvane {

struct FMAdminAPIError {
    enum class Kind {
        serverError,          // the envelope's first message code is not "0"
        networkError,         // the request did not complete (no connection, time-out, TLS failure)
        decodingError,        // the reply is not the envelope the path promises
        sslTrustRequired,     // the certificate is not trusted; the user may trust it
        certificateChanged,   // the host and port were trusted with another certificate
        authenticationFailed, // the login was refused
        invalidResponse,      // the reply is not an HTTP response
        tokenExpired,         // no token, or none can be had again
    };

    Kind kind = Kind::invalidResponse;
    QString code;   // serverError: the message code
    QString detail; // serverError: the message text; networkError: what failed; decodingError: why
    QString host;   // sslTrustRequired, certificateChanged: the server's host name
    // sslTrustRequired, certificateChanged: the certificate offered
    std::optional<ServerCertificate> certificate;
    QByteArray trustedSha256; // certificateChanged: the SHA-256 of the certificate trusted before

    static FMAdminAPIError serverError(QString code, QString message);
    static FMAdminAPIError networkError(QString description);
    static FMAdminAPIError decodingError(QString description);
    static FMAdminAPIError sslTrustRequired(QString host, std::optional<ServerCertificate> certificate);
    static FMAdminAPIError certificateChanged(QString host, ServerCertificate certificate,
                                              QByteArray trustedSha256);
    static FMAdminAPIError of(Kind kind);

    // The readable message, through the string tables.
    QString message() const;
    // The case's name ("serverError", "networkError", …).
    QString caseName() const;
};

} // namespace quorvane
