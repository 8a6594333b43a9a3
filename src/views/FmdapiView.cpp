#include "views/FmdapiView.h"

#include "components/Icons.h"
#include "components/Palette.h"
#include "components/TextStyles.h"
#include "model/Formatting.h"
#include "server/ServerConnectionState.h"
#include "views/RequestLogPrint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// One fact of the live server: a symbol and caption texts on a faint blue card.
class LiveServerCard : public QWidget {
public:
    LiveServerCard(const QString& symbol, int spacing, QWidget* parent)
        : QWidget(parent) {
        row_ = new QHBoxLayout(this);
        row_->setContentsMargins(12, 6, 12, 6);
        row_->setSpacing(spacing);
        auto* icon = new QLabel(this);
        icon->setPixmap(symbolIcon(symbol, secondaryColor(palette())).pixmap(14, 14));
        row_->addWidget(icon);
    }
    QLabel* addText(const QString& text, TextStyle style = TextStyle::caption, bool tertiary = false) {
        auto* label = new QLabel(text, this);
        label->setFont(textStyleFont(style, font()));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         tertiary ? tertiaryColor(this->palette()) : secondaryColor(this->palette()));
        label->setPalette(palette);
        row_->addWidget(label);
        return label;
    }
    void finish() { row_->addStretch(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, withOpacity(paletteColor(SystemColor::blue), 0.06));
    }

private:
    QHBoxLayout* row_;
};

} // namespace

FmdapiView::FmdapiView(AppState& appState, QWidget* parent)
    : RequestLogView(
          appState, requestLogSource<FmdapiEntry>(httpMethodColors()),
          RequestScreenConfig{tr("Data API"), QStringLiteral("fmdapi"), QStringLiteral("Data API")}, parent) {
    liveCards_ = new QWidget(this);
    auto* column = new QVBoxLayout(liveCards_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    notesSlot()->addWidget(liveCards_);
    installTable(fmdapiTableColumns());
    connect(&controller(), &RequestLogController::serverChanged, this, &FmdapiView::refreshServer);
    // The PSoS card names the window's address count.
    connect(&controller(), &RequestLogController::resultsChanged, this, &FmdapiView::refreshServer);
    refreshServer();
}

DataTableView<FmdapiEntry>* FmdapiView::entryTable() const {
    return static_cast<DataTableView<FmdapiEntry>*>(table());
}

QList<QWidget*> FmdapiView::liveServerCards() const {
    return liveCards_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void FmdapiView::refreshServer() {
    for (QWidget* card : liveServerCards())
        delete card;
    const RequestLogController& c = controller();
    const ServerConnectionState* server = c.server();
    liveCards_->setVisible(c.isServerConnected());
    if (!server || !c.isServerConnected()) return;
    auto* column = static_cast<QVBoxLayout*>(liveCards_->layout());
    if (server->serverConfig() && server->serverConfig()->maxPSOS) {
        auto* card = new LiveServerCard(QStringLiteral("info.circle"), 8, liveCards_);
        card->addText(tr("Server PSOS limit: %1 sessions.").arg(*server->serverConfig()->maxPSOS));
        const std::int64_t ips = c.results()->summary.uniqueIPs;
        if (ips >= 1) card->addText(tr("Observed %1 unique client IPs in this log period.").arg(ips));
        card->finish();
        column->addWidget(card);
    }
    if (server->fmseQueuing() && server->fmseQueuing()->fmseSessionsBeforeQueuing) {
        auto* card = new LiveServerCard(QStringLiteral("arrow.triangle.branch"), 8, liveCards_);
        card->addText(
            tr("FMSE sessions before queuing: %1").arg(*server->fmseQueuing()->fmseSessionsBeforeQueuing));
        card->finish();
        column->addWidget(card);
    }
    if (const auto& usage = server->dataAPIUsage()) {
        auto* card = new LiveServerCard(QStringLiteral("arrow.up.arrow.down.circle"), 12, liveCards_);
        if (usage->localDAPICallCount)
            card->addText(tr("API calls: %1").arg(formatDecimal(*usage->localDAPICallCount)));
        card->addText(tr("In: %1").arg(formatKilobytes(usage->localDAPIBandwidthIn)));
        card->addText(tr("Out: %1").arg(formatKilobytes(usage->localDAPIBandwidthOut)));
        card->addText(tr("(since last server restart)"), TextStyle::caption2, true);
        card->finish();
        column->addWidget(card);
    }
}

std::vector<PrintPage> FmdapiView::printPages() const {
    const RequestLogController& c = controller();
    const RequestPrintInput input{config().title, c.filters(), c.results(), c.categoryChartData(),
                                  c.displayedEntries().size()};
    return requestLogPrintPages(input, EntryView<FmdapiEntry>(c.displayedEntries()), fmdapiPrintColumns(),
                                QDateTime::currentDateTime());
}

} // namespace quorvane
