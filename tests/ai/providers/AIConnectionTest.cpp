// A custom connection: local or remote, its keychain account, the address
// rules, the provider made from it and the form the settings store it in.
#include "ai/providers/AIConnection.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/OpenAICompatibleClient.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

AIConnection at(const char* url, bool hasKey = false) {
    return AIConnection{QUuid::fromString(QLatin1StringView("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")),
                        QStringLiteral("Box"), QString::fromUtf8(url), hasKey};
}

TEST(AIConnection, RemoteUnlessTheHostIsALoopbackName) {
    const struct {
        const char* url;
        bool remote;
    } cases[] = {
        {"http://localhost:1234/v1", false},
        {"http://LocalHost:1234/v1", false},
        {"  http://127.0.0.1:8000/v1\n", false},
        {"http://0.0.0.0:8000/v1", false},
        {"http://[::1]:8000/v1", false},
        {"http://127.0.0.2:8000/v1", true},
        {"http://192.168.1.20:8000/v1", true},
        {"https://api.openai.com/v1", true},
        {"http://my-mac.local:1234/v1", true},
        {"", false},
        {"not a url at all", false},
        {"localhost:1234/v1", false}, // no scheme, so no host
        {"192.168.1.20:8000/v1", false},
        {"http://", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.url).isRemote(), c.remote) << c.url;
}

TEST(AIConnection, KeychainAccountAndIdText) {
    const AIConnection c = at("http://localhost/v1");
    EXPECT_EQ(c.idText(), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(c.keychainAccount(), QStringLiteral("ai-connection.6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(c.keychainAccount().size(), 50);
    const AIConnection a = AIConnection::make(), b = AIConnection::make();
    EXPECT_NE(a.id, b.id);
    EXPECT_TRUE(a.name.isEmpty() && a.baseURLString.isEmpty() && !a.hasAPIKey);
}

TEST(AIConnection, EqualityAndHashCoverEveryField) {
    const AIConnection a = at("http://localhost/v1");
    AIConnection renamed = a;
    renamed.name = QStringLiteral("Other");
    EXPECT_NE(a, renamed);
    EXPECT_EQ(a, at("http://localhost/v1"));
    EXPECT_EQ(qHash(a), qHash(at("http://localhost/v1")));
}

TEST(AIConnection, ProviderTakesTheStoredKeyOnlyWhenOneIsSaved) {
    const auto withKey =
        providerForConnection(at(" https://api.example.com/v1 \n", true), QStringLiteral(" sk-1 "));
    ASSERT_TRUE(withKey);
    EXPECT_EQ(withKey->id(), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(withKey->displayName(), QStringLiteral("Box"));
    EXPECT_EQ(withKey->baseURL(), QUrl(QStringLiteral("https://api.example.com/v1")));
    EXPECT_TRUE(withKey->hasAPIKey());
    EXPECT_FALSE(
        providerForConnection(at("https://api.example.com/v1", false), QStringLiteral("sk-1"))->hasAPIKey());
    EXPECT_FALSE(providerForConnection(at("https://api.example.com/v1", true), std::nullopt)->hasAPIKey());
    EXPECT_FALSE(
        providerForConnection(at("https://api.example.com/v1", true), QStringLiteral("  "))->hasAPIKey());
    for (const char* unusable :
         {"", "localhost:1234/v1", "ftp://host/v1", "https://me:pw@host/v1", "http://"})
        EXPECT_FALSE(providerForConnection(at(unusable), std::nullopt)) << unusable;
}

TEST(EndpointURL, WhichAddressesAreUsedAndWhereAKeyMayGo) {
    using P = EndpointURLProblem;
    const struct {
        const char* url;
        P problem;
        bool keyMayGo;
    } cases[] = {
        {"https://api.openai.com/v1", P::none, true},
        {"HTTPS://API.OPENAI.COM/v1", P::none, true},
        {"http://localhost:11434/v1", P::none, true},
        {"http://[::1]:11434/v1", P::none, true},
        {"http://192.168.1.2:8000/v1", P::none, false},
        {"http://127.0.0.5:8000/v1", P::none, false},
        {"ftp://files.example.com", P::unsupportedScheme, false},
        {"file:///etc/passwd", P::noHost, false},
        {"https://user@api.example.com/v1", P::credentialsInURL, true},
        {"https://user:secret@api.example.com/v1", P::credentialsInURL, true},
        {"api.example.com/v1", P::noHost, false},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(endpointURLProblem(url), c.problem) << c.url;
        EXPECT_EQ(keyMayBeSentTo(url), c.keyMayGo) << c.url;
        EXPECT_EQ(parseEndpointURL(QString::fromUtf8(c.url)).has_value(), c.problem == P::none) << c.url;
    }
    EXPECT_TRUE(sameEndpointOrigin(QUrl(QStringLiteral("https://a.example/v1")),
                                   QUrl(QStringLiteral("https://A.example:443/v2"))));
    EXPECT_FALSE(sameEndpointOrigin(QUrl(QStringLiteral("https://a.example/v1")),
                                    QUrl(QStringLiteral("https://b.example/v1"))));
    EXPECT_FALSE(sameEndpointOrigin(QUrl(QStringLiteral("https://a.example/v1")),
                                    QUrl(QStringLiteral("http://a.example/v1"))));
    EXPECT_FALSE(sameEndpointOrigin(QUrl(QStringLiteral("http://localhost:1234/v1")),
                                    QUrl(QStringLiteral("http://localhost:8000/v1"))));
}

TEST(AIConnection, EncodesTheFourMembersWithAnUpperCaseId) {
    const AIConnection connection{
        QUuid::fromString(QLatin1StringView("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10")),
        QStringLiteral("Büro-Server"), QStringLiteral("http://10.0.0.5:1234/v1/"), true};
    const QJsonObject json = encodeAIConnection(connection);
    EXPECT_EQ(json.size(), 4);
    EXPECT_EQ(json.value(QLatin1StringView("id")).toString(),
              QStringLiteral("6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10"));
    EXPECT_EQ(json.value(QLatin1StringView("name")).toString(), QStringLiteral("Büro-Server"));
    EXPECT_EQ(json.value(QLatin1StringView("baseURLString")).toString(),
              QStringLiteral("http://10.0.0.5:1234/v1/"));
    EXPECT_EQ(json.value(QLatin1StringView("hasAPIKey")), QJsonValue(true));

    QString error;
    const auto decoded = decodeAIConnection(json, error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(*decoded, connection);
}

TEST(AIConnection, DecodingRequiresAllFourMembersOfTheRightKind) {
    struct Case {
        const char* json;
        bool decodes;
    };
    const Case cases[] = {
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"","baseURLString":"","hasAPIKey":false})",
         true},
        {R"({"id":"6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10","name":"a","baseURLString":"b","hasAPIKey":true})",
         true},
        {R"({"id":"00000000-0000-0000-0000-000000000000","name":"a","baseURLString":"b","hasAPIKey":true})",
         true},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","baseURLString":"b","hasAPIKey":true,"x":1})",
         true},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","baseURLString":"b"})", false},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","hasAPIKey":true})", false},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","baseURLString":"b","hasAPIKey":true})", false},
        {R"({"name":"a","baseURLString":"b","hasAPIKey":true})", false},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":null,"baseURLString":"b","hasAPIKey":true})",
         false},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","baseURLString":"b","hasAPIKey":1})",
         false},
        {R"({"id":"{6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10}","name":"a","baseURLString":"b","hasAPIKey":true})",
         false},
        {R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C1Z","name":"a","baseURLString":"b","hasAPIKey":true})",
         false},
        {R"({"id":42,"name":"a","baseURLString":"b","hasAPIKey":true})", false},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(decodeAIConnection(test::jsonValue(c.json), error).has_value(), c.decodes) << c.json;
    }
}

} // namespace
} // namespace quorvane
