#pragma once

// One print, from its pages to paper or to a PDF file, on a thread of its own.
//
// Printed pages hold shaped text, and shaped text holds the font engines of
// the thread that shaped it; those engines go when that thread ends. So a job
// starts one print thread, builds its pages there, keeps the thread (and the
// pages) alive while the print dialog is open, however long, then paints the
// pages there, into the PDF file or onto the printer, and drops them there
// before the thread ends with the job. The GUI thread only shows dialogs and
// moves a progress bar: while the pages are built and again while they are
// written, a window-modal progress dialog (objectName "printProgress") with
// a Cancel button stands in front of the window.
//
// A PDF is written to a temporary file beside its target and renamed over it
// once complete, so Cancel or a failure leaves an earlier file as it was.
// The print dialog proposes "<job title>.pdf" in the folder of the last PDF,
// also after a restart (the folder is kept under "printFolder").
//
// GUI thread only; the calls return at once. A job is a child of `parent`:
// when `parent` goes first, the job stops and reports nothing.

#include "components/print/PrintPage.h"
#include "components/print/PrintSequence.h"
#include "components/print/TablePages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

namespace quorvane {

struct PdfWriteResult;

// Builds a job's pages on its print thread, from a snapshot it owns or shares
// immutably (never a widget's or a controller's state). `progress(fraction)`
// may be asked along the way; its false means stop, and then the build
// returns nothing. Nothing means "no print" (the job ends quietly).
using PageBuild = std::function<std::optional<std::vector<PrintPage>>(const TablePagesProgress& progress)>;

// A page build that cannot be stopped: `pages()` made into a PageBuild.
template <typename Pages> PageBuild pageBuild(Pages pages) {
    return [pages = std::move(pages)](const TablePagesProgress&) -> std::optional<std::vector<PrintPage>> {
        return pages();
    };
}

// The pages of a build made on this thread, none when it gave none.
std::vector<PrintPage> buildPagesHere(const PageBuild& build);

// What a print is.
struct PrintJobSpec {
    QString title; // "Quorvane — <view name>" (printJobTitle): dialog, PDF title and proposed file name
    bool landscape = false;
    PageBuild build;
    // Shown at once while the pages are built; empty: a general text, shown
    // only when the build takes longer than a moment.
    QString preparingLabel;
};

class PrintJob : public QObject {
    Q_OBJECT
public:
    // Builds the pages, shows the print dialog and prints them there or writes
    // the PDF file chosen there. Nothing to print, a printer that refuses
    // the pages or a file that cannot be written is reported in a message.
    static PrintJob* print(QWidget* parent, PrintJobSpec jobSpec);
    // Where print() writes instead of showing the dialog, set by a tool that
    // writes every screen's print to files: it names the file of each job
    // (and may hear the job's finished()); empty names show the dialog.
    // GUI thread. Unset: the dialog, as ever.
    using PdfDestination = std::function<QString(PrintJob* job)>;
    static void setPdfDestination(PdfDestination destination);
    // Builds the pages and writes them to the PDF file `path` the same way,
    // without the print dialog and without messages: error() says what failed.
    static PrintJob* writePdf(QWidget* parent, PrintJobSpec jobSpec, const QString& path);
    // The folder of the last PDF printed through the dialog, kept in the
    // settings ("printFolder"); empty when there is none or it is gone.
    static QString storedFolder();
    ~PrintJob() override;

    // True while the pages are being built (before the print dialog).
    bool isPreparing() const { return stage_ == Stage::building; }
    // As the progress dialog's Cancel: stops the build or the write.
    void cancel();
    // After finished(): why the job failed (empty when it did not).
    QString error() const { return error_; }

signals:
    // Once, on the GUI thread; the job deletes itself afterwards.
    void finished(PrintOutcome outcome);

private:
    enum class Stage { building, choosing, writing, done };
    struct Shared;

    PrintJob(QWidget* parent, PrintJobSpec jobSpec);
    void startBuild();
    void built(std::size_t pageCount);
    void chooseOutput();
    void startWrite(const QString& pdfPath, std::shared_ptr<QPrinter> printer);
    void written(const PdfWriteResult& result, bool toPrinter);
    void finish(PrintOutcome outcome);
    void showProgress(const QString& label, bool atOnce);
    void hideProgress();
    void endThread();

    QWidget* parent_;
    PrintJobSpec jobSpec_;
    QString pdfPath_; // writePdf(): the file, with no dialog
    bool interactive_ = true;
    Stage stage_ = Stage::building;
    QString error_;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<QPrinter> dialogPrinter_; // while the print dialog is open
    QThread* thread_ = nullptr;               // ends itself once told to (endThread)
    QObject* onThread_ = nullptr;             // lives on thread_: the target of the work posted there
    QPointer<QProgressDialog> progress_;
    QTimer* tick_ = nullptr;
    qint64 progressDue_ = 0; // when a progress dialog not shown at once appears (ms since epoch)
};

} // namespace quorvane
