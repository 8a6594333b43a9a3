#include "QtTestPrinters.h"
#include "ai/AIConnection.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane {
namespace {

// ---- AIConnection ------------------------------------------------------------------------------------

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
