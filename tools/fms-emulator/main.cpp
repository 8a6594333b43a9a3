// fms-emulator: a stand-in for a FileMaker Server's Admin API on 127.0.0.1,
// over HTTPS with a self-signed certificate made at start, for trying the
// application's server connection without a real server.

#include "AdminApiEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUuid>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fms-emulator"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A FileMaker Server Admin API (v2) emulator on 127.0.0.1 with sample data and a self-signed "
        "certificate generated at start. Prints the address, the account and the certificate's SHA-256."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (default 16443)."),
                      QStringLiteral("PORT"), QStringLiteral("16443")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("Account name (default admin)."),
                      QStringLiteral("NAME"), QStringLiteral("admin")});
    parser.addOption({QStringLiteral("password"),
                      QStringLiteral("Account password (default: a random one, printed at start)."),
                      QStringLiteral("PASSWORD")});
    parser.addOption({QStringLiteral("token-lifetime"),
                      QStringLiteral("Session token lifetime in seconds (default 900)."),
                      QStringLiteral("SECONDS"), QStringLiteral("900")});
    parser.process(app);

    quorvane::AdminApiEmulator::Options options;
    options.username = parser.value(QStringLiteral("user"));
    options.password = parser.isSet(QStringLiteral("password"))
                           ? parser.value(QStringLiteral("password"))
                           : QUuid::createUuid().toString(QUuid::Id128).left(12);
    bool ok = false;
    options.tokenLifetimeSeconds = parser.value(QStringLiteral("token-lifetime")).toInt(&ok);
    const int port = parser.value(QStringLiteral("port")).toInt();
    if (!ok || options.tokenLifetimeSeconds <= 0 || port < 0 || port > 65535) {
        std::fputs("fms-emulator: --port and --token-lifetime take positive numbers\n", stderr);
        return 2;
    }

    quorvane::AdminApiEmulator emulator(options);
    QString error;
    if (!emulator.start(quint16(port), &error)) {
        std::fprintf(stderr, "fms-emulator: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray sha256 = emulator.certificate().digest(QCryptographicHash::Sha256).toHex(':').toUpper();
    std::printf("Admin API emulator on %s\nuser: %s\npassword: %s\ncertificate SHA-256: %s\n",
                qPrintable(emulator.address()), qPrintable(options.username), qPrintable(options.password),
                sha256.constData());
    std::fflush(stdout);
    return app.exec();
}
