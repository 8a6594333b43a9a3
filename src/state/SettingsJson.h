#pragma once

// The JSON forms in which the settings object stores the AI prompts, the AI
// connections and the context window sizes. Each decoder keeps what decodes
// and names the rest in `error`.

#include "ai/AssistantSettings.h"
#include "ai/providers/AIConnection.h"
#include "model/settings/StoredValue.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace quorvane {

// A prompt that is not text is left out.
std::optional<CustomPrompts> decodeCustomPrompts(const QJsonValue& json, QString& error);

// Each connection on its own: one that does not decode is left out (and
// named in `error`), the others are kept.
std::optional<AIConnectionList> decodeAIConnections(const QJsonValue& json, QString& error);

// A size that is not a whole number is left out.
std::optional<ModelContextOverrides> decodeModelContextOverrides(const QJsonValue& json, QString& error);

// The prompts or the context window sizes as one compact JSON object.
template <typename Map> QByteArray encodeMap(const Map& map) {
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return compactJson(object);
}

// The connections as one compact JSON array.
QByteArray encodeConnections(const AIConnectionList& connections);

} // namespace quorvane
