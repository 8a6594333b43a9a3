#pragma once

// The rules for the base URL of a model endpoint: which addresses are used at
// all, which count as this computer, and where an API key may be sent.
// QtCore only.

#include <QString>
#include <QUrl>
#include <optional>

namespace quorvane {

// The host names that count as this computer: "localhost", "127.0.0.1", "::1"
// and "0.0.0.0", compared in lower case (an IPv6 literal without brackets).
// No other address counts, not even the rest of 127.0.0.0/8.
bool isLoopbackHost(const QString& host);

enum class EndpointURLProblem {
    none,
    noHost,            // empty, not a URL, or no scheme ("host:port/path")
    unsupportedScheme, // anything but http and https
    credentialsInURL,  // a user name or password inside the URL
};

// What keeps `url` from being an endpoint's base URL.
EndpointURLProblem endpointURLProblem(const QUrl& url);
// `text` trimmed of white space and line breaks and parsed as a URL; nothing
// when it does not parse or has a problem above.
std::optional<QUrl> parseEndpointURL(const QString& text);
// The localized sentence for a problem (empty for none).
QString endpointURLProblemText(EndpointURLProblem problem);

// An API key travels only over https, or over http to this computer.
bool keyMayBeSentTo(const QUrl& url);
// The sentence for a key that may not be sent to an address.
QString keyNotSentText();

// True when both URLs name the same scheme, host and port: a stored key is
// offered again only to the server it was typed for.
bool sameEndpointOrigin(const QUrl& a, const QUrl& b);

} // namespace quorvane
