#pragma once

// What a print request does: the dialogs around the print pipeline. A view
// builds its own pages (printViewPages in views/shared/AIAnalysisPrintPages.h adds the
// window's AI analysis pages after them), and the whole goes to the print
// dialog under "Quorvane — <view name>". Nothing to print, or a printer that
// refuses the job, sounds the system beep and says so in a message; a PDF that
// cannot be saved is reported, never passed off as saved. Each job sets its own
// orientation.
// GUI thread only; the dialogs are modal.

#include "components/print/PrintPage.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

enum class PrintOutcome { printed, saved, cancelled, failed };

// "Quorvane — " and the view's name.
QString printJobTitle(const QString& viewName);

// Where printPagesWithDialog sends its pages instead of showing the dialog: a
// tool that writes every screen's print to files sets it (GUI thread). Empty:
// the dialog, as ever.
using PrintDestination =
    std::function<PrintOutcome(const std::vector<PrintPage>& pages, bool landscape, const QString& jobTitle)>;
void setPrintDestination(PrintDestination destination);

// Shows the print dialog and prints the pages; when the user prints to a PDF
// file there, the file is written as writePagesToPDF does. The printer choice
// stays for the next print; the orientation is the job's own.
PrintOutcome printPagesWithDialog(QWidget* parent, const std::vector<PrintPage>& pages, bool landscape,
                                  const QString& jobTitle);

// Asks for a file name (".pdf" is added when missing) and saves the pages there.
PrintOutcome savePagesAsPDFWithDialog(QWidget* parent, const std::vector<PrintPage>& pages, bool landscape,
                                      const QString& jobTitle, const QString& suggestedFileName);

} // namespace quorvane
