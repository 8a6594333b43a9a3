#include "analysis/DetectionThresholds.h"

#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace quorvane {
namespace {

// ---- DetectionThresholds -------------------------------------------------------------------------------

TEST(DetectionThresholds, DefaultsAreTheDocumentedOnes) {
    const DetectionThresholds& d = DetectionThresholds::defaults();
    EXPECT_EQ(d.statsSigma, 2.0);
    EXPECT_EQ(d.statsMinElapsedMicros, 10000.0);
    EXPECT_EQ(d.cacheHitWarning, 95.0);
    EXPECT_EQ(d.cacheHitCritical, 90.0);
    EXPECT_EQ(d.remoteCallsMin, 10);
    EXPECT_EQ(d.errorBurstMinCount, 5);
    EXPECT_EQ(d.disconnectClusterMinCount, 5);
    EXPECT_EQ(d.disconnectClusterWindowSecs, 120.0);
    EXPECT_EQ(d.accessDeniedMinCount, 5);
    EXPECT_EQ(d.massDisconnectMinCount, 10);
    EXPECT_EQ(d.slowCallThresholdMicros, 1e6);
    EXPECT_EQ(d.slowCallMinPercent, 20.0);
    EXPECT_EQ(d.clientOutlierSigma, 3.0);
    EXPECT_EQ(d.scriptErrorMinCount, 3);
    EXPECT_EQ(d.apiErrorMinPercent, 25.0);
    EXPECT_TRUE(d.omittedErrorCodes.empty());
}

TEST(DetectionThresholds, EncodesAllSixteenMembersWithIntegersAndAFlatCodeArray) {
    DetectionThresholds t;
    t.remoteCallsMin = 12;
    t.statsSigma = 2.5;
    t.omittedErrorCodes[LogType::fmdapi] = {952, 401};
    t.omittedErrorCodes[LogType::event] = {9};

    QString error;
    const std::optional<QJsonObject> json = encodeDetectionThresholds(t, error);
    ASSERT_TRUE(json) << error.toStdString();
    EXPECT_EQ(json->size(), 16);
    for (const char* key :
         {"statsSigma", "statsMinElapsedMicros", "cacheHitWarning", "cacheHitCritical", "remoteCallsMin",
          "errorBurstMinCount", "disconnectClusterMinCount", "disconnectClusterWindowSecs",
          "accessDeniedMinCount", "massDisconnectMinCount", "slowCallThresholdMicros", "slowCallMinPercent",
          "clientOutlierSigma", "scriptErrorMinCount", "apiErrorMinPercent", "omittedErrorCodes"})
        EXPECT_TRUE(json->contains(QLatin1StringView(key))) << key;

    // The compact text is what the settings store; integer fields are written as integers.
    const QByteArray text = QJsonDocument(*json).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(text.contains("\"remoteCallsMin\":12,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"statsSigma\":2.5")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"omittedErrorCodes\":[\"event\",[9],\"fmdapi\",[401,952]]"))
        << text.toStdString();
}

TEST(DetectionThresholds, RoundTripsThroughJson) {
    for (const DetectionThresholds& original : [] {
             DetectionThresholds custom;
             custom.statsSigma = 1.75;
             custom.slowCallThresholdMicros = 250000.5;
             custom.massDisconnectMinCount = -3; // no range limits when reading back
             custom.omittedErrorCodes[LogType::scriptEvent] = {100, 101};
             custom.omittedErrorCodes[LogType::wpe] = {};
             return std::vector<DetectionThresholds>{DetectionThresholds::defaults(), custom};
         }()) {
        QString error;
        const auto json = encodeDetectionThresholds(original, error);
        ASSERT_TRUE(json);
        const QByteArray text = QJsonDocument(*json).toJson(QJsonDocument::Compact);
        const auto decoded = decodeDetectionThresholds(test::jsonValue(text.constData()), error);
        ASSERT_TRUE(decoded) << error.toStdString();
        EXPECT_TRUE(*decoded == original) << text.toStdString();
    }
}

TEST(DetectionThresholds, CannotEncodeANumberJsonHasNoSpellingFor) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        DetectionThresholds t;
        t.cacheHitCritical = bad;
        QString error;
        EXPECT_FALSE(encodeDetectionThresholds(t, error));
        EXPECT_TRUE(error.contains(QLatin1StringView("cacheHitCritical"))) << error.toStdString();
    }
}

TEST(DetectionThresholds, DecodesFromDefaultsAndFailsWholeOnAWrongKind) {
    struct Case {
        const char* json;
        bool decodes;
        std::function<bool(const DetectionThresholds&)> check;
    };
    const auto isDefault = [](const DetectionThresholds& t) { return t == DetectionThresholds::defaults(); };
    const Case cases[] = {
        {"{}", true, isDefault},
        {R"({"statsSigma":3})", true,
         [](const DetectionThresholds& t) {
             DetectionThresholds expected;
             expected.statsSigma = 3.0;
             return t == expected;
         }},
        {R"({"remoteCallsMin":null,"omittedErrorCodes":null})", true, isDefault},
        {R"({"remoteCallsMin":12.0,"cacheHitWarning":97})", true,
         [](const DetectionThresholds& t) { return t.remoteCallsMin == 12 && t.cacheHitWarning == 97.0; }},
        {R"({"somethingNew":"ignored","scriptErrorMinCount":0})", true,
         [](const DetectionThresholds& t) { return t.scriptErrorMinCount == 0; }},
        {R"({"omittedErrorCodes":["event",[1,1,2],"event",[7]]})", true,
         [](const DetectionThresholds& t) {
             return t.omittedErrorCodes == std::map<LogType, std::set<std::int64_t>>{{LogType::event, {7}}};
         }},
        {R"({"omittedErrorCodes":["fmodata",[1,2]]})", true,
         [](const DetectionThresholds& t) {
             return t.omittedErrorCodes ==
                    std::map<LogType, std::set<std::int64_t>>{{LogType::fmodata, {1, 2}}};
         }},
        {R"({"remoteCallsMin":12.5})", false, {}},
        {R"({"remoteCallsMin":"12"})", false, {}},
        {R"({"statsSigma":"2"})", false, {}},
        {R"({"statsSigma":[2]})", false, {}},
        {R"({"statsSigma":true})", false, {}},
        {R"({"omittedErrorCodes":{"event":[1]}})", false, {}},
        {R"({"omittedErrorCodes":["event"]})", false, {}},
        {R"({"omittedErrorCodes":["nosuchlog",[1]]})", false, {}},
        {R"({"omittedErrorCodes":["Event",[1]]})", false, {}},
        {R"({"omittedErrorCodes":["event",[1.5]]})", false, {}},
        {R"({"omittedErrorCodes":["event",["1"]]})", false, {}},
        {R"({"omittedErrorCodes":["event",1]})", false, {}},
        {R"({"omittedErrorCodes":[3,[1]]})", false, {}},
        {R"([1,2])", false, {}},
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<DetectionThresholds> decoded =
            decodeDetectionThresholds(test::jsonValue(c.json), error);
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.json;
        if (decoded && c.check) {
            EXPECT_TRUE(c.check(*decoded)) << c.json;
        }
        if (!decoded) {
            EXPECT_FALSE(error.isEmpty()) << c.json;
        }
    }
}

} // namespace
} // namespace quorvane
