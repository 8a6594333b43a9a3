// A second running instance for the settings tests: opens the settings and the
// trusted certificates on the file named by its one argument, says "ready",
// and then carries out one command per line of standard input, answering each,
// once it is written, with what its lists hold afterwards ("pins N connections
// N prompts N"):
//   trust HOST PORT SHA256HEX    trusts a certificate
//   connection UUID NAME         adds an AI connection
//   prompt KEY TEXT              sets a prompt
//   quit                         ends

#include "model/settings/SettingsFile.h"
#include "server/TrustedHostStore.h"
#include "state/SettingsState.h"
#include "support/ProbeOutput.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>
#include <iostream>
#include <string>

using namespace quorvane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    SettingsState settings(std::make_unique<QSettings>(path, QSettings::IniFormat));
    TrustedHostStore pins(std::make_unique<QSettings>(path, QSettings::IniFormat));
    test::sayLine("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(u' ');
        const QString command = words.value(0);
        if (command == QLatin1String("quit")) break;
        if (command == QLatin1String("trust") && words.size() == 4) {
            ServerCertificate certificate;
            certificate.host = words[1];
            certificate.port = words[2].toInt();
            certificate.sha256 = QByteArray::fromHex(words[3].toLatin1());
            pins.trust(certificate);
        } else if (command == QLatin1String("connection") && words.size() == 3) {
            AIConnectionList connections = settings.aiConnections();
            connections.append(AIConnection{QUuid::fromString(words[1]), words[2],
                                            QStringLiteral("http://127.0.0.1:9/v1"), false});
            settings.setAIConnections(connections);
        } else if (command == QLatin1String("prompt") && words.size() == 3) {
            CustomPrompts prompts = settings.customPrompts();
            prompts.insert(words[1], words[2]);
            settings.setCustomPrompts(prompts);
        } else {
            test::sayLine("unknown command");
            continue;
        }
        // Answers once the change is written and the lists hold what is stored.
        SettingsFile::flushAll();
        test::sayLine(QStringLiteral("pins %1 connections %2 prompts %3")
                          .arg(pins.entries().size())
                          .arg(settings.aiConnections().size())
                          .arg(settings.customPrompts().size())
                          .toUtf8());
    }
    return 0;
}
