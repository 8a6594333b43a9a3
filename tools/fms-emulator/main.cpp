// fms-emulator: a stand-in for a FileMaker Server's Admin API on 127.0.0.1,
// over HTTPS with a self-signed certificate made at start, for trying the
// application's server connection without a real server.

#include "AdminApiEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUuid>
#include <cstdio>

// Exit codes tell a calling script what happened: 0 after the help text, 2 for a command line that
// can't be used, 1 when the emulator can't start. Otherwise main stays in the event loop and
// returns its result.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fms-emulator"));
    const QStringList arguments = QCoreApplication::arguments();
    // Looked for in the raw arguments, before the parser sees them, so help is printed even when
    // another option on the same line is wrong.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(
            "usage: fms-emulator [--port PORT] [--user NAME] [--password PASSWORD] [--token-lifetime "
            "SECONDS]\n"
            "\n"
            "A FileMaker Server Admin API (v2) stand-in on 127.0.0.1 over HTTPS, with the sample server's\n"
            "databases, clients and schedules and a self-signed certificate made at start (openssl).\n"
            "Prints the address, the account, the password and the certificate's SHA-256.\n"
            "\n"
            "  --port PORT               port to listen on (default 16443)\n"
            "  --user NAME               account name (default admin)\n"
            "  --password PASSWORD       account password (default: a random one, printed at start)\n"
            "  --token-lifetime SECONDS  session token lifetime (default 900)\n",
            stdout);
        return 0;
    }
    QCommandLineParser parser;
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
    // parse() rather than process(): process() would end the program by itself on an error, while
    // parse() returns false and leaves the message and the exit code to this code.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "fms-emulator: %s\n", qPrintable(parser.errorText()));
        return 2;
    }

    quorvane::AdminApiEmulator::Options options;
    options.username = parser.value(QStringLiteral("user"));
    // isSet and not a test for an empty value, so a password given as an empty string is kept. The
    // random one is the first 12 of the 32 hex digits that Id128 gives, without braces or dashes.
    options.password = parser.isSet(QStringLiteral("password"))
                           ? parser.value(QStringLiteral("password"))
                           : QUuid::createUuid().toString(QUuid::Id128).left(12);
    bool ok = false;
    options.tokenLifetimeSeconds = parser.value(QStringLiteral("token-lifetime")).toInt(&ok);
    const int port = parser.value(QStringLiteral("port")).toInt();
    // The upper bound is the largest number a quint16 holds, so the cast in the call to start
    // keeps the port unchanged. A lifetime of zero is refused like text that is no number.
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
    // When stdout is a pipe it is buffered in blocks, and exec() doesn't return while the emulator
    // serves, so without the flush a program reading the address would wait for it.
    std::fflush(stdout);
    return app.exec();
}
