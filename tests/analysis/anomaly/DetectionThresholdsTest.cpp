// The detection thresholds: defaults, the JSON form, and reading stored values
// field by field (a field that fails falls back to its own default).

#include "analysis/anomaly/DetectionThresholds.h"

#include "AnomalyTestSupport.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Pins down the default thresholds, their JSON form and the tolerant reading of stored values.
// encodeDetectionThresholds gives an object, or nothing and an error text;
// decodeDetectionThresholds gives a full set of thresholds plus a list of errors. The round trip
// goes through compact JSON text, so the spelling of numbers is tested along with their values. In
// the last test each row states how the result differs from the defaults and which fields must be
// named in the errors.
TEST(DetectionThresholds, DefaultsAreTheDocumentedOnes) {
    const DetectionThresholds& d = DetectionThresholds::defaults();
    EXPECT_EQ(d.statsSigma, 2.0);
    // Microseconds, as in slowCallThresholdMicros below: 10 ms here, 1 s there.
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
    // The codes are kept sorted, so 952, 401 is written as [401,952]. In the same way event
    // precedes fmdapi in the text although it is added second.
    t.omittedErrorCodes[LogType::fmdapi] = {952, 401};
    t.omittedErrorCodes[LogType::event] = {9};

    QString error;
    const std::optional<QJsonObject> json = encodeDetectionThresholds(t, error);
    // An empty optional must not be dereferenced, so the test ends here if encoding failed.
    ASSERT_TRUE(json) << error.toStdString();
    // Together with the key list below, the count proves that there are no further members.
    EXPECT_EQ(json->size(), 16);
    for (const char* key :
         {"statsSigma", "statsMinElapsedMicros", "cacheHitWarning", "cacheHitCritical", "remoteCallsMin",
          "errorBurstMinCount", "disconnectClusterMinCount", "disconnectClusterWindowSecs",
          "accessDeniedMinCount", "massDisconnectMinCount", "slowCallThresholdMicros", "slowCallMinPercent",
          "clientOutlierSigma", "scriptErrorMinCount", "apiErrorMinPercent", "omittedErrorCodes"})
        EXPECT_TRUE(json->contains(QLatin1StringView(key))) << key;

    // The compact text is what the settings store; integer fields are written as integers.
    const QByteArray text = QJsonDocument(*json).toJson(QJsonDocument::Compact);
    // The trailing comma rules out 12.0 and 120. statsSigma is matched without one because
    // QJsonObject keeps its keys sorted, which puts it last.
    EXPECT_TRUE(text.contains("\"remoteCallsMin\":12,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"statsSigma\":2.5")) << text.toStdString();
    // Names and code lists alternate in one array: a log name, then the codes that belong to it.
    EXPECT_TRUE(text.contains("\"omittedErrorCodes\":[\"event\",[9],\"fmdapi\",[401,952]]"))
        << text.toStdString();
}

TEST(DetectionThresholds, RoundTripsThroughJson) {
    DetectionThresholds custom;
    custom.statsSigma = 1.75;
    custom.slowCallThresholdMicros = 250000.5;
    custom.massDisconnectMinCount = -3; // no range limits when reading back
    // A double would round 2^63 − 1, so the comparison below holds only if the value stays an
    // integer in both writing and reading.
    custom.remoteCallsMin = std::numeric_limits<std::int64_t>::max();
    custom.omittedErrorCodes[LogType::scriptEvent] = {100, 101};
    // A log listed without codes has to be written and read back without an error too.
    custom.omittedErrorCodes[LogType::wpe] = {};
    custom.omittedErrorCodes[LogType::event] = {std::numeric_limits<std::int64_t>::min()};
    for (const DetectionThresholds& original : {DetectionThresholds::defaults(), custom}) {
        QString error;
        const auto json = encodeDetectionThresholds(original, error);
        ASSERT_TRUE(json);
        // Reads back from text instead of handing the object straight to the decoder, because text
        // is what gets stored.
        const QByteArray text = QJsonDocument(*json).toJson(QJsonDocument::Compact);
        const DecodedThresholds decoded = decodeDetectionThresholds(jsonValue(text.constData()));
        EXPECT_TRUE(decoded.errors.isEmpty()) << decoded.errors.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(decoded.thresholds == original) << text.toStdString();
    }
}

// Qt writes NaN and infinity as null, and the decoder takes null for an absent field. Without a
// refusal here, the bad value would silently come back as the default of 90.
TEST(DetectionThresholds, CannotEncodeANumberJsonHasNoSpellingFor) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        DetectionThresholds t;
        t.cacheHitCritical = bad;
        QString error;
        EXPECT_FALSE(encodeDetectionThresholds(t, error));
        EXPECT_TRUE(error.contains(QLatin1StringView("cacheHitCritical"))) << error.toStdString();
    }
}

struct DecodeCase {
    const char* json;
    // The expected value: the defaults changed by `edit`.
    std::function<void(DetectionThresholds&)> edit;
    // The fields named in the errors, in order (none: the whole value read).
    std::vector<const char*> failed;
};

// In the row with three bad fields the errors start with statsSigma. Qt's sorted keys would put
// omittedErrorCodes first, so the decoder must go by a field order of its own. A value that is not
// an object gives a single error and leaves the defaults throughout.
TEST(DetectionThresholds, DecodesFieldByFieldAndAFailedFieldKeepsItsDefault) {
    const auto none = [](DetectionThresholds&) {};
    // Integer fields accept 12.0 but not 12.5, nor 1e19, which is beyond the 64-bit maximum of
    // about 9.22e18; strings are not converted to numbers. Null counts as absent and unknown
    // members are skipped, both without an error. The code list stands or falls as a whole: a name
    // without a list, an unknown or differently cased name, or a code that is not a whole number
    // leaves the default, an empty map.
    const DecodeCase cases[] = {
        {"{}", none, {}},
        {R"({"statsSigma":3})", [](DetectionThresholds& t) { t.statsSigma = 3.0; }, {}},
        {R"({"remoteCallsMin":null,"omittedErrorCodes":null})", none, {}},
        {R"({"remoteCallsMin":12.0,"cacheHitWarning":97})",
         [](DetectionThresholds& t) {
             t.remoteCallsMin = 12;
             t.cacheHitWarning = 97.0;
         },
         {}},
        {R"({"somethingNew":"ignored","scriptErrorMinCount":0})",
         [](DetectionThresholds& t) { t.scriptErrorMinCount = 0; },
         {}},
        {R"({"omittedErrorCodes":["event",[1,1,2],"event",[7]]})",
         [](DetectionThresholds& t) {
             // The second event pair replaces the first instead of merging with it, so codes 1 and
             // 2 are gone.
             t.omittedErrorCodes = {{LogType::event, {7}}};
         },
         {}},
        {R"({"omittedErrorCodes":["fmodata",[1,2]]})",
         [](DetectionThresholds& t) {
             t.omittedErrorCodes = {{LogType::fmodata, {1, 2}}};
         },
         {}},
        // One bad member: that field keeps its default, the others are read.
        {R"({"remoteCallsMin":12.5,"statsSigma":4})",
         [](DetectionThresholds& t) { t.statsSigma = 4.0; },
         {"remoteCallsMin"}},
        {R"({"remoteCallsMin":"12"})", none, {"remoteCallsMin"}},
        {R"({"remoteCallsMin":1e19})", none, {"remoteCallsMin"}},
        {R"({"statsSigma":"2","apiErrorMinPercent":30})",
         [](DetectionThresholds& t) { t.apiErrorMinPercent = 30; },
         {"statsSigma"}},
        {R"({"statsSigma":[2]})", none, {"statsSigma"}},
        {R"({"statsSigma":true})", none, {"statsSigma"}},
        {R"({"statsSigma":{}})", none, {"statsSigma"}},
        {R"({"omittedErrorCodes":{"event":[1]},"slowCallMinPercent":5})",
         [](DetectionThresholds& t) { t.slowCallMinPercent = 5; },
         {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["event"]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["nosuchlog",[1]]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["Event",[1]]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["event",[1.5]]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["event",["1"]]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":["event",1]})", none, {"omittedErrorCodes"}},
        {R"({"omittedErrorCodes":[3,[1]]})", none, {"omittedErrorCodes"}},
        {R"({"statsSigma":"x","remoteCallsMin":"y","omittedErrorCodes":7})",
         none,
         {"statsSigma", "remoteCallsMin", "omittedErrorCodes"}},
        {R"([1,2])", none, {"expected a JSON object"}},
    };
    for (const DecodeCase& c : cases) {
        DetectionThresholds expected = DetectionThresholds::defaults();
        c.edit(expected);
        const DecodedThresholds decoded = decodeDetectionThresholds(jsonValue(c.json));
        EXPECT_TRUE(decoded.thresholds == expected) << c.json;
        // Must stop on a mismatch, since the loop below uses positions in failed to index errors.
        // It leaves the whole test, so later rows do not run.
        ASSERT_EQ(decoded.errors.size(), static_cast<qsizetype>(c.failed.size())) << c.json;
        // Only the start of each message is fixed; the wording after the field name is free to
        // change.
        for (std::size_t i = 0; i < c.failed.size(); ++i)
            EXPECT_TRUE(decoded.errors[static_cast<qsizetype>(i)].startsWith(QLatin1StringView(c.failed[i])))
                << c.json << ": " << str(decoded.errors[static_cast<qsizetype>(i)]);
    }
}

} // namespace
