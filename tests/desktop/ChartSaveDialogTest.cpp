// Saving the Client Stats "Top Resource Consumers" chart through the
// desktop's own file dialog: the chart's export button or a right-click opens
// the menu, the mouse or the keyboard picks "Save as PNG…" or "Save as PDF…",
// and the dialog is answered by typing a name and Return, or by Escape. The
// file is checked right afterwards and the screen is used again.

#include "DesktopDialogs.h"
#include "components/charts/ChartViews.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/StatsScreenTestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace quorvane {
namespace {

// Drives the chart's save menu with real mouse and key input and checks what lands on disk. A
// small generated log is parsed, put into the fixture's store and shown in the view that owns the
// chart; a menu entry then opens the file dialog, which a second thread answers while this one
// runs the event loop. That answering object has to exist before the loop is entered, because the
// open dialog holds this thread until it is closed. The same steps run for each entry of the case
// table.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// Values are tab-separated in the order of the header. Rows are offset by 0, 60, 120 and 180 from
// the start and belong to Desk 0 to Desk 3 with elapsed times of 1000 to 4000, so the chart has
// four clients with different bars to draw.
ParseResult clientStatsLog() {
    const std::string header =
        "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In "
        "Progress\tElapsed Time\tWait Time\tI/O Time\tClient name";
    std::string lines;
    for (int i = 0; i < 4; ++i)
        lines += test::logTime(kStart, 60 * i) + "\t1000\t2048\t3\t0\t" + std::to_string(1000 * (i + 1)) +
                 "\t10\t20\tDesk " + std::to_string(i) + "\n";
    return test::parseLog(LogType::clientStats, header, lines, QStringLiteral("ClientStats.log"));
}

enum class Opener { exportButton, rightClick };
enum class Picker { mouse, keyboard };
enum class Answer { save, cancel };

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The item is compared with the menu text as a whole, including the "…".
struct SaveCase {
    const char* name;
    Opener opener;
    Picker picker;
    const char* item;
    Answer answer;
};

const SaveCase kCases[] = {
    {"ButtonMousePngSaved", Opener::exportButton, Picker::mouse, "Save as PNG…", Answer::save},
    {"ButtonMousePdfSaved", Opener::exportButton, Picker::mouse, "Save as PDF…", Answer::save},
    {"ButtonMousePngCancelled", Opener::exportButton, Picker::mouse, "Save as PNG…", Answer::cancel},
    {"RightClickKeyboardPdfSaved", Opener::rightClick, Picker::keyboard, "Save as PDF…", Answer::save},
    {"RightClickKeyboardPngSaved", Opener::rightClick, Picker::keyboard, "Save as PNG…", Answer::save},
    {"RightClickMousePdfCancelled", Opener::rightClick, Picker::mouse, "Save as PDF…", Answer::cancel},
};

class ChartSaveDialogTest : public test::StatsScreenFixture, public ::testing::WithParamInterface<SaveCase> {
protected:
    // Input goes to the X server, which knows screen positions only, so the centre of the widget
    // is mapped to global coordinates. Button 3 is the right one.
    static void open(ChartView& chart, Opener opener) {
        if (opener == Opener::exportButton) {
            QToolButton* button = chart.exportButton();
            EXPECT_TRUE(test::desktopClick(button->mapToGlobal(button->rect().center())));
        } else {
            QWidget* canvas = chart.canvas();
            EXPECT_TRUE(test::desktopClick(canvas->mapToGlobal(canvas->rect().center()), 3));
        }
    }

    // Returns nothing because ASSERT needs a void function; the caller therefore carries on after
    // an entry isn't found.
    static void pick(QMenu& menu, const QString& text, Picker picker) {
        QAction* chosen = nullptr;
        for (QAction* a : menu.actions())
            if (a->text() == text) chosen = a;
        ASSERT_TRUE(chosen) << text.toStdString();
        if (picker == Picker::mouse) {
            EXPECT_TRUE(test::desktopClick(menu.mapToGlobal(menu.actionGeometry(chosen).center())));
            return;
        }
        // An open menu starts without a selection, so the first Down lands on the first entry and
        // the second entry takes "Down Down Return". The count holds while the entries before the
        // chosen one can be selected, since Down skips separators.
        QStringList keys{QStringLiteral("key")};
        for (QAction* a : menu.actions()) {
            keys << QStringLiteral("Down");
            if (a == chosen) break;
        }
        EXPECT_TRUE(test::desktopInput(keys << QStringLiteral("Return")));
    }
};

TEST_P(ChartSaveDialogTest, SavesOrCancelsAndTheScreenLivesOn) {
    const SaveCase& c = GetParam();
    store.ingest(clientStatsLog());
    auto view = show<ClientStatsView>();
    BarChartView* chart = view->consumersChart();
    ASSERT_TRUE(chart);
    const bool png = QString::fromUtf8(c.item).contains(QStringLiteral("PNG"));
    QTemporaryDir dir;
    // The directory is new for each case, so a file found there comes from this dialog and no
    // question about overwriting can appear.
    const QString path =
        dir.filePath(png ? QStringLiteral("consumers.png") : QStringLiteral("consumers.pdf"));

    open(*chart, c.opener);
    QMenu* menu = test::shownMenu();
    ASSERT_TRUE(menu);
    // The answer object can't be moved, so it is built in place from whichever call is chosen;
    // keeping the two in variables first would not compile.
    auto answer = c.answer == Answer::save
                      ? test::DesktopDialogAnswer::choose(QStringLiteral("Save Chart"), path)
                      : test::DesktopDialogAnswer::cancel(QStringLiteral("Save Chart"));
    pick(*menu, QString::fromUtf8(c.item), c.picker);
    // The dialog is answered from the other thread; this one runs it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.finished(); }, 30000));
    // Joins the thread, which has normally finished by now, and brings its reason into the failure
    // message.
    EXPECT_TRUE(answer.wait()) << answer.error().toStdString();
    QTest::qWait(200);

    if (c.answer == Answer::save) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 10000));
        if (png) {
            const QImage image(path);
            // Twice the PDF's 1260 by 660 in both directions. An unreadable file gives a null
            // image of size 0 by 0 and fails here too.
            EXPECT_EQ(image.size(), QSize(2520, 1320));
        } else {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            // Also fails when pdfinfo isn't installed, since a process that didn't start can't
            // finish.
            ASSERT_TRUE(info.waitForFinished(30000));
            EXPECT_EQ(info.exitCode(), 0);
            EXPECT_TRUE(
                QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("1260 x 660 pts")));
        }
    } else {
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }

    // The screen goes on: the menu opens again and closes with Escape.
    open(*chart, Opener::exportButton);
    // The pointer turns null if the menu is deleted on closing, so the wait below accepts a menu
    // that is gone as well as a hidden one.
    QPointer<QMenu> again = test::shownMenu();
    ASSERT_TRUE(again);
    EXPECT_TRUE(test::desktopInput({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again || !again->isVisible(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartSaveDialogTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
