/*
 * Turns a snapshot of the log-correlation screen into pages to print, either for one incident or
 * for a list of incidents. logCorrelationPrintPages makes that choice and hands the progress
 * callback down to the table layout, the one step here that can end the work early. Each page
 * builder comes as a pair: the version without progress calls the other with an empty callback and
 * unwraps the optional it returns. An incident's pages are a hand-composed summary followed by
 * table pages; a list goes straight to the table pages, or to a single note when it is empty.
 */
#include "views/correlation/LogCorrelationPrint.h"

#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"

#include <QCoreApplication>
#include <QPainter>
#include <numeric>
#include <ranges>

namespace quorvane {

namespace {

// Gives the free functions below a tr() of their own. The strings are looked up under the context
// quorvane::LogCorrelationView, so renaming it would detach them from their translations.
struct CorrelationPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::LogCorrelationView)
};

// The table width handed to PrintableTable. The fixed column widths further down have to fit into
// it together with the one column that names no width.
constexpr double kTargetWidth = 540;

// Serves as the header subtitle of both the summary and the anomaly tables, so all of an
// incident's pages carry the same range.
QString dateRangeText(const Incident& incident) {
    return formatDateTime(incident.startTime) + QStringLiteral(" \u2013 ") + formatDateTime(incident.endTime);
}

// Texts stacked on a tinted ground with an inner margin; kept whole on one sheet.
class TintedPrintBlock : public PrintBlock {
public:
    static constexpr double kMargin = 6;
    static constexpr double kSpacing = 3;

    TintedPrintBlock(std::vector<std::shared_ptr<PrintText>> texts, QColor fill)
        : texts_(std::move(texts))
        , fill_(fill) {}

    // Places the texts from top to bottom and remembers each top for paint(). Two texts 14 and 11
    // high get the tops 6 and 23 (6 + 14 + 3), and the block is 40 high (23 + 11 + 6). The gap is
    // added before every text but the first, so none trails at the bottom. No texts at all give a
    // height of 12, the two margins.
    double layout(double width) override {
        width_ = width;
        // Starting afresh lets the block be laid out again at another width; otherwise old tops
        // would stay in front and paint() would use them.
        tops_.clear();
        double y = kMargin;
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (i > 0) y += kSpacing;
            tops_.push_back(y);
            // The texts get the width less both margins, 528 of 540 for example. The floor of 1
            // keeps the width positive when the block is 12 wide or narrower.
            y += texts_[i]->layout(std::max(1.0, width - 2 * kMargin));
        }
        height_ = y + kMargin;
        return height_;
    }
    // Relies on the last layout(): width_, height_ and tops_ are read as they were left there, and
    // tops_ holds one entry per text only after that call. The ground is filled first because it
    // would otherwise cover the texts.
    void paint(QPainter& painter, QPointF topLeft) const override {
        painter.fillRect(QRectF(topLeft, QSizeF(width_, height_)), fill_);
        for (std::size_t i = 0; i < texts_.size(); ++i)
            texts_[i]->paint(painter, topLeft + QPointF(kMargin, tops_[i]));
    }

private:
    std::vector<std::shared_ptr<PrintText>> texts_;
    QColor fill_;
    double width_ = 0;
    double height_ = 0;
    std::vector<double> tops_;
};

} // namespace

// Takes the same branch as logCorrelationPrintPages, so the number matches the table that is
// really laid out.
std::size_t LogCorrelationPrintState::tableRowCount() const {
    return printsIncident() ? selectedIncident->anomalies.size() : filteredIndices.size();
}

// Asks printsIncident() like the page builder does, which keeps the job's name in step with its
// content. A selected incident on any step but 2 still gives the list's name.
QString logCorrelationPrintName(const LogCorrelationPrintState& state) {
    return state.printsIncident() ? CorrelationPrintText::tr("Log Correlation (Incident)")
                                  : CorrelationPrintText::tr("Log Correlation");
}

// The fixed widths add up to 390 (140 + 90 + 80 + 80) of the 540 in kTargetWidth. Contributing
// Logs has no width of its own, as its text varies most with the incident; widening another column
// cuts into the 150 that remain.
std::vector<DataTableColumn<Incident>> incidentPrintColumns() {
    using Column = DataTableColumn<Incident>;
    std::vector<Column> c;
    c.push_back(Column{CorrelationPrintText::tr("Start"),
                       [](const Incident& i) { return formatDateTime(i.startTime); },
                       false,
                       {},
                       140.0});
    c.push_back(Column{CorrelationPrintText::tr("Duration"),
                       [](const Incident& i) { return i.durationText(); },
                       false,
                       {},
                       90.0});
    c.push_back(Column{CorrelationPrintText::tr("Severity"),
                       [](const Incident& i) { return displayName(i.severity); },
                       false,
                       {},
                       80.0});
    c.push_back(
        Column{CorrelationPrintText::tr("Anomalies"),
               [](const Incident& i) { return formatDecimal(static_cast<std::int64_t>(i.anomalies.size())); },
               false,
               {},
               80.0,
               ColumnAlignment::trailing});
    c.push_back(Column{CorrelationPrintText::tr("Contributing Logs"),
                       [](const Incident& i) { return contributingLogsText(i); },
                       false,
                       {},
                       std::nullopt});
    return c;
}

// Here the fixed widths take 450 (140 + 70 + 110 + 130) of 540, which leaves 90 beside them for
// Summary, the column without a width.
std::vector<DataTableColumn<Anomaly>> anomalyPrintColumns() {
    using Column = DataTableColumn<Anomaly>;
    std::vector<Column> c;
    c.push_back(Column{CorrelationPrintText::tr("Time"),
                       [](const Anomaly& a) { return formatDateTime(a.timestamp); },
                       false,
                       {},
                       140.0});
    c.push_back(Column{CorrelationPrintText::tr("Severity"),
                       [](const Anomaly& a) { return displayName(a.severity); },
                       false,
                       {},
                       70.0});
    c.push_back(Column{CorrelationPrintText::tr("Log"),
                       [](const Anomaly& a) { return displayName(a.logType); },
                       false,
                       {},
                       110.0});
    c.push_back(Column{CorrelationPrintText::tr("Type"),
                       [](const Anomaly& a) { return displayName(a.anomalyType); },
                       false,
                       {},
                       130.0});
    c.push_back(Column{CorrelationPrintText::tr("Summary"),
                       [](const Anomaly& a) { return a.summary; },
                       false,
                       {},
                       std::nullopt});
    return c;
}

std::vector<PrintPage> incidentListPrintPages(const std::vector<Incident>& incidents,
                                              const QDateTime& printDate) {
    std::vector<std::uint32_t> all(incidents.size());
    // Numbers the incidents in place, so three of them give the indices 0, 1, 2 and the filtered
    // version below prints the whole list in its own order.
    std::iota(all.begin(), all.end(), std::uint32_t{0});
    // Unwrapping without a check rests on the empty callback: no pages come back only when
    // progress answers false, and here there is nobody to answer.
    return *incidentListPrintPages(incidents, all, printDate, {});
}

std::optional<std::vector<PrintPage>> incidentListPrintPages(const std::vector<Incident>& incidents,
                                                             const std::vector<std::uint32_t>& indices,
                                                             const QDateTime& printDate,
                                                             const TablePagesProgress& progress) {
    const QString subtitle = incidentCountText(indices.size());
    // An empty list is answered here, before the table is built and without asking progress, so
    // the result always holds exactly one page.
    if (indices.empty()) {
        PrintPage page(PrintPageHeader{CorrelationPrintText::tr("Log Correlation"), subtitle, printDate});
        page.addText(CorrelationPrintText::tr("No incidents detected in the current date range."),
                     printFont(9), Qt::black);
        return std::vector<PrintPage>{page};
    }
    // The table reads the incidents where they are: no copy of the list.
    const auto rows =
        indices | std::views::transform([&](std::uint32_t i) -> const Incident& { return incidents.at(i); });
    // The rows are a view that looks up each incident when it is read, so both `indices` and
    // `incidents` must stay alive and unchanged during the layout. The lookup uses at(), which
    // throws std::out_of_range for an index beyond the list instead of reading past its end.
    return printTablePages(
        PrintPageHeader{CorrelationPrintText::tr("Log Correlation \u2014 Incidents"), subtitle, printDate},
        subtitle, PrintableTable(incidentPrintColumns(), rows, kTargetWidth), kCorrelationRowsPerPrintPage,
        false, progress);
}

std::vector<PrintPage> incidentPrintPages(const Incident& incident, std::size_t loadedLogTypeCount,
                                          const QDateTime& printDate) {
    return *incidentPrintPages(incident, loadedLogTypeCount, printDate, {});
}

// Composes the summary first and the tables second. Progress is passed to the tables only, so a
// stop takes effect during their layout, after the summary has been built.
std::optional<std::vector<PrintPage>> incidentPrintPages(const Incident& incident,
                                                         std::size_t loadedLogTypeCount,
                                                         const QDateTime& printDate,
                                                         const TablePagesProgress& progress) {
    const QString dateRange = dateRangeText(incident);
    std::vector<PrintPage> pages;

    PrintPage summary(
        PrintPageHeader{CorrelationPrintText::tr("Log Correlation \u2014 Incident"), dateRange, printDate},
        12);
    // Both lines form one text, joined by a line break but translated separately. arg() gets its
    // two values in one call, which keeps a percent sign followed by a digit in the first value
    // from being taken for a placeholder.
    summary.addText(CorrelationPrintText::tr("Severity: %1 \u2022 Duration: %2")
                            .arg(displayName(incident.severity), incident.durationText()) +
                        QLatin1Char('\n') +
                        CorrelationPrintText::tr("Anomalies: %1 \u2022 Contributing logs: %2")
                            .arg(formatDecimal(static_cast<std::int64_t>(incident.anomalies.size())),
                                 contributingLogsText(incident)),
                    printFont(10), Qt::black);
    if (!incident.anomalies.empty()) {
        summary.addText(CorrelationPrintText::tr("Event Sequence"), printFont(11, QFont::DemiBold),
                        Qt::black);
        QStringList lines;
        // Incremented before use, so the printed numbering starts at 1.
        int n = 0;
        for (const Anomaly& a : eventSequence(incident))
            lines.append(QString::number(++n) + QStringLiteral(". ") + formatDateTime(a.timestamp) +
                         QStringLiteral(" \u2014 ") + displayName(a.anomalyType) + QStringLiteral(" [") +
                         displayName(a.logType) + QLatin1Char(']'));
        summary.addText(lines.join(QLatin1Char('\n')), printFont(9), Qt::black);
    }
    summary.addText(CorrelationPrintText::tr("Root Cause Analysis"), printFont(13, QFont::Bold), Qt::black);
    // The log type count is passed along to the matcher. When nothing matches, the heading above
    // stays and a note takes the place of the findings.
    const std::vector<MatchedPattern> patterns = matchRootCausePatterns(incident, loadedLogTypeCount);
    if (patterns.empty())
        summary.addText(CorrelationPrintText::tr(
                            "No known FMS failure pattern matched. Review the anomaly sequence below for "
                            "manual analysis."),
                        printFont(9), Qt::black);
    QColor yellow(255, 204, 0);
    // At a tenth of full opacity the yellow stays a pale ground under the black text.
    yellow.setAlphaF(0.10f);
    for (const MatchedPattern& p : patterns) {
        // One block per finding: title, description, then one text per recommendation. The title's
        // opening bracket is written in the code while the closing one belongs to the translated
        // text, so a translation has to keep its "]".
        std::vector<std::shared_ptr<PrintText>> texts;
        texts.push_back(std::make_shared<PrintText>(
            QStringLiteral("\u25B8 ") + p.title + QStringLiteral("  [") +
                CorrelationPrintText::tr("%1 confidence]").arg(localizedConfidence(p.confidence)),
            printFont(11, QFont::DemiBold), Qt::black));
        texts.push_back(std::make_shared<PrintText>(p.description, printFont(9), Qt::black));
        for (const QString& r : p.recommendations)
            texts.push_back(
                std::make_shared<PrintText>(QStringLiteral("   \u2022 ") + r, printFont(9), Qt::black));
        summary.add(std::make_shared<TintedPrintBlock>(std::move(texts), yellow));
    }
    const QStringList steps = generalTroubleshootingItems(incident);
    // The heading is printed only together with steps; an empty list leaves out the whole section.
    if (!steps.isEmpty()) {
        summary.addText(CorrelationPrintText::tr("General Troubleshooting"), printFont(11, QFont::DemiBold),
                        Qt::black);
        QStringList lines;
        for (const QString& s : steps)
            lines.append(QStringLiteral("\u2022 ") + s);
        summary.addText(lines.join(QLatin1Char('\n')), printFont(9), Qt::black);
    }
    pages.push_back(std::move(summary));

    // The table takes its rows from anomaliesByTime, a separate call from the eventSequence used
    // in the summary, so a change to one list does not carry over to the other.
    const std::vector<Anomaly> sequence = anomaliesByTime(incident);
    std::optional<std::vector<PrintPage>> tables =
        printTablePages(PrintPageHeader{CorrelationPrintText::tr("Log Correlation \u2014 Anomaly Sequence"),
                                        dateRange, printDate},
                        dateRange, PrintableTable(anomalyPrintColumns(), sequence, kTargetWidth),
                        kCorrelationRowsPerPrintPage, false, progress);
    // A stopped table discards the finished summary as well: the caller gets all pages or none.
    if (!tables) return std::nullopt;
    // The pages are moved out, not copied; `tables` holds only emptied pages afterwards and is not
    // read again.
    pages.insert(pages.end(), std::make_move_iterator(tables->begin()),
                 std::make_move_iterator(tables->end()));
    return pages;
}

std::vector<PrintPage> logCorrelationPrintPages(const LogCorrelationPrintState& state,
                                                const QDateTime& printDate) {
    return *logCorrelationPrintPages(state, printDate, {});
}

std::optional<std::vector<PrintPage>> logCorrelationPrintPages(const LogCorrelationPrintState& state,
                                                               const QDateTime& printDate,
                                                               const TablePagesProgress& progress) {
    // printsIncident() has already checked the pointer that is dereferenced next. On this path the
    // filtered indices play no part; on the other, `analysis` is dereferenced unchecked and relies
    // on never being null.
    if (state.printsIncident())
        return incidentPrintPages(*state.selectedIncident, state.loadedLogTypeCount, printDate, progress);
    return incidentListPrintPages(state.analysis->incidents, state.filteredIndices, printDate, progress);
}

} // namespace quorvane
