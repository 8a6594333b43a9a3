// serverdump URL --user NAME [--trust SHA256]: logs in to a FileMaker Server's
// Admin API with the password on the first line of standard input, reads one
// snapshot of the server's facts, logs out and prints the snapshot as one JSON
// line (the only line on standard output), or {"error": …, "message": …}.
// Exit status 0 only when at least one read succeeded; every read that failed
// is named with its reason under "failedReads". Uses the application's own
// client; its log lines go to standard error.

#include "SnapshotJson.h"
#include "server/FMAdminAPIClient.h"
#include "server/ServerConnectionState.h"
#include "server/TrustedHostStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

using namespace quorvane;

namespace {

void printLine(const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usageError(const QString& message) {
    std::fprintf(stderr, "serverdump: %s\nTry 'serverdump --help'.\n", qPrintable(message));
    return 2;
}

// 64 hex digits, either case, colons allowed anywhere between them.
std::optional<QByteArray> parseFingerprint(QString text) {
    text.remove(u':');
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex.match(text).hasMatch()) return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("serverdump"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(
            "usage: serverdump URL --user NAME [--trust SHA256]\n"
            "\n"
            "Logs in to a FileMaker Server's Admin API (v2), reads one snapshot of the server's facts,\n"
            "logs out and prints the snapshot as one JSON line, or {\"error\": ..., \"message\": ...}.\n"
            "The password is the first line of standard input. https:// is assumed; http:// is refused\n"
            "unless the server is this computer.\n"
            "\n"
            "  --user NAME      Admin Console account name.\n"
            "  --trust SHA256   Accept the server's certificate with this SHA-256 (64 hex digits, either\n"
            "                   case, colons allowed) for this run only; nothing is stored.\n"
            "\n"
            "A server that presents another certificate than the one given with --trust fails with the\n"
            "error \"certificateChanged\"; both fingerprints are written to standard error.\n"
            "\n"
            "Every read that failed is named in \"failedReads\" with its error and message.\n"
            "\n"
            "Exit status: 0 when at least one read succeeded, 1 when the server could not be read\n"
            "(the login, a certificate, or not one read), 2 on a usage error.\n",
            stdout);
        return 0;
    }
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("URL"),
                                 QStringLiteral("The server's address (https:// is assumed)."));
    parser.addOption(
        {QStringLiteral("user"), QStringLiteral("Admin Console account name."), QStringLiteral("NAME")});
    parser.addOption(
        {QStringLiteral("trust"),
         QStringLiteral("Accept the server's certificate with this SHA-256 (64 hex digits, colons "
                        "allowed) for this run only; nothing is stored."),
         QStringLiteral("SHA256")});
    if (!parser.parse(arguments)) return usageError(parser.errorText());

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) return usageError(QStringLiteral("one server address is needed"));
    if (!parser.isSet(QStringLiteral("user"))) return usageError(QStringLiteral("--user is needed"));
    const QString normalized = normalizeServerURL(positional.first());
    const std::variant<QUrl, QString> url = serverBaseURL(normalized);
    if (const QString* refusal = std::get_if<QString>(&url)) return usageError(*refusal);

    // Trust given here lives in memory for this run only.
    TrustedHostStore trusted(std::unique_ptr<QSettings>{});
    if (parser.isSet(QStringLiteral("trust"))) {
        const std::optional<QByteArray> sha256 = parseFingerprint(parser.value(QStringLiteral("trust")));
        if (!sha256) return usageError(QStringLiteral("--trust takes a SHA-256 of 64 hex digits"));
        ServerCertificate certificate;
        certificate.host = std::get<QUrl>(url).host();
        certificate.port = std::get<QUrl>(url).port(443);
        certificate.sha256 = *sha256;
        trusted.trust(certificate);
    }

    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const QString password = QString::fromStdString(line);
    line.assign(line.size(), '\0');

    // Every path ends here: the session a login opened is logged out (also
    // when no read succeeded), every token a renewal replaced is too, and
    // only then is the line printed and the tool ended.
    auto* client = new FMAdminAPIClient(std::get<QUrl>(url), trusted);
    const auto finish = [client](int exitCode, const QByteArray& line) {
        QObject::connect(client, &QObject::destroyed, [exitCode, line] {
            printLine(line);
            QCoreApplication::exit(exitCode);
        });
        client->shutDown();
    };
    const auto fail = [&](const FMAdminAPIError& error, const QList<FailedRead>& failedReads = {}) {
        if (error.kind == FMAdminAPIError::Kind::certificateChanged)
            std::fprintf(stderr,
                         "serverdump: the server's certificate changed: trusted SHA-256 %s, presented "
                         "SHA-256 %s\n",
                         qPrintable(QString::fromLatin1(error.trustedSha256.toHex(':').toUpper())),
                         qPrintable(error.certificate->fingerprint()));
        else if (error.certificate)
            std::fprintf(stderr, "serverdump: the certificate's SHA-256 is %s\n",
                         qPrintable(error.certificate->fingerprint()));
        finish(1, errorJson(error, failedReads));
    };
    client->login(parser.value(QStringLiteral("user")), password, [&](std::optional<FMAdminAPIError> error) {
        if (error) return fail(*error);
        client->fetchSnapshot([&](ServerSnapshot snapshot, std::optional<FMAdminAPIError> failure) {
            // Not one read succeeded, or a certificate not trusted: an error,
            // not an empty server.
            if (failure) return fail(*failure, snapshot.failedReads);
            finish(0, snapshotJson(snapshot));
        });
    });
    return app.exec();
}
