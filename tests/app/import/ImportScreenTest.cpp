// The import screen: what it shows, staging by drop and chooser, "Begin
// Parsing" through the real parsers, and the parse state it mirrors.

#include "ImportTestSupport.h"
#include "app/diagnostics/DiagnosticsReport.h"
#include "app/import/DropZone.h"
#include "app/import/FileImportView.h"
#include "app/import/ImportScreenSections.h"
#include "app/import/StagedFileList.h"
#include "app/overview/OverviewView.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/MainWindow.h"
#include "components/DismissibleAlert.h"
#include "model/work/BackgroundWork.h"
#include "support/DrawnText.h"
#include "support/Eventually.h"
#include "support/QtTestPrinters.h"
#include "support/WorkerGate.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace quorvane;
using quorvane::test::ImportAppFixture;

namespace {

// Gives each test a new window and its import screen, and finds the screen's parts by object name.
// A name that no longer matches a widget therefore shows up at run time as a null pointer, not at
// compile time.
class ImportScreenTest : public ImportAppFixture {
protected:
    // The cast yields null when the window has no import screen or one of another class.
    // ANewWindowShowsTheLandingScreen asserts that it is not null; other tests use the pointer
    // unchecked.
    ImportScreenTest() {
        window = app.newWindow();
        screen = qobject_cast<FileImportView*>(window->importScreen());
    }

    // Searches all descendants of the screen, not just direct children, for one with both this
    // object name and this type, and returns null if either does not match. Most callers use the
    // result at once, so the name and the type asked for must fit the screen as built.
    template <typename T = QWidget> T* part(const char* name) const {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    // Shown on screen: the widget and the wrappers it sits in.
    bool shown(const char* name) const {
        // isVisibleTo asks whether the widget would be visible if the screen were, so these checks
        // work in a window that was never shown. A part that does not exist counts as not shown,
        // the same as a hidden one.
        QWidget* w = part(name);
        return w && w->isVisibleTo(screen);
    }
    QString dropTitle() const { return part<QLabel>("dropTitle")->text(); }
    QString summary() const { return part<QLabel>("stagedSummary")->text(); }
    // Names in list order, so a comparison with an expected list checks the order of staging as
    // well as the content.
    QStringList stagedNames() const {
        QStringList names;
        for (const StagedFile& f : screen->stagedFiles())
            names.append(f.filename);
        return names;
    }

    MainWindow* window = nullptr;
    // Valid while the window shows the import screen. Once a parse has loaded a file the window
    // moves on to the overview and importScreen() is null, so tests must go through window or app
    // from then on.
    FileImportView* screen = nullptr;
};

// fromLocalFile makes file: URLs, the form in which a file manager hands over dragged files.
QList<QUrl> urlsOf(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    return urls;
}

// Sends a drag over the zone and, unless `leave`, drops it; returns whether the drop was accepted.
bool dragAndDrop(QWidget* zone, const QList<QUrl>& urls, bool* dragOverDuringDrag = nullptr) {
    // Both events below point to this one object without owning it, so it has to live until the
    // drop is delivered. sendEvent delivers before it returns, which is why a local is enough.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The enter event has to come first: Qt passes a drop on to the widget that accepted the drag
    // when it entered.
    QApplication::sendEvent(zone, &enter);
    // Read between the two events, because the drop ends the drag and resets the state. The cast
    // is made just when the caller asks for the state; zone must then really be a DropZone, while
    // callers that leave the pointer null may pass it as a plain QWidget.
    if (dragOverDuringDrag) *dragOverDuringDrag = static_cast<DropZone*>(zone)->isDragOver();
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &drop);
    // Qt creates a drop event as ignored, so this is true only if a handler accepted it. It says
    // that the drop was handled, not that a file was staged.
    return drop.isAccepted();
}

TEST_F(ImportScreenTest, ANewWindowShowsTheLandingScreen) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dropTitle(), QStringLiteral("Drop log files here or click to browse"));
    EXPECT_FALSE(shown("stagedFilesPanel"));
    EXPECT_FALSE(shown("parsingProgress"));
    EXPECT_FALSE(shown("parseErrors"));
    EXPECT_FALSE(shown("loadNotice"));
    EXPECT_TRUE(shown("logo"));
    EXPECT_TRUE(shown("chooseFilesButton"));
    EXPECT_EQ(part<QLabel>("fileLimitCaption")->text(), QStringLiteral(".log files, up to 200 MB per file"));
    EXPECT_TRUE(part<QPushButton>("generateSampleLogsButton")->isEnabled());
    // Each log type needs a widget named supportedType_ plus its id. A type added to kAllLogTypes
    // without one fails here, and the message gives the id.
    for (LogType type : kAllLogTypes)
        EXPECT_TRUE(shown((QStringLiteral("supportedType_") + id(type)).toLatin1().constData()))
            << id(type).toStdString();
    EXPECT_FALSE(shown("resourcesContent")); // collapsed at first
    part<QAbstractButton>("resourcesToggle")->click();
    EXPECT_TRUE(shown("resourcesContent"));
    EXPECT_TRUE(shown("privacyNote"));
    EXPECT_TRUE(shown("affiliationNote"));
    EXPECT_FALSE(shown("translationNote")); // running in English

    // The application runs on any system: its texts speak of this computer, never of a Mac.
    QString privacy;
    // The note's labels are joined into one text, so the check does not depend on which label
    // holds the sentence.
    for (const QLabel* label : part("privacyNote")->findChildren<QLabel*>())
        privacy += label->text();
    EXPECT_TRUE(privacy.contains(QStringLiteral("The app runs 100% on this computer by default")))
        << privacy.toStdString();
    EXPECT_FALSE(privacy.contains(QStringLiteral("Mac"))) << privacy.toStdString();
}

TEST_F(ImportScreenTest, RunningInGermanShowsTheTranslationNote) {
    QCoreApplication& qtApp = *QCoreApplication::instance();
    // Translators are children of the application object and act on the whole process. Deleting
    // them takes them out of use, and installing English again gives the tests that follow the
    // language they compare their texts with.
    const auto uninstall = [&] {
        qDeleteAll(qtApp.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
        installAppTranslations(qtApp, {}, {QStringLiteral("en-US")});
    };
    ASSERT_EQ(installAppTranslations(qtApp, {QStringLiteral("de")}, {QStringLiteral("en-US")}),
              AppLanguage::german);
    EXPECT_EQ(installedInterfaceLanguage(), AppLanguage::german);
    MainWindow* german = app.newWindow();
    auto* note = german->importScreen()->findChild<QLabel*>(QStringLiteral("translationNote"));
    // Called before the null check of the note, since a failing ASSERT_NE returns from the test
    // and would leave German installed for the tests after it.
    uninstall();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(german->importScreen()));
    EXPECT_TRUE(note->text().endsWith(QLatin1String(kSupportAddress) + QLatin1Char('.')))
        << note->text().toStdString();

    EXPECT_EQ(installedInterfaceLanguage(), AppLanguage::english);
    MainWindow* english = app.newWindow();
    // In English the note is not created at all, rather than created and hidden, so the lookup
    // itself must come back empty.
    EXPECT_EQ(english->importScreen()->findChild<QLabel*>(QStringLiteral("translationNote")), nullptr);
}

// The drop zone's title in German at a large desktop font, in the narrowest
// window: it wraps within the zone, never cut at its edge, before and after
// a file is staged (two different titles).
TEST_F(ImportScreenTest, TheDropZoneTitleShowsWholeInALongLanguageAtALargeFont) {
    QCoreApplication& qtApp = *QCoreApplication::instance();
    const QFont before = QApplication::font();
    // The font and the translators belong to the whole application. The guard puts both back on
    // each way out, including the early return of a failed ASSERT; it refers to before, which must
    // therefore be declared ahead of it.
    const auto restore = qScopeGuard([&] {
        qDeleteAll(qtApp.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
        installAppTranslations(qtApp, {}, {QStringLiteral("en-US")});
        QApplication::setFont(before);
    });
    ASSERT_EQ(installAppTranslations(qtApp, {QStringLiteral("de")}, {QStringLiteral("en-US")}),
              AppLanguage::german);
    const QString event = files.write(QStringLiteral("Event.log"), test::kEventText);
    for (const double points : {9.0, 13.0, 16.0}) {
        SCOPED_TRACE(points);
        QFont font = before;
        font.setPointSizeF(points);
        // Set before the window is made, so that its widgets are built and laid out with this size
        // from the start. Each size gets a window of its own.
        QApplication::setFont(font);
        MainWindow* german = app.newWindow();
        german->resize(1000, 600);
        german->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(german));
        auto* view = qobject_cast<FileImportView*>(german->importScreen());
        ASSERT_NE(view, nullptr);
        // The first pass measures the title of the empty zone, the second the one shown once a
        // file is staged. Events are processed in between so that the layout has settled before
        // any geometry is read.
        for (const bool staged : {false, true}) {
            if (staged) view->addFiles({event});
            QCoreApplication::processEvents();
            auto* title = view->findChild<QLabel*>(QStringLiteral("dropTitle"));
            ASSERT_NE(title, nullptr);
            SCOPED_TRACE(title->text().toStdString());
            const QWidget* zone = view->findChild<QWidget*>(QStringLiteral("dropZone"));
            // The title's rectangle is moved into the zone's coordinates, since its own position
            // is relative to its direct parent, which need not be the zone.
            EXPECT_TRUE(zone->rect().contains(QRect(title->mapTo(zone, QPoint()), title->size())));
            const QFontMetrics metrics(title->font());
            // A wrapping label needs enough height for its text at the width it got; one that does
            // not wrap needs the width of the whole text on one line.
            if (title->wordWrap()) {
                EXPECT_GE(title->height(), title->heightForWidth(title->width()));
            } else {
                EXPECT_GE(title->contentsRect().width(), metrics.horizontalAdvance(title->text()));
            }
            // Word wrap breaks between words, not inside them, so even a label that is tall enough
            // cuts a word wider than itself. Long German compounds at 16 points are the hard case.
            for (const QString& word : title->text().split(u' '))
                EXPECT_GE(title->contentsRect().width(), metrics.horizontalAdvance(word));
        }
        german->close();
    }
}

// The language decides and the region does not: "en-GB" is English and gets no note, just like
// "en".
TEST(TranslationNoteTest, ShownForEveryLanguageButEnglish) {
    EXPECT_FALSE(showsTranslationNote(QStringLiteral("en")));
    EXPECT_FALSE(showsTranslationNote(QStringLiteral("en-GB")));
    EXPECT_TRUE(showsTranslationNote(QStringLiteral("de")));
    EXPECT_TRUE(showsTranslationNote(QStringLiteral("ja")));
}

TEST_F(ImportScreenTest, TheListSummaryAndWarningFollowTheStagedFiles) {
    const QString event = files.write(QStringLiteral("Event.log"), test::kEventText);
    // 1,500 letters without a line break or anything a log starts with: no type can be guessed for
    // the file, and it adds a known number of bytes to the total.
    const QString notes = files.write(QStringLiteral("notes.txt"), std::string(1500, 'n'));

    screen->addFiles({event});
    EXPECT_TRUE(shown("stagedFilesPanel"));
    EXPECT_EQ(dropTitle(), QStringLiteral("Drop more files or click to add"));
    EXPECT_EQ(summary(), QStringLiteral("1 file (%1)").arg(fileSizeText(qint64(test::kEventText.size()))));
    EXPECT_FALSE(shown("unidentifiedWarning"));

    screen->addFiles({notes});
    // The summary formats the sum of the bytes, not the sum of the single texts, which are already
    // rounded: files of 600 and 900 bytes make 1,500 bytes and read "2 KB".
    EXPECT_EQ(summary(),
              QStringLiteral("2 files (%1)").arg(fileSizeText(qint64(test::kEventText.size()) + 1500)));
    EXPECT_TRUE(shown("unidentifiedWarning"));
    const auto* list = part<QListView>("stagedFileList");
    EXPECT_EQ(list->model()->index(1, 0).data(StagedFileModel::TypeTextRole).toString(),
              QStringLiteral("Unknown"));
    EXPECT_EQ(list->model()->index(1, 0).data(StagedFileModel::SymbolRole).toString(),
              QStringLiteral("questionmark.circle"));
    EXPECT_EQ(list->model()->index(0, 0).data(StagedFileModel::TypeTextRole).toString(),
              displayName(LogType::event));

    // Files are removed by id, not by row or name, because one batch may stage two files of the
    // same name. With the last untyped file gone the warning has to go too.
    screen->removeStagedFile(screen->stagedFiles()[1].id);
    EXPECT_FALSE(shown("unidentifiedWarning"));
    part<QPushButton>("clearStagedButton")->click();
    EXPECT_TRUE(screen->stagedFiles().empty());
    EXPECT_FALSE(shown("stagedFilesPanel"));
    EXPECT_EQ(dropTitle(), QStringLiteral("Drop log files here or click to browse"));
}

TEST_F(ImportScreenTest, RowsStandInTwoColumnsAndTheirButtonRemovesTheFile) {
    // Row positions exist only once the list is laid out, so the window is really shown here and
    // events are processed after staging, before any rectangle is read.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    screen->addFiles({files.write(QStringLiteral("a/event.log"), test::kEventText),
                      files.write(QStringLiteral("access.log"), test::kAccessText),
                      files.write(QStringLiteral("notes.txt"), "hello")});
    QApplication::processEvents();
    auto* list = part<QListView>("stagedFileList");
    // Asks the list anew on each call. After a removal the rows move up, so rect(0) is then the
    // place of a different file.
    const auto rect = [&](int row) { return list->visualRect(list->model()->index(row, 0)); };
    // Two per line, every row inside the list (which is as tall as its rows).
    EXPECT_EQ(rect(0).top(), rect(1).top());
    EXPECT_LT(rect(0).left(), rect(1).left());
    EXPECT_GT(rect(2).top(), rect(0).top());
    // A row's rectangle includes the gap below its card. That gap may reach past the list's edge
    // after the last row, so it is taken off before the check.
    EXPECT_TRUE(list->viewport()->rect().contains(rect(2).adjusted(0, 0, 0, -StagedFileDelegate::kRowGap)));

    // The remove button is not a widget but an area the delegate works out from the row's
    // rectangle, so the click goes to the viewport at that point.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      StagedFileDelegate::removeButtonRect(rect(0)).center());
    EXPECT_EQ(stagedNames(), (QStringList{QStringLiteral("access.log"), QStringLiteral("notes.txt")}));
    // A click elsewhere on a row removes nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect(0).topLeft() + QPoint(4, 4));
    EXPECT_EQ(stagedNames().size(), 2);
}

TEST(StagedFileModelTest, KeepsItsRowsConsistent) {
    StagedFileModel model;
    // In Fatal mode the tester ends the run as soon as the model breaks the rules of
    // QAbstractItemModel, such as a row change announced wrongly. The append, remove and clear
    // below are thereby checked beyond the values compared here.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<StagedFile> batch(3);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // Default ids would be null and equal for all three files, and removal goes by id.
        batch[i].id = QUuid::createUuid();
        batch[i].filename = QStringLiteral("f%1.log").arg(i);
    }
    batch[1].detectedType = LogType::access;
    model.append(batch);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, 0).data(StagedFileModel::SymbolRole).toString(), iconName(LogType::access));
    model.remove(batch[1].id);
    model.remove(QUuid::createUuid()); // not on the list
    // Row 1 now holds the former row 2: the rows close up after the removal, and the unknown id
    // took nothing away.
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("f2.log"));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ImportScreenTest, DroppedUrlsAreStagedAndTheZoneShowsTheDrag) {
    auto* zone = part<DropZone>("dropZone");
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    QList<QUrl> urls = urlsOf({event, csv});
    urls.append(QUrl(QStringLiteral("https://fms.example/Logs/access.log"))); // not a local file

    bool dragOver = false;
    // The spreadsheet and the web address are left out, yet the drop as a whole is accepted, since
    // one of its files could be staged.
    EXPECT_TRUE(dragAndDrop(zone, urls, &dragOver));
    EXPECT_TRUE(dragOver);
    EXPECT_FALSE(screen->isDragOver()); // over once dropped
    EXPECT_EQ(stagedNames(), QStringList{QStringLiteral("event.log")});

    // Leaving without dropping restores the zone.
    QMimeData mime;
    mime.setUrls(urlsOf({event}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enter);
    EXPECT_TRUE(screen->isDragOver());
    QDragLeaveEvent leave;
    QApplication::sendEvent(zone, &leave);
    EXPECT_FALSE(screen->isDragOver());

    // A drop with nothing acceptable is still handled; a second event.log from elsewhere changes nothing.
    EXPECT_TRUE(dragAndDrop(zone, urlsOf({csv})));
    EXPECT_TRUE(
        dragAndDrop(zone, urlsOf({files.write(QStringLiteral("other/event.log"), test::kEventText)})));
    EXPECT_EQ(screen->stagedFiles().size(), 1u);

    // Removed and dropped again: staged again.
    screen->removeStagedFile(screen->stagedFiles()[0].id);
    // The name check goes by the files now on the list, so removing a file frees its name at once.
    EXPECT_TRUE(dragAndDrop(zone, urlsOf({event})));
    EXPECT_EQ(stagedNames(), QStringList{QStringLiteral("event.log")});
}

TEST_F(ImportScreenTest, TwoFilesOfOneNameInOneDropAreBothStaged) {
    // Names are checked against what was staged before the batch, not within it. Dropped one after
    // the other, the second event.log would be refused.
    EXPECT_TRUE(dragAndDrop(part<QWidget>("dropZone"),
                            urlsOf({files.write(QStringLiteral("a/event.log"), test::kEventText),
                                    files.write(QStringLiteral("b/event.log"), test::kEventText)})));
    EXPECT_EQ(screen->stagedFiles().size(), 2u);
}

TEST_F(ImportScreenTest, ALargeBatchIsCheckedInTheBackgroundAndLaterBatchesFollowIt) {
    QStringList many;
    // The loop runs up to and including kStagedAtOnce, which makes one file more than that number:
    // the smallest batch that is checked in the background.
    for (int i = 0; i <= FileImportView::kStagedAtOnce; ++i)
        many << files.write(QStringLiteral("many/Event-%1.log").arg(i), test::kEventText);
    screen->addFiles(many);
    // A later small batch waits for the large one: its name already staged
    // there is refused, its new file comes last.
    screen->addFiles({files.write(QStringLiteral("other/Event-0.log"), test::kEventText),
                      files.write(QStringLiteral("access.log"), test::kAccessText)});
    // Still true after the second call, though that batch is small: batches keep their order, so
    // it cannot be staged ahead of the large one.
    EXPECT_TRUE(screen->isStaging());
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isStaging(); }));
    // One more than the large batch: of the two later files access.log is added, and Event-0.log
    // is refused because its name came in with the large batch.
    ASSERT_EQ(screen->stagedFiles().size(), static_cast<std::size_t>(many.size()) + 1);
    EXPECT_EQ(screen->stagedFiles().front().path, many.front());
    EXPECT_EQ(screen->stagedFiles().back().filename, QStringLiteral("access.log"));
    EXPECT_TRUE(screen->loadNotice().contains(QStringLiteral("Event-0.log")));

    // Clearing the list drops a batch still being checked.
    screen->clearStagedFiles();
    screen->addFiles(many);
    // Clearing ends the staging state at once, without waiting for the background check to finish.
    screen->clearStagedFiles();
    EXPECT_FALSE(screen->isStaging());
    // Leaves time for a result of the dropped batch to arrive. If one were still applied, the list
    // would no longer be empty afterwards.
    QTest::qWait(100);
    EXPECT_TRUE(screen->stagedFiles().empty());
}

TEST_F(ImportScreenTest, ALargeBatchIsHandedToTheStoreAfterItsFilesAreToldApartInTheBackground) {
    QStringList many;
    for (int i = 0; i <= FileImportView::kStagedAtOnce; ++i)
        many << files.write(QStringLiteral("many/Event-%1.log").arg(i), test::kEventText);
    screen->addFiles(many);
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isStaging(); }));
    auto* begin = part<QPushButton>("beginParsingButton");
    // The click returns before the store has the files. Until the hand-over is done the list is
    // already empty and the button is disabled, so the same files cannot be started twice.
    begin->click();
    EXPECT_TRUE(screen->stagedFiles().empty()); // emptied at once
    EXPECT_TRUE(screen->isHandingOver());
    EXPECT_FALSE(begin->isEnabled());

    // The screen goes once the files are loaded.
    const QPointer<FileImportView> importScreen = screen;
    // Waiting for isParsing() alone could end too early: during the hand-over the store need not
    // be parsing yet. So the hand-over must be over, or the screen gone, and the parse finished as
    // well.
    ASSERT_TRUE(test::waitUntil(
        [&] { return (!importScreen || !importScreen->isHandingOver()) && !app.data().isParsing(); }));
    ASSERT_TRUE(app.data().entries(LogType::event));
    // The sample Event log holds two entries, so the total shows that each file was parsed exactly
    // once: 10 files, for example, would give 20 entries.
    EXPECT_EQ(app.data().entries(LogType::event)->size(), 2u * static_cast<std::size_t>(many.size()));
    EXPECT_EQ(app.loadedFiles().size(), static_cast<std::size_t>(many.size()));
    EXPECT_TRUE(app.loadedFiles().contains(many.back()));
}

TEST_F(ImportScreenTest, BeginParsingLoadsThroughTheParsersAndShowsTheOverview) {
    screen->addFiles({files.write(QStringLiteral("Event.log"), test::kEventText),
                      files.write(QStringLiteral("access.log"), test::kAccessText),
                      files.write(QStringLiteral("export.txt"), test::kTopCallText)});
    ASSERT_EQ(screen->stagedFiles().size(), 3u);
    // The name export.txt says nothing about the type, so this one can come only from the first
    // line of the file.
    EXPECT_EQ(screen->stagedFiles()[2].detectedType, LogType::topCallStats);
    part<QPushButton>("beginParsingButton")->click();
    EXPECT_TRUE(screen->stagedFiles().empty()); // emptied at once

    ASSERT_TRUE(waitForParsing());
    const DataStore& store = app.data();
    EXPECT_TRUE(store.parseErrors().isEmpty()) << store.parseErrors().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(store.entries(LogType::event));
    EXPECT_EQ(store.entries(LogType::event)->size(), 2u);
    EXPECT_EQ(store.entries(LogType::access)->size(), 1u);
    EXPECT_EQ(store.entries(LogType::topCallStats)->size(), 1u);
    EXPECT_EQ(store.logFilenames(LogType::topCallStats), QStringList{QStringLiteral("export.txt")});
    EXPECT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
    // The window no longer has an import screen, so nothing from here on may use the fixture's
    // screen pointer.
    EXPECT_EQ(window->importScreen(), nullptr);
    EXPECT_TRUE(window->appState().dateEnd().has_value());
}

TEST_F(ImportScreenTest, AnUnidentifiedFileIsNamedAmongTheParseErrors) {
    // A file without a guessed type is staged and handed over all the same. It fails in the store,
    // whose message is the one shown below.
    screen->addFiles({files.write(QStringLiteral("notes.txt"), "hello\n")});
    part<QPushButton>("beginParsingButton")->click();
    ASSERT_TRUE(waitForParsing());
    // Nothing loaded: the screen stays and lists the error.
    EXPECT_EQ(window->importScreen(), screen);
    EXPECT_TRUE(shown("parseErrors"));
    EXPECT_FALSE(shown("parsingProgress"));
    EXPECT_EQ(part<QLabel>("parseErrorList")->text(),
              QStringLiteral("notes.txt: Could not determine log file type"));

    // With a file that loads next to it, the window moves on all the same.
    screen->addFiles({files.write(QStringLiteral("event.log"), test::kEventText),
                      files.write(QStringLiteral("more.txt"), "hello\n")});
    // Starts the parse as the button does, without going through the click.
    screen->beginParsing();
    ASSERT_TRUE(waitForParsing());
    // The errors are those of the latest parse: notes.txt from the first run is no longer among
    // them.
    EXPECT_EQ(app.data().parseErrors(),
              QStringList{QStringLiteral("more.txt: Could not determine log file type")});
    // One loaded file is enough to move on to the overview; the failed file beside it does not
    // hold the window back.
    EXPECT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
}

TEST_F(ImportScreenTest, EveryFileThatIsNotStagedIsNamedWithItsReason) {
    const QString event = files.write(QStringLiteral("a/event.log"), test::kEventText);
    EXPECT_TRUE(dragAndDrop(part<QWidget>("dropZone"), urlsOf({event})));
    ASSERT_EQ(stagedNames(), QStringList{QStringLiteral("event.log")});
    EXPECT_FALSE(shown("loadNotice"));

    // A file one byte over the limit (sparse, so cheap to make), one of a
    // staged name from another folder and a spreadsheet, dropped at once.
    const QString big = files.write(QStringLiteral("big.log"), "");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(kMaxLogFileSize + 1));
    }
    const QString other = files.write(QStringLiteral("b/event.log"), test::kEventText);
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    EXPECT_TRUE(dragAndDrop(part<QWidget>("dropZone"), urlsOf({big, other, csv})));
    EXPECT_EQ(stagedNames(), QStringList{QStringLiteral("event.log")});
    EXPECT_TRUE(shown("loadNotice"));
    // One line for each refused file, in the order they were dropped, each with its own reason.
    // The name is given without its folder, so the second event.log reads just like the one
    // already staged.
    EXPECT_EQ(screen->loadNotice(),
              QStringLiteral("Not added: big.log \u2014 The file is 200 MB or larger.\n"
                             "Not added: event.log \u2014 A file of this name is already staged.\n"
                             "Not added: stats.csv \u2014 Only .log and .txt files can be loaded."));
}

TEST_F(ImportScreenTest, AFileWithoutEntriesIsNamedWithWhyAfterParsing) {
    // A Data API log holding only its header line.
    screen->addFiles(
        {files.write(QStringLiteral("fmdapi.log"),
                     "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage\n")});
    // A header line alone does not keep a file from being staged. That it holds no entries comes
    // out only when it is parsed.
    ASSERT_EQ(screen->stagedFiles().size(), 1u);
    QTest::mouseClick(part<QPushButton>("beginParsingButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForParsing());
    EXPECT_EQ(window->importScreen(), screen);
    EXPECT_TRUE(shown("parseErrors"));
    EXPECT_EQ(part<QLabel>("parseErrorList")->text(),
              QStringLiteral("fmdapi.log: Read as log type Data API, but no line in it is an entry of that "
                             "type; nothing was loaded from it."));
    // Not counted as loaded: it may be staged again.
    screen->addFiles({files.path(QStringLiteral("fmdapi.log"))});
    EXPECT_EQ(screen->stagedFiles().size(), 1u);
}

// The reasons of the files that failed stay in reach on the overview the
// window moves on to, until the user dismisses them.
TEST_F(ImportScreenTest, FilesThatFailedStayNamedOnTheOverviewUntilDismissed) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    const QString notes = files.write(QStringLiteral("notes.txt"), "hello\n");
    EXPECT_TRUE(dragAndDrop(part<QWidget>("dropZone"), urlsOf({event, notes})));
    QTest::mouseClick(part<QPushButton>("beginParsingButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForParsing());
    ASSERT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
    // Looked up anew on each call, because switching views may replace the overview and its alert,
    // and a kept pointer could then dangle. Null means either that there is no overview or that it
    // has no alert.
    const auto alert = [&]() -> DismissibleAlert* {
        auto* overview = window->findChild<OverviewView*>();
        return overview ? overview->failedFilesAlert() : nullptr;
    };
    EXPECT_EVENTUALLY(alert() != nullptr);
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->isVisible());
    EXPECT_EQ(alert()->alert()->title(), QStringLiteral("1 file could not be loaded"));
    EXPECT_EQ(alert()->alert()->detailLines(),
              QStringList{QStringLiteral("  notes.txt: Could not determine log file type")});

    // It stays while the user looks elsewhere and comes back.
    window->appState().setActiveView(ActiveView::log(LogType::event));
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::overview));
    EXPECT_EVENTUALLY(alert() != nullptr && alert()->isVisible());

    QTest::mouseClick(alert()->dismissButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(alert() == nullptr);
    window->appState().setActiveView(ActiveView::log(LogType::event));
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::overview));
    // The overview has to be there before the next line means anything: alert() is null without an
    // overview too, so that check would pass for the wrong reason.
    EXPECT_EVENTUALLY(window->findChild<OverviewView*>() != nullptr);
    EXPECT_EQ(alert(), nullptr) << "dismissed";
}

// A name typed into the chooser that its filter does not show is passed on,
// so the screen names why it is not added instead of the chooser dropping it.
// What the user types into the chooser reaches the screen, which says why it
// was not added: another file type, a pipe, a link to a pipe or to a device,
// a device.
TEST_F(ImportScreenTest, ANameTypedIntoTheChooserIsNamedWithItsRefusal) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    const QString pipe = files.path(QStringLiteral("pipe.log"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The first argument is the target and the second the new link. The link's own name ends in
    // .log, so it passes the extension check and is refused for what it points to.
    ASSERT_TRUE(QFile::link(pipe, files.path(QStringLiteral("link.log"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), files.path(QStringLiteral("device.log"))));
    // The extension is judged before the kind of file: /dev/null is refused for its name, while
    // device.log, a link to the same device, gets past that and is refused as not a regular file.
    // The full path also shows that a typed name may lead out of the chooser's folder.
    const struct {
        QString typed;
        QString notice;
    } cases[] = {
        {QStringLiteral("stats.csv"),
         QStringLiteral("Not added: stats.csv \u2014 Only .log and .txt files can be loaded.")},
        {QStringLiteral("pipe.log"),
         QStringLiteral("Not added: pipe.log \u2014 This is not a regular file.")},
        {QStringLiteral("link.log"),
         QStringLiteral("Not added: link.log \u2014 This is not a regular file.")},
        {QStringLiteral("device.log"),
         QStringLiteral("Not added: device.log \u2014 This is not a regular file.")},
        {QStringLiteral("/dev/null"),
         QStringLiteral("Not added: null \u2014 Only .log and .txt files can be loaded.")},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QTest::mouseClick(part<QPushButton>("chooseFilesButton"), Qt::LeftButton);
        QFileDialog* dialog = nullptr;
        // The condition is evaluated again until it holds, and each time it stores the dialog it
        // finds. Asking for a visible one keeps a closed dialog of the previous round from being
        // taken for the new one.
        EXPECT_EVENTUALLY((dialog = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"))) &&
                          dialog->isVisible());
        ASSERT_NE(dialog, nullptr);
        if (first) {
            EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("Log Files (*.log *.txt)"),
                                                          QStringLiteral("Plain Text (*.txt)")}));
        }
        first = false;
        dialog->setDirectory(files.dir()); // where the user went
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // QFileSystemModel reads folders in a thread of its own, so the typing waits until the
        // model knows the file.
        EXPECT_EVENTUALLY(model->index(csv).isValid());
        // This is the object name inside Qt's own file dialog. A native system dialog has no such
        // child, so the chooser has to be Qt's for this lookup to work.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, c.typed);
        QTest::keyClick(name, Qt::Key_Return);
        // Compared as a whole, so the notice of the previous round must have been replaced, not
        // added to.
        EXPECT_EVENTUALLY(screen->loadNotice() == c.notice);
        EXPECT_EQ(screen->loadNotice(), c.notice);
        EXPECT_TRUE(stagedNames().isEmpty());
        // The dialog may delete itself when it closes, which a plain pointer would not show. It is
        // closed here if the refusal left it open, so that the next round starts with a new one.
        const QPointer<QFileDialog> gone = dialog;
        if (gone && gone->isVisible()) gone->reject();
        EXPECT_EVENTUALLY(gone.isNull() || !gone->isVisible());
    }
}

// A staged file's card draws its name with its direction controls as marks:
// "invoice\u202Egol.txt\u202C.log" never reads "invoicetxt.log.log".
TEST_F(ImportScreenTest, AStagedFileNameCannotReorderItsCard) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // U+202E makes the text after it run from right to left until U+202C ends that. Drawn as they
    // are, the controls would show "gol.txt" backwards, as "txt.log".
    const QString name = QStringLiteral("invoice\u202Egol.txt\u202C.log");
    files.write(name, test::kEventText);
    QTest::mouseClick(part<QPushButton>("chooseFilesButton"), Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    EXPECT_EVENTUALLY((dialog = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"))) != nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(files.dir());
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    // Typed key by key; QTest::keyClicks knows ASCII only.
    for (const QChar c : name)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Makes sure the field kept the two invisible controls. Had it dropped them, the checks below
    // would pass without testing anything.
    ASSERT_EQ(edit->text(), name);
    QTest::keyClick(edit, Qt::Key_Return);
    // The staged name keeps its controls, as it must to match the file on disk; they are replaced
    // only when the card is drawn.
    EXPECT_EVENTUALLY(stagedNames() == QStringList{name});
    auto* list = screen->findChild<StagedFileListView*>();
    ASSERT_NE(list, nullptr);
    const QString drawn = test::shownTextOf(*list->viewport());
    // Both places marked %1 are filled with U+FFFD, one for each control, and the letters between
    // them stay in the order in which they are stored.
    EXPECT_TRUE(
        drawn.contains(QStringLiteral("invoice%1gol.txt%1.log").arg(QChar(QChar::ReplacementCharacter))))
        << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("invoicetxt"))) << drawn.toStdString();
}

TEST_F(ImportScreenTest, TheChooserStagesTheChosenFiles) {
    const QString event = files.write(QStringLiteral("event.log"), test::kEventText);
    const QString csv = files.write(QStringLiteral("stats.csv"), "x");
    part<QPushButton>("chooseFilesButton")->click();
    auto* dialog = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"));
    ASSERT_NE(dialog, nullptr);
    // Window-modal and not run in a loop of its own: the click returns while the dialog is open,
    // which is what lets the test find it here.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(dialog->nameFilters().contains(QStringLiteral("Log Files (*.log *.txt)")));
    // Sends the dialog's own signal instead of working its widgets. The screen must check the
    // paths it receives, since stats.csv arrives as well.
    emit dialog->filesSelected({event, csv});
    EXPECT_EQ(stagedNames(), QStringList{QStringLiteral("event.log")});
    dialog->reject();

    // The menu's "Choose Files..." on this screen stages here as well.
    app.chooseFiles(*window);
    auto* again = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"));
    ASSERT_NE(again, nullptr);
    emit again->filesSelected({files.write(QStringLiteral("access.log"), test::kAccessText)});
    EXPECT_EQ(stagedNames(), (QStringList{QStringLiteral("event.log"), QStringLiteral("access.log")}));
    // The second file was staged like the first. A chooser that loads directly would have started
    // a parse here.
    EXPECT_FALSE(app.data().isParsing());
}

// The chooser names a file's type once per file ending (naming each file
// as the folder was listed stalled the window in a folder of thousands of
// logs); the names in its "Type" column stay the ones Qt gives.
TEST_F(ImportScreenTest, TheChooserNamesFileTypesAsQtDoes) {
    // Covers an ending in capitals and a name without an ending, the two cases in which a type
    // kept per ending could differ from the one Qt gives.
    const QStringList names{QStringLiteral("event.log"), QStringLiteral("notes.txt"),
                            QStringLiteral("stats.csv"), QStringLiteral("UPPER.LOG"),
                            QStringLiteral("README")};
    for (const QString& name : names)
        files.write(name, test::kEventText);
    ASSERT_TRUE(QDir(files.dir()).mkpath(QStringLiteral("older")));
    QTest::mouseClick(part<QPushButton>("chooseFilesButton"), Qt::LeftButton);
    auto* dialog = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"));
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(files.dir());
    auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    ASSERT_NE(model, nullptr);
    // Five files and one folder make six rows. Files that the chooser's filter does not match
    // count too.
    EXPECT_EVENTUALLY_EQ(model->rowCount(model->index(files.dir())), names.size() + 1);
    // Qt's unchanged provider supplies the expected texts, so the test does not depend on the type
    // names of the system it runs on.
    const QFileIconProvider qt;
    for (const QString& name : names + QStringList{QStringLiteral("older")}) {
        const QString path = QDir(files.dir()).filePath(name);
        // QFileSystemModel has its columns in the order name, size, type, date, so the type is at
        // index 2.
        constexpr int kTypeColumn = 2;
        EXPECT_EQ(model->index(path, kTypeColumn).data().toString(), qt.type(QFileInfo(path)))
            << name.toStdString();
    }
    dialog->reject();
}

// Ctrl+A in a folder of hundreds of logs and Open, as a user does: the name
// field lists every file, Open stages every one of them; a folder among the
// selection is opened instead, as the chooser always does.
TEST_F(ImportScreenTest, EveryFileSelectedWithCtrlAInTheChooserIsStaged) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    constexpr int kFiles = 250;
    QStringList written;
    for (int i = 0; i < kFiles; ++i) {
        // Padded to three digits, Event-000 to Event-249, so that sorting as text gives the order
        // of writing and the sorted lists below can be compared with written.
        const QString name = QStringLiteral("Event-%1.log").arg(i, 3, 10, QLatin1Char('0'));
        files.write(name, test::kEventText);
        written << name;
    }
    // The order counts: the second case expects the 250 files staged by the first to be on the
    // list still.
    const struct { bool withFolder; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withFolder ? "a folder among the files" : "files only");
        if (c.withFolder) {
            ASSERT_TRUE(QDir(files.dir()).mkpath(QStringLiteral("older")));
        }
        QTest::mouseClick(part<QPushButton>("chooseFilesButton"), Qt::LeftButton);
        QFileDialog* dialog = nullptr;
        EXPECT_EVENTUALLY((dialog = screen->findChild<QFileDialog*>(QStringLiteral("logFilePicker"))) &&
                          dialog->isVisible());
        ASSERT_NE(dialog, nullptr);
        const QPointer<QFileDialog> gone = dialog; // it deletes itself when closed
        dialog->setDirectory(files.dir());         // where the user went
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const int rows = kFiles + (c.withFolder ? 1 : 0);
        EXPECT_EVENTUALLY(model->rowCount(model->index(files.dir())) == rows);
        // The list the chooser shows (details or icons).
        QAbstractItemView* view = nullptr;
        // The dialog holds a widget for each of its two modes and shows one of them. Keys sent to
        // the hidden one would not act on what the user sees.
        for (const char* name : {"treeView", "listView"}) {
            if (auto* v = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name));
                v && v->isVisible())
                view = v;
        }
        ASSERT_NE(view, nullptr);
        // The click on the first row puts the user's place in the list before Ctrl+A selects the
        // rest.
        const QRect first = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center());
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // In the order the chooser lists them at that moment.
        QStringList named = name->text().split(QStringLiteral("\" \""));
        // The field reads "a.log" "b.log" and so on. Splitting at quote, space, quote leaves just
        // the first name's opening quote and the last name's closing quote, which are cut off
        // below. The count is 250 in both cases, so a selected folder is not named in the field.
        ASSERT_EQ(named.size(), kFiles);
        EXPECT_TRUE(named.front().startsWith(u'"') && named.back().endsWith(u'"'));
        named.front().remove(0, 1);
        named.back().chop(1);
        named.sort();
        EXPECT_EQ(named, written);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        if (c.withFolder) {
            // Open goes into the folder instead of returning the files, so the dialog stays
            // visible and the list unchanged, and the test has to close the dialog itself.
            EXPECT_EVENTUALLY(QDir(dialog->directory()).dirName() == QStringLiteral("older"));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(stagedNames().size(), kFiles); // as the files-only case left them
            dialog->reject();
        } else {
            EXPECT_EVENTUALLY(stagedNames().size() == kFiles);
            QStringList staged = stagedNames();
            staged.sort();
            EXPECT_EQ(staged, written);
        }
        EXPECT_EVENTUALLY(gone.isNull() || !gone->isVisible());
    }
}

// An Event log parser that waits until the test lets it go, to look at the
// screen while a parse runs.
QSemaphore gParserGate;
// Takes one permit for each file and then runs the built-in parser, so the entries are the usual
// ones, only later. The semaphore is global because the parser table takes a plain function, which
// cannot carry a gate of its own.
ParsedRows gatedEventParser(const LogLines& lines, TextArena& arena) {
    gParserGate.acquire();
    return builtinLogParsers().english[index(LogType::event)](lines, arena);
}

LogParserTable gatedParsers() {
    // A copy of the built-in table with one entry replaced: English Event logs wait at the gate,
    // while the other parsers run as usual.
    LogParserTable table = builtinLogParsers();
    table.english[index(LogType::event)] = &gatedEventParser;
    return table;
}

TEST(ImportScreenWhileParsingTest, ShowsTheStoreProgressAndHoldsBackNewStarts) {
    gParserGate.tryAcquire(gParserGate.available()); // closed, whatever an earlier run left
    test::FilesOnDisk files;
    QTemporaryDir settingsDir;
    // Built by hand rather than by the fixture, because the store must get the gated parsers when
    // it is created. The settings go to a file in a temporary folder and do not touch the user's
    // own.
    Application app(std::make_unique<DataStore>(gatedParsers()),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        settingsDir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)));
    installBuiltinParts(app);
    MainWindow* first = app.newWindow();
    MainWindow* second = app.newWindow(); // the store is shared: both screens follow it
    auto* screen = qobject_cast<FileImportView*>(first->importScreen());
    auto* other = qobject_cast<FileImportView*>(second->importScreen());
    ASSERT_TRUE(screen && other);
    // Declared after app and therefore destroyed before it: if an ASSERT returns early, the
    // waiting parser is let go before the application is torn down. Ten permits are more than this
    // test's parse needs; those left over are why the gate is drained at the start.
    struct Release {
        ~Release() { gParserGate.release(10); }
    } release;

    screen->addFiles({files.write(QStringLiteral("event.log"), test::kEventText)});
    screen->beginParsing();
    ASSERT_TRUE(app.data().isParsing());
    // The window that did not start the parse has to show it too, since both follow the same
    // store.
    for (FileImportView* s : {screen, other}) {
        EXPECT_TRUE(s->findChild<QWidget*>(QStringLiteral("parsingProgress"))->isVisibleTo(s));
        EXPECT_FALSE(s->findChild<QPushButton*>(QStringLiteral("generateSampleLogsButton"))->isEnabled());
    }
    // Staging goes on; starting waits for the running parse.
    other->addFiles({files.write(QStringLiteral("access.log"), test::kAccessText)});
    auto* begin = other->findChild<QPushButton*>(QStringLiteral("beginParsingButton"));
    EXPECT_FALSE(begin->isEnabled());
    EXPECT_EQ(other->findChild<QLabel*>(QStringLiteral("parseStatus"))->text(),
              app.data().parseStatusMessage());

    // One permit is enough, as a single Event log waits at the gate.
    gParserGate.release();
    ASSERT_TRUE(test::waitUntil([&] { return !app.data().isParsing(); }));
    // Only the window that began the parse moves on to the overview.
    EXPECT_EQ(first->appState().activeView(), ActiveView::of(ActiveView::Kind::overview));
    // The other window stays where it was, its staged file waiting.
    EXPECT_EQ(second->importScreen(), other);
    EXPECT_TRUE(begin->isEnabled());
    EXPECT_FALSE(other->findChild<QWidget*>(QStringLiteral("parsingProgress"))->isVisibleTo(other));
}

// While every worker is taken (a parse of large files takes them all), the
// window still paints: Qt's raster engine fills large areas in slices on Qt's
// global pool and waits for them, so the application's work never holds that
// pool. Should the paint wait for the workers all the same, they are let go
// after a while, so that the case ends and says so.
TEST_F(ImportScreenTest, PaintsWhileEveryWorkerIsBusy) {
    static test::WorkerGate gate; // outlives the held workers
    const auto held = gate.closeForScope();
    std::mutex mutex;
    std::condition_variable painted;
    bool done = false;
    // A watchdog: if done is still false after 20 seconds, wait_for returns false and the gate is
    // opened, so a paint stuck behind the workers can finish and the test can fail instead of
    // hanging.
    std::thread letGo([&] {
        std::unique_lock lock(mutex);
        if (!painted.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) gate.release();
    });
    // The flag is set under the lock so that the wake-up cannot slip in between the thread's test
    // of it and its wait. The join is needed because destroying a thread that can still be joined
    // ends the program, so the guard comes right after the thread.
    const auto stopLetGo = qScopeGuard([&] {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        painted.notify_all();
        letGo.join();
    });
    QObject owner;
    BackgroundWork work(&owner);
    // One job for each thread the pool may have: each stops at the gate and holds its thread, so
    // no worker is left free.
    const int workers = workPool().maxThreadCount();
    for (int i = 0; i < workers; ++i)
        work.add(
            [](const WorkToken&) {
                gate.pass();
                return 0;
            },
            [](int) {});
    // Waited for outside the event loop, so that nothing paints before the grab.
    const auto since = std::chrono::steady_clock::now();
    // Gives the jobs up to ten seconds to reach the gate, well inside the watchdog's twenty, so
    // that the gate is still closed when the painting starts.
    while (gate.waiters() < workers && std::chrono::steady_clock::now() - since < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(gate.waiters(), workers);

    window->resize(1200, 800);
    window->show();
    // Renders the window before returning, on this thread, so a paint that needed one of the held
    // workers would block right here.
    const QPixmap shot = window->grab();
    // The count falls once the gate opens. If it is unchanged after the grab, the watchdog never
    // had to step in and the paint got by without the workers.
    EXPECT_EQ(gate.waiters(), workers) << "the paint waited until the workers were let go";
    // A grabbed pixmap is measured in device pixels: at a ratio of 2 the window of 1200 by 800
    // gives 2400 by 1600.
    EXPECT_EQ(shot.size(), window->size() * shot.devicePixelRatio());
}

} // namespace
