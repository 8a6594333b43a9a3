#pragma once

// The script events log screen: cards of the events, the scripts, the
// distinct error codes and the schedules; the event timeline; the top error
// codes, scripts and schedules as clickable bars; and a nine-column table in
// which an absent value reads "-". An event without a script, code or
// schedule is never counted under it nor matched by its selection. Prints in
// portrait. GUI thread only.

#include "views/scriptlogs/ScriptLogView.h"

namespace quorvane {

class ScriptEventView : public ScriptLogView {
    Q_OBJECT
public:
    explicit ScriptEventView(AppState& appState, QWidget* parent = nullptr);

    PageBuild printBuild() const override;
    DataTableView<ScriptEventEntry>* entryTable() const { return table_; }

private:
    DataTableView<ScriptEventEntry>* table_ = nullptr;
};

} // namespace quorvane
