/*
 * Turns the state of the store and the assistant into the texts and tool cards of the overview.
 * readOverviewInputs takes a snapshot from the AppState, and overviewToolCards decides from that
 * snapshot alone which cards appear and in which order, with a helper each for the wording of the
 * assistant's and the server's card. No widget is touched here, so the choice of cards can be
 * worked out from a filled-in OverviewInputs without a window.
 */
#include "app/overview/OverviewCards.h"

#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// The overview's texts share one translation context.
struct Texts {
    // Gives a plain struct a static tr(), which the free functions below need because they belong
    // to no QObject.
    Q_DECLARE_TR_FUNCTIONS(OverviewView)
};

ToolCardInfo assistantCard(const AssistantSummary& ai) {
    // With no model name the title falls back to "AI Assistant — Connected".
    const QString model = ai.selectedModelName ? *ai.selectedModelName : Texts::tr("Connected");
    const QString providers = ai.connectedProviderNames.join(Texts::tr(" and "));
    // Both variants bring their own leading space, since they are put straight after "connected":
    // providers A and B with a local model read "A and B connected locally."
    const QString locality =
        ai.isSelectedModelRemote
            ? Texts::tr(" \u2014 your selected model is remote, so analysis leaves this computer")
            : Texts::tr(" locally");
    // Both places are filled by one two-argument arg() call, so a "%2" inside a provider's name
    // stays as text.
    return {
        QStringLiteral("aiAssistant"),
        QStringLiteral("brain.head.profile"),
        Texts::tr("AI Assistant \u2014 %1").arg(model),
        Texts::tr(
            "%1 connected%2. Use \"Explain These Findings\" on any view where your filtered data fits in the "
            "model's context window for AI-powered analysis.")
            .arg(providers, locality),
        SystemColor::purple,
        ActiveView::of(ActiveView::Kind::aiAssistant)};
}

ToolCardInfo serverCard(const LiveServerSummary& server) {
    ToolCardInfo card{QStringLiteral("server"),
                      QStringLiteral("server.rack"),
                      {},
                      {},
                      std::nullopt,
                      ActiveView::of(ActiveView::Kind::server)};
    // Facts may be absent even while connected: the title then reads "Server — Connected" and the
    // version is left blank.
    if (server.state == LiveServerSummary::State::connected) {
        card.color = SystemColor::green;
        card.title = Texts::tr("Server \u2014 %1")
                         .arg(server.facts ? server.facts->serverName : Texts::tr("Connected"));
        card.description = Texts::tr("Connected to FMS %1. Server metadata is enriching your log analysis.")
                               .arg(server.facts ? server.facts->serverVersion : QString());
    } else {
        // The other states share this invitation and leave the colour unset, which the card draws
        // as the secondary colour.
        card.title = Texts::tr("FileMaker Server");
        card.description =
            Texts::tr("Connect to your FileMaker Server to enrich log analysis with live metadata \u2014 "
                      "database sizes, client sessions, and configuration details.");
    }
    return card;
}

} // namespace

OverviewInputs readOverviewInputs(const AppState& appState) {
    const DataStore& store = appState.data();
    OverviewInputs in;
    in.loadedTypeCount = static_cast<int>(store.loadedLogTypes().size());
    in.canRunTroubleshooter = store.canRunTroubleshooter();
    in.hasTimelineData = store.hasTimelineData();
    in.assistant = assistantSummary(appState.aiAssistant());
    in.server = liveServerSummary(store);
    return in;
}

std::vector<ToolCardInfo> overviewToolCards(const OverviewInputs& in) {
    using Kind = ActiveView::Kind;
    std::vector<ToolCardInfo> cards;
    if (in.canRunTroubleshooter)
        cards.push_back({QStringLiteral("troubleshooter"), QStringLiteral("stethoscope"),
                         Texts::tr("Performance Troubleshooter"),
                         Texts::tr("Guided 3-step drill-down to identify performance bottlenecks"),
                         SystemColor::blue, ActiveView::of(Kind::troubleshooter)});
    // Correlation looks across log types, so a single loaded type does not bring up this card.
    if (in.loadedTypeCount >= 2)
        cards.push_back(
            {QStringLiteral("logCorrelation"), QStringLiteral("point.3.connected.trianglepath.dotted"),
             Texts::tr("Log Correlation"),
             Texts::tr("Cross-log anomaly detection \u2014 find incidents that span multiple log types with "
                       "configurable thresholds"),
             SystemColor::purple, ActiveView::of(Kind::logCorrelation)});
    if (in.hasTimelineData)
        cards.push_back(
            {QStringLiteral("ganttChart"), QStringLiteral("chart.bar.xaxis"),
             Texts::tr("Server Activity Timeline"),
             Texts::tr("Timeline of all server activity \u2014 scheduled scripts, PSoS sessions, and client "
                       "connections across all types"),
             SystemColor::orange, ActiveView::of(Kind::ganttChart)});
    if (in.assistant.isAvailable()) cards.push_back(assistantCard(in.assistant));
    // Added without a condition, so the list is never empty, even with no logs loaded.
    cards.push_back(serverCard(in.server));
    return cards;
}

QString loadedTypesText(int count) {
    // The count fills %n and also selects the plural form of the installed translation.
    return Texts::tr("%n log type(s) loaded", nullptr, count);
}

QString timeRangeText(const LogEntryList* entries) {
    // A null list and a list without a usable range end in the same text.
    const auto range = entries ? timestampRange(*entries) : std::nullopt;
    if (!range) return QStringLiteral("No timestamps"); // shown as it stands
    // The two days are not compared, so entries of a single day read "Mar 1, 2024 - Mar 1, 2024".
    return formatDay(range->first) + QStringLiteral(" - ") + formatDay(range->second);
}

} // namespace quorvane
