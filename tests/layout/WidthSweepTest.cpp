// The pages along the window's widths, as users reach them: the window
// resized with the AI Analysis pane open, and the pane opened at a window
// size that stays (the page narrows without a window resize), with a model's
// answer in the pane. Every page keeps to its view, every table to its
// width, no figure or date is cut so that it reads as another, no cut text
// goes without "…" and no two headings of a table read alike.
//
// The whole axis (every 10 px from 1000 to 1600 at heights 600 and 800, six
// languages, three system fonts, two sample volumes) is `screen_bench
// --sweep`; the suite takes samples spread over it, one width per case.

#include "ModelProviders.h"
#include "ai/AIAssistantState.h"
#include "app/shell/MainWindow.h"
#include "model/ActiveView.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/Eventually.h"
#include "support/SystemFont.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using inspect::ScreenRecords;

TEST(HeadingsReadAlike, SameLettersOrInitialsOfTheOthersWords) {
    const struct {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"E/S", "Entrée/sortie", true}, // the French step 2 once had these side by side
        {"E/S", "Octets reçus/envoyés", false},
        {"I/O", "Bytes In/Out", false},
        {"I/O", "i-o", true},
        {"Denied", "DENIED", true},
        {"Élapsed", "Elapsed", true},
        {"Wait", "Elapsed", false},
        {"E/A", "Bytes ein/aus", false},
        {"DB Opens", "Unique DBs", false},
        {"", "", false}, // blank columns (a chevron, a dot)
        {"", "Denied", false},
        {"First Seen", "Last Seen", false},
        {"F/S", "First Seen", true},
        {"DBs", "Database Size", false}, // a word, not initials
        {"Step #", "Step", false},       // the number and the name of a step
        {"CPU %", "CPU", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inspect::headingsReadAlike(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.alike)
            << c.a << " / " << c.b;
        EXPECT_EQ(inspect::headingsReadAlike(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), c.alike)
            << c.b << " / " << c.a;
    }
}

// One language, font and sample volume at two window widths of one height.
struct SweepRow {
    const char* language;
    int fontPoints; // 0: Qt's own 9
    int count;      // the sample logs' base volume
    quint32 seed;
    int height;
    std::array<int, 2> widths;
};

// One width of a row: a case of its own, so that each stays short.
struct SweepCase {
    SweepRow row;
    int width;
};

std::string nameOf(const ::testing::TestParamInfo<SweepCase>& info) {
    const SweepRow& c = info.param.row;
    return std::string(c.language) + "_" + std::to_string(c.fontPoints ? c.fontPoints : 9) + "pt_" +
           std::to_string(c.count) + "_" + std::to_string(info.param.width) + "x" + std::to_string(c.height);
}

class WidthSweepTest : public ::testing::TestWithParam<SweepCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

// The screens whose tables, card grids and toolbars choose their layout
// from the width they have.
const std::vector<ActiveView> kSweptScreens = {
    ActiveView::log(LogType::access),
    ActiveView::log(LogType::stats),
    ActiveView::log(LogType::clientStats),
    ActiveView::of(ActiveView::Kind::troubleshooter),
};

// The faults of a walk along one width of `row` over `screens`, the ways of
// `ways` (its widths, heights and screens set here) added to both ways.
struct SweepResult {
    int points = 0;
    QStringList faults;
};

SweepResult sweepAt(const SweepRow& row, int width, const std::vector<ActiveView>& screens,
                    inspect::SweepOptions ways = {}) {
    inspect::installLanguage(QString::fromLatin1(row.language));
    const SystemFontScope font(row.fontPoints);
    Providers providers;
    EXPECT_TRUE(providers.listening());
    inspect::InspectedWindow window;
    providers.connect(window.app());
    QRandomGenerator generator(row.seed);
    window.ingest(generateSampleLogs(row.count, generator,
                                     QDateTime(QDate(2024, 12, 15), QTime(12, 0), QTimeZone::utc()),
                                     builtinLogParsers()));
    EXPECT_EVENTUALLY_EQ(window.window().appState().aiAssistant().connectedProviders().size(),
                         std::size_t{13});
    ways.widths = {width};
    ways.heights = {row.height};
    ways.screens = screens;
    SweepResult result;
    window.sweep(ways, [&](const inspect::SweepPoint& point) {
        ++result.points;
        const QString at = QStringLiteral("%1x%2 %3: ")
                               .arg(point.size.width())
                               .arg(point.size.height())
                               .arg(inspect::sweepWayName(point.way));
        for (const QString& fault : inspect::sweepFaults(point.records) + point.faults)
            result.faults << at + fault;
        if (point.records.windowSize != point.size)
            result.faults << at + QStringLiteral("window %1x%2")
                                      .arg(point.records.windowSize.width())
                                      .arg(point.records.windowSize.height());
    });
    return result;
}

TEST_P(WidthSweepTest, EveryPageFitsAtEveryWidthReachedEitherWay) {
    const SweepResult result = sweepAt(GetParam().row, GetParam().width, kSweptScreens);
    // Every screen, the troubleshooter's three steps, both ways.
    EXPECT_EQ(result.points, 2 * 6);
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.size() << " faults:\n"
                                         << result.faults.join(u'\n').toStdString();
}

// Spread over the axis: each row two widths of its own, the widths of
// the cases together covering 1000 to 1600 px, at both heights, in every
// language, at the three system fonts and at both sample volumes; the
// widths users reported among them (1100, 1200 and 1250 at 800 px).
constexpr SweepRow kSweepRows[] = {
    {"en", 0, 500, 11, 800, {1100, 1250}},     {"en", 13, 500, 11, 600, {1000, 1600}},
    {"de", 11, 5000, 1215, 800, {1200, 1480}}, {"de", 9, 500, 23, 600, {1030, 1290}},
    {"fr", 13, 500, 41, 800, {1060, 1430}},    {"fr", 11, 5000, 1215, 600, {1140, 1350}},
    {"ja", 11, 500, 37, 800, {1280, 1510}},    {"es", 13, 500, 53, 600, {1170, 1390}},
    {"it", 9, 500, 67, 800, {1080, 1550}},     {"it", 13, 5000, 1215, 600, {1230, 1320}},
};

std::vector<SweepCase> sweepCases() {
    std::vector<SweepCase> cases;
    for (const SweepRow& row : kSweepRows)
        for (const int width : row.widths)
            cases.push_back({row, width});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Axis, WidthSweepTest, ::testing::ValuesIn(sweepCases()), nameOf);

// The page's width changed without a window resize in the other ways a user
// changes it, at the widths users reported: the pane's edge dragged to its
// widest and narrowest, the sidebar's edge dragged towards the page and to
// its narrowest, the system font changed while the screen shows and set
// back; and a click on a data table's first row leaves it under the pointer.
class OtherWaysSweepTest : public WidthSweepTest {};

TEST_P(OtherWaysSweepTest, EveryPageFitsWhenItsWidthChangesWithoutAResize) {
    inspect::SweepOptions ways;
    ways.dragPane = ways.dragSidebar = ways.changeFont = ways.clickRows = true;
    const SweepResult result =
        sweepAt(GetParam().row, GetParam().width,
                {ActiveView::log(LogType::access), ActiveView::log(LogType::stats)}, ways);
    // Two screens, both ways, two pane drags, two sidebar drags, two fonts and the rows clicked.
    EXPECT_EQ(result.points, 2 * 9);
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.size() << " faults:\n"
                                         << result.faults.join(u'\n').toStdString();
}

constexpr SweepCase kOtherWaysCases[] = {
    {{"en", 11, 500, 11, 800, {1100, 1100}}, 1100},
    {{"de", 13, 5000, 1215, 800, {1200, 1200}}, 1200},
    {{"fr", 9, 500, 41, 600, {1000, 1000}}, 1000},
};

INSTANTIATE_TEST_SUITE_P(Reported, OtherWaysSweepTest, ::testing::ValuesIn(kOtherWaysCases), nameOf);

} // namespace
} // namespace quorvane
