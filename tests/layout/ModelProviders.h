#pragma once

// The model servers the layout walks' windows find: the local servers and
// custom connections, all answered by the model emulator on 127.0.0.1, so
// that the AI Analysis pane opens with a model's answer in it as users have
// it (inspect::WalkOptions::answer, inspect::openPaneWithAnswer).

#include "ModelEmulator.h"
#include "ai/providers/AIConnection.h"
#include "app/shell/Application.h"
#include "state/SettingsState.h"
#include "support/LocalHttpServer.h"

namespace quorvane {

// 13 model providers: the two local servers and eleven custom connections,
// all answered by the model emulator on 127.0.0.1.
class Providers {
public:
    Providers() {
        ollama_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, settings_, r);
        });
        lmStudio_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::lmstudio, settings_, r);
        });
        openai_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::openai, settings_, r);
        });
        listening_ = ollama_.listen() && lmStudio_.listen() && openai_.listen();
    }
    bool listening() const { return listening_; }
    // Before the window is built: its first discovery finds them all.
    void connect(Application& app) {
        app.setProviderDiscovery(Application::ProviderDiscovery{{}, {ollama_.url(), lmStudio_.url()}});
        AIConnectionList connections;
        for (int i = 1; i <= 11; ++i) {
            AIConnection c = AIConnection::make();
            c.name = QStringLiteral("Regional inference cluster %1").arg(i);
            c.baseURLString = openai_.url(QStringLiteral("/v1")).toString();
            connections << c;
        }
        app.settings().setAIConnections(connections);
    }

private:
    emulator::Settings settings_{0, {}};
    test::LocalHttpServer ollama_;
    test::LocalHttpServer lmStudio_;
    test::LocalHttpServer openai_;
    bool listening_ = false;
};

} // namespace quorvane
