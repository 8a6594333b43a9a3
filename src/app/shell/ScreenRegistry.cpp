/*
 * Turns a requested view into the widget shown for it. A table built on first use pairs view keys
 * with factories, and create() looks a key up and runs its factory with the window's context and
 * parent. The factories capture nothing, so one table can serve several windows: what differs
 * between windows arrives with the call. A view without a factory, or the server view without a
 * live connection, ends in a placeholder page that carries a title. Nothing is cached here, so
 * each successful call makes a new widget.
 */
#include "app/shell/ScreenRegistry.h"

#include "app/diagnostics/DiagnosticsView.h"
#include "app/overview/OverviewView.h"
#include "app/settings/AIConnectionsView.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/access/AccessLogView.h"
#include "views/assistant/AIAssistantView.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/event/EventLogView.h"
#include "views/liveserver/ServerView.h"
#include "views/loadschedules/LoadSchedulesView.h"
#include "views/requestlogs/FacView.h"
#include "views/requestlogs/FmdapiView.h"
#include "views/requestlogs/FmodataView.h"
#include "views/requestlogs/WpeView.h"
#include "views/schemaimport/DDRImportView.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/scriptlogs/ScriptEventView.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/ServerStatsView.h"
#include "views/stats/TopCallStatsView.h"
#include "views/timeline/GanttChartView.h"
#include "views/troubleshooter/TroubleshooterView.h"
#include "views/webpublishing/FmscwpcView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

// Null when the store has no connection or holds one of another class, since qobject_cast gives
// null for both. Test the result before using it, as the server factory below does.
ServerConnectionState* liveServer(WindowContext& context) {
    return qobject_cast<ServerConnectionState*>(context.appState.data().serverConnection());
}

// Every screen of the detail area, one line each; a screen's code is in its
// folder under views/ (see the includes above).
const ScreenRegistry& ScreenRegistry::builtin() {
    // Built once, on the first call, and kept until the program exits, so a caller may hold the
    // returned reference. Later calls skip the lambda, and being const the table takes no more
    // screens after it.
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        r.add(ActiveView::of(ActiveView::Kind::overview),
              [](WindowContext& c, QWidget* parent) { return new OverviewView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::diagnostics),
              [](WindowContext& c, QWidget* parent) { return new DiagnosticsView(c, parent); });
        r.add(ActiveView::log(LogType::access),
              [](WindowContext& c, QWidget* parent) { return new AccessLogView(c.appState, parent); });
        r.add(ActiveView::log(LogType::event),
              [](WindowContext& c, QWidget* parent) { return new EventLogView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fac),
              [](WindowContext& c, QWidget* parent) { return new FacView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmdapi),
              [](WindowContext& c, QWidget* parent) { return new FmdapiView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmodata),
              [](WindowContext& c, QWidget* parent) { return new FmodataView(c.appState, parent); });
        r.add(ActiveView::log(LogType::loadSchedules),
              [](WindowContext& c, QWidget* parent) { return new LoadSchedulesView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmscwpc),
              [](WindowContext& c, QWidget* parent) { return new FmscwpcView(c.appState, parent); });
        r.add(ActiveView::log(LogType::scriptError),
              [](WindowContext& c, QWidget* parent) { return new ScriptErrorView(c.appState, parent); });
        r.add(ActiveView::log(LogType::scriptEvent),
              [](WindowContext& c, QWidget* parent) { return new ScriptEventView(c.appState, parent); });
        r.add(ActiveView::log(LogType::wpe),
              [](WindowContext& c, QWidget* parent) { return new WpeView(c.appState, parent); });
        r.add(ActiveView::log(LogType::clientStats),
              [](WindowContext& c, QWidget* parent) { return new ClientStatsView(c.appState, parent); });
        r.add(ActiveView::log(LogType::stats),
              [](WindowContext& c, QWidget* parent) { return new ServerStatsView(c.appState, parent); });
        r.add(ActiveView::log(LogType::topCallStats),
              [](WindowContext& c, QWidget* parent) { return new TopCallStatsView(c.appState, parent); });
        // Takes the window's settings beside its state, unlike the plain log screens above.
        r.add(ActiveView::of(ActiveView::Kind::logCorrelation), [](WindowContext& c, QWidget* parent) {
            return new LogCorrelationView(c.appState, c.settings, parent);
        });
        r.add(ActiveView::of(ActiveView::Kind::ganttChart),
              [](WindowContext& c, QWidget* parent) { return new GanttChartView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::troubleshooter),
              [](WindowContext& c, QWidget* parent) { return new TroubleshooterView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::ddrImport),
              [](WindowContext& c, QWidget* parent) { return new DDRImportView(c.appState, parent); });
        // The connections page goes in as a builder, not as a finished widget: the assistant view
        // supplies the settings and the parent when it wants the page.
        r.add(ActiveView::of(ActiveView::Kind::aiAssistant), [](WindowContext& c, QWidget* parent) {
            return new AIAssistantView(
                c, [](SettingsState& s, QWidget* p) -> QWidget* { return new AIConnectionsView(s, p); },
                parent);
        });
        // The connection is looked up when the screen is made, not when the table is built, so the
        // outcome follows what the store holds at that moment.
        r.add(ActiveView::of(ActiveView::Kind::server), [](WindowContext& c, QWidget* parent) -> QWidget* {
            auto* server = liveServer(c);
            // The placeholder's title is translated in the ServerView context and reads "Server
            // Connection", not the "FileMaker Server" that screenTitle() gives for this kind.
            return server ? new ServerView(*server, parent)
                          : makeUnavailableScreen(
                                QCoreApplication::translate("quorvane::ServerView", "Server Connection"),
                                parent);
        });
        return r;
    }();
    return registry;
}

// The factory chosen here decides the concrete class; callers see just a QWidget, handed the given
// parent.
QWidget* ScreenRegistry::create(const ActiveView& requested, WindowContext& context, QWidget* parent) const {
    // The import view is swapped for the overview before the lookup, so a request for fileImport
    // gets the overview's factory, and its title too if that factory is absent.
    const ActiveView view = requested.kind == ActiveView::Kind::fileImport
                                ? ActiveView::of(ActiveView::Kind::overview)
                                : requested;
    // Logs share one kind and differ by log type, so the whole view is the key: the access log and
    // the event log find different factories.
    if (auto it = factories_.constFind(view); it != factories_.cend()) return (*it)(context, parent);
    // Reached when a view was never added; the user then sees a titled page instead of a null
    // widget that callers would have to handle.
    return makeUnavailableScreen(screenTitle(view), parent);
}

// The labels belong to the page and the page to the parent; with a null parent the caller must
// delete it.
QWidget* makeUnavailableScreen(const QString& title, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("unavailableScreen"));
    auto* layout = new QVBoxLayout(page);
    // This stretch and the one added last share the spare height equally, which keeps the two
    // labels in the middle.
    layout->addStretch();
    auto* heading = new QLabel(title, page);
    QFont font = heading->font();
    // Scaled from the label's own font, so the heading follows the application's font size: 10
    // points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    auto* note = new QLabel(QObject::tr("This screen is not available in this build of Quorvane."), page);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    // Disabled just for the dimmed look; the label takes no input anyway.
    note->setEnabled(false);
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

// Looks at the kind alone, except for logs, and needs no registered factory, so it can also name a
// screen that create() cannot build.
QString screenTitle(const ActiveView& view) {
    switch (view.kind) {
    case ActiveView::Kind::logView:
        // The log type is read for this kind only; the other cases ignore it.
        return displayName(view.logType);
    case ActiveView::Kind::fileImport:
        return QObject::tr("Import Logs");
    case ActiveView::Kind::overview:
        return QObject::tr("Overview");
    case ActiveView::Kind::troubleshooter:
        return QObject::tr("Troubleshooter");
    case ActiveView::Kind::logCorrelation:
        return QObject::tr("Log Correlation");
    case ActiveView::Kind::ganttChart:
        return QObject::tr("Server Activity Timeline");
    case ActiveView::Kind::aiAssistant:
        return QObject::tr("AI Assistant");
    case ActiveView::Kind::server:
        return QObject::tr("FileMaker Server");
    case ActiveView::Kind::ddrImport:
        return QObject::tr("DDR Import");
    case ActiveView::Kind::diagnostics:
        return QObject::tr("Parser Unknowns");
    }
    // A kind without a case ends here with an empty title. With no default label in the switch,
    // compilers that check enum switches can point out a kind added later.
    return {};
}

} // namespace quorvane
