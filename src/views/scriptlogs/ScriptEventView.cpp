/*
 * Sets up the script events screen on the shared script-log view and gathers its print input. The
 * constructor supplies the texts, cards and charts and installs the table with the event columns
 * unchanged, while the figures, the selections and the filtered rows live in the controller.
 * printBuild() reads them from there and packs them into a function that makes the pages.
 */
#include "views/scriptlogs/ScriptEventView.h"

#include "model/Formatting.h"
#include "views/scriptlogs/ScriptLogPrint.h"

namespace quorvane {

// The detail figure and the third chart stand for the schedule here, where the errors screen uses
// the step. The closing false selects portrait.
ScriptEventView::ScriptEventView(AppState& appState, QWidget* parent)
    : ScriptLogView(
          appState, scriptLogSource<ScriptEventEntry>(),
          ScriptScreenConfig{
              tr("Script Events"),
              QStringLiteral("script-events"),
              {{{tr("Total Events"), QStringLiteral("scroll"), SystemColor::blue, ScriptFigure::total},
                {tr("Unique Scripts"), QStringLiteral("doc.text"), SystemColor::green, ScriptFigure::scripts},
                {tr("Error Codes"), QStringLiteral("exclamationmark.circle"), SystemColor::orange,
                 ScriptFigure::errorCodes},
                {tr("Schedules"), QStringLiteral("calendar"), SystemColor::purple, ScriptFigure::details}}},
              tr("Script Event Timeline"),
              tr("Events"),
              QStringLiteral("Script Events Timeline"),
              {{{tr("Top Errors"), SystemColor::orange, QStringLiteral("Script Events Top Errors")},
                {tr("Top Scripts with Errors"), SystemColor::red,
                 QStringLiteral("Script Events Top Scripts with Errors")},
                {tr("Top Triggers with Errors"), SystemColor::purple,
                 QStringLiteral("Script Events Top Triggers")}}},
              false},
          parent) {
    table_ = installTable(scriptEventTableColumns());
}

PageBuild ScriptEventView::printBuild() const {
    const ScriptLogController& c = controller();
    // The controller starts with an empty result object and replaces it whole, so the pointer can
    // be followed without a test.
    const ScriptLogResults& r = *c.results();
    ScriptPrintInput input;
    input.title = config().title;
    input.subtitle = scriptPrintSubtitle(ScriptLogKind::events, c.filters(), c.displayedEntries().size());
    // The total is a number of entries, not a sum of their error counts: an entry with a count of
    // 5 adds 1.
    input.summaryLines =
        tr("Total events: %1 \u2022 Unique scripts: %2")
            .arg(formatDecimal(static_cast<std::int64_t>(c.windowEntries().size())))
            .arg(r.summary.scripts) +
        QLatin1Char('\n') +
        tr("Distinct error codes: %1 \u2022 Schedules: %2").arg(r.summary.errorCodes).arg(r.summary.details);
    input.timelineHeading = tr("Script Activity Timeline");
    input.timelineYLabel = tr("Events");
    input.timeline = r.timelineSeries;
    input.first = {tr("Top Error Codes"), paletteColor(SystemColor::red, false), r.errorCodeChartData};
    input.second = {tr("Top Scripts"), paletteColor(SystemColor::blue, false), r.scriptChartData};
    input.thirdPageTitle = config().title + QStringLiteral(" \u2014 ") + tr("Top Triggers");
    input.third = {tr("Top Triggers / Schedules with Errors"), paletteColor(SystemColor::orange, false),
                   r.detailChartData};
    // The input, orientation and time are captured by value, so the page function does not go back
    // to the view.
    return pageBuild([input, entries = EntryView<ScriptEventEntry>(c.displayedEntries()),
                      landscape = config().landscape, now = QDateTime::currentDateTime()] {
        return scriptLogPrintPages(input, entries, scriptEventPrintColumns(), kPrintTableWidth, landscape,
                                   now);
    });
}

} // namespace quorvane
