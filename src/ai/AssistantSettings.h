#pragma once

// The user settings the assistant reads (custom connections, custom prompts,
// context-window overrides) and the one it writes (the overrides). The
// application's settings object implements it. GUI thread only.

#include "ai/providers/AIConnection.h"

#include <QMap>
#include <QString>

namespace quorvane {

// A view's prompt key -> the question the user wrote for it.
using CustomPrompts = QMap<QString, QString>;
// "provider|model" -> context window in tokens chosen by the user.
using ModelContextOverrides = QMap<QString, qint64>;

class AssistantSettings {
public:
    virtual const AIConnectionList& aiConnections() const = 0;
    virtual const CustomPrompts& customPrompts() const = 0;
    virtual const ModelContextOverrides& aiModelContextOverrides() const = 0;
    // Stores the whole map (and persists it).
    virtual void setAIModelContextOverrides(const ModelContextOverrides& value) = 0;

protected:
    ~AssistantSettings() = default;
};

} // namespace quorvane
