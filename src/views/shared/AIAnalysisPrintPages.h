#pragma once

// The "AI Analysis" pages that follow a view's own printed pages: the
// assistant's transcript, printed while the analysis panel is open beside the
// view. The assistant is read on the GUI thread; the pages of viewPrintJob
// are made on the print job's thread.

#include "ai/ChatMessage.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintPage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace quorvane {

class AIAssistantState;

struct AIPrintLayout {
    int linesPerPage;
    int charactersPerLine;
    static AIPrintLayout forOrientation(bool landscape);
};

// The printed lines of a transcript, system messages left out: an automatic
// question as a marker line, a typed question as "Q: " and its text on one
// line, an answer split at its line breaks; an empty line after every
// message; then the answer still arriving, split at its line breaks.
QStringList aiAnalysisPrintLines(const std::vector<ChatMessage>& messages, bool isGenerating,
                                 const QString& streamingContent);

// How many printed lines a line is expected to fill: 1 when empty, else the
// number of rows of `charactersPerLine` characters (as the reader counts
// them: an accented letter or an emoji is one) that it needs.
int aiPrintLineWeight(const QString& line, bool landscape);

// The lines packed greedily onto pages of at most `linesPerPage` weight; a
// line heavier than a page stands on a page of its own.
std::vector<QStringList> packAIPrintLines(const QStringList& lines, bool landscape);

// The AI analysis pages of the window's assistant, or none when there is no
// assistant, its analysis panel is closed or its transcript has nothing but
// system messages. The pages are titled "AI Analysis" and "AI Analysis
// (cont.)" and name the model. A page whose text turns out taller than the
// sheet continues on the next sheet when rendered.
std::vector<PrintPage> makeAIAnalysisPrintPages(const AIAssistantState* aiAssistant, bool landscape);
std::vector<PrintPage> makeAIAnalysisPrintPages(const AIAssistantState* aiAssistant, bool landscape,
                                                const QDateTime& printDate);

// The print job of an analysis view, titled "Quorvane — <viewName>": the
// view's own pages from `ownPages`, then the AI analysis pages of the
// window's assistant as it reads now, in the same orientation; all built on
// the job's print thread. `preparingLabel` as in PrintJobSpec.
PrintJobSpec viewPrintJob(PageBuild ownPages, const AIAssistantState* aiAssistant, bool landscape,
                          const QString& viewName, const QString& preparingLabel = {});
// That job to the print dialog (PrintJob::print).
PrintJob* printViewPages(QWidget* parent, PageBuild ownPages, const AIAssistantState* aiAssistant,
                         bool landscape, const QString& viewName, const QString& preparingLabel = {});

} // namespace quorvane
