/*
 * Fits the shared request-log screen to the WPE log by handing its base class the record type,
 * chart colours, wording and panel columns. The constructor installs the table first, then ties
 * the server note to two controller signals, so a change of server or of results rebuilds it.
 * Printing reads the controller once and leaves the pages to a function that works on that
 * snapshot.
 */
#include "views/requestlogs/WpeView.h"

#include "components/style/Palette.h"
#include "server/ServerConnectionState.h"
#include "views/requestlogs/LiveServerNote.h"
#include "views/requestlogs/RequestLogPrint.h"

#include <QVBoxLayout>

namespace quorvane {

ColorMap wpeModuleColors() {
    return ColorMap{
        {QStringLiteral("XML"), paletteColor(SystemColor::blue)},
        {QStringLiteral("JSON"), paletteColor(SystemColor::green)},
    };
}

// The two symbols are swapped against the defaults of RequestScreenConfig: here the globe stands
// at the total and the network symbol at the addresses. The fields are filled by position, so
// their order must follow the struct.
WpeView::WpeView(AppState& appState, QWidget* parent)
    : RequestLogView(appState, requestLogSource<WpeEntry>(wpeModuleColors()),
                     RequestScreenConfig{tr("WPE Log"), QStringLiteral("wpe"), QStringLiteral("WPE"),
                                         tr("Module Types"), QStringLiteral("globe"),
                                         QStringLiteral("network"), false, wpePanelSpec},
                     parent) {
    installTable(wpeTableColumns());
    connect(&controller(), &RequestLogController::serverChanged, this, &WpeView::refreshServer);
    // The warning depends on the error count.
    connect(&controller(), &RequestLogController::resultsChanged, this, &WpeView::refreshServer);
    // Called once by hand, as a server connected before this screen was made sends no signal for
    // it.
    refreshServer();
}

// The cast holds because the constructor installs the table with WpeEntry columns.
DataTableView<WpeEntry>* WpeView::entryTable() const {
    return static_cast<DataTableView<WpeEntry>*>(table());
}

void WpeView::refreshServer() {
    // The note is rebuilt rather than altered. Deleting it also takes it out of the layout, and
    // the null keeps autostartNote() valid when the next test returns early.
    delete note_;
    note_ = nullptr;
    const RequestLogController& c = controller();
    const ServerConnectionState* server = c.server();
    // Tests whether the setting is reported, not its value: a reported "disabled" passes and gets
    // a note.
    if (!server || !c.isServerConnected() || !server->serverConfig() || !server->serverConfig()->autostartWPE)
        return;
    const bool autostart = *server->serverConfig()->autostartWPE;
    note_ = new LiveServerNote(QStringLiteral("info.circle"), 8, this);
    note_->addText(tr("WPE autostart is %1 on this server.").arg(autostart ? tr("enabled") : tr("disabled")));
    if (!autostart && c.results()->summary.errorCount >= 1)
        note_->addText(tr("WPE errors with autostart disabled may indicate manual restart is needed."),
                       textColor(SystemColor::orange, palette()));
    note_->finish();
    notesSlot()->addWidget(note_);
}

PageBuild WpeView::printBuild() const {
    const RequestLogController& c = controller();
    const RequestPrintInput input{config().title, c.filters(), c.results(), c.categoryChartData(),
                                  c.displayedEntries().size()};
    // The time is taken here, so the pages carry the moment of the request even when they are
    // built later.
    return pageBuild(
        [input, entries = EntryView<WpeEntry>(c.displayedEntries()), windowCount = c.windowEntries().size(),
         now = QDateTime::currentDateTime()] { return wpePrintPages(input, entries, windowCount, now); });
}

} // namespace quorvane
