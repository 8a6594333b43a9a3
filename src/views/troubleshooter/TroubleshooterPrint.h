#pragma once

// The troubleshooter's printed pages, per step: the spike overview and the
// listed spikes (34 a page); the problem clients' chart and table (36 a page);
// the analysis of the chosen calls with its advice, operations, top targets
// and the 36 slowest calls. Built from a snapshot of the controller's
// results, on any thread; nothing is recomputed from the logs but the step 3
// sums.

#include "analysis/Troubleshooter.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "ddr/DDRResolver.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class TroubleshooterController;

inline constexpr std::size_t kSpikesPerPrintPage = 34;
inline constexpr std::size_t kClientsPerPrintPage = 36;
inline constexpr std::size_t kPrintedCalls = 36;

// What the pages of the step on screen show, read from the controller when
// printing starts: copies and shared immutable results only.
struct TroubleshooterPrintState {
    int step = 1;
    SpikeDetection detection; // step 1
    double elapsedChartTop = 0;
    std::vector<HotSpot> hotSpots;                   // the listed spikes
    std::shared_ptr<const ClientAggregates> clients; // never null
    std::optional<DateRange> selectedTimeRange;
    std::optional<QString> selectedClient;
    EntryView<TopCallStatsEntry> calls; // the chosen calls
    CallAnalysis analysis;
    std::shared_ptr<const DDRLookups> lookups;
};
TroubleshooterPrintState troubleshooterPrintState(const TroubleshooterController& controller,
                                                  std::shared_ptr<const DDRLookups> lookups);

std::vector<PrintPage> spikesPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate);
std::vector<PrintPage> clientsPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate);
std::vector<PrintPage> analysisPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate);

// The pages of the step on screen and the print job's view name.
std::vector<PrintPage> troubleshooterPrintPages(const TroubleshooterPrintState& state,
                                                const QDateTime& printDate);
QString troubleshooterPrintName(int step); // "Troubleshooter (Spikes)", "(Clients)", "(Analysis)"

} // namespace quorvane
