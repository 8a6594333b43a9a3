#pragma once

// The printed pages of the log-correlation screen: on step 2 with an incident
// selected, that incident (a summary page with its event sequence, root-cause
// findings and general troubleshooting, then all its anomalies in tables of
// 34 rows); otherwise the incidents that pass the severity filter in tables
// of 34 rows, or one page saying there are none. A summary taller than a
// sheet continues on the next one. Built on the GUI thread from the screen's
// state at the moment of the request.

#include "analysis/anomaly/LogCorrelation.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace quorvane {

inline constexpr std::int64_t kCorrelationRowsPerPrintPage = 34;

struct LogCorrelationPrintState {
    int currentStep = 1;
    std::shared_ptr<const Incident> selectedIncident;
    std::vector<Incident> filteredIncidents;
    std::size_t loadedLogTypeCount = 0;

    bool printsIncident() const { return currentStep == 2 && selectedIncident; }
};

// "Log Correlation" or "Log Correlation (Incident)": the print job is named after it.
QString logCorrelationPrintName(const LogCorrelationPrintState& state);

std::vector<DataTableColumn<Incident>> incidentPrintColumns();
std::vector<DataTableColumn<Anomaly>> anomalyPrintColumns();

std::vector<PrintPage> incidentListPrintPages(const std::vector<Incident>& incidents,
                                              const QDateTime& printDate);
std::vector<PrintPage> incidentPrintPages(const Incident& incident, std::size_t loadedLogTypeCount,
                                          const QDateTime& printDate);
// The screen's own pages for its state (the AI pages follow them when printed).
std::vector<PrintPage> logCorrelationPrintPages(const LogCorrelationPrintState& state,
                                                const QDateTime& printDate);

} // namespace quorvane
