#pragma once

// The state of one content window over the shared data store: what the detail
// area shows, the global date window, the date-filtered entries per log type,
// the window's assistant, the findings other screens keep for it, and the
// print request the visible screen answers. GUI thread only.

#include "ai/AIAssistantState.h"
#include "ai/context/AIContextSource.h"
#include "analysis/TroubleshooterContext.h"
#include "model/ActiveView.h"
#include "model/DateWindow.h"
#include "model/EntryView.h"
#include "model/store/DataStore.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <array>
#include <memory>
#include <optional>

namespace quorvane {

class PromptEstimator;
struct Incident; // one group of related anomalies, from anomaly detection

// Names the entries a result was computed from by value: both ends of the
// date window (an absent end is open; both absent is every entry) and the
// store's data version, which changes with every load and Clear All. Equal
// keys select the same entries. A result kept between visits is found by
// this key, never by the identity of a row list, which is freed when its
// window is left and whose address a later list may take.
struct DateWindowKey {
    std::optional<EpochMs> start;
    std::optional<EpochMs> end;
    qint64 dataVersion = -1;
    friend bool operator==(const DateWindowKey&, const DateWindowKey&) = default;
};

class AppState : public DateWindow, public AIContextSource {
    Q_OBJECT
public:
    explicit AppState(DataStore& data, QObject* parent = nullptr);
    ~AppState() override;

    DataStore& data() const override { return data_; }

    const ActiveView& activeView() const override { return activeView_; }
    void setActiveView(const ActiveView& view);

    std::optional<EpochMs> dateStart() const override { return dateStart_; }
    std::optional<EpochMs> dateEnd() const override { return dateEnd_; }
    // Every write empties the filtered cache; observers hear only of changes.
    void setDateStart(std::optional<EpochMs> start) override;
    void setDateEnd(std::optional<EpochMs> end) override;
    // The date window as it is now over the store's data as it is now.
    DateWindowKey dateWindowKey() const { return {dateStart_, dateEnd_, data_.dataVersion()}; }

    AIAssistantState& aiAssistant() const { return *aiAssistant_; }
    // The prompt-size estimate of the active screen, shared by the explain
    // button and the analysis panel.
    PromptEstimator& promptEstimator() const { return *promptEstimator_; }

    const TroubleshooterAIContext& troubleshooterContext() const override { return troubleshooterContext_; }
    void setTroubleshooterContext(TroubleshooterAIContext context); // always notifies

    int logCorrelationStep() const override { return logCorrelationStep_; }
    void setLogCorrelationStep(int step);
    const std::shared_ptr<const Incident>& logCorrelationSelectedIncident() const override {
        return selectedIncident_;
    }
    void setLogCorrelationSelectedIncident(std::shared_ptr<const Incident> incident); // always notifies

    std::optional<EpochMs> ganttSelectedDate() const override { return ganttSelectedDate_; }
    void setGanttSelectedDate(std::optional<EpochMs> date);

    // The parse errors of the store the user dismissed on the overview; they
    // show there again only when the store's errors change.
    const QStringList& dismissedParseErrors() const { return dismissedParseErrors_; }
    void setDismissedParseErrors(QStringList errors) { dismissedParseErrors_ = std::move(errors); }

    std::optional<QUuid> printRequest() const { return printRequest_; }
    void setPrintRequest(std::optional<QUuid> request);
    // Stores a fresh request; the visible screen prints once per request.
    void requestPrint();

    QObject* hostWindow() const { return hostWindow_.data(); }
    void setHostWindow(QObject* window) { hostWindow_ = window; }

    // --- loading ---
    // Parses the files through the store; when the store holds entries
    // afterwards, applies the default date window and shows the overview.
    void loadFiles(const QStringList& paths);
    void loadSampleData(std::int64_t baseCount);
    // The seven calendar days before the latest timestamp, same wall-clock time.
    void applyDefaultDateRange();
    // Empties the store, returns to the import screen and closes the other
    // content windows.
    void clearAllData();

    // --- date-filtered entries ---
    void syncCacheVersion();
    void invalidateFilterCache();
    // After Clear All: drops what this window kept of the old logs; `logs`
    // (references to them) is let go of on a worker once the screens just
    // left have gone.
    void releaseHeldData(std::shared_ptr<const void> logs = nullptr);
    FilteredEntries filteredEntries(LogType type) override;
    // The selection kept for the date window as it is now, if any.
    std::optional<FilteredEntries> keptEntries(LogType type) const override;
    template <typename E> EntryView<E> filteredEntries(LogType type) {
        return EntryView<E>(filteredEntries(type));
    }
    EntryView<EventLogEntry> filteredEventEntries() { return filteredEntries<EventLogEntry>(LogType::event); }
    EntryView<AccessLogEntry> filteredAccessEntries() {
        return filteredEntries<AccessLogEntry>(LogType::access);
    }
    EntryView<StatsEntry> filteredStatsEntries() { return filteredEntries<StatsEntry>(LogType::stats); }
    EntryView<TopCallStatsEntry> filteredTopCallStatsEntries() {
        return filteredEntries<TopCallStatsEntry>(LogType::topCallStats);
    }
    EntryView<ClientStatsEntry> filteredClientStatsEntries() {
        return filteredEntries<ClientStatsEntry>(LogType::clientStats);
    }
    EntryView<ScriptEventEntry> filteredScriptEventEntries() {
        return filteredEntries<ScriptEventEntry>(LogType::scriptEvent);
    }
    EntryView<FmdapiEntry> filteredFmdapiEntries() { return filteredEntries<FmdapiEntry>(LogType::fmdapi); }
    EntryView<FmodataEntry> filteredFmodataEntries() {
        return filteredEntries<FmodataEntry>(LogType::fmodata);
    }
    EntryView<FacEntry> filteredFacEntries() { return filteredEntries<FacEntry>(LogType::fac); }
    EntryView<WpeEntry> filteredWpeEntries() { return filteredEntries<WpeEntry>(LogType::wpe); }
    EntryView<FmscwpcEntry> filteredFmscwpcEntries() {
        return filteredEntries<FmscwpcEntry>(LogType::fmscwpc);
    }
    EntryView<LoadSchedulesEntry> filteredLoadSchedulesEntries() {
        return filteredEntries<LoadSchedulesEntry>(LogType::loadSchedules);
    }
    EntryView<ScriptErrorEntry> filteredScriptErrorEntries() {
        return filteredEntries<ScriptErrorEntry>(LogType::scriptError);
    }

signals:
    void activeViewChanged();
    void troubleshooterContextChanged();
    void logCorrelationStepChanged(int step);
    void logCorrelationSelectedIncidentChanged();
    void ganttSelectedDateChanged();
    void filteredCacheChanged();
    void printRequestChanged();

private:
    void finishLoading();
    bool storeHasEntries() const;

    DataStore& data_;
    ActiveView activeView_;
    std::optional<EpochMs> dateStart_;
    std::optional<EpochMs> dateEnd_;
    AIAssistantState* aiAssistant_;
    PromptEstimator* promptEstimator_;
    TroubleshooterAIContext troubleshooterContext_;
    int logCorrelationStep_ = 1;
    std::shared_ptr<const Incident> selectedIncident_;
    std::optional<EpochMs> ganttSelectedDate_;
    std::array<std::optional<FilteredEntries>, kLogTypeCount> filteredCache_{};
    DateWindowKey cacheKey_; // what filteredCache_ holds the entries of
    std::optional<QUuid> printRequest_;
    QStringList dismissedParseErrors_;
    QPointer<QObject> hostWindow_;
    bool loadPending_ = false;
};

} // namespace quorvane
