/*
 * Decides whether a URL can serve as an endpoint's base address, whether an API key may go to it,
 * and whether two URLs share an origin. Typed text enters through parseEndpointURL, which accepts
 * it only when endpointURLProblem finds nothing wrong. No state is kept between calls.
 */
#include "ai/providers/EndpointURL.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// An explicit port wins, so an https URL without a port equals one that spells out 443.
int effectivePort(const QUrl& url) {
    return url.port(url.scheme() == QLatin1StringView("https") ? 443 : 80);
}

} // namespace

bool isLoopbackHost(const QString& host) {
    const QString lowered = host.toLower();
    for (const char* name : {"localhost", "127.0.0.1", "::1", "0.0.0.0"})
        if (lowered == QLatin1StringView(name)) return true;
    return false;
}

EndpointURLProblem endpointURLProblem(const QUrl& url) {
    // The host is tested first: "host:8080/v1" parses with "host" as its scheme and no host, so it
    // is reported as noHost, not as unsupportedScheme.
    if (!url.isValid() || url.host().isEmpty()) return EndpointURLProblem::noHost;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https"))
        return EndpointURLProblem::unsupportedScheme;
    if (!url.userName().isEmpty() || !url.password().isEmpty()) return EndpointURLProblem::credentialsInURL;
    return EndpointURLProblem::none;
}

std::optional<QUrl> parseEndpointURL(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Strict mode turns a malformed address, such as one with a space inside, into an invalid URL
    // instead of repairing it silently.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (endpointURLProblem(url) != EndpointURLProblem::none) return std::nullopt;
    return url;
}

QString endpointURLProblemText(EndpointURLProblem problem) {
    switch (problem) {
    case EndpointURLProblem::none:
        return {};
    case EndpointURLProblem::noHost:
        return QCoreApplication::translate("EndpointURL", "That doesn't look like a valid URL.");
    case EndpointURLProblem::unsupportedScheme:
        return QCoreApplication::translate("EndpointURL", "Only http and https addresses can be used.");
    case EndpointURLProblem::credentialsInURL:
        return QCoreApplication::translate(
            "EndpointURL",
            "Remove the user name and password from the address; put an API key in its own field.");
    }
    return {};
}

bool keyMayBeSentTo(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1StringView("https")) return true;
    return scheme == QLatin1StringView("http") && isLoopbackHost(url.host());
}

QString keyNotSentText() {
    return QCoreApplication::translate("EndpointURL",
                                       "An API key is only sent over https, or over http to this computer.");
}

bool sameEndpointOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().toLower() == b.scheme().toLower() &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

} // namespace quorvane
