#include "state/SettingsState.h"

#include "model/settings/SettingsFile.h"
#include "server/TrustedHostStore.h"
#include "support/BlockedSettings.h"
#include "support/QtTestPrinters.h"
#include "support/SettingsOnDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace quorvane {
namespace {

// Every test works on an INI file of its own in a temporary folder; the user's
// real settings are never opened.
class SettingsStateTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(fileName_); }

    // QSettings caches a file's contents per path inside the process, so a case
    // that starts from a new file takes a new name rather than rewriting the old one.
    void startNewFile() { fileName_ = QStringLiteral("settings-%1.ini").arg(++files_); }

    // As a later start reads the file: once every write asked for is made.
    std::unique_ptr<SettingsState> open() {
        test::waitForSettingsWrites();
        return std::make_unique<SettingsState>(std::make_unique<QSettings>(path(), QSettings::IniFormat));
    }

    // Opens the settings while capturing what they print on standard output.
    std::unique_ptr<SettingsState> open(std::string& printed) {
        test::waitForSettingsWrites();
        ::testing::internal::CaptureStdout();
        auto settings = open();
        printed = ::testing::internal::GetCapturedStdout();
        return settings;
    }

    // What the file holds once every write asked for is made.
    QVariant stored(QLatin1StringView key) const { return test::storedSetting(path(), key); }

    // Stores a value as another program would, after every write asked for.
    void store(QLatin1StringView key, const QVariant& value) const {
        test::waitForSettingsWrites();
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }

    // The settings file as another program (or the user) might have left it.
    void writeFile(const QByteArray& text) const { ASSERT_TRUE(test::writeSettingsFile(path(), text)); }

    // What the file holds once every write asked for is made.
    QByteArray fileBytes() const { return test::settingsFileBytes(path()); }

    QTemporaryDir dir_;
    QString fileName_ = QStringLiteral("settings.ini");
    int files_ = 0;
};

QJsonDocument storedJson(const QVariant& value) {
    EXPECT_EQ(value.typeId(), QMetaType::QByteArray) << "JSON settings are stored as bytes";
    return QJsonDocument::fromJson(value.toByteArray());
}

AIConnection connection(const char* uuid, const char* name, const char* url, bool hasKey) {
    return AIConnection{QUuid::fromString(QLatin1StringView(uuid)), QString::fromUtf8(name),
                        QString::fromUtf8(url), hasKey};
}

int countLines(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(prefix, 0) == 0) ++n;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return n;
}

TEST_F(SettingsStateTest, FirstRunHasTheDefaultsPrintsNothingAndWritesNothing) {
    std::string printed;
    {
        auto settings = open(printed);
        EXPECT_TRUE(settings->thresholds() == DetectionThresholds::defaults());
        EXPECT_TRUE(settings->customPrompts().isEmpty());
        EXPECT_TRUE(settings->diagnosticUnknownsEnabled());
        EXPECT_TRUE(settings->aiConnections().isEmpty());
        EXPECT_TRUE(settings->aiModelContextOverrides().isEmpty());
    }
    EXPECT_EQ(printed, "");
    EXPECT_EQ(fileBytes(), QByteArray());
}

TEST_F(SettingsStateTest, EverySettingSurvivesARestart) {
    DetectionThresholds thresholds;
    thresholds.statsSigma = 2.75;
    thresholds.scriptErrorMinCount = 8;
    thresholds.omittedErrorCodes[LogType::event] = {9, 701};
    const CustomPrompts prompts{
        {QStringLiteral("overview"), QStringLiteral("Warum ist der Cache-Hit ≥ 90 %?")},
        {QStringLiteral("stats"), QStringLiteral("What happened at noon?\nBe brief.")}};
    const AIConnectionList connections{
        connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "Cloud", "https://api.example.com/v1", true),
        connection("0d5f1b3a-8c2e-4f6a-b7d9-1e3c5a7b9d2f", "", "http://localhost:8080/v1/", false)};
    const ModelContextOverrides overrides{
        {QStringLiteral("ollama|llama3:8b"), 8192},
        {QStringLiteral("6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10|gpt-x"), 128000}};
    {
        auto settings = open();
        settings->setThresholds(thresholds);
        settings->setCustomPrompts(prompts);
        settings->setDiagnosticUnknownsEnabled(false);
        settings->setAIConnections(connections);
        settings->setAIModelContextOverrides(overrides);
    }
    std::string printed;
    auto reopened = open(printed);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(reopened->thresholds() == thresholds);
    EXPECT_EQ(reopened->customPrompts(), prompts);
    EXPECT_FALSE(reopened->diagnosticUnknownsEnabled());
    EXPECT_EQ(reopened->aiConnections(), connections);
    EXPECT_EQ(reopened->aiModelContextOverrides(), overrides);
}

TEST_F(SettingsStateTest, JsonSettingsAreStoredAsUtf8JsonBytes) {
    auto settings = open();
    DetectionThresholds thresholds;
    thresholds.omittedErrorCodes[LogType::wpe] = {3};
    thresholds.omittedErrorCodes[LogType::event] = {9, 1};
    settings->setThresholds(thresholds);
    settings->setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("≥ µ — ok")}});
    settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "n", "u", true)});
    settings->setAIModelContextOverrides({{QStringLiteral("lmstudio|qwen"), 32768}});
    settings->setDiagnosticUnknownsEnabled(false);

    const QJsonObject t = storedJson(stored(SettingsState::kThresholdsKey)).object();
    EXPECT_EQ(t.size(), 16);
    EXPECT_EQ(t.value(QLatin1StringView("omittedErrorCodes")).toArray(),
              QJsonDocument::fromJson(R"(["event",[1,9],"wpe",[3]])").array());

    const QByteArray promptBytes = stored(SettingsState::kCustomPromptsKey).toByteArray();
    EXPECT_EQ(promptBytes, QByteArray("{\"overview\":\"\xE2\x89\xA5 \xC2\xB5 \xE2\x80\x94 ok\"}"));

    const QJsonArray c = storedJson(stored(SettingsState::kAIConnectionsKey)).array();
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c.at(0).toObject(),
              QJsonDocument::fromJson(R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"n",)"
                                      R"("baseURLString":"u","hasAPIKey":true})")
                  .object());

    EXPECT_EQ(stored(SettingsState::kAIModelContextOverridesKey).toByteArray(),
              QByteArray(R"({"lmstudio|qwen":32768})"));

    EXPECT_EQ(stored(SettingsState::kDiagnosticUnknownsEnabledKey).toString(), QStringLiteral("false"));
}

TEST_F(SettingsStateTest, TheDiagnosticsFlagIsReadRobustly) {
    struct Case {
        const char* iniValue; // nullptr: key absent
        bool expected;
    };
    // QSettings keeps every INI value as text, so a flag written as a Boolean
    // comes back as "true"/"false"; numbers count when they are exactly 0 or 1.
    const Case cases[] = {
        {nullptr, true}, {"false", false}, {"true", true},          {"FALSE", false},
        {"0", false},    {"1", true},      {"1.0", true},           {"2", true},
        {"-1", true},    {"yes", true},    {"@ByteArray(0)", true}, {"", true},
    };
    for (const Case& c : cases) {
        startNewFile();
        QByteArray file = "[General]\n";
        if (c.iniValue) file += QByteArray("settings.diagnosticUnknownsEnabled=") + c.iniValue + "\n";
        writeFile(file);
        std::string printed;
        auto settings = open(printed);
        EXPECT_EQ(settings->diagnosticUnknownsEnabled(), c.expected)
            << (c.iniValue ? c.iniValue : "(absent)");
        EXPECT_EQ(printed, "");
    }
}

TEST_F(SettingsStateTest, ThresholdsWithOnlySomeMembersKeepTheOtherDefaults) {
    store(SettingsState::kThresholdsKey, QByteArray(R"({"statsSigma":3})"));
    std::string printed;
    auto settings = open(printed);
    DetectionThresholds expected;
    expected.statsSigma = 3.0;
    EXPECT_TRUE(settings->thresholds() == expected);
    EXPECT_EQ(printed, "");
}

// A stored threshold outside the range its control allows (an older or
// hand-edited file) is read as the nearest bound, so the rules use what the
// popover shows; one line names each such field, and nothing is written.
TEST_F(SettingsStateTest, StoredThresholdsOutsideTheirRangeAreUsedAtTheNearestBound) {
    struct Case {
        const char* json;
        std::function<void(DetectionThresholds&)> expected;
        const char* printed; // "" when every value was in range
    };
    const Case cases[] = {
        {R"({"remoteCallsMin":-5})", [](auto& t) { t.remoteCallsMin = 1; },
         "[Settings] Thresholds outside their range, used at the nearest bound: remoteCallsMin -5 -> 1\n"},
        {R"({"massDisconnectMinCount":1000,"statsSigma":0.2})",
         [](auto& t) {
             t.massDisconnectMinCount = 100;
             t.statsSigma = 1;
         },
         "[Settings] Thresholds outside their range, used at the nearest bound: statsSigma 0.2 -> 1; "
         "massDisconnectMinCount 1000 -> 100\n"},
        {R"({"slowCallThresholdMicros":5e7,"cacheHitWarning":101})",
         [](auto& t) {
             t.slowCallThresholdMicros = 1e7;
             t.cacheHitWarning = 100;
         },
         "[Settings] Thresholds outside their range, used at the nearest bound: cacheHitWarning 101 -> 100; "
         "slowCallThresholdMicros 5e+07 -> 1e+07\n"},
        {R"({"disconnectClusterMinCount":1,"apiErrorMinPercent":0})",
         [](auto& t) {
             t.disconnectClusterMinCount = 2;
             t.apiErrorMinPercent = 5;
         },
         "[Settings] Thresholds outside their range, used at the nearest bound: disconnectClusterMinCount 1 "
         "-> 2; "
         "apiErrorMinPercent 0 -> 5\n"},
        {R"({"remoteCallsMin":50,"statsSigma":5,"clientOutlierSigma":6})",
         [](auto& t) {
             t.remoteCallsMin = 50;
             t.statsSigma = 5;
             t.clientOutlierSigma = 6;
         },
         ""},
        // Fields without a control keep any value.
        {R"({"statsMinElapsedMicros":-1,"cacheHitCritical":150,"disconnectClusterWindowSecs":0})",
         [](auto& t) {
             t.statsMinElapsedMicros = -1;
             t.cacheHitCritical = 150;
             t.disconnectClusterWindowSecs = 0;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        startNewFile();
        store(SettingsState::kThresholdsKey, QByteArray(c.json));
        std::string printed;
        auto settings = open(printed);
        DetectionThresholds expected;
        c.expected(expected);
        EXPECT_TRUE(settings->thresholds() == expected);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(settings->clampedThresholds().empty(), std::string(c.printed).empty());
        EXPECT_EQ(stored(SettingsState::kThresholdsKey).toByteArray(), QByteArray(c.json))
            << "loading never writes";
        // Once the thresholds are stored, the stored values are the ones in use.
        EXPECT_TRUE(settings->setThresholds(settings->thresholds()));
        EXPECT_TRUE(settings->clampedThresholds().empty());
        EXPECT_TRUE(open()->thresholds() == expected);
    }
}

// A threshold that cannot be read falls back to its own default; the others
// are kept, one message names the failed field, and the stored text stays
// until the thresholds are next assigned.
TEST_F(SettingsStateTest, AThresholdThatCannotBeReadKeepsItsDefaultAndTheOthersTheirValues) {
    const QByteArray bytes(R"({"statsSigma":"x","remoteCallsMin":12,"omittedErrorCodes":["event",[9]]})");
    store(SettingsState::kThresholdsKey, bytes);
    std::string printed;
    auto settings = open(printed);
    DetectionThresholds expected;
    expected.remoteCallsMin = 12;
    expected.omittedErrorCodes[LogType::event] = {9};
    EXPECT_TRUE(settings->thresholds() == expected);
    EXPECT_EQ(
        countLines(printed, "[Settings] Failed to decode thresholds, falling back to defaults: statsSigma"),
        1)
        << printed;
    EXPECT_EQ(countLines(printed, "[Settings]"), 1) << printed;

    EXPECT_EQ(stored(SettingsState::kThresholdsKey).toByteArray(), bytes) << "loading never writes";

    expected.cacheHitWarning = 96;
    EXPECT_TRUE(settings->setThresholds(expected));
    auto reopened = open(printed);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(reopened->thresholds() == expected);
}

// A value this build cannot decode falls back to the default with one message,
// and stays in the file until the user really changes that setting (for the
// thresholds, until they are next assigned; see below).
TEST_F(SettingsStateTest, AnUndecodableValueIsReportedOnceAndLeftUntouched) {
    struct Case {
        QLatin1StringView key;
        QByteArray bytes;
        const char* message;
        std::function<bool(const SettingsState&)> isDefault;
        std::function<void(SettingsState&)> assignDefault;
        std::function<void(SettingsState&)> change;
        const char* signal;
    };
    const auto promptsCase = [](const char* bytes) {
        return Case{SettingsState::kCustomPromptsKey,
                    QByteArray(bytes),
                    "[Settings] Failed to decode customPrompts, keeping those that decode: ",
                    [](const SettingsState& s) { return s.customPrompts().isEmpty(); },
                    [](SettingsState& s) { s.setCustomPrompts({}); },
                    [](SettingsState& s) {
                        s.setCustomPrompts({{QStringLiteral("a"), QStringLiteral("b")}});
                    },
                    SIGNAL(customPromptsChanged())};
    };
    const auto connectionsCase = [](const char* bytes) {
        return Case{SettingsState::kAIConnectionsKey,
                    QByteArray(bytes),
                    "[Settings] Failed to decode aiConnections, keeping those that decode: ",
                    [](const SettingsState& s) { return s.aiConnections().isEmpty(); },
                    [](SettingsState& s) { s.setAIConnections({}); },
                    [](SettingsState& s) {
                        s.setAIConnections(
                            {connection("0d5f1b3a-8c2e-4f6a-b7d9-1e3c5a7b9d2f", "x", "y", false)});
                    },
                    SIGNAL(aiConnectionsChanged())};
    };
    const auto overridesCase = [](const char* bytes) {
        return Case{SettingsState::kAIModelContextOverridesKey,
                    QByteArray(bytes),
                    "[Settings] Failed to decode aiModelContextOverrides, keeping those that decode: ",
                    [](const SettingsState& s) { return s.aiModelContextOverrides().isEmpty(); },
                    [](SettingsState& s) { s.setAIModelContextOverrides({}); },
                    [](SettingsState& s) {
                        s.setAIModelContextOverrides({{QStringLiteral("m"), 4096}});
                    },
                    SIGNAL(aiModelContextOverridesChanged())};
    };
    const Case cases[] = {
        promptsCase(R"({"overview":5})"),
        promptsCase(R"(["overview"])"),
        connectionsCase(R"([{"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","baseURLString":"b",)"
                        R"("hasAPIKey":"yes"},{"id":"0D5F1B3A-8C2E-4F6A-B7D9-1E3C5A7B9D2F","name":"c",)"
                        R"("baseURLString":"d"}])"),
        connectionsCase(R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10"})"),
        connectionsCase("[{\"id\":"),
        overridesCase(R"({"ollama|llama3":"big"})"),
        overridesCase(R"({"ollama|llama3":1.5})"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        startNewFile();
        store(c.key, c.bytes);

        std::string printed;
        auto settings = open(printed);
        EXPECT_EQ(countLines(printed, "[Settings]"), 1) << printed;
        EXPECT_EQ(countLines(printed, c.message), 1) << printed;
        EXPECT_GT(printed.size(), std::string(c.message).size() + 1) << "the error follows the message";
        EXPECT_TRUE(c.isDefault(*settings));
        EXPECT_EQ(stored(c.key).toByteArray(), c.bytes) << "loading never writes";

        QSignalSpy spy(settings.get(), c.signal);
        c.assignDefault(*settings);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(stored(c.key).toByteArray(), c.bytes)
            << "assigning the default again keeps the stored value";

        c.change(*settings);
        EXPECT_EQ(spy.count(), 1);
        const QByteArray replaced = stored(c.key).toByteArray();
        EXPECT_NE(replaced, c.bytes);
        EXPECT_FALSE(QJsonDocument::fromJson(replaced).isNull());

        // From now on the setting behaves normally: the default is written when assigned.
        c.assignDefault(*settings);
        EXPECT_NE(stored(c.key).toByteArray(), replaced);
        settings.reset();
        std::string again;
        settings = open(again);
        EXPECT_EQ(again, "");
        EXPECT_TRUE(c.isDefault(*settings));
    }
}

// Every assignment of the thresholds is announced and written, also one equal
// to the value in force, and also over stored bytes this build cannot read.
TEST_F(SettingsStateTest, EveryThresholdsAssignmentNotifiesAndWrites) {
    for (const char* bytes :
         {"not json", R"({"omittedErrorCodes":{"event":[1]}})", R"({"omittedErrorCodes":["event"]})",
          R"({"remoteCallsMin":2.5})", R"({"statsSigma":"2"})", "[]"}) {
        SCOPED_TRACE(bytes);
        startNewFile();
        store(SettingsState::kThresholdsKey, QByteArray(bytes));
        std::string printed;
        auto settings = open(printed);
        EXPECT_EQ(countLines(printed, "[Settings] Failed to decode thresholds, falling back to defaults: "),
                  1)
            << printed;
        EXPECT_TRUE(settings->thresholds() == DetectionThresholds::defaults());
        EXPECT_EQ(stored(SettingsState::kThresholdsKey).toByteArray(), QByteArray(bytes))
            << "loading never writes";

        QSignalSpy spy(settings.get(), &SettingsState::thresholdsChanged);
        settings->setThresholds(DetectionThresholds::defaults());
        EXPECT_EQ(spy.count(), 1);
        const QByteArray written = stored(SettingsState::kThresholdsKey).toByteArray();
        EXPECT_NE(written, QByteArray(bytes));
        EXPECT_TRUE(QJsonDocument::fromJson(written).isObject());

        store(SettingsState::kThresholdsKey, QByteArray("stale"));
        settings->setThresholds(settings->thresholds());
        EXPECT_EQ(spy.count(), 2);
        EXPECT_EQ(stored(SettingsState::kThresholdsKey).toByteArray(), written);
    }
}

TEST_F(SettingsStateTest, AValueThatIsNotBytesIsIgnoredSilentlyAndKept) {
    writeFile("[General]\nsettings.customPrompts=overview\nsettings.diagnosticUnknownsEnabled=maybe\n");
    std::string printed;
    auto settings = open(printed);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(settings->customPrompts().isEmpty());
    EXPECT_TRUE(settings->diagnosticUnknownsEnabled());

    settings->setCustomPrompts({});
    settings->setDiagnosticUnknownsEnabled(true);
    EXPECT_EQ(stored(SettingsState::kCustomPromptsKey), QVariant(QStringLiteral("overview")));
    EXPECT_EQ(stored(SettingsState::kDiagnosticUnknownsEnabledKey), QVariant(QStringLiteral("maybe")));

    settings->setDiagnosticUnknownsEnabled(false);
    EXPECT_EQ(stored(SettingsState::kDiagnosticUnknownsEnabledKey).toString(), QStringLiteral("false"));
}

TEST_F(SettingsStateTest, ObserversHearOnlyOfRealChangesButEveryAssignmentIsWritten) {
    auto settings = open();
    QSignalSpy thresholds(settings.get(), &SettingsState::thresholdsChanged);
    QSignalSpy prompts(settings.get(), &SettingsState::customPromptsChanged);
    QSignalSpy diagnostics(settings.get(), &SettingsState::diagnosticUnknownsEnabledChanged);
    QSignalSpy connections(settings.get(), &SettingsState::aiConnectionsChanged);
    QSignalSpy overrides(settings.get(), &SettingsState::aiModelContextOverridesChanged);

    // Equal values: no notification (but for the thresholds), and the key is written.
    settings->setThresholds(DetectionThresholds::defaults());
    settings->setCustomPrompts({});
    settings->setDiagnosticUnknownsEnabled(true);
    settings->setAIConnections({});
    settings->setAIModelContextOverrides({});
    for (QLatin1StringView key :
         {SettingsState::kThresholdsKey, SettingsState::kCustomPromptsKey,
          SettingsState::kDiagnosticUnknownsEnabledKey, SettingsState::kAIConnectionsKey,
          SettingsState::kAIModelContextOverridesKey})
        EXPECT_TRUE(stored(key).isValid()) << key.data();

    // Changed values: one notification each; a single threshold field changes the set.
    DetectionThresholds t = settings->thresholds();
    t.omittedErrorCodes[LogType::fmdapi].insert(401);
    settings->setThresholds(t);
    settings->setThresholds(t);
    settings->setCustomPrompts({{QStringLiteral("event"), QStringLiteral("?")}});
    settings->setCustomPrompts({{QStringLiteral("event"), QStringLiteral("?")}});
    settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "a", "b", false)});
    settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "a", "b", false)});
    settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "a", "b", true)});
    settings->setAIModelContextOverrides({{QStringLiteral("m"), 1}});
    settings->setAIModelContextOverrides({{QStringLiteral("m"), 2}});

    EXPECT_EQ(thresholds.count(), 3); // every assignment of the thresholds, equal or not
    EXPECT_EQ(prompts.count(), 1);
    EXPECT_EQ(diagnostics.count(), 0);
    EXPECT_EQ(connections.count(), 2);
    EXPECT_EQ(overrides.count(), 2);

    // The property system sees the same notifications.
    settings->setProperty("diagnosticUnknownsEnabled", false);
    settings->setProperty("diagnosticUnknownsEnabled", true);
    EXPECT_EQ(diagnostics.count(), 2);
    EXPECT_EQ(stored(SettingsState::kDiagnosticUnknownsEnabledKey).toString(), QStringLiteral("true"));
}

TEST_F(SettingsStateTest, AnObserverThatAssignsAgainLeavesItsValueStored) {
    auto settings = open();
    QObject::connect(settings.get(), &SettingsState::aiModelContextOverridesChanged, settings.get(), [&] {
        // e.g. an editor that clamps what was just set
        if (settings->aiModelContextOverrides().value(QStringLiteral("m")) > 1000)
            settings->setAIModelContextOverrides({{QStringLiteral("m"), 1000}});
    });
    settings->setAIModelContextOverrides({{QStringLiteral("m"), 5000}});
    EXPECT_EQ(settings->aiModelContextOverrides().value(QStringLiteral("m")), 1000);
    EXPECT_EQ(stored(SettingsState::kAIModelContextOverridesKey).toByteArray(), QByteArray(R"({"m":1000})"));
}

TEST_F(SettingsStateTest, ThresholdsThatCannotBeEncodedStayInMemoryOnly) {
    DetectionThresholds good;
    good.statsSigma = 4.0;
    DetectionThresholds bad = good;
    bad.statsSigma = std::numeric_limits<double>::quiet_NaN();
    {
        auto settings = open();
        settings->setThresholds(good);
        const QByteArray before = stored(SettingsState::kThresholdsKey).toByteArray();

        QSignalSpy spy(settings.get(), &SettingsState::thresholdsChanged);
        QSignalSpy failed(settings.get(), &SettingsState::thresholdsSaveFailed);
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(settings->setThresholds(bad));
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(countLines(printed, "[Settings] Failed to persist thresholds: "), 1) << printed;
        EXPECT_EQ(spy.count(), 1);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1StringView("statsSigma")));
        EXPECT_TRUE(std::isnan(settings->thresholds().statsSigma));
        EXPECT_EQ(stored(SettingsState::kThresholdsKey).toByteArray(), before);
    }
    auto reopened = open();
    EXPECT_TRUE(reopened->thresholds() == good);
}

TEST_F(SettingsStateTest, ASettingsFileThatCannotBeWrittenIsReportedToTheCaller) {
    // A folder where the settings file should be: nothing can be written there.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("blocked.ini")));
    fileName_ = QStringLiteral("blocked.ini");
    auto settings = open();
    QSignalSpy failed(settings.get(), &SettingsState::thresholdsSaveFailed);
    DetectionThresholds t;
    t.remoteCallsMin = 11;
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(settings->setThresholds(t)) << "handed to the writer";
    SettingsFile::flushAll(); // the write is made off the GUI thread; its outcome comes back
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(countLines(printed, "[Settings] Failed to persist thresholds: "), 1) << printed;
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(settings->thresholds().remoteCallsMin, 11) << "the new value stays in use";
}

// A settings file that cannot be read whole starts with defaults, keeps a copy
// of itself beside it and says so once; a file that is no settings file at
// all is written anew with what could be read, so that the next start reads it.
TEST_F(SettingsStateTest, AnUnreadableFileIsCopiedBesideItAndToldOnce) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"NULs", QByteArray(4096, '\0')},
        {"one line of text", QByteArray("not a settings file")},
        {"cut inside a section name",
         QByteArray("[General]\nsettings.diagnosticUnknownsEnabled=false\n[Gen")},
        {"cut inside a value", QByteArray("[General]\nsettings.aiConnections=@ByteArray([{\"id\":")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startNewFile();
        writeFile(c.bytes);
        std::string printed;
        auto settings = open(printed);
        EXPECT_TRUE(settings->thresholds() == DetectionThresholds::defaults());
        EXPECT_TRUE(settings->aiConnections().isEmpty());
        ASSERT_TRUE(settings->unreadableFileCopy());
        const QString copy = *settings->unreadableFileCopy();
        EXPECT_EQ(QFileInfo(copy).dir(), QFileInfo(path()).dir());
        EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(fileName_ + QStringLiteral(".unreadable-")));
        QFile kept(copy);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes) << "the copy holds the file as it was";
        // Told once.
        const auto notice = settings->takeUnreadableFileNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->file, path());
        EXPECT_EQ(notice->copy, copy);
        EXPECT_FALSE(settings->takeUnreadableFileNotice());

        // What could be read is kept: the flag before the cut.
        if (QByteArray(c.name) == "cut inside a section name") {
            EXPECT_FALSE(settings->diagnosticUnknownsEnabled());
        }
        // Nothing is written at start: the file is as it was.
        QFile now(path());
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll(), c.bytes);

        // The next start says nothing more, and keeps no second copy.
        settings.reset();
        auto again = open(printed);
        EXPECT_FALSE(again->takeUnreadableFileNotice());
        EXPECT_EQ(QDir(dir_.path()).entryList({fileName_ + QStringLiteral(".unreadable-*")}).size(), 1);
        // A change is stored as usual.
        again->setDiagnosticUnknownsEnabled(false);
        again->setDiagnosticUnknownsEnabled(true);
        EXPECT_EQ(stored(SettingsState::kDiagnosticUnknownsEnabledKey).toString(), QStringLiteral("true"));
    }
    // A readable file keeps no copy; nor does one of blank lines, comments and sections.
    startNewFile();
    store(SettingsState::kDiagnosticUnknownsEnabledKey, false);
    EXPECT_EQ(open()->unreadableFileCopy(), std::nullopt);
    startNewFile();
    writeFile("; comment\n\n[General]\n");
    EXPECT_FALSE(open()->takeUnreadableFileNotice());
}

// One list element or member that does not decode costs only itself: the
// others are used, the stored bytes stay until the user changes the setting,
// and a copy of the file is kept.
TEST_F(SettingsStateTest, AValueDamagedInPlaceKeepsWhatStillDecodes) {
    const QByteArray a =
        R"({"id":"6F1C2A9E-0B7D-4C1E-9A55-3D2E8F4B7C10","name":"a","baseURLString":"b","hasAPIKey":true})";
    const QByteArray b =
        R"({"id":"0D5F1B3A-8C2E-4F6A-B7D9-1E3C5A7B9D2F","name":"c","baseURLString":"d","hasAPIKey":false})";
    const QByteArray nuls(64, '\0');
    const struct {
        const char* name;
        QLatin1StringView key;
        QByteArray bytes;
        std::function<int(const SettingsState&)> count;
        int kept;
    } cases[] = {
        {"NULs inside an element", SettingsState::kAIConnectionsKey,
         '[' + a + ",{\"id\":\"" + nuls + "\"}," + b + ']',
         [](const SettingsState& s) { return int(s.aiConnections().size()); }, 2},
        {"NULs between elements", SettingsState::kAIConnectionsKey, '[' + a + ',' + nuls + b + ']',
         [](const SettingsState& s) { return int(s.aiConnections().size()); }, 2},
        {"an element that is no connection", SettingsState::kAIConnectionsKey, '[' + a + ",5," + b + ']',
         [](const SettingsState& s) { return int(s.aiConnections().size()); }, 2},
        {"cut after the first element", SettingsState::kAIConnectionsKey, '[' + a + ",{\"id",
         [](const SettingsState& s) { return int(s.aiConnections().size()); }, 1},
        {"a prompt damaged", SettingsState::kCustomPromptsKey,
         R"({"overview":"mine","event":")" + nuls + R"(","access":"theirs"})",
         [](const SettingsState& s) { return int(s.customPrompts().size()); }, 2},
        {"an override that is no number", SettingsState::kAIModelContextOverridesKey,
         R"({"a|m":4096,"b|m":"big"})",
         [](const SettingsState& s) { return int(s.aiModelContextOverrides().size()); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startNewFile();
        store(c.key, c.bytes);
        std::string printed;
        auto settings = open(printed);
        EXPECT_EQ(c.count(*settings), c.kept);
        EXPECT_EQ(countLines(printed, "[Settings] Failed to decode"), 1) << printed;
        EXPECT_TRUE(settings->unreadableFileCopy());
        EXPECT_EQ(stored(c.key).toByteArray(), c.bytes) << "loading never writes";
    }
}

ServerCertificate pin(int port, char digit) {
    ServerCertificate certificate;
    certificate.host = QStringLiteral("127.0.0.1");
    certificate.port = port;
    certificate.sha256 = QByteArray(32, digit);
    return certificate;
}

QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

// A file whose key name or whole contents were overwritten reads without a
// word in QSettings (the damaged bytes become a key of their own and the key
// they replaced is gone): it is copied beside itself and named once, and
// nothing writes it at start. Well-formed files, with keys this build does
// not know or keys simply absent, are no damage, and a change keeps the
// unknown keys as they are.
TEST_F(SettingsStateTest, DamageOverAKeyNameOrTheWholeFileIsCopiedAndToldOnce) {
    const QByteArray pinsKey = "FMAdminAPI.trustedHosts=";
    const struct {
        const char* name;
        std::function<QByteArray(QByteArray)> damage;
        bool damaged;
    } cases[] = {
        {"64 random bytes over the pins' key name",
         [&](QByteArray bytes) {
             const qsizetype at = bytes.indexOf(pinsKey);
             return bytes.replace(at, 64, randomBytes(64, 60));
         },
         true},
        {"a control character in a key name",
         [](QByteArray bytes) {
             return bytes.replace("settings.aiConnections=", "settings.ai\x01Connections=");
         },
         true},
        {"invalid UTF-8 in a key name",
         [](QByteArray bytes) {
             return bytes.replace("settings.aiConnections=", "settings.ai\xc3(Connections=");
         },
         true},
        {"a line that is no key=value line",
         [](QByteArray bytes) { return bytes.replace("[General]\n", "[General]\nthis is no setting\n"); },
         true},
        {"a group line cut short", [](QByteArray bytes) { return QByteArray(bytes + "[Gen"); }, true},
        {"whole-file random bytes", [](QByteArray) { return randomBytes(4096, 61); }, true},
        {"whole-file random bytes, 100 KB", [](QByteArray) { return randomBytes(100000, 62); }, true},
        {"keys this build does not know, comments and a continued value",
         [](QByteArray bytes) {
             return bytes.replace("[General]\n", "[General]\n; by hand\nsome.future.key=@ByteArray(x)\n"
                                                 "gr\xc3\xb6\xc3\x9f"
                                                 "e=1\nlong=a\\\n  b\n\n");
         },
         false},
        {"the pins' key absent",
         [&](QByteArray bytes) {
             const qsizetype at = bytes.indexOf(pinsKey);
             return bytes.remove(at, bytes.indexOf('\n', at) + 1 - at);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startNewFile();
        {
            auto settings = open();
            settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "a", "b", false)});
            TrustedHostStore pins(std::make_unique<QSettings>(path(), QSettings::IniFormat));
            pins.trust(pin(19222, 'a'));
            pins.trust(pin(19223, 'b'));
        }
        const QByteArray bytes = c.damage(fileBytes());
        writeFile(bytes);

        std::string printed;
        auto settings = open(printed);
        const auto notice = settings->takeUnreadableFileNotice();
        EXPECT_EQ(fileBytes(), bytes) << "nothing is written at start";
        if (!c.damaged) {
            EXPECT_FALSE(notice);
            EXPECT_FALSE(settings->unreadableFileCopy());
            EXPECT_EQ(printed, "");
            // A change keeps the keys this build does not know as they are.
            settings->setDiagnosticUnknownsEnabled(false);
            TrustedHostStore(std::make_unique<QSettings>(path(), QSettings::IniFormat))
                .trust(pin(19224, 'c'));
            if (bytes.contains("some.future.key")) {
                const QByteArray after = fileBytes();
                EXPECT_TRUE(after.contains("some.future.key=@ByteArray(x)\n")) << after.constData();
                EXPECT_TRUE(after.contains("long=")) << after.constData();
            }
            continue;
        }
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->file, path());
        EXPECT_FALSE(notice->empty);
        ASSERT_TRUE(notice->copy);
        EXPECT_EQ(test::settingsFileBytes(*notice->copy), bytes) << "the copy holds the file as it was";
        EXPECT_FALSE(settings->takeUnreadableFileNotice()) << "told once";

        // The next start says nothing more and keeps no second copy; a pin
        // trusted now is written over a file whose copy holds the old pins.
        settings.reset();
        auto again = open(printed);
        EXPECT_FALSE(again->takeUnreadableFileNotice());
        TrustedHostStore pins(std::make_unique<QSettings>(path(), QSettings::IniFormat));
        pins.trust(pin(19224, 'c'));
        EXPECT_TRUE(pins.isTrusted(QStringLiteral("127.0.0.1"), 19224, QByteArray(32, 'c')));
        EXPECT_EQ(QDir(dir_.path()).entryList({fileName_ + QStringLiteral(".unreadable-*")}).size(), 1);
        EXPECT_EQ(test::settingsFileBytes(*notice->copy), bytes);
    }
}

// A zero-length file (what a crash during a write leaves) is named once:
// defaults are in use. It is not written at start; emptied again after a
// later change, it is named again.
TEST_F(SettingsStateTest, AnEmptyFileIsToldOnceThatDefaultsAreInUse) {
    startNewFile();
    writeFile({});
    std::string printed;
    auto settings = open(printed);
    const auto notice = settings->takeUnreadableFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->empty);
    EXPECT_EQ(notice->file, path());
    EXPECT_FALSE(settings->takeUnreadableFileNotice());
    EXPECT_TRUE(settings->aiConnections().isEmpty());
    settings.reset();
    EXPECT_EQ(QFileInfo(path()).size(), 0) << "nothing is written at start";
    EXPECT_FALSE(open()->takeUnreadableFileNotice()) << "the next start says nothing more";

    // A change, then another crash empties the file again.
    open()->setDiagnosticUnknownsEnabled(false);
    ASSERT_GT(QFileInfo(path()).size(), 0);
    writeFile({});
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    const auto again = open()->takeUnreadableFileNotice();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty);
}

// The stored pins that do not decode in full would be replaced by a shorter
// list at the next "Trust": named and copied like any value of ours.
TEST_F(SettingsStateTest, StoredPinsThatDoNotDecodeAreCopiedAndNamed) {
    const QByteArray good = R"({"host":"127.0.0.1","port":19222,"sha256":")" + QByteArray(64, 'a') + R"("})";
    const QByteArray damaged[] = {QByteArray("[" + good + ",5]"), QByteArray("[" + good + ",{\"host\":"),
                                  QByteArray("{}")};
    for (const QByteArray& stored : damaged) {
        SCOPED_TRACE(stored.constData());
        startNewFile();
        store(QLatin1StringView("FMAdminAPI.trustedHosts"), stored);
        std::string printed;
        auto settings = open(printed);
        EXPECT_EQ(countLines(printed, "[Settings] Failed to decode the trusted certificates: "), 1)
            << printed;
        ASSERT_TRUE(settings->unreadableFileCopy());
        EXPECT_TRUE(settings->takeUnreadableFileNotice());
    }
    // An older list of bare host names held no pin: nothing to keep.
    startNewFile();
    store(QLatin1StringView("FMAdminAPI.trustedHosts"), QStringList{QStringLiteral("fms.example.com")});
    EXPECT_FALSE(open()->takeUnreadableFileNotice());
}

// A settings file that cannot be written (a file stands where its folder must
// be, which stops root too): every change stays in force for this run and is
// never shown as saved (the thresholds say so, the connection and the pin are
// marked unsaved), the user is told of each, and nothing is kept.
TEST_F(SettingsStateTest, ChangesThatCannotBeWrittenStayInForceForThisRunOnly) {
    const QString blocker = dir_.filePath(QStringLiteral("not-a-folder"));
    const QString file = test::settingsPathBlockedAt(blocker, QStringLiteral("settings.ini"));
    ASSERT_FALSE(file.isEmpty());
    auto settings = std::make_unique<SettingsState>(std::make_unique<QSettings>(file, QSettings::IniFormat));
    TrustedHostStore pins(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QSignalSpy told(&SettingsNotices::instance(), &SettingsNotices::notSaved);
    QSignalSpy thresholdsFailed(settings.get(), &SettingsState::thresholdsSaveFailed);

    DetectionThresholds thresholds;
    thresholds.statsSigma = 4.5;
    EXPECT_TRUE(settings->setThresholds(thresholds));
    settings->setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("mine")}});
    const AIConnection added = connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "Office GPU", "u", false);
    settings->setAIConnections({added});
    settings->setDiagnosticUnknownsEnabled(false);
    pins.trust(pin(19222, 'a'));
    SettingsFile::flushAll();

    EXPECT_EQ(settings->thresholds().statsSigma, 4.5);
    EXPECT_EQ(settings->customPrompts().value(QStringLiteral("overview")), QStringLiteral("mine"));
    EXPECT_EQ(settings->aiConnections(), (AIConnectionList{added}));
    EXPECT_FALSE(settings->diagnosticUnknownsEnabled());
    EXPECT_TRUE(pins.isTrusted(QStringLiteral("127.0.0.1"), 19222, QByteArray(32, 'a')));

    ASSERT_EQ(thresholdsFailed.count(), 1);
    EXPECT_EQ(thresholdsFailed.at(0).at(0).toString(),
              QStringLiteral("%1 cannot be made: %2 is a file, not a folder.")
                  .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(blocker)));
    EXPECT_FALSE(settings->isConnectionSaved(added.id));
    EXPECT_FALSE(pins.isSaved(QStringLiteral("127.0.0.1"), 19222));
    // Each told, for what it concerns and with the state in force.
    QStringList toldTexts;
    for (const QList<QVariant>& signal : told) {
        const auto notice = signal.at(0).value<SettingsNotSaved>();
        EXPECT_EQ(notice.failure.reason, SettingsWriteFailure::Reason::notAFile);
        toldTexts << notice.what.shown([](const QString& s) { return s; });
    }
    EXPECT_EQ(
        toldTexts,
        (QStringList{
            QStringLiteral("The detection thresholds are in use until you quit, but could not be saved."),
            QStringLiteral("Your AI prompts are in use until you quit, but could not be saved."),
            QStringLiteral(
                "AI connection \u201cOffice GPU\u201d is in use until you quit, but could not be saved."),
            QStringLiteral(
                "\u201cCapture parser unknowns\u201d is off until you quit, but could not be saved."),
            QStringLiteral(
                "Trusted server 127.0.0.1:19222 is trusted until you quit, but could not be saved."),
        }));
    EXPECT_TRUE(QFileInfo(blocker).isFile()) << "nothing was written";
}

// The trusted server named in the notice of a pin that cannot be written.
TEST_F(SettingsStateTest, APinThatCannotBeWrittenIsNamedInTheNotice) {
    const QString folder = dir_.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QDir().mkpath(folder)); // a folder in the file's place
    TrustedHostStore pins(std::make_unique<QSettings>(folder, QSettings::IniFormat));
    QSignalSpy told(&SettingsNotices::instance(), &SettingsNotices::notSaved);
    ServerCertificate certificate = pin(443, 'a');
    certificate.host = QStringLiteral("fms.example.com");
    pins.trust(certificate);
    SettingsFile::flushAll();
    ASSERT_EQ(told.count(), 1);
    const auto notice = told.at(0).at(0).value<SettingsNotSaved>();
    EXPECT_EQ(notice.what.shown([](const QString& s) { return s; }),
              QStringLiteral(
                  "Trusted server fms.example.com:443 is trusted until you quit, but could not be saved."));
    EXPECT_EQ(settingsWriteFailureText(notice.failure, [](const QString& s) { return s; }),
              QStringLiteral("%1 is not a file: a folder or another kind of file is in its place.")
                  .arg(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(pins.isTrusted(certificate.host, 443, certificate.sha256)) << "in force for this run";
}

// A file cut short in the middle of the AI connections keeps the connections
// that are whole, and says how many were dropped, in the log and the notice.
TEST_F(SettingsStateTest, AFileCutShortKeepsTheWholeConnectionsAndNamesTheDropped) {
    startNewFile();
    AIConnectionList five;
    for (int i = 0; i < 5; ++i) {
        AIConnection c = AIConnection::make();
        c.name = QStringLiteral("Connection %1").arg(i + 1);
        c.baseURLString = QStringLiteral("http://127.0.0.1:%1/v1").arg(9001 + i);
        five.append(c);
    }
    {
        auto settings = open();
        settings->setDiagnosticUnknownsEnabled(false);
        settings->setAIConnections(five);
    }
    const QByteArray whole = fileBytes();
    const qsizetype fifth = whole.indexOf(five[4].idText().toLatin1());
    ASSERT_GT(fifth, 0) << whole.constData();
    writeFile(whole.left(fifth + 10)); // as `head -c` leaves it

    std::string printed;
    auto settings = open(printed);
    ASSERT_EQ(settings->aiConnections().size(), 4);
    EXPECT_EQ(settings->aiConnections(), five.mid(0, 4));
    EXPECT_EQ(countLines(printed, "[Settings] Failed to decode aiConnections, keeping those that decode: the "
                                  "stored bytes are cut short (1 elements lost)"),
              1)
        << printed;
    const auto notice = settings->takeUnreadableFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->dropped, QStringList{QStringLiteral("AI connections: 1")});
}

// Damage over the trusted servers' key name drops every pin: the notice and
// the log say how many, so that the first-time prompt for a server that was
// trusted comes as no surprise.
TEST_F(SettingsStateTest, DamageOverThePinsKeyNameNamesTheDroppedServers) {
    startNewFile();
    {
        auto settings = open();
        settings->setDiagnosticUnknownsEnabled(false);
        TrustedHostStore pins(std::make_unique<QSettings>(path(), QSettings::IniFormat));
        pins.trust(pin(19222, 'a'));
        pins.trust(pin(19223, 'b'));
    }
    QByteArray bytes = fileBytes();
    const QByteArray key = "FMAdminAPI.trustedHosts";
    const qsizetype at = bytes.indexOf(key);
    ASSERT_GE(at, 0) << bytes.constData();
    bytes.replace(at, key.size(), QByteArray(key.size(), '\0'));
    writeFile(bytes);

    std::string printed;
    auto settings = open(printed);
    EXPECT_EQ(countLines(printed, "[Settings] Dropped from the settings file: trusted servers: 2"), 1)
        << printed;
    const auto notice = settings->takeUnreadableFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->dropped, QStringList{QStringLiteral("trusted servers: 2")});
    EXPECT_TRUE(
        TrustedHostStore(std::make_unique<QSettings>(path(), QSettings::IniFormat)).entries().isEmpty());
}

#ifdef QUORVANE_SETTINGS_INSTANCE

// Another running instance, in a process of its own (SettingsInstance.cpp).
class OtherInstance {
public:
    explicit OtherInstance(const QString& path) {
        process_.start(QStringLiteral(QUORVANE_SETTINGS_INSTANCE), {path});
        EXPECT_EQ(answer(), "ready");
    }
    ~OtherInstance() {
        process_.write("quit\n");
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(30000));
    }
    QByteArray run(const QByteArray& command) {
        process_.write(command + '\n');
        return answer();
    }

private:
    QByteArray answer() {
        EXPECT_TRUE(test::waitUntil([&] { return process_.canReadLine(); }, 30000))
            << process_.readAllStandardError().constData();
        return process_.readLine().trimmed();
    }
    QProcess process_;
};

// Two instances started on one settings file, each changing its lists after
// the other read them: every pin, connection and prompt of both is kept, and
// each instance then holds the other's entries too.
TEST_F(SettingsStateTest, TwoInstancesInTwoProcessesKeepEachOthersEntries) {
    OtherInstance other(path());
    auto settings = open();
    TrustedHostStore pins(std::make_unique<QSettings>(path(), QSettings::IniFormat));

    pins.trust(pin(19222, 'a'));
    settings->setAIConnections({connection("6f1c2a9e-0b7d-4c1e-9a55-3d2e8f4b7c10", "mine", "u", false)});
    settings->setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("mine")}});
    SettingsFile::flushAll(); // written before the other instance changes the file

    const QByteArray sha = QByteArray(32, 'b').toHex();
    EXPECT_EQ(other.run("trust 127.0.0.1 19223 " + sha), "pins 2 connections 0 prompts 0");
    EXPECT_EQ(other.run("connection 0d5f1b3a-8c2e-4f6a-b7d9-1e3c5a7b9d2f theirs"),
              "pins 2 connections 2 prompts 0");
    EXPECT_EQ(other.run("prompt event theirs"), "pins 2 connections 2 prompts 2");

    // This instance still holds its own lists only; its next changes keep theirs.
    pins.trust(pin(19224, 'c'));
    AIConnectionList mine = settings->aiConnections();
    ASSERT_EQ(mine.size(), 1);
    mine[0].name = QStringLiteral("mine, renamed");
    settings->setAIConnections(mine);
    settings->setCustomPrompts({});
    SettingsFile::flushAll(); // the changes written, the lists hold what is stored

    EXPECT_EQ(pins.entries().size(), 3);
    EXPECT_EQ(settings->aiConnections().size(), 2);
    EXPECT_EQ(settings->customPrompts(),
              (CustomPrompts{{QStringLiteral("event"), QStringLiteral("theirs")}}));

    // As the next start reads the file.
    TrustedHostStore read(std::make_unique<QSettings>(path(), QSettings::IniFormat));
    QList<int> ports;
    for (const TrustedCertificate& entry : read.entries())
        ports << entry.port;
    EXPECT_EQ(ports, (QList<int>{19222, 19223, 19224}));
    auto reread = open();
    QStringList names;
    for (const AIConnection& c : reread->aiConnections())
        names << c.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("mine, renamed"), QStringLiteral("theirs")}));
    EXPECT_EQ(reread->customPrompts(), (CustomPrompts{{QStringLiteral("event"), QStringLiteral("theirs")}}));
}

// Two instances changing the pins at the same moment, many times over: the
// lock beside the file lets one of them re-read and write at a time, so no
// change is lost between another's read and write.
TEST_F(SettingsStateTest, TwoInstancesChangingAtTheSameMomentLoseNothing) {
    constexpr int kEach = 100;
    QProcess instances[2];
    for (QProcess& instance : instances)
        instance.start(QStringLiteral(QUORVANE_SETTINGS_INSTANCE), {path()});
    // Both have read the file before either changes it.
    for (QProcess& instance : instances) {
        ASSERT_TRUE(test::waitUntil([&] { return instance.canReadLine(); }, 30000));
        EXPECT_EQ(instance.readLine().trimmed(), "ready");
    }
    for (int i = 0; i < 2; ++i) {
        QByteArray commands;
        for (int n = 0; n < kEach; ++n)
            commands += "trust 127.0.0.1 " + QByteArray::number(20000 + i * kEach + n) + ' ' +
                        QByteArray(32, char('a' + i)).toHex() + '\n';
        instances[i].write(commands + "quit\n");
        instances[i].closeWriteChannel();
    }
    // The event loop hands both their commands at once (waiting for one
    // process alone would feed the other only after it).
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return instances[0].state() == QProcess::NotRunning &&
                   instances[1].state() == QProcess::NotRunning;
        },
        60000));
    for (QProcess& instance : instances)
        EXPECT_EQ(instance.exitCode(), 0) << instance.readAllStandardError().constData();
    EXPECT_EQ(TrustedHostStore(std::make_unique<QSettings>(path(), QSettings::IniFormat)).entries().size(),
              2 * kEach);
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral(".changes.lock"))) << "the lock is gone";
}

#endif

} // namespace
} // namespace quorvane
