/*
 * Reduces the assistant's state and the live server's connection to small values that can be kept
 * and compared without their sources, and reports when those values may be out of date. A summary
 * is a snapshot: it does not follow later changes, so a caller registers a callback and reads both
 * summaries again when it runs.
 */
#include "app/sidebar/StatusSummaries.h"

#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"

#include <QCoreApplication>

namespace quorvane {

// The translation context is spelled out because this struct is no QObject and has no `tr` of its
// own. The final return is reached only by a value outside the enum.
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
    AssistantSummary summary;
    summary.status = assistant.status();
    summary.selectedModelName = assistant.selectedModelName();
    summary.connectedProviderNames = assistant.connectedProviderNames();
    summary.isSelectedModelRemote = assistant.isSelectedModelRemote();
    return summary;
}

LiveServerSummary liveServerSummary(const DataStore& store) {
    LiveServerSummary summary;
    const auto* connection = qobject_cast<const ServerConnectionState*>(store.serverConnection());
    // The cast also yields null for a null pointer, and the default summary then stands:
    // disconnected, with no message and no facts.
    if (!connection) return summary;
    const ConnectionStatus& status = connection->status();
    switch (status.kind) {
    case ConnectionStatus::Kind::error:
        summary.state = LiveServerSummary::State::error;
        summary.errorMessage = status.errorMessage;
        break;
    case ConnectionStatus::Kind::disconnected:
        summary.state = LiveServerSummary::State::disconnected;
        break;
    case ConnectionStatus::Kind::connecting:
        summary.state = LiveServerSummary::State::connecting;
        break;
    case ConnectionStatus::Kind::connected:
        summary.state = LiveServerSummary::State::connected;
        break;
    }
    // The facts are taken whatever the status is, so a summary in the error state can still carry
    // a server name. Readers that want a connected server must check `state` too.
    if (const auto& metadata = connection->serverMetadata())
        summary.facts = LiveServerSummary::Facts{metadata->serverName, metadata->serverVersion};
    return summary;
}

// Each connection holds its own copy of `changed` and ends when `context` is destroyed. One update
// that raises several signals calls it several times, so it must bear repeated calls. The server
// is watched only if the store has its connection at the time of this call.
void watchStatusSummaries(const DataStore& store, const AIAssistantState& assistant, QObject* context,
                          std::function<void()> changed) {
    // The status, the chosen model, the providers that answered and the
    // model list (which decides whether the chosen model is remote).
    for (auto signal : {&AIAssistantState::statusChanged, &AIAssistantState::selectedModelNameChanged,
                        &AIAssistantState::connectedProvidersChanged,
                        &AIAssistantState::availableModelsChanged, &AIAssistantState::settingsChanged})
        QObject::connect(&assistant, signal, context, changed);
    // The store keeps one connection for the life of the process.
    if (const auto* connection = qobject_cast<const ServerConnectionState*>(store.serverConnection())) {
        QObject::connect(connection, &ServerConnectionState::statusChanged, context, changed);
        QObject::connect(connection, &ServerConnectionState::recordChanged, context,
                         [changed](ServerRecord record) {
                             // Other records do not enter the summary; the server's name and
                             // version come from this one alone.
                             if (record == ServerRecord::serverMetadata) changed();
                         });
    }
}

} // namespace quorvane
