#pragma once

// What the navigation shows of the AI assistant and of the live server: one
// small value each, read from their holders, so the sidebar and the overview
// word them the same way and can be tested over any status. GUI thread.

#include "ai/AIAssistantState.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace quorvane {

class DataStore;

struct AssistantSummary {
    AIConnectionStatus status;
    std::optional<QString> selectedModelName;
    QStringList connectedProviderNames; // in discovery order
    bool isSelectedModelRemote = false;

    bool isAvailable() const { return status.kind == AIConnectionStatus::Kind::available; }
};

struct LiveServerSummary {
    enum class State { error, disconnected, connecting, connected };
    struct Facts {
        QString serverName;
        QString serverVersion;
    };

    State state = State::disconnected;
    QString errorMessage;       // for State::error
    std::optional<Facts> facts; // absent until the server's metadata has been read

    // "Connected", "Connecting...", "Disconnected" or "Error".
    QString displayText() const;
};

AssistantSummary assistantSummary(const AIAssistantState& assistant);
// Disconnected while the store has no live connection.
LiveServerSummary liveServerSummary(const DataStore& store);

// Calls `changed` (in `context`) whenever either summary may have changed.
void watchStatusSummaries(const DataStore& store, const AIAssistantState& assistant, QObject* context,
                          std::function<void()> changed);

} // namespace quorvane
