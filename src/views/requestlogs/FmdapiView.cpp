/*
 * Fits the shared request-log screen to Data API entries and keeps a column of live-server cards
 * in its notes slot. The base class gets a source built for FmdapiEntry, then the constructor adds
 * the card column and the table. Server changes and new results both lead to one refresh, which
 * deletes the cards and builds them again from the current state. Printing gathers the
 * controller's state into a function that makes the pages.
 */
#include "views/requestlogs/FmdapiView.h"

#include "model/Formatting.h"
#include "server/ServerConnectionState.h"
#include "views/requestlogs/LiveServerNote.h"
#include "views/requestlogs/RequestLogPrint.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

FmdapiView::FmdapiView(AppState& appState, QWidget* parent)
    : RequestLogView(appState, requestLogSource<FmdapiEntry>(httpMethodColors()),
                     RequestScreenConfig{.title = tr("Data API"),
                                         .csvName = QStringLiteral("fmdapi"),
                                         .chartName = QStringLiteral("Data API")},
                     parent) {
    // The column has to exist before refreshServer() runs, since that method reads liveCards_ at
    // once.
    liveCards_ = new QWidget(this);
    auto* column = new QVBoxLayout(liveCards_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    notesSlot()->addWidget(liveCards_);
    installTable(fmdapiTableColumns());
    connect(&controller(), &RequestLogController::serverChanged, this, &FmdapiView::refreshServer);
    // The PSoS card names the window's address count.
    connect(&controller(), &RequestLogController::resultsChanged, this, &FmdapiView::refreshServer);
    // The signals above report only changes, so this call fills the cards for a server that is
    // already connected.
    refreshServer();
}

// The cast is unchecked. It holds because the constructor installs the table from
// fmdapiTableColumns(), so the two must keep the same entry type.
DataTableView<FmdapiEntry>* FmdapiView::entryTable() const {
    return static_cast<DataTableView<FmdapiEntry>*>(table());
}

QList<QWidget*> FmdapiView::liveServerCards() const {
    return liveCards_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void FmdapiView::refreshServer() {
    // Plain delete takes a card out of its parent and layout at once, so liveServerCards() doesn't
    // return old cards beside new ones. It comes before the early return, so a lost connection
    // also empties the column.
    for (QWidget* card : liveServerCards())
        delete card;
    const RequestLogController& c = controller();
    const ServerConnectionState* server = c.server();
    liveCards_->setVisible(c.isServerConnected());
    if (!server || !c.isServerConnected()) return;
    auto* column = static_cast<QVBoxLayout*>(liveCards_->layout());
    if (server->serverConfig() && server->serverConfig()->maxPSOS) {
        auto* card = new LiveServerNote(QStringLiteral("info.circle"), 8, liveCards_);
        const std::int64_t limit = *server->serverConfig()->maxPSOS;
        card->addText(limit == 1 ? tr("Server PSOS limit: 1 session.")
                                 : tr("Server PSOS limit: %1 sessions.", nullptr, pluralFormCount(limit))
                                       .arg(formatDecimal(limit)));
        // This count belongs to the last finished pass, which is why resultsChanged leads here
        // too. A count of 0 adds no text, and the card then shows the limit alone.
        const std::int64_t ips = c.results()->summary.uniqueIPs;
        if (ips == 1)
            card->addText(tr("Observed 1 unique client IP in this log period."));
        else if (ips > 1)
            card->addText(
                tr("Observed %1 unique client IPs in this log period.", nullptr, pluralFormCount(ips))
                    .arg(formatDecimal(ips)));
        card->finish();
        column->addWidget(card);
    }
    if (server->fmseQueuing() && server->fmseQueuing()->fmseSessionsBeforeQueuing) {
        auto* card = new LiveServerNote(QStringLiteral("arrow.triangle.branch"), 8, liveCards_);
        card->addText(
            tr("FMSE sessions before queuing: %1").arg(*server->fmseQueuing()->fmseSessionsBeforeQueuing));
        card->finish();
        column->addWidget(card);
    }
    if (const auto& usage = server->dataAPIUsage()) {
        auto* card = new LiveServerNote(QStringLiteral("arrow.up.arrow.down.circle"), 12, liveCards_);
        // The call count is optional and left out when unset, while both bandwidth texts are added
        // whenever there is a usage record.
        if (usage->localDAPICallCount)
            card->addText(tr("API calls: %1").arg(formatDecimal(*usage->localDAPICallCount)));
        card->addText(tr("In: %1").arg(formatKilobytes(usage->localDAPIBandwidthIn)));
        card->addText(tr("Out: %1").arg(formatKilobytes(usage->localDAPIBandwidthOut)));
        card->addText(tr("(since last server restart)"), TextStyle::caption2, true);
        card->finish();
        column->addWidget(card);
    }
}

PageBuild FmdapiView::printBuild() const {
    const RequestLogController& c = controller();
    const RequestPrintInput input{config().title, c.filters(), c.results(), c.categoryChartData(),
                                  c.displayedEntries().size()};
    // The function captures its own input, entries and time, and doesn't reach back to the view or
    // controller. The pages therefore show the filters and the moment of this call, even if either
    // has moved on when they are built.
    return pageBuild(
        [input, entries = EntryView<FmdapiEntry>(c.displayedEntries()), now = QDateTime::currentDateTime()] {
            return requestLogPrintPages(input, entries, fmdapiPrintColumns(), now);
        });
}

} // namespace quorvane
