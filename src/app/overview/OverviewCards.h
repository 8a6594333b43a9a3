#pragma once

// What the overview's tool cards say and where they lead, decided from a
// snapshot of the store and the window's assistant; the widgets only draw it.

#include "app/sidebar/StatusSummaries.h"
#include "model/ActiveView.h"

#include <optional>
#include <vector>

namespace quorvane {

class AppState;
class LogEntryList;

struct OverviewInputs {
    int loadedTypeCount = 0;
    bool canRunTroubleshooter = false;
    bool hasTimelineData = false;
    AssistantSummary assistant;
    LiveServerSummary server;
};

OverviewInputs readOverviewInputs(const AppState& appState);

struct ToolCardInfo {
    QString id;
    QString symbol;
    QString title;
    QString description;
    std::optional<SystemColor> color; // none: the secondary colour
    ActiveView target;
};

// The tool cards in display order, each present only when it applies.
std::vector<ToolCardInfo> overviewToolCards(const OverviewInputs& inputs);

// "%lld log type(s) loaded".
QString loadedTypesText(int count);
// The earliest and latest day of the entries, "Mar 1, 2024 - Mar 7, 2024",
// or "No timestamps".
QString timeRangeText(const LogEntryList* entries);

} // namespace quorvane
