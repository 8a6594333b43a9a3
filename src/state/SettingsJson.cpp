#include "state/SettingsJson.h"

#include "model/Numeric.h"

#include <QJsonArray>
#include <QStringList>

namespace quorvane {

std::optional<CustomPrompts> decodeCustomPrompts(const QJsonValue& json, QString& error) {
    if (!json.isObject()) {
        error = QStringLiteral("expected a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = json.toObject();
    // A prompt that is not text is left out; the others are kept.
    CustomPrompts prompts;
    QStringList errors;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            errors.append(QStringLiteral("the prompt for \"%1\" is not text").arg(it.key()));
            continue;
        }
        prompts.insert(it.key(), it.value().toString());
    }
    error = errors.join(QStringLiteral("; "));
    return prompts;
}

// Each connection on its own: one that does not decode is left out (and
// named in `error`), the others are kept.
std::optional<AIConnectionList> decodeAIConnections(const QJsonValue& json, QString& error) {
    if (!json.isArray()) {
        error = QStringLiteral("expected a JSON array");
        return std::nullopt;
    }
    const QJsonArray array = json.toArray();
    AIConnectionList connections;
    connections.reserve(array.size());
    QStringList errors;
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString elementError;
        std::optional<AIConnection> connection = decodeAIConnection(array.at(i), elementError);
        if (!connection) {
            errors.append(QStringLiteral("element %1: %2").arg(i).arg(elementError));
            continue;
        }
        connections.append(std::move(*connection));
    }
    error = errors.join(QStringLiteral("; "));
    return connections;
}

std::optional<ModelContextOverrides> decodeModelContextOverrides(const QJsonValue& json, QString& error) {
    if (!json.isObject()) {
        error = QStringLiteral("expected a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = json.toObject();
    // A value that is not a whole number is left out; the others are kept.
    ModelContextOverrides overrides;
    QStringList errors;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::optional<qint64> tokens = jsonWholeNumber(it.value());
        if (!tokens) {
            errors.append(QStringLiteral("the value for \"%1\" is not an integer").arg(it.key()));
            continue;
        }
        overrides.insert(it.key(), *tokens);
    }
    error = errors.join(QStringLiteral("; "));
    return overrides;
}

QByteArray encodeConnections(const AIConnectionList& connections) {
    QJsonArray array;
    for (const AIConnection& connection : connections)
        array.append(encodeAIConnection(connection));
    return compactJson(array);
}

} // namespace quorvane
