#pragma once

// What a print request comes to. A view builds its own pages (viewPrintJob in
// views/shared/AIAnalysisPrintPages.h adds the window's AI analysis pages
// after them), and the whole goes to the print dialog under "Quorvane — <view
// name>" through a PrintJob (PrintJob.h). Nothing to print, or a printer that
// refuses the job, sounds the system beep and says so in a message; a PDF that
// cannot be saved is reported, never passed off as saved. Each job sets its
// own orientation.

#include <QString>

namespace quorvane {

enum class PrintOutcome { printed, saved, cancelled, failed };

// "Quorvane — " and the view's name.
QString printJobTitle(const QString& viewName);

} // namespace quorvane
