#include "app/StatusSummaries.h"

#include "model/DataStore.h"

#include <QCoreApplication>

namespace quorvane {

QString LiveServerSummary::displayText() const {
    switch (state) {
    case State::error:
        return QCoreApplication::translate("ConnectionStatus", "Error");
    case State::disconnected:
        return QCoreApplication::translate("ConnectionStatus", "Disconnected");
    case State::connecting:
        return QCoreApplication::translate("ConnectionStatus", "Connecting...");
    case State::connected:
        return QCoreApplication::translate("ConnectionStatus", "Connected");
    }
    return {};
}

AssistantSummary assistantSummary(const AIAssistantState& assistant) {
    // The chosen model and the providers found come with provider discovery;
    // until the assistant reports them there are none.
    AssistantSummary summary;
    summary.status = assistant.status();
    return summary;
}

LiveServerSummary liveServerSummary(const DataStore& store) {
    // The shared connection reports its certificate prompts only; its status
    // and the server's facts are read here once the Admin API client
    // publishes them. Without a connection the server is disconnected.
    (void)store.serverConnection();
    return LiveServerSummary{};
}

void watchStatusSummaries(const DataStore& store, const AIAssistantState& assistant, QObject* context,
                          std::function<void()> changed) {
    QObject::connect(&assistant, &AIAssistantState::statusChanged, context, changed);
    (void)store;
}

} // namespace quorvane
