#include "components/print/PrintSequence.h"

#include "components/OutsideText.h"
#include "components/print/PrintRenderer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quorvane {

namespace {

struct SequenceText {
    Q_DECLARE_TR_FUNCTIONS(PrintSequence)
};

// One printer for the whole process, so the printer, the paper tray and the
// orientation chosen last time are offered again. Never deleted: it must
// outlive every window and has nothing to flush at exit.
QPrinter& sharedPrinter() {
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

// A warning whose text quotes the system (paths, error texts): plain text.
void warnAsText(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    showMessageAsText(&box);
    box.exec();
}

PrintOutcome savePDF(QWidget* parent, const std::vector<PrintPage>& pages, bool landscape,
                     const QString& path, const QString& jobTitle) {
    const PdfWriteResult result = writePagesToPDF(pages, landscape, path, jobTitle);
    if (result.ok) return PrintOutcome::saved;
    warnAsText(parent, SequenceText::tr("Save as PDF"),
               SequenceText::tr("The PDF was not saved.") + QStringLiteral("\n\n") + result.error);
    return PrintOutcome::failed;
}

PrintDestination& destination() {
    static PrintDestination d;
    return d;
}

// A print that failed says so in words as well as with the beep.
void reportPrintFailure(QWidget* parent, const QString& jobTitle, const QString& why) {
    QApplication::beep();
    warnAsText(parent, jobTitle, SequenceText::tr("Nothing was printed.") + QStringLiteral("\n\n") + why);
}

} // namespace

QString printJobTitle(const QString& viewName) {
    return SequenceText::tr("Quorvane \u2014 ") + viewName;
}

void setPrintDestination(PrintDestination d) {
    destination() = std::move(d);
}

PrintOutcome printPagesWithDialog(QWidget* parent, const std::vector<PrintPage>& pages, bool landscape,
                                  const QString& jobTitle) {
    if (destination()) return destination()(pages, landscape, jobTitle);
    if (pages.empty()) {
        reportPrintFailure(parent, jobTitle, SequenceText::tr("There are no pages to print."));
        return PrintOutcome::failed;
    }
    QPrinter& printer = sharedPrinter();
    configurePrinter(printer, landscape);
    printer.setDocName(jobTitle);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(jobTitle);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::cancelled;

    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return savePDF(parent, pages, landscape, printer.outputFileName(), jobTitle);
    if (!printPagesOn(printer, pages, landscape)) {
        reportPrintFailure(parent, jobTitle, SequenceText::tr("The printer did not accept the pages."));
        return PrintOutcome::failed;
    }
    return PrintOutcome::printed;
}

PrintOutcome savePagesAsPDFWithDialog(QWidget* parent, const std::vector<PrintPage>& pages, bool landscape,
                                      const QString& jobTitle, const QString& suggestedFileName) {
    if (pages.empty()) {
        QApplication::beep();
        return PrintOutcome::failed;
    }
    QString path = QFileDialog::getSaveFileName(parent, SequenceText::tr("Save as PDF"), suggestedFileName,
                                                SequenceText::tr("PDF Documents (*.pdf)"));
    if (path.isEmpty()) return PrintOutcome::cancelled;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return savePDF(parent, pages, landscape, path, jobTitle);
}

} // namespace quorvane
