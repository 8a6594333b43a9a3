// The sample-log sheet: its choices, Cancel, a generation through the real
// generator, and closing the sheet (or the window) while the store generates.

#include "ImportTestSupport.h"
#include "app/import/FileImportView.h"
#include "app/import/SampleLogConfigSheet.h"
#include "app/shell/MainWindow.h"
#include "sample/SampleGenerator.h"
#include "support/QtTestPrinters.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>

using namespace quorvane;
using quorvane::test::ImportAppFixture;

namespace {

// Follows the sample-log sheet from the button on the import screen to the log types that end up
// in the store. openSheet() clicks that button, and Generate starts a run that belongs to the
// store and outlives both sheet and window. Where a test has to act during the run,
// useGatedGenerator() holds it on a semaphore until gate.release(). Closed widgets are deleted by
// a posted event, which the tests deliver by hand before they check a QPointer.
class SampleLogSheetTest : public ImportAppFixture {
protected:
    SampleLogSheetTest() {
        // Set before the window is built, because the segment labels are compared with their
        // grouping commas, as in 1,000.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = app.newWindow();
        screen = qobject_cast<FileImportView*>(window->importScreen());
    }
    ~SampleLogSheetTest() override {
        gate.release(10); // never leave the store's worker waiting
        // The gate is destroyed before the base destructor runs, so the wait there would come too
        // late for a generator still using it.
        app.data().waitForBackgroundWork();
        QLocale::setDefault(QLocale::system());
    }
    // click() does nothing on a disabled button, so this opens no sheet while a run has the button
    // switched off.
    SampleLogConfigSheet* openSheet() {
        screen->findChild<QPushButton*>(QStringLiteral("generateSampleLogsButton"))->click();
        return screen->sampleLogSheet();
    }
    QPushButton* button(QWidget* sheet, const char* name) {
        return sheet->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // A generator that waits for the test before it runs the real one at base 100.
    void useGatedGenerator() {
        // The requested volume is ignored, which keeps the run small although the sheet stands on
        // 500.
        app.data().setSampleGenerator([this](std::int64_t) {
            gate.acquire();
            return generateSampleLogs(100);
        });
    }

    // Starts with no permits, so acquire() blocks until the test releases one.
    QSemaphore gate;
    MainWindow* window = nullptr;
    FileImportView* screen = nullptr;
};

TEST_F(SampleLogSheetTest, OpensWindowModalOnFiveHundredWithEveryBaseVolume) {
    SampleLogConfigSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->entriesPerType(), 500);
    QStringList labels;
    for (QPushButton* segment :
         sheet->findChild<QWidget*>(QStringLiteral("entriesPicker"))->findChildren<QPushButton*>())
        labels.append(segment->text());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1,000"),
                                   QStringLiteral("5,000"), QStringLiteral("10,000"),
                                   QStringLiteral("50,000"), QStringLiteral("100,000")}));
    EXPECT_FALSE(sheet->findChild<QWidget*>(QStringLiteral("sampleProgress"))->isVisibleTo(sheet));
    // A second press does not stack a second sheet.
    screen->showSampleLogSheet();
    // The call above goes past the button, so the screen itself has to notice the sheet that is
    // already open.
    EXPECT_EQ(screen->findChildren<SampleLogConfigSheet*>().size(), 1);
}

TEST_F(SampleLogSheetTest, CancelChangesNothingAndTheNextSheetStartsAfresh) {
    SampleLogConfigSheet* sheet = openSheet();
    // Moves off the default first; otherwise the 500 at the end could not tell a fresh sheet from
    // a remembered choice.
    sheet->findChild<QPushButton*>(QStringLiteral("segmentLast"))->click();
    EXPECT_EQ(sheet->entriesPerType(), 100000);
    QPointer<SampleLogConfigSheet> closed = sheet;
    button(sheet, "cancelButton")->click();
    // Holds for a sheet that is only hidden as well as for one already deleted.
    EXPECT_FALSE(closed && closed->isVisible());
    EXPECT_FALSE(app.data().isParsing());
    EXPECT_TRUE(app.data().loadedLogTypes().empty());
    // No event loop runs here, so a deletion asked for with deleteLater() happens only when its
    // event is sent.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(openSheet()->entriesPerType(), 500);
}

TEST_F(SampleLogSheetTest, GenerateLoadsEveryLogTypeAndShowsTheOverview) {
    // Passes the chosen volume on, unlike the gated generator.
    app.data().setSampleGenerator([](std::int64_t base) { return generateSampleLogs(base); });
    SampleLogConfigSheet* sheet = openSheet();
    sheet->findChild<QPushButton*>(QStringLiteral("segment0"))->click(); // 100, the smallest
    QPointer<SampleLogConfigSheet> watched = sheet;
    button(sheet, "generateButton")->click();
    EXPECT_TRUE(sheet->isGenerating());
    EXPECT_FALSE(button(sheet, "generateButton")->isEnabled());
    // The label changes because leaving the sheet no longer calls anything off: the run goes on
    // without it.
    EXPECT_EQ(button(sheet, "cancelButton")->text(), QStringLiteral("Close"));
    EXPECT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("sampleProgress"))->isVisibleTo(sheet));

    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(app.data().loadedLogTypes().size(), kLogTypeCount);
    EXPECT_EQ(app.data().logFilenames(LogType::event), QStringList{QStringLiteral("Sample-Event Log.log")});
    EXPECT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()); // closed with the screen it belonged to
}

TEST_F(SampleLogSheetTest, ClosingTheSheetWhileItGeneratesKeepsTheResults) {
    useGatedGenerator();
    SampleLogConfigSheet* sheet = openSheet();
    button(sheet, "generateButton")->click();
    // Cannot be missed by a quick run, as the generator waits for gate.release().
    ASSERT_TRUE(app.data().isParsing());
    EXPECT_FALSE(screen->findChild<QPushButton*>(QStringLiteral("generateSampleLogsButton"))->isEnabled());

    QPointer<SampleLogConfigSheet> watched = sheet;
    button(sheet, "cancelButton")->click(); // "Close"
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(app.data().isParsing()); // the store's run goes on

    // One permit is enough for the single run this test starts.
    gate.release();
    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(app.data().loadedLogTypes().size(), kLogTypeCount);
    // The window still moves to the overview when the run ends, although the sheet that started it
    // is gone.
    EXPECT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
}

TEST_F(SampleLogSheetTest, ClosingTheWholeWindowWhileItGeneratesIsSafe) {
    useGatedGenerator();
    button(openSheet(), "generateButton")->click();
    QPointer<MainWindow> watched = window;
    window->close(); // deletes the window, its screen and the sheet
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From here on `window` and `screen` point to deleted objects, so the rest goes through `app`
    // only.
    ASSERT_TRUE(watched.isNull());

    gate.release();
    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(app.data().loadedLogTypes().size(), kLogTypeCount); // the store owns the batch
    // A window opened now starts on the overview.
    EXPECT_EQ(app.newWindow()->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
}

} // namespace
