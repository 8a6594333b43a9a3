#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace quorvane {

// One saved custom OpenAI-compatible endpoint. Its API key never lives here:
// `hasAPIKey` only records that one is stored in the system keychain.
struct AIConnection {
    QUuid id;
    QString name;
    QString baseURLString;
    bool hasAPIKey = false;

    bool operator==(const AIConnection&) const = default;
};

using AIConnectionList = QList<AIConnection>;

// {"id": "<36-character upper-case UUID>", "name": …, "baseURLString": …, "hasAPIKey": …}
QJsonObject encodeAIConnection(const AIConnection& connection);

// All four members are required and must have their JSON kinds; the id must be
// a 36-character UUID text (either letter case). On failure the result is
// empty and `error` says why.
std::optional<AIConnection> decodeAIConnection(const QJsonValue& json, QString& error);

} // namespace quorvane
