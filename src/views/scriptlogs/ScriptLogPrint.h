#pragma once

// The printed pages of the script-log screens: an overview page with the two
// summary lines and the timeline, a page of the first two bar charts, a page
// of the third (only when it has bars), then the first 50 rows of the table
// on pages of 36 (landscape and 720 pt wide for the script errors, portrait
// and 540 pt for the script events). The subtitle of every page names the
// rows shown and every selection that narrows them. Built on the print job's
// thread from the input read when printing starts.

#include "analysis/ScriptLogAnalysis.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "views/shared/EntryTablePages.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <vector>

namespace quorvane {

inline constexpr double kLandscapePrintTableWidth = 720;

struct ScriptPrintChart {
    QString heading;
    QColor color;
    std::vector<BarChartDataPoint> data;
};

// Everything the pages before the table show.
struct ScriptPrintInput {
    QString title;        // "Script Errors"; pages are "<title> — Charts" and so on
    QString subtitle;     // scriptPrintSubtitle
    QString summaryLines; // two lines
    QString timelineHeading;
    QString timelineYLabel;
    std::vector<TimeSeriesDataPoint> timeline;
    ScriptPrintChart first;
    ScriptPrintChart second;
    QString thirdPageTitle; // "Script Errors — Top Steps"
    ScriptPrintChart third;
};

enum class ScriptLogKind { errors, events };

// "<n> errors shown" (or "events shown"), then "Script: …", "Step: …" (or
// "Schedule: …"), "Error: …" and the committed range, as set, joined by " • ".
QString scriptPrintSubtitle(ScriptLogKind kind, const ScriptTableFilters& filters,
                            std::size_t displayedCount);

// The overview, charts and third pages.
std::vector<PrintPage> scriptChartPages(const ScriptPrintInput& input, const QDateTime& printDate);

// The script errors' nine columns; on screen "Step #" is empty where paper says "-".
std::vector<DataTableColumn<ScriptErrorEntry>> scriptErrorTableColumns();
std::vector<DataTableColumn<ScriptErrorEntry>> scriptErrorPrintColumns();
// The script events' nine columns; an absent value reads "-", an absent count 1.
std::vector<DataTableColumn<ScriptEventEntry>> scriptEventTableColumns();
std::vector<DataTableColumn<ScriptEventEntry>> scriptEventPrintColumns();

// "Table", in the user's language.
QString scriptPrintTableWord();

// All pages of a script-log screen before the AI analysis, for a print job
// in landscape or portrait.
template <typename E>
std::vector<PrintPage> scriptLogPrintPages(const ScriptPrintInput& input, const EntryView<E>& shown,
                                           const std::vector<DataTableColumn<E>>& columns, double tableWidth,
                                           bool landscape, const QDateTime& printDate) {
    std::vector<PrintPage> pages = scriptChartPages(input, printDate);
    std::vector<PrintPage> table = printEntryTablePages(
        input.title + QStringLiteral(" \u2014 ") + scriptPrintTableWord(), input.subtitle, columns, shown,
        printDate, landscape, kPrintedEntryLimit, kEntriesPerPrintPage, tableWidth);
    pages.insert(pages.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
    return pages;
}

} // namespace quorvane
