// Every path that loads files applies the same checks: "Choose Files..." and
// "Add More Files" refuse what the import screen refuses and name it, and no
// path loads the same unchanged file twice.

#include "ImportTestSupport.h"
#include "app/import/FileImportView.h"
#include "app/shell/MainWindow.h"
#include "state/LoadedFileRecord.h"
#include "support/QtTestPrinters.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace quorvane;
using quorvane::test::ImportAppFixture;

namespace {

// Drives Application::loadCheckedFiles(), the file picker and the import screen with real log
// files on disk, then compares what the store holds with what the refusal message or the import
// screen's notice says. load() hands its paths to the checked path and waits for the parsers, so
// the store can be read right after it. The window is switched to the overview first, so loads
// start away from the import screen. The refusal message is a child of that window and is found by
// its object name.
class LoadedFilesTest : public ImportAppFixture {
protected:
    LoadedFilesTest() {
        window = app.newWindow();
        window->appState().setActiveView(ActiveView::of(ActiveView::Kind::overview)); // as after a first load
    }
    // The result is settled before parsing ends, so a file can be accepted here and still fail in
    // the parser, as notes.txt does below.
    StagingResult load(const QStringList& paths) {
        StagingResult result = app.loadCheckedFiles(window->appState(), window, paths);
        EXPECT_TRUE(waitForParsing());
        return result;
    }
    QMessageBox* message() const {
        return window->findChild<QMessageBox*>(QStringLiteral("refusedFilesMessage"));
    }
    // Deleted at once, since findChild() also finds a box that is merely closed, and a later check
    // for no message would then fail.
    void closeMessage() const {
        if (QMessageBox* box = message()) {
            box->close();
            delete box;
        }
    }
    // Counts files, not entries: the same path loaded again with new content adds one.
    qsizetype eventFileCount() const { return app.data().logFilenames(LogType::event).size(); }

    MainWindow* window = nullptr;
};

TEST_F(LoadedFilesTest, RefusedFilesAreNamedWithTheirReasonAndNeverReachTheStore) {
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    // A file of exactly kMaxLogFileSize bytes is refused, so the limit itself is already out of
    // range.
    const QString huge = files.sized(QStringLiteral("huge.log"), kMaxLogFileSize);
    const StagingResult result = load({csv, event, huge});
    EXPECT_EQ(result.acceptedPaths(), QStringList{event});
    EXPECT_EQ(eventFileCount(), 1);
    EXPECT_TRUE(app.data().parseErrors().isEmpty()); // the refused files never went to the store

    QMessageBox* box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), QStringLiteral("These files were not loaded:"));
    // The refused files keep the order in which they were chosen, with the accepted event.log left
    // out from between them.
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("stats.csv \u2014 %1\nhuge.log \u2014 %2")
                  .arg(refusalReason(FileRefusal::wrongExtension), refusalReason(FileRefusal::tooLarge)));
}

TEST_F(LoadedFilesTest, TheSameUnchangedFileLoadsOnce) {
    const QString event = files.write(QStringLiteral("a/event.log"), test::kEventText);
    load({event});
    EXPECT_EQ(message(), nullptr);
    ASSERT_EQ(eventFileCount(), 1);

    // Again, also twice in one choice: refused, with the reason.
    const StagingResult again = load({event, event});
    EXPECT_TRUE(again.accepted.empty());
    EXPECT_EQ(eventFileCount(), 1);
    // kEventText has two lines, so two entries show that neither repeat was parsed.
    EXPECT_EQ(app.data().entries(LogType::event)->size(), 2u);
    ASSERT_NE(message(), nullptr);
    // The headline depends on the outcome: this one stands for a choice that was refused as a
    // whole.
    EXPECT_EQ(message()->text(), QStringLiteral("None of the chosen files were loaded."));
    EXPECT_TRUE(message()->informativeText().contains(refusalReason(FileRefusal::alreadyLoaded)));
    closeMessage();

    // Another folder's event.log only shares the name: it loads.
    load({files.write(QStringLiteral("b/event.log"), test::kEventText)});
    EXPECT_EQ(eventFileCount(), 2);
    EXPECT_EQ(message(), nullptr);

    // The same path with new content is another file.
    files.write(QStringLiteral("a/event.log"), test::kEventText + test::kEventText);
    load({event});
    // The earlier load of this path stays in the store, so the count is a/event.log twice plus
    // b/event.log once.
    EXPECT_EQ(eventFileCount(), 3);
}

TEST_F(LoadedFilesTest, AFailedFileIsNotCountedAsLoadedAndClearAllForgetsEverything) {
    const QString notes = files.write(QStringLiteral("notes.txt"), "hello\n");
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    load({notes, event});
    // The name notes.txt passes the checks before loading; only the content gives it away, so the
    // error comes from the store.
    EXPECT_EQ(app.data().parseErrors(),
              QStringList{QStringLiteral("notes.txt: Could not determine log file type")});
    EXPECT_FALSE(app.loadedFiles().contains(notes));
    EXPECT_TRUE(app.loadedFiles().contains(event));

    window->appState().clearAllData();
    // If this record outlived the data, event.log would be refused below and the count would stay
    // at 0.
    EXPECT_EQ(app.loadedFiles().size(), 0u);
    auto* screen = qobject_cast<FileImportView*>(window->importScreen());
    ASSERT_NE(screen, nullptr);
    screen->addFiles({event});
    screen->beginParsing();
    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(eventFileCount(), 1);
}

TEST_F(LoadedFilesTest, TheImportScreenTellsWhenAFileIsAlreadyLoaded) {
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    // Opened before load(), because a window opened with data in the store starts on the overview.
    MainWindow* other = app.newWindow(); // a second window still on its import screen
    auto* screen = qobject_cast<FileImportView*>(other->importScreen());
    ASSERT_NE(screen, nullptr);
    screen->addFiles({event}); // staged before the file was loaded elsewhere

    load({event});
    ASSERT_EQ(eventFileCount(), 1);
    screen->beginParsing();
    // beginParsing() checks again: the file was free when it was staged but has been loaded since,
    // so no run starts.
    EXPECT_FALSE(app.data().isParsing());
    EXPECT_EQ(eventFileCount(), 1);
    EXPECT_TRUE(screen->loadNotice().contains(QStringLiteral("event.log")));
    // isVisibleTo() asks about the label relative to its screen, so the answer does not depend on
    // the window being shown.
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("loadNotice"))->isVisibleTo(screen));

    // Staging it now is refused with the same notice; an unrelated file clears the notice.
    screen->addFiles({event});
    EXPECT_TRUE(screen->stagedFiles().empty());
    EXPECT_FALSE(screen->loadNotice().isEmpty());
    screen->addFiles({files.write(QStringLiteral("access.log"), test::kAccessText)});
    EXPECT_TRUE(screen->loadNotice().isEmpty());
}

TEST_F(LoadedFilesTest, ChooseFilesOffTheImportScreenUsesTheCheckedPath) {
    app.chooseFiles(*window);
    auto* dialog = window->findChild<QFileDialog*>(QStringLiteral("logFilePicker"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // chooseFiles() returns while the picker is still open, so the test can emit the user's choice
    // itself.
    emit dialog->filesSelected({files.write(QStringLiteral("stats.csv"), "x"),
                                files.write(QStringLiteral("event.log"), test::kEventText)});
    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(eventFileCount(), 1);
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(message()->informativeText().startsWith(QStringLiteral("stats.csv")));
}

} // namespace
