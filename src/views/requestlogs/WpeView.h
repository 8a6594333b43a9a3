#pragma once

// The Web Publishing Engine log screen: the request-log screen over the WPE
// entries, where an error is a line whose FileMaker error code is not 0
// (negative codes included) and the module type takes the method's place.
// Four cards (no databases), the address and account panels of five columns,
// the module chart (XML blue, JSON green), an eight-column table, and, while
// a live server says whether it starts the engine by itself, a note saying
// so (with a warning when it does not and the log holds errors).
// GUI thread only.

#include "views/requestlogs/RequestLogView.h"

namespace quorvane {

class LiveServerNote;

// XML blue, JSON green; other module types gray.
ColorMap wpeModuleColors();

class WpeView : public RequestLogView {
    Q_OBJECT
public:
    explicit WpeView(AppState& appState, QWidget* parent = nullptr);

    PageBuild printBuild() const override;
    DataTableView<WpeEntry>* entryTable() const;
    // The autostart note, or null while the server does not report the setting.
    LiveServerNote* autostartNote() const { return note_; }

private:
    void refreshServer();

    LiveServerNote* note_ = nullptr;
};

} // namespace quorvane
