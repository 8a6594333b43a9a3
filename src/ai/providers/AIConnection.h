#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

namespace quorvane {

class OpenAICompatibleClient;

// One saved custom OpenAI-compatible endpoint. Its API key never lives here:
// `hasAPIKey` only records that one is stored in the system keychain.
struct AIConnection {
    QUuid id;
    QString name;
    QString baseURLString;
    bool hasAPIKey = false;

    bool operator==(const AIConnection&) const = default;

    // A new connection: a fresh random id, empty texts, no key.
    static AIConnection make();

    // The id as the providers and the stored records write it: 36 upper-case
    // characters in groups 8-4-4-4-12.
    QString idText() const;
    // Where the API key lives in the system keychain (service
    // "com.halvadore.secrets"): "ai-connection." + idText().
    QString keychainAccount() const;
    // The endpoint is not on this computer: the trimmed base URL has a host,
    // and it is not one of the loopback names (EndpointURL.h). Text that is
    // not a usable URL, or has no scheme, is not remote.
    bool isRemote() const;
};

size_t qHash(const AIConnection& connection, size_t seed = 0);

// The provider that talks to a saved connection: identifier idText(), its
// name, its trimmed base URL and `storedKey` (the keychain value at
// keychainAccount(), which the caller reads only when hasAPIKey is set).
// Nothing when the base URL is not a usable http or https URL.
std::unique_ptr<OpenAICompatibleClient> providerForConnection(const AIConnection& connection,
                                                              const std::optional<QString>& storedKey);

using AIConnectionList = QList<AIConnection>;

// {"id": "<36-character upper-case UUID>", "name": …, "baseURLString": …, "hasAPIKey": …}
QJsonObject encodeAIConnection(const AIConnection& connection);

// All four members are required and must have their JSON kinds; the id must be
// a 36-character UUID text (either letter case). On failure the result is
// empty and `error` says why.
std::optional<AIConnection> decodeAIConnection(const QJsonValue& json, QString& error);

} // namespace quorvane
