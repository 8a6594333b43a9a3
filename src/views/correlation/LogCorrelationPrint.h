#pragma once

// The printed pages of the log-correlation screen: on step 2 with an incident
// selected, that incident (a summary page with its event sequence, root-cause
// findings and general troubleshooting, then all its anomalies in tables of
// 34 rows); otherwise the incidents that pass the severity filter in tables
// of 34 rows, or one page saying there are none. A summary taller than a
// sheet continues on the next one.
//
// The state is taken on the GUI thread when printing is requested and costs
// no more than the filtered list's indices: the analysis and the selected
// incident are shared, never copied. The pages are built from it on the
// print job's thread, which reports the progress of a long list or of an
// incident with many anomalies.

#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/anomaly/LogCorrelation.h"
#include "components/print/PrintPage.h"
#include "components/print/TablePages.h"
#include "components/table/DataTableColumn.h"

#include <QDateTime>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

inline constexpr std::int64_t kCorrelationRowsPerPrintPage = 34;

struct LogCorrelationPrintState {
    int currentStep = 1;
    std::shared_ptr<const Incident> selectedIncident;
    // The applied run, as the screen holds it; never null.
    std::shared_ptr<const AnomalyAnalysis> analysis = std::make_shared<const AnomalyAnalysis>();
    // The incidents that pass the severity filter: indices into `analysis->incidents`, in order.
    std::vector<std::uint32_t> filteredIndices;
    std::size_t loadedLogTypeCount = 0;

    bool printsIncident() const { return currentStep == 2 && selectedIncident; }
    // The rows of the table the print lays out: the incident's anomalies, or
    // the filtered incidents. What makes a print long.
    std::size_t tableRowCount() const;
};

// "Log Correlation" or "Log Correlation (Incident)": the print job is named after it.
QString logCorrelationPrintName(const LogCorrelationPrintState& state);

std::vector<DataTableColumn<Incident>> incidentPrintColumns();
std::vector<DataTableColumn<Anomaly>> anomalyPrintColumns();

// Every one of `incidents`, in order.
std::vector<PrintPage> incidentListPrintPages(const std::vector<Incident>& incidents,
                                              const QDateTime& printDate);
// The incidents at `indices` of `incidents`, in that order. Laying out the
// table asks `progress` along the way (see printTablePages); its false stops
// the work and gives no pages.
std::optional<std::vector<PrintPage>> incidentListPrintPages(const std::vector<Incident>& incidents,
                                                             const std::vector<std::uint32_t>& indices,
                                                             const QDateTime& printDate,
                                                             const TablePagesProgress& progress);
std::vector<PrintPage> incidentPrintPages(const Incident& incident, std::size_t loadedLogTypeCount,
                                          const QDateTime& printDate);
std::optional<std::vector<PrintPage>> incidentPrintPages(const Incident& incident,
                                                         std::size_t loadedLogTypeCount,
                                                         const QDateTime& printDate,
                                                         const TablePagesProgress& progress);
// The screen's own pages for its state (the AI pages follow them when printed),
// on the calling thread.
std::vector<PrintPage> logCorrelationPrintPages(const LogCorrelationPrintState& state,
                                                const QDateTime& printDate);
// The same, stopped (no pages) when `progress` answers false. Any thread: the
// state shares nothing that changes.
std::optional<std::vector<PrintPage>> logCorrelationPrintPages(const LogCorrelationPrintState& state,
                                                               const QDateTime& printDate,
                                                               const TablePagesProgress& progress);

} // namespace quorvane
