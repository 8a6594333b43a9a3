#pragma once

// The state of the performance troubleshooter: the step on screen (When, Who,
// What), the spikes of the date window with the spike list's sort, minimum
// peak and page, the chosen window with its client totals, and the chosen
// client's (or all clients') calls with their analysis.
//
// Each step's computation runs in the background: spike detection when the
// screen comes on screen and whenever the date window changes; the client
// totals when a spike is chosen; the calls when a client (or all) is chosen.
// A step moves forward only once its results have arrived, so a step is never
// drawn over the previous choice's figures. Going back keeps the later steps'
// results. When the store's data changes (files loaded or cleared in any
// window), every step is computed again over it, for the spike window and
// client already chosen (and a choice still on its way is made over the new
// data), without moving the step. The assistant's findings
// (AppState::troubleshooterContext) follow every result and the step on
// screen. GUI thread only.

#include "analysis/Troubleshooter.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;

class TroubleshooterController : public QObject {
    Q_OBJECT
public:
    static constexpr int kRefilterDelayMs = 150;

    explicit TroubleshooterController(AppState& appState, QObject* parent = nullptr);
    ~TroubleshooterController() override;

    AppState& appState() const { return appState_; }

    // --- lifecycle ---
    void setActive(bool active); // active: detection runs; inactive: running work is dropped
    bool isActive() const { return active_; }
    void detectSpikes();
    bool isComputing() const;

    // --- steps ---
    int currentStep() const { return currentStep_; }
    // Only to an earlier step; a later or the same step does nothing.
    void goBackToStep(int step);

    // --- step 1 ---
    // False until a detection has run over samples; true again (with default
    // figures) when the date window holds no Server Stats samples.
    bool hasDetection() const { return detection_ != nullptr; }
    bool noStatsInDateRange() const { return noStatsInDateRange_; }
    const SpikeDetection& detection() const;
    const std::vector<HotSpot>& hotSpots() const { return detection().hotSpots; }
    const std::vector<HotSpot>& filteredHotSpots() const { return filteredHotSpots_; }
    SpikeSort spikeSort() const { return spikeSort_; }
    void setSpikeSort(SpikeSort sort); // re-filters at once
    double spikeMinThreshold() const { return spikeMinThreshold_; }
    void setSpikeMinThreshold(double value); // re-filters 0.15 s after the last change
    std::size_t spikePageIndex() const { return spikePageIndex_; }
    void setSpikePageIndex(std::size_t page);
    std::vector<HotSpot> spikePage() const;
    double elapsedChartTop() const;

    void selectSpike(const HotSpot& spot);
    void selectSpikeNear(EpochMs date);
    void selectHighestPeak();
    void selectLowestCacheHit();
    void selectHighestRemoteCalls();

    // --- step 2 ---
    const std::optional<DateRange>& selectedTimeRange() const { return selectedTimeRange_; }
    const std::vector<ClientAggregate>& clientAggregates() const { return clientTotals_->clients; }
    // The same rows with the entries their names view; never null.
    const std::shared_ptr<const ClientAggregates>& clientTotals() const { return clientTotals_; }
    void selectAllClients();
    void drillIntoClient(const QString& clientName);

    // --- step 3 ---
    const std::optional<QString>& selectedClient() const { return selectedClient_; }
    const EntryView<TopCallStatsEntry>& filteredCalls() const { return calls_.calls; }
    const CallSelection& callSelection() const { return calls_; }
    std::optional<QString> noDataReason() const;
    const CallAnalysis& callAnalysis() const { return analysis_; }

signals:
    void stepChanged(int step);
    void detectionChanged();
    void spikeListChanged();                     // sort, filtered list or page
    void spikeMinThresholdChanged(double value); // at once; the list follows after the pause
    void clientsChanged();
    void callsChanged();
    void computingChanged(bool computing);

private:
    // What the client totals or the calls are computed for; `advance` moves
    // to their step once they arrive (a user's choice, not a recomputation).
    struct ClientsRequest {
        DateRange window;
        bool advance = false;
    };
    struct CallsRequest {
        DateRange window;
        std::optional<QString> client; // none: all clients
        bool advance = false;
    };

    void setStep(int step);
    void followStore();
    void startClients(const ClientsRequest& request);
    void startCalls(const CallsRequest& request);
    void applyDetection(std::optional<SpikeDetection> detection);
    void refilterSpikes();
    void loadCalls(const std::optional<QString>& client); // none: all clients
    void updateComputing();
    void writeStepOneContext();

    AppState& appState_;
    ViewRecompute detectionRun_{this};
    ViewRecompute clientsRun_{this};
    ViewRecompute callsRun_{this};
    bool active_ = false;
    bool computing_ = false;
    int currentStep_ = 1;
    qint64 storeVersion_ = -1;      // the store's data version the steps were last computed over
    ClientsRequest clientsRequest_; // the one running or last run
    CallsRequest callsRequest_;

    std::shared_ptr<const SpikeDetection> detection_;
    bool noStatsInDateRange_ = false;
    std::vector<HotSpot> filteredHotSpots_;
    SpikeSort spikeSort_ = SpikeSort::byPeak;
    double spikeMinThreshold_ = 0;
    std::size_t spikePageIndex_ = 0;
    QTimer refilterTimer_;

    std::optional<DateRange> selectedTimeRange_;
    std::shared_ptr<const ClientAggregates> clientTotals_;
    std::optional<QString> selectedClient_;
    std::optional<DateRange> callsWindow_; // the window of the calls shown; none before a first choice
    CallSelection calls_;
    CallAnalysis analysis_;
};

} // namespace quorvane
