// The print job: pages built, held through the print dialog and painted on
// one thread of its own, whatever becomes of the pool's threads meanwhile;
// the PDF written in the background behind progress and Cancel; the dialog's
// proposed file name.

#include "components/print/PrintJob.h"

#include "components/print/PrintRenderer.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "model/settings/SettingsFile.h"
#include "support/Eventually.h"
#include "support/PrintTestSupport.h"
#include "support/QtTestPrinters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <set>

namespace quorvane {
namespace {

// Answers the print dialog when it opens, as a user would after `openFor`
// milliseconds: `answer` gets the dialog and its printer.
class DialogAnswer {
public:
    DialogAnswer(int openFor, std::function<void(QPrintDialog&)> answer)
        : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this, openFor] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (!seen_.isValid()) seen_.start();
            if (seen_.elapsed() < openFor) return;
            timer_.stop();
            titles_ << dialog->windowTitle();
            answer_(*dialog);
        });
        timer_.start(10);
    }
    const QStringList& titles() const { return titles_; }

private:
    std::function<void(QPrintDialog&)> answer_;
    QTimer timer_;
    QElapsedTimer seen_;
    QStringList titles_;
};

void printToFile(QPrintDialog& dialog, const QString& path) {
    dialog.printer()->setOutputFileName(path);
    dialog.done(QDialog::Accepted);
}

QProgressDialog* visibleProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w);
            dialog && dialog->isVisible() && dialog->objectName() == QStringLiteral("printProgress"))
            return dialog;
    return nullptr;
}

// Which threads shaped and painted the pages.
struct ThreadLog {
    std::mutex mutex;
    std::set<QThread*> built;
    std::set<QThread*> painted;
};

// A few pages of text, a table and a painted block, noting their threads.
PageBuild loggedPages(std::shared_ptr<ThreadLog> log, int pages) {
    return [log, pages](const TablePagesProgress& progress) -> std::optional<std::vector<PrintPage>> {
        {
            std::lock_guard lock(log->mutex);
            log->built.insert(QThread::currentThread());
        }
        std::vector<PrintPage> result;
        for (int i = 0; i < pages; ++i) {
            if (!progress(static_cast<double>(i) / pages)) return std::nullopt;
            PrintPage page(PrintPageHeader{QStringLiteral("Page %1").arg(i + 1),
                                           QStringLiteral("Shaped early"), test::fixedDate()});
            page.addText(QStringLiteral("Laid out long before it is painted %1").arg(i + 1));
            PrintableTable table({{QStringLiteral("Client"), false, 200.0, Qt::AlignLeft},
                                  {QStringLiteral("Elapsed"), true, 80.0, Qt::AlignRight}},
                                 {{QStringLiteral("Olivia Grant"), QStringLiteral("12.5 ms")}}, 540);
            table.layoutRows();
            page.add(std::move(table));
            page.addPainted(10, [log](QPainter&, const QRectF&) {
                std::lock_guard lock(log->mutex);
                log->painted.insert(QThread::currentThread());
            });
            result.push_back(std::move(page));
        }
        return result;
    };
}

PrintJobSpec job(PageBuild build, const QString& title = QStringLiteral("Quorvane \u2014 Test"),
                 const QString& preparingLabel = {}) {
    return {title, false, std::move(build), preparingLabel};
}

class PrintJobTest : public test::PdfFixture {
protected:
    void SetUp() override {
        test::PdfFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        window_.resize(600, 400);
        window_.show();
    }
    void TearDown() override {
        QThreadPool::globalInstance()->setExpiryTimeout(30'000);
        test::PdfFixture::TearDown();
    }

    // Starts `job` and waits for its outcome.
    static PrintOutcome outcomeOf(PrintJob* job) {
        std::optional<PrintOutcome> outcome;
        QObject::connect(job, &PrintJob::finished, [&](PrintOutcome o) { outcome = o; });
        EXPECT_EVENTUALLY(outcome.has_value());
        return outcome.value_or(PrintOutcome::failed);
    }

    QWidget window_;
};

// The pool's idle threads end after a millisecond, and the pool is kept busy
// while the dialog stays open; the pages, shaped before, are painted into the
// PDF by the thread that shaped them, which is the GUI thread's no more than
// the pool's.
TEST_F(PrintJobTest, PagesShapedBeforeTheDialogArePaintedOnTheirOwnThreadHoweverLongItStaysOpen) {
    QThreadPool::globalInstance()->setExpiryTimeout(1);
    auto log = std::make_shared<ThreadLog>();
    const QString path = dir_.filePath(QStringLiteral("late.pdf"));
    // Pool threads start and expire over and over while the dialog is open.
    QTimer churn;
    QObject::connect(&churn, &QTimer::timeout, [] {
        for (int i = 0; i < 4; ++i)
            QThreadPool::globalInstance()->start([] { (void)printLineSpacing(printFont(9)); });
    });
    churn.start(5);
    const DialogAnswer answer(600, [&](QPrintDialog& dialog) { printToFile(dialog, path); });

    const PrintOutcome outcome = outcomeOf(PrintJob::print(&window_, job(loggedPages(log, 3))));
    churn.stop();
    ASSERT_EQ(outcome, PrintOutcome::saved);
    EXPECT_EQ(answer.titles(), QStringList{QStringLiteral("Quorvane \u2014 Test")});
    ASSERT_EQ(log->built.size(), 1u);
    EXPECT_EQ(log->painted, log->built);
    EXPECT_NE(*log->built.begin(), QThread::currentThread());
    const QStringList sheets = test::pdfPageTexts(path);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_TRUE(sheets[2].contains(QStringLiteral("Laid out long before it is painted 3")))
        << sheets[2].toStdString();
    EXPECT_TRUE(sheets[2].contains(QStringLiteral("Olivia Grant"))) << sheets[2].toStdString();
}

// Cancel while the pages are built stops the build; Cancel while the file is
// written, or a file that cannot be written, leaves the earlier file as it
// was and no temporary file beside it.
TEST_F(PrintJobTest, CancelOrAFailureLeavesTheEarlierFileAsItWas) {
    const QString path = dir_.filePath(QStringLiteral("report.pdf"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const auto earlierKept = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "earlier" &&
               QDir(dir_.path()).entryList(QDir::Files) == QStringList{QStringLiteral("report.pdf")};
    };

    // Cancel while building: the dialog named by the job says so at once.
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    const PageBuild endless =
        [started, stopped](const TablePagesProgress& progress) -> std::optional<std::vector<PrintPage>> {
        *started = true;
        while (progress(0.5))
            QThread::msleep(1);
        *stopped = true;
        return std::nullopt;
    };
    PrintJob* running = PrintJob::writePdf(
        &window_,
        job(endless, QStringLiteral("Quorvane \u2014 Test"), QStringLiteral("Preparing 9,999 rows")), path);
    QProgressDialog* progress = visibleProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), QStringLiteral("Preparing 9,999 rows"));
    EXPECT_TRUE(running->isPreparing());
    std::optional<PrintOutcome> outcome;
    QObject::connect(running, &PrintJob::finished, [&](PrintOutcome o) { outcome = o; });
    EXPECT_EVENTUALLY(started->load());
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(outcome, PrintOutcome::cancelled) << "the window is free at once";
    EXPECT_EVENTUALLY(stopped->load());
    EXPECT_TRUE(earlierKept());

    // Cancel while writing: each sheet takes a while to paint.
    const PageBuild slow = pageBuild([] {
        std::vector<PrintPage> pages(200);
        for (PrintPage& page : pages)
            page.addPainted(10, [](QPainter&, const QRectF&) { QThread::msleep(10); });
        return pages;
    });
    running = PrintJob::writePdf(&window_, job(slow), path);
    outcome.reset();
    QObject::connect(running, &PrintJob::finished, [&](PrintOutcome o) { outcome = o; });
    EXPECT_EVENTUALLY(visibleProgress() != nullptr);
    progress = visibleProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), QStringLiteral("Writing report.pdf\u2026"));
    EXPECT_FALSE(running->isPreparing());
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EVENTUALLY(outcome.has_value());
    EXPECT_EQ(outcome, PrintOutcome::cancelled);
    EXPECT_TRUE(earlierKept());

    // A folder that is not there: failed, with the reason.
    running = PrintJob::writePdf(&window_, job(pageBuild([] { return std::vector<PrintPage>(1); })),
                                 dir_.filePath(QStringLiteral("missing/report.pdf")));
    QString error;
    QObject::connect(running, &PrintJob::finished, [&, running] { error = running->error(); });
    EXPECT_EQ(outcomeOf(running), PrintOutcome::failed);
    EXPECT_TRUE(error.startsWith(QStringLiteral("report.pdf could not be created"))) << error.toStdString();
    EXPECT_TRUE(earlierKept());

    // And the same job to a folder that is there: written whole.
    EXPECT_EQ(
        outcomeOf(PrintJob::writePdf(&window_, job(loggedPages(std::make_shared<ThreadLog>(), 2)), path)),
        PrintOutcome::saved);
    EXPECT_EQ(test::pdfInfo(path).pages, 2);
}

// After a PDF, the dialog proposes the next one in the same folder under the
// name of the screen printed now.
TEST_F(PrintJobTest, TheDialogProposesTheScreenBeingPrintedInTheLastFolder) {
    const QString first = dir_.filePath(QStringLiteral("Quorvane \u2014 Client-Statistik.pdf"));
    {
        const DialogAnswer answer(0, [&](QPrintDialog& dialog) { printToFile(dialog, first); });
        EXPECT_EQ(
            outcomeOf(PrintJob::print(&window_, job(loggedPages(std::make_shared<ThreadLog>(), 1),
                                                    QStringLiteral("Quorvane \u2014 Client-Statistik")))),
            PrintOutcome::saved);
    }
    ASSERT_TRUE(QFile::exists(first));
    // Kept for the next start of the application, whose dialog proposes it too.
    SettingsFile::flushAll();
    EXPECT_EQ(QSettings().value(QStringLiteral("printFolder")).toString(), QFileInfo(first).absolutePath());
    QString proposed;
    const DialogAnswer answer(0, [&](QPrintDialog& dialog) {
        proposed = dialog.printer()->outputFileName();
        dialog.reject();
    });
    EXPECT_EQ(
        outcomeOf(PrintJob::print(&window_, job(loggedPages(std::make_shared<ThreadLog>(), 1),
                                                QStringLiteral("Quorvane \u2014 Top Call Stats: a/b")))),
        PrintOutcome::cancelled);
    EXPECT_EQ(proposed, dir_.filePath(QStringLiteral("Quorvane \u2014 Top Call Stats- a-b.pdf")));
}

// A print folder that cannot be saved (a file stands where the settings
// folder must be): the user is told that it is used only until the
// application quits, and it stays in force for this run.
TEST_F(PrintJobTest, APrintFolderThatCannotBeSavedIsUsedForThisRun) {
    const QString settingsFolder = QFileInfo(QSettings().fileName()).absolutePath();
    QDir(settingsFolder).removeRecursively();
    {
        QFile blocker(settingsFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    QSignalSpy told(&SettingsNotices::instance(), &SettingsNotices::notSaved);
    const QString first = dir_.filePath(QStringLiteral("first.pdf"));
    {
        const DialogAnswer answer(0, [&](QPrintDialog& dialog) { printToFile(dialog, first); });
        EXPECT_EQ(outcomeOf(PrintJob::print(&window_, job(loggedPages(std::make_shared<ThreadLog>(), 1),
                                                          QStringLiteral("Quorvane \u2014 Event Log")))),
                  PrintOutcome::saved);
    }
    SettingsFile::flushAll();
    ASSERT_EQ(told.count(), 1);
    const auto notice = told.at(0).at(0).value<SettingsNotSaved>();
    EXPECT_EQ(notice.what.shown([](const QString& s) { return s; }),
              QStringLiteral("The print folder %1 is used until you quit, but could not be saved.")
                  .arg(QFileInfo(first).absolutePath()));
    EXPECT_EQ(notice.failure.reason, SettingsWriteFailure::Reason::notAFile);
    // In force for this run: what the next print dialog proposes.
    EXPECT_EQ(SettingsFile::application()->value(QStringLiteral("printFolder")).toString(),
              QFileInfo(first).absolutePath());
    QFile::remove(settingsFolder);
}

} // namespace
} // namespace quorvane
