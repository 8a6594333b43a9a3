/*
 * Gives a model connection its identity, its JSON form and its client. The id's text form is the
 * common thread: it goes into the JSON, names the keychain account and identifies the client.
 * Decoding checks the shape of the members and the id, while the base URL stays plain text until
 * providerForConnection parses it.
 */
#include "ai/providers/AIConnection.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/OpenAICompatibleClient.h"

#include <QHash>

namespace quorvane {

namespace {

// Encoding and decoding share these member names. Changing one makes objects saved earlier fail to
// decode for a missing member.
constexpr QLatin1StringView kId("id");
constexpr QLatin1StringView kName("name");
constexpr QLatin1StringView kBaseURLString("baseURLString");
constexpr QLatin1StringView kHasAPIKey("hasAPIKey");

std::optional<QUuid> uuidFromText(const QString& text) {
    // Only the bare 8-4-4-4-12 form: no braces, no URN prefix.
    if (text.size() != 36 || text.startsWith(QLatin1Char('{'))) return std::nullopt;
    const QUuid uuid = QUuid::fromString(text);
    // fromString answers the nil UUID for text it cannot read, so the nil UUID
    // itself is recognised by its text.
    if (uuid.isNull() && text != QLatin1StringView("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return uuid;
}

} // namespace

AIConnection AIConnection::make() {
    return AIConnection{QUuid::createUuid(), {}, {}, false};
}

// Reading a UUID ignores case, so the upper-case text decodes to the same id. The keychain account
// is built from this exact text, so a change of form here would look for stored keys under another
// account.
QString AIConnection::idText() const {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Depends on the id alone, so renaming a connection or changing its URL keeps the same account.
QString AIConnection::keychainAccount() const {
    return QStringLiteral("ai-connection.") + idText();
}

// Text that gives no valid URL or no host counts as not remote, the same answer as for a loopback
// host.
bool AIConnection::isRemote() const {
    const QUrl url(baseURLString.trimmed());
    if (!url.isValid()) return false;
    const QString host = url.host().toLower();
    return !host.isEmpty() && !isLoopbackHost(host);
}

size_t qHash(const AIConnection& connection, size_t seed) {
    return qHashMulti(seed, connection.id, connection.name, connection.baseURLString, connection.hasAPIKey);
}

// Answers null when the base URL cannot be parsed, so the caller must check the result. A stored
// key is handed on only when the connection's hasAPIKey is set; otherwise it is ignored.
std::unique_ptr<OpenAICompatibleClient> providerForConnection(const AIConnection& connection,
                                                              const std::optional<QString>& storedKey) {
    const std::optional<QUrl> url = parseEndpointURL(connection.baseURLString);
    if (!url) return nullptr;
    return std::make_unique<OpenAICompatibleClient>(connection.idText(), connection.name, *url,
                                                    connection.hasAPIKey ? storedKey : std::nullopt);
}

// Only the hasAPIKey flag is written, not a key.
QJsonObject encodeAIConnection(const AIConnection& connection) {
    QJsonObject object;
    object.insert(kId, connection.idText());
    object.insert(kName, connection.name);
    object.insert(kBaseURLString, connection.baseURLString);
    object.insert(kHasAPIKey, connection.hasAPIKey);
    return object;
}

// `error` is set only on failure and names the first problem found, in the order of the members
// below.
std::optional<AIConnection> decodeAIConnection(const QJsonValue& json, QString& error) {
    if (!json.isObject()) {
        error = QStringLiteral("expected a JSON object for a connection");
        return std::nullopt;
    }
    const QJsonObject object = json.toObject();
    struct Member {
        QLatin1StringView key;
        QJsonValue::Type type;
        const char* kind;
    };
    for (const Member& m :
         {Member{kId, QJsonValue::String, "text"}, Member{kName, QJsonValue::String, "text"},
          Member{kBaseURLString, QJsonValue::String, "text"},
          Member{kHasAPIKey, QJsonValue::Bool, "true or false"}}) {
        // Presence and type are checked before any conversion, because toString() and toBool()
        // quietly answer an empty text or false for a value of another type.
        const QJsonValue value = object.value(m.key);
        if (value.isUndefined()) {
            error = QStringLiteral("the connection has no \"%1\" member").arg(m.key);
            return std::nullopt;
        }
        if (value.type() != m.type) {
            error =
                QStringLiteral("the connection's \"%1\" must be %2").arg(m.key, QLatin1StringView(m.kind));
            return std::nullopt;
        }
    }
    const QJsonValue id = object.value(kId);
    const std::optional<QUuid> uuid = uuidFromText(id.toString());
    if (!uuid) {
        error = QStringLiteral("\"%1\" is not a UUID").arg(id.toString());
        return std::nullopt;
    }
    // Name and base URL are taken as they are, even when empty.
    return AIConnection{*uuid, object.value(kName).toString(), object.value(kBaseURLString).toString(),
                        object.value(kHasAPIKey).toBool()};
}

} // namespace quorvane
