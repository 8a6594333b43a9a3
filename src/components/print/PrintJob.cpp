#include "components/print/PrintJob.h"

#include "components/OutsideText.h"
#include "components/ProgressExits.h"
#include "components/print/PrintRenderer.h"
#include "model/settings/SettingsFile.h"
#include "model/work/LargeMemory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <limits>

namespace quorvane {

namespace {

constexpr int kSteps = 1000;
// A progress dialog not asked for at once appears only when the work takes longer.
constexpr qint64 kProgressDelayMs = 400;

struct SequenceText {
    Q_DECLARE_TR_FUNCTIONS(PrintSequence)
};
struct JobText {
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

// What lives on a job's print thread: the pages, built, painted and dropped
// there, and the printer while it is painted on.
class PageStore : public QObject {
public:
    std::vector<PrintPage> pages;
    std::shared_ptr<QPrinter> printer;
};

// The printer the print dialog offers, so the printer and the folder chosen
// last time are offered again. Never deleted: it must outlive every window
// and has nothing to flush at exit.
std::shared_ptr<QPrinter>& sharedPrinter() {
    static auto* printer =
        new std::shared_ptr<QPrinter>(std::make_shared<QPrinter>(QPrinter::HighResolution));
    return *printer;
}

// The folder of the last PDF, kept across restarts.
constexpr QLatin1StringView kPrintFolderKey{"printFolder"};

// A printer chosen in the dialog goes to the job's thread to be painted on
// (and deleted there); the next dialog gets a printer of its own, set to the
// same device.
void replaceSharedPrinter() {
    const std::shared_ptr<QPrinter>& taken = sharedPrinter();
    auto next = std::make_shared<QPrinter>(QPrinter::HighResolution);
    next->setPrinterName(taken->printerName());
    next->setDuplex(taken->duplex());
    next->setColorMode(taken->colorMode());
    sharedPrinter() = std::move(next);
}

// "<title>.pdf", with the characters no file system takes in a name replaced.
QString pdfFileName(const QString& title) {
    QString name = title;
    for (QChar& c : name)
        if (c < QChar(u' ') || QStringView(u"/\\:*?\"<>|").contains(c)) c = u'-';
    name = name.trimmed();
    return (name.isEmpty() ? QStringLiteral("print") : name) + QStringLiteral(".pdf");
}

// A warning whose text quotes the system (paths, error texts): plain text.
void warnAsText(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    showMessageAsText(&box);
    box.exec();
}

// A print that failed says so in words as well as with the beep.
void reportPrintFailure(QWidget* parent, const QString& jobTitle, const QString& why) {
    QApplication::beep();
    warnAsText(parent, jobTitle, SequenceText::tr("Nothing was printed.") + QStringLiteral("\n\n") + why);
}

} // namespace

std::vector<PrintPage> buildPagesHere(const PageBuild& build) {
    if (!build) return {};
    std::optional<std::vector<PrintPage>> pages = build([](double) { return true; });
    return pages ? std::move(*pages) : std::vector<PrintPage>{};
}

struct PrintJob::Shared {
    std::atomic<int> progress{0}; // of kSteps, written by the print thread
    std::atomic<bool> cancelled{false};
    QPointer<PrintJob> job; // read on the GUI thread only
};

namespace {

PrintJob::PdfDestination& pdfDestination() {
    static PrintJob::PdfDestination destination;
    return destination;
}

} // namespace

void PrintJob::setPdfDestination(PdfDestination destination) {
    pdfDestination() = std::move(destination);
}

PrintJob* PrintJob::print(QWidget* parent, PrintJobSpec jobSpec) {
    auto* job = new PrintJob(parent, std::move(jobSpec));
    if (pdfDestination()) {
        const QString path = pdfDestination()(job);
        if (!path.isEmpty()) {
            job->interactive_ = false;
            job->pdfPath_ = path;
        }
    }
    job->startBuild();
    return job;
}

PrintJob* PrintJob::writePdf(QWidget* parent, PrintJobSpec jobSpec, const QString& path) {
    auto* job = new PrintJob(parent, std::move(jobSpec));
    job->interactive_ = false;
    job->pdfPath_ = path;
    job->startBuild();
    return job;
}

PrintJob::PrintJob(QWidget* parent, PrintJobSpec jobSpec)
    : QObject(parent)
    , parent_(parent)
    , jobSpec_(std::move(jobSpec))
    , shared_(std::make_shared<Shared>())
    , thread_(new QThread)
    , tick_(new QTimer(this)) {
    shared_->job = this;
    thread_->setObjectName(QStringLiteral("print"));
    auto* store = new PageStore;
    store->moveToThread(thread_);
    onThread_ = store;
    // The store, and whatever it still holds, goes on the print thread as it ends.
    connect(thread_, &QThread::finished, store, &QObject::deleteLater);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    // Gone, the thread has dropped its pages and its font caches; the C
    // library keeps what they took (in the thread's own heap, mostly) unless
    // told to give it back, so every print would leave the process larger.
    // Handed back on a worker: trimming a large heap takes a while.
    connect(thread_, &QObject::destroyed, [] { releaseFreedMemoryInBackground(); });
    thread_->start();
    connect(tick_, &QTimer::timeout, this, [this] {
        if (!progress_) return;
        if (!progress_->isVisible() && QDateTime::currentMSecsSinceEpoch() >= progressDue_) progress_->show();
        progress_->setValue(shared_->progress.load());
    });
    tick_->start(100);
}

PrintJob::~PrintJob() {
    // A window that goes while its job runs stops it; the print thread drops
    // the pages and ends.
    shared_->cancelled = true;
    delete progress_;
    endThread();
}

void PrintJob::cancel() {
    shared_->cancelled = true;
    // A build stops at its next progress check and its pages are dropped; a
    // write is waited for, since it removes its temporary file.
    if (stage_ == Stage::building) finish(PrintOutcome::cancelled);
}

void PrintJob::startBuild() {
    const bool atOnce = !jobSpec_.preparingLabel.isEmpty();
    showProgress(atOnce ? jobSpec_.preparingLabel : JobText::tr("Preparing the pages for printing\u2026"),
                 atOnce);
    auto* store = static_cast<PageStore*>(onThread_);
    QMetaObject::invokeMethod(
        onThread_,
        [store, shared = shared_, build = jobSpec_.build] {
            std::optional<std::vector<PrintPage>> pages;
            if (build && !shared->cancelled)
                pages = build([&shared](double fraction) {
                    shared->progress = static_cast<int>(fraction * kSteps);
                    return !shared->cancelled.load();
                });
            const bool ok = pages.has_value() && !shared->cancelled;
            if (ok) store->pages = std::move(*pages);
            pages.reset();
            const std::size_t count = store->pages.size();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [shared, ok, count] {
                    if (PrintJob* job = shared->job)
                        ok ? job->built(count) : job->finish(PrintOutcome::cancelled);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PrintJob::built(std::size_t pageCount) {
    if (stage_ != Stage::building) return;
    hideProgress();
    if (pageCount == 0) {
        error_ = SequenceText::tr("There are no pages to print.");
        if (interactive_) reportPrintFailure(parent_, jobSpec_.title, error_);
        return finish(PrintOutcome::failed);
    }
    if (interactive_) return chooseOutput();
    startWrite(pdfPath_, nullptr);
}

QString PrintJob::storedFolder() {
    const QString folder = SettingsFile::application()->value(kPrintFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void PrintJob::chooseOutput() {
    stage_ = Stage::choosing;
    dialogPrinter_ = sharedPrinter();
    QPrinter& printer = *dialogPrinter_;
    configurePrinter(printer, jobSpec_.landscape);
    printer.setDocName(jobSpec_.title);
    // After a PDF, the next one is proposed in the same folder under the
    // name of what is printed now, never over the last file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printer.setOutputFileName(
            QFileInfo(printer.outputFileName()).dir().filePath(pdfFileName(jobSpec_.title)));
    else if (printer.outputFileName().isEmpty())
        if (const QString folder = storedFolder(); !folder.isEmpty())
            printer.setOutputFileName(QDir(folder).filePath(pdfFileName(jobSpec_.title)));
    auto* dialog = new QPrintDialog(&printer, parent_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(jobSpec_.title);
    // The dialog may stay open for as long as the user likes: the print
    // thread, and the pages on it, wait.
    connect(dialog, &QDialog::finished, this, [this](int result) {
        std::shared_ptr<QPrinter> chosen = std::move(dialogPrinter_);
        if (result != QDialog::Accepted) return finish(PrintOutcome::cancelled);
        if (chosen->outputFormat() == QPrinter::PdfFormat && !chosen->outputFileName().isEmpty()) {
            const QString folder = QFileInfo(chosen->outputFileName()).absolutePath();
            SettingsFile::application()->write(
                kPrintFolderKey, folder,
                {tr("The print folder %1 is used until you quit, but could not be saved."), {folder}});
            return startWrite(chosen->outputFileName(), nullptr);
        }
        if (chosen == sharedPrinter()) replaceSharedPrinter();
        startWrite({}, std::move(chosen));
    });
    dialog->open();
}

void PrintJob::startWrite(const QString& pdfPath, std::shared_ptr<QPrinter> printer) {
    stage_ = Stage::writing;
    shared_->progress = 0;
    const bool toPrinter = printer != nullptr;
    showProgress(toPrinter ? JobText::tr("Sending the pages to the printer\u2026")
                           : JobText::tr("Writing %1\u2026").arg(QFileInfo(pdfPath).fileName()),
                 false);
    auto* store = static_cast<PageStore*>(onThread_);
    QMetaObject::invokeMethod(
        onThread_,
        [store, shared = shared_, pdfPath, printer = std::move(printer), toPrinter,
         landscape = jobSpec_.landscape, title = jobSpec_.title]() mutable {
            // Held by the store from here on, so that the printer ends on this thread.
            store->printer = std::move(printer);
            const PrintProgress progress = [&shared](double fraction) {
                shared->progress = static_cast<int>(fraction * kSteps);
                return !shared->cancelled.load();
            };
            PdfWriteResult result;
            if (toPrinter) {
                result.ok = printPagesOn(*store->printer, store->pages, landscape, progress);
                result.cancelled = !result.ok && shared->cancelled;
                store->printer.reset();
            } else {
                result = writePagesToPDF(store->pages, landscape, pdfPath, title, progress);
            }
            store->pages.clear();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [shared, result, toPrinter] {
                    if (PrintJob* job = shared->job) job->written(result, toPrinter);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PrintJob::written(const PdfWriteResult& result, bool toPrinter) {
    hideProgress();
    if (result.ok) return finish(toPrinter ? PrintOutcome::printed : PrintOutcome::saved);
    if (result.cancelled) return finish(PrintOutcome::cancelled);
    error_ = toPrinter ? SequenceText::tr("The printer did not accept the pages.") : result.error;
    if (interactive_) {
        if (toPrinter)
            reportPrintFailure(parent_, jobSpec_.title, error_);
        else
            warnAsText(parent_, SequenceText::tr("Save as PDF"),
                       SequenceText::tr("The PDF was not saved.") + QStringLiteral("\n\n") + error_);
    }
    finish(PrintOutcome::failed);
}

void PrintJob::finish(PrintOutcome outcome) {
    if (stage_ == Stage::done) return;
    stage_ = Stage::done;
    tick_->stop();
    hideProgress();
    endThread();
    deleteLater();
    emit finished(outcome);
}

void PrintJob::showProgress(const QString& label, bool atOnce) {
    hideProgress();
    progress_ = new QProgressDialog(label, QProgressDialog::tr("Cancel"), 0, kSteps, parent_);
    progress_->setObjectName(QStringLiteral("printProgress"));
    progress_->setWindowModality(Qt::WindowModal);
    // Shown by the tick below, not by the dialog's own estimate.
    progress_->setMinimumDuration(std::numeric_limits<int>::max());
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel(); });
    letQuitAndCloseThrough(progress_);
    progressDue_ = QDateTime::currentMSecsSinceEpoch() + (atOnce ? 0 : kProgressDelayMs);
    if (atOnce) progress_->show();
}

void PrintJob::hideProgress() {
    if (!progress_) return;
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
}

void PrintJob::endThread() {
    if (!thread_) return;
    auto* store = static_cast<PageStore*>(onThread_);
    // Queued behind whatever the thread still has to do; what it holds is
    // dropped there before the thread ends.
    QMetaObject::invokeMethod(
        onThread_,
        [store] {
            store->pages.clear();
            store->printer.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_ = nullptr;
    onThread_ = nullptr;
}

} // namespace quorvane
