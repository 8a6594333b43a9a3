#pragma once

// The assistant's settings as a test sets them, and an address where nothing
// listens.

#include "ai/AssistantSettings.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace quorvane::test {

class AssistantTestSettings : public QObject, public AssistantSettings {
public:
    const AIConnectionList& aiConnections() const override { return connections; }
    const CustomPrompts& customPrompts() const override { return prompts; }
    const ModelContextOverrides& aiModelContextOverrides() const override { return overrides; }
    void setAIModelContextOverrides(const ModelContextOverrides& value) override { overrides = value; }

    AIConnectionList connections;
    CustomPrompts prompts;
    ModelContextOverrides overrides;
};

inline QUrl closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

} // namespace quorvane::test
