#pragma once

// What the assistant reads, over a data store alone: the window-free form of
// AIContextSource that the command-line tools use. The screen, the date
// window and the tools' findings are plain fields; the entries in the date
// window are selected afresh on every call. GUI thread (it reads the store).

#include "ai/context/AIContextSource.h"

namespace quorvane {

class StoreContextSource : public AIContextSource {
public:
    explicit StoreContextSource(DataStore& data)
        : data_(data) {}

    DataStore& data() const override { return data_; }
    const ActiveView& activeView() const override { return view; }
    std::optional<EpochMs> dateStart() const override { return windowStart; }
    std::optional<EpochMs> dateEnd() const override { return windowEnd; }
    FilteredEntries filteredEntries(LogType type) override;
    const TroubleshooterAIContext& troubleshooterContext() const override { return troubleshooter; }
    int logCorrelationStep() const override { return correlationStep; }
    const std::shared_ptr<const Incident>& logCorrelationSelectedIncident() const override {
        return selectedIncident;
    }
    std::optional<EpochMs> ganttSelectedDate() const override { return ganttDay; }

    ActiveView view = ActiveView::of(ActiveView::Kind::overview);
    std::optional<EpochMs> windowStart;
    std::optional<EpochMs> windowEnd;
    TroubleshooterAIContext troubleshooter;
    int correlationStep = 1;
    std::shared_ptr<const Incident> selectedIncident;
    std::optional<EpochMs> ganttDay;

private:
    DataStore& data_;
};

} // namespace quorvane
