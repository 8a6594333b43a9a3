/*
 * Builds the error values of the Admin API client and turns them into text. Each factory starts
 * from a default value and sets the kind plus the fields that kind carries; the rest stay empty.
 * `message` later picks its sentence by kind and fills in those same fields, so a factory and its
 * case there must change together. `ServerConnectionState` branches on the kind and takes the
 * certificate fields for its trust question, or shows `message` as the error status.
 */
#include "server/FMAdminAPIError.h"

#include <QCoreApplication>

namespace quorvane {

namespace {
// Supplies `tr` to a plain struct that is no QObject. Translations are looked up under the context
// named in the macro, so changing that name loses them.
struct AdminErrorText {
    Q_DECLARE_TR_FUNCTIONS(FMAdminAPIError)
};
} // namespace

FMAdminAPIError FMAdminAPIError::serverError(QString code, QString message) {
    FMAdminAPIError e;
    e.kind = Kind::serverError;
    e.code = std::move(code);
    e.detail = std::move(message);
    return e;
}

FMAdminAPIError FMAdminAPIError::networkError(QString description) {
    FMAdminAPIError e;
    e.kind = Kind::networkError;
    e.detail = std::move(description);
    return e;
}

FMAdminAPIError FMAdminAPIError::decodingError(QString description) {
    FMAdminAPIError e;
    e.kind = Kind::decodingError;
    e.detail = std::move(description);
    return e;
}

// The certificate may be absent; `trustPendingHostAndRetry` then cancels the attempt, having
// nothing to pin.
FMAdminAPIError FMAdminAPIError::sslTrustRequired(QString host,
                                                  std::optional<ServerCertificate> certificate) {
    FMAdminAPIError e;
    e.kind = Kind::sslTrustRequired;
    e.host = std::move(host);
    e.certificate = std::move(certificate);
    return e;
}

FMAdminAPIError FMAdminAPIError::certificateChanged(QString host, ServerCertificate certificate,
                                                    QByteArray trustedSha256) {
    FMAdminAPIError e;
    e.kind = Kind::certificateChanged;
    e.host = std::move(host);
    e.certificate = std::move(certificate);
    e.trustedSha256 = std::move(trustedSha256);
    return e;
}

// Meant for kinds whose message uses no field: `of(Kind::serverError)` would read "Server error
// (): ".
FMAdminAPIError FMAdminAPIError::of(Kind kind) {
    FMAdminAPIError e;
    e.kind = kind;
    return e;
}

QString FMAdminAPIError::message() const {
    switch (kind) {
    case Kind::serverError:
        // One `arg` call fills both places in a single pass, so a "%1" inside the server's code is
        // not itself replaced by the detail.
        return AdminErrorText::tr("Server error (%1): %2").arg(code, detail);
    case Kind::networkError:
        return AdminErrorText::tr("Network error: %1").arg(detail);
    case Kind::decodingError:
        return AdminErrorText::tr("Failed to parse server response: %1").arg(detail);
    case Kind::sslTrustRequired:
        return AdminErrorText::tr("The server \"%1\" uses a certificate that is not trusted.").arg(host);
    case Kind::certificateChanged:
        return AdminErrorText::tr(
                   "The server \"%1\" presents a different certificate from the one you trusted.")
            .arg(host);
    case Kind::authenticationFailed:
        return AdminErrorText::tr("Authentication failed. Check your username and password.");
    case Kind::invalidResponse:
        return AdminErrorText::tr("Invalid response from server.");
    case Kind::tokenExpired:
        return AdminErrorText::tr("Session expired. Reconnecting...");
    }
    // Without a `default`, compilers can warn about a new kind left unhandled here.
    return {};
}

// Not translated, so the name is the same in every interface language.
QString FMAdminAPIError::caseName() const {
    switch (kind) {
    case Kind::serverError:
        return QStringLiteral("serverError");
    case Kind::networkError:
        return QStringLiteral("networkError");
    case Kind::decodingError:
        return QStringLiteral("decodingError");
    case Kind::sslTrustRequired:
        return QStringLiteral("sslTrustRequired");
    case Kind::certificateChanged:
        return QStringLiteral("certificateChanged");
    case Kind::authenticationFailed:
        return QStringLiteral("authenticationFailed");
    case Kind::invalidResponse:
        return QStringLiteral("invalidResponse");
    case Kind::tokenExpired:
        return QStringLiteral("tokenExpired");
    }
    return {};
}

} // namespace quorvane
