// Every screen of a real window, in every interface language, at the default
// 1200 × 800 and at the 1000 × 600 minimum, with the AI Analysis pane closed
// and open, over the sample logs with stress data (60-character client,
// script, server and database names, 13 connected model providers): no text
// (widgets' and texts painted by hand: table headings and cells, badges,
// capsules) is cut or clipped or runs into the text beside it, no page is
// wider than its viewport, no text is under 9 pt and every text stands out
// from its background at 4.5:1 or more.

#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/providers/AIConnection.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimeZone>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using inspect::ScreenRecords;
using inspect::WidgetRecord;

// Names as long as real ones get: 60 characters each.
const std::pair<const char*, const char*> kLongNames[] = {
    {"UpdateDashboard", "UpdateDashboardAndRecalculateAllRegionalSalesTotals_Nightly1"},
    {"Isabel Ortega", "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office)"},
    {"fms01.demo.example", "fms01-primary-production-cluster.eu-central.demo.example.com"},
    {"CRM_Production", "CRM_Production_Archive_Customer_Relationship_Management_2024"},
};

// An Event log of big figures: a schedule that ran 12,500 times in the last
// week with as many scripting errors, 1,250 of them aborted, and a severity
// the classifier does not know ("Informationen" in an English log).
ParseResult bigFigures(const QDateTime& now) {
    std::string text;
    const QDateTime first = now.addSecs(-12'500 * 40);
    for (int run = 0; run < 12'500; ++run) {
        const std::string at =
            first.addSecs(run * 40).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +0000")).toStdString();
        const std::string start =
            at + "\tInformation\t148\tfms01.demo.example\tSchedule \"Nightly Archive\" ";
        text += start + "running.\n";
        if (run % 10 == 0)
            text += at + "\tError\t691\tfms01.demo.example\tSchedule \"Nightly Archive\" aborted; time limit "
                         "exceeded or server stopped.\n";
        else
            text += at +
                    "\tInformation\t644\tfms01.demo.example\tSchedule \"Nightly Archive\" completed; last "
                    "scripting error (401).\n";
    }
    text += now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +0000")).toStdString() +
            "\tInformationen\t30\tfms01.demo.example\tServer started\n";
    return parseLogTextAs(LogType::event, false, QStringLiteral("BigFigures.log"), std::move(text),
                          builtinLogParsers());
}

// The sample logs of every type, with the long names written into them, and
// an incident that touches seven logs at once (tests/data/correlation).
std::vector<ParseResult> fixtureLogs() {
    QRandomGenerator generator(20240305);
    SampleRandom random(generator);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    std::vector<ParseResult> results;
    writeSampleLogs(100, random, now, [&](LogType type, const SampleLines& lines) {
        std::string text = joinSampleLines(lines);
        for (const auto& [from, to] : kLongNames)
            for (std::size_t at = text.find(from); at != std::string::npos;
                 at = text.find(from, at + std::strlen(to)))
                text.replace(at, std::strlen(from), to);
        results.push_back(
            parseLogTextAs(type, false, sampleFileName(type), std::move(text), builtinLogParsers()));
    });
    results.push_back(bigFigures(now));
    for (const char* name : {"Event.log", "Access.log", "Stats.log", "TopCallStats.log", "ClientStats.log",
                             "ScriptEvent.log", "fmdapi.log"}) {
        ParseOutcome outcome =
            parseLogFile(QStringLiteral(QUORVANE_TEST_DATA_DIR "/correlation/") + QString::fromLatin1(name),
                         builtinLogParsers());
        if (auto* result = std::get_if<ParseResult>(&outcome))
            results.push_back(std::move(*result));
        else
            ADD_FAILURE() << "the seven-log incident fixture " << name << " did not parse";
    }
    return results;
}

// 13 model providers: the two local servers and eleven custom connections,
// all answered by the model emulator on 127.0.0.1.
class Providers {
public:
    Providers() {
        ollama_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, settings_, r);
        });
        lmStudio_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::lmstudio, settings_, r);
        });
        openai_.setHandler([this](const test::RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::openai, settings_, r);
        });
        listening_ = ollama_.listen() && lmStudio_.listen() && openai_.listen();
    }
    bool listening() const { return listening_; }
    // Before the window is built: its first discovery finds them all.
    void connect(Application& app) {
        app.setProviderDiscovery(Application::ProviderDiscovery{{}, {ollama_.url(), lmStudio_.url()}});
        AIConnectionList connections;
        for (int i = 1; i <= 11; ++i) {
            AIConnection c = AIConnection::make();
            c.name = QStringLiteral("Regional inference cluster %1").arg(i);
            c.baseURLString = openai_.url(QStringLiteral("/v1")).toString();
            connections << c;
        }
        app.settings().setAIConnections(connections);
    }

private:
    emulator::Settings settings_{0, {}};
    test::LocalHttpServer ollama_;
    test::LocalHttpServer lmStudio_;
    test::LocalHttpServer openai_;
    bool listening_ = false;
};

// Faults the walk still finds that are not mended yet, each named; an entry
// goes as soon as its fault is fixed. `configuration` empty: any size and pane.
struct KnownFault {
    const char* what;
    const char* configuration; // "1200x800", "1000x600 pane open", …
    const char* className;     // the record's class; empty: any (and the page records)
    const char* fault;         // "cut", "clipped", "crowded", "contrast", "page"; empty: any
};

// None at present.
constexpr std::array<KnownFault, 0> kKnownFaults{};

bool isKnown(const QString& configuration, const QString& className, const QString& fault) {
    return std::any_of(std::begin(kKnownFaults), std::end(kKnownFaults), [&](const KnownFault& k) {
        return (!*k.configuration || configuration == QLatin1String(k.configuration)) &&
               (!*k.className || className == QLatin1String(k.className)) &&
               (!*k.fault || fault == QLatin1String(k.fault));
    });
}

QString describe(const WidgetRecord& r) {
    return QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
}

// The faults of one walk, one line each.
QStringList faultsOf(const std::vector<ScreenRecords>& walk, const QString& language,
                     const QString& configuration) {
    QStringList faults;
    const QString where = language + u' ' + configuration;
    for (const ScreenRecords& screen : walk) {
        if (screen.page.tooWide() && !isKnown(configuration, QString(), QStringLiteral("page")))
            faults << where + QStringLiteral(": page wider than its viewport: ") +
                          QString::fromUtf8(
                              QJsonDocument(screen.page.toJson()).toJson(QJsonDocument::Compact));
        for (const WidgetRecord& r : screen.widgets) {
            QStringList what;
            const auto check = [&](bool failed, const char* fault, const char* text) {
                if (failed && !isKnown(configuration, r.className, QLatin1String(fault)))
                    what << QLatin1String(text);
            };
            check(r.cut, "cut", "cut");
            check(r.clipped, "clipped", "clipped");
            check(r.crowded, "crowded", "runs into the text beside it");
            check(r.pointSize < 9, "size", "under 9 pt");
            check(r.enabled && r.contrast < 4.5, "contrast", "contrast under 4.5");
            if (!what.isEmpty())
                faults << where + QStringLiteral(": ") + what.join(QStringLiteral(", ")) +
                              QStringLiteral(": ") + describe(r);
        }
    }
    return faults;
}

class ScreenLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(ScreenLayoutTest, EveryScreenFitsItsWindow) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    Providers providers;
    ASSERT_TRUE(providers.listening());
    inspect::InspectedWindow window;
    providers.connect(window.app());
    window.ingest(fixtureLogs());
    AIAssistantState& ai = window.window().appState().aiAssistant();
    EXPECT_EVENTUALLY_EQ(ai.connectedProviders().size(), std::size_t{13});
    QStringList faults;
    for (const QSize size : {QSize(1200, 800), QSize(1000, 600)}) {
        const QString configuration = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const inspect::PaneWalk walk = window.walkWithAndWithoutPane(size);
        faults << faultsOf(walk.closed, language, configuration);
        faults << faultsOf(walk.open, language, configuration + QStringLiteral(" pane open"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane
