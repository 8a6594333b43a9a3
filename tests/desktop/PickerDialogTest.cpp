// The log and Design Report pickers and the table's CSV export with the
// desktop's own file dialogs: each opened by a click as a user opens it
// (a button, or the File menu's item), then answered with a typed path and
// Return, or cancelled with Escape; what was chosen arrives, and the window
// goes on working afterwards.

#include "DesktopDialogs.h"
#include "app/import/FileImportView.h"
#include "app/import/ImportTestSupport.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/table/DataTableTestSupport.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/DataTableView.h"
#include "ddr/DDRXMLReader.h"
#include "views/schemaimport/DDRImportView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace quorvane {
namespace {

enum class Answer { choose, cancel };

// The path matters only for a choice; a cancelled dialog is told by its title alone, so callers
// can pass the same arguments for either answer.
test::DesktopDialogAnswer answerWith(Answer answer, const QString& title, const QString& path) {
    return answer == Answer::choose ? test::DesktopDialogAnswer::choose(title, path)
                                    : test::DesktopDialogAnswer::cancel(title);
}

// Waits for the dialog thread, pumping events meanwhile (the dialog may run from the loop).
void waitForAnswer(test::DesktopDialogAnswer& answer) {
    // qWaitFor() processes events between its checks, so a dialog that runs from this thread's
    // loop can open, take its input and close meanwhile. The 30 seconds are only an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.finished(); }, 30000));
    EXPECT_TRUE(answer.wait()) << answer.error().toStdString();
    // Results that travel through the event loop after the dialog has closed get this time to
    // arrive before the caller looks at them.
    QTest::qWait(200);
}

// A null widget ends only this helper, because ASSERT_TRUE returns from the function it stands in;
// the calling test is marked as failed but runs on.
void click(QWidget* widget) {
    ASSERT_TRUE(widget);
    EXPECT_TRUE(test::desktopClick(widget->mapToGlobal(widget->rect().center())));
}

// Opens the window's File menu with a click on its title in the menu bar.
void clickFileMenu(QMenuBar* bar) {
    // File has to be the first entry of the menu bar, which must not be empty. actionGeometry() is
    // in the bar's own coordinates, hence the mapping to the screen before the click.
    EXPECT_TRUE(
        test::desktopClick(bar->mapToGlobal(bar->actionGeometry(bar->actions().constFirst()).center())));
}

// The text must match exactly, dots included. A missing item is recorded as a failure without
// ending the test.
void clickItem(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->text() == text) {
            EXPECT_TRUE(test::desktopClick(menu.mapToGlobal(menu.actionGeometry(a).center())));
            return;
        }
    ADD_FAILURE() << "no item " << text.toStdString();
}

enum class Opener { button, fileMenu };

// One run of the log picker test. The name becomes the end of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PickCase {
    const char* name;
    Opener opener;
    Answer answer;
};

const PickCase kLogCases[] = {
    {"ButtonChosen", Opener::button, Answer::choose},
    {"ButtonCancelled", Opener::button, Answer::cancel},
    {"FileMenuChosen", Opener::fileMenu, Answer::choose},
    {"FileMenuCancelled", Opener::fileMenu, Answer::cancel},
};

class LogPickerDialogTest : public test::ImportAppFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LogPickerDialogTest, StagesTheChosenFileAndTheWindowLivesOn) {
    const PickCase& c = GetParam();
    // The file exists in the cancelled runs too, so an empty staging list there is due to the
    // answer and not to a missing file.
    const QString log = files.write(QStringLiteral("Event.log"), test::kEventText);
    // QPointer turns null when the window is destroyed, which lets the end of the test notice a
    // window that did not survive the dialog.
    QPointer<MainWindow> window = app.newWindow();
    window->show();
    // Clicks go to screen positions, so the window has to be on the screen before any widget's
    // place is worked out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* screen = qobject_cast<FileImportView*>(window->importScreen());
    ASSERT_TRUE(screen);

    // The answer is prepared before the click that opens the dialog, so that it is already
    // standing by when the dialog appears.
    auto answer = answerWith(c.answer, {}, log); // the desktop's untitled open dialog
    if (c.opener == Opener::button) {
        click(screen->findChild<QPushButton*>(QStringLiteral("chooseFilesButton")));
    } else {
        clickFileMenu(window->menuBar());
        QMenu* menu = test::shownMenu();
        ASSERT_TRUE(menu);
        clickItem(*menu, QStringLiteral("Choose Files..."));
    }
    waitForAnswer(answer);

    if (c.answer == Answer::choose) {
        // Staging may finish after the dialog has closed, so it is polled. The assertion also
        // protects front() below from an empty list.
        ASSERT_TRUE(test::waitUntil([&] { return screen->stagedFiles().size() == 1; }));
        EXPECT_EQ(screen->stagedFiles().front().path, log);
    } else {
        // A cancel has no event to wait for; the pause at the end of waitForAnswer() is the time
        // in which a wrongly staged file would show up.
        EXPECT_TRUE(screen->stagedFiles().empty());
    }
    // The window goes on.
    QTest::qWait(200);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, LogPickerDialogTest, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DDRPickerDialogTest : public test::ImportAppFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(DDRPickerDialogTest, ImportsTheChosenReport) {
    // The application's own reader, as the application installs it.
    app.data().setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
        DDRReadResult result = readDDRFile(path);
        // get_if() yields null when the result holds no database, and the parse error's message is
        // returned instead. The schema is moved out, since the local result is no longer needed.
        if (auto* schema = std::get_if<DDRDatabase>(&result)) return std::move(*schema);
        return std::get<DDRParseError>(result).message();
    });
    QPointer<MainWindow> window = app.newWindow();
    // The view is chosen before the window is shown, so that the router's current screen is the
    // DDR import when it is fetched below. On another screen the cast would give null and stop the
    // test.
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::ddrImport));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* screen = qobject_cast<DDRImportView*>(window->detailRouter()->currentScreen());
    ASSERT_TRUE(screen);

    const QString report = files.path(QStringLiteral("report.xml"));
    // QFile::copy() refuses to overwrite, so the target must not exist yet. The test then types
    // the path of the copy, not that of the shared test data.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_TEST_DATA_DIR "/ddr/Invoices_fmp12.xml"), report));
    auto answer =
        answerWith(GetParam(), QStringLiteral("Select DDR XML files exported from FileMaker Pro"), report);
    click(screen->findChild<QPushButton*>(QStringLiteral("chooseDDRFilesButton")));
    waitForAnswer(answer);

    if (GetParam() == Answer::choose)
        EXPECT_TRUE(test::waitUntil([&] { return !app.data().ddrDatabases().empty(); }));
    else
        EXPECT_TRUE(app.data().ddrDatabases().empty());
    ASSERT_TRUE(window);
    EXPECT_TRUE(screen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, DDRPickerDialogTest, ::testing::Values(Answer::choose, Answer::cancel),
                         [](const auto& info) {
                             return info.param == Answer::choose ? "Chosen" : "Cancelled";
                         });

class TableExportDialogTest : public ::testing::TestWithParam<Answer> {
protected:
    // As a fixture member this is set up before the test body creates its table and outlives that
    // table.
    tabletest::TableEnvironment env;
};

TEST_P(TableExportDialogTest, WritesTheShownRows) {
    DataTableOptions options;
    options.exportFilename = QStringLiteral("rows");
    DataTableView<tabletest::Row> table(
        tabletest::rowsNamed({QStringLiteral("first"), QStringLiteral("second")}), tabletest::columns(),
        std::move(options));
    table.resize(900, 600);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QPushButton* exportButton = table.toolbar()->exportButton();
    ASSERT_TRUE(exportButton);
    // The directory starts out empty and is deleted with this object, so whatever is found in it
    // later was written by the export.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.csv"));

    // The dialog has no title of its own: the desktop's untitled one.
    auto answer = answerWith(GetParam(), {}, path);
    click(exportButton);
    waitForAnswer(answer);

    if (GetParam() == Answer::choose) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("Name,")) << text.toStdString();
        // The leading line break and the trailing comma show that each name opens a line of its
        // own as its first field, below the header.
        EXPECT_TRUE(text.contains("\nfirst,") && text.contains("\nsecond,")) << text.toStdString();
    } else {
        // Checking the whole directory also catches a file written under some other name than the
        // typed one.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    EXPECT_TRUE(exportButton->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, TableExportDialogTest, ::testing::Values(Answer::choose, Answer::cancel),
                         [](const auto& info) {
                             return info.param == Answer::choose ? "Chosen" : "Cancelled";
                         });

} // namespace
} // namespace quorvane
