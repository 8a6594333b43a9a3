#pragma once

// The troubleshooter's printed pages, per step: the spike overview and the
// listed spikes (34 a page); the problem clients' chart and table (36 a page);
// the analysis of the chosen calls with its advice, operations, top targets
// and the 36 slowest calls. Built on the GUI thread from the controller's
// results; nothing is recomputed from the logs but the step 3 sums.

#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "ddr/DDRResolver.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace quorvane {

class TroubleshooterController;

inline constexpr std::size_t kSpikesPerPrintPage = 34;
inline constexpr std::size_t kClientsPerPrintPage = 36;
inline constexpr std::size_t kPrintedCalls = 36;

std::vector<PrintPage> spikesPrintPages(const TroubleshooterController& controller,
                                        const QDateTime& printDate);
std::vector<PrintPage> clientsPrintPages(const TroubleshooterController& controller,
                                         const QDateTime& printDate);
std::vector<PrintPage> analysisPrintPages(const TroubleshooterController& controller,
                                          std::shared_ptr<const DDRLookups> lookups,
                                          const QDateTime& printDate);

// The pages of the step on screen and the print job's view name.
std::vector<PrintPage> troubleshooterPrintPages(const TroubleshooterController& controller,
                                                std::shared_ptr<const DDRLookups> lookups,
                                                const QDateTime& printDate);
QString troubleshooterPrintName(int step); // "Troubleshooter (Spikes)", "(Clients)", "(Analysis)"

} // namespace quorvane
