#pragma once

// The troubleshooter's findings, kept per window (AppState) for the assistant's context
// text. Plain values, apart from the client list, which shares the rows it lists.

#include "model/LogEntries.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

struct TroubleshooterHotSpot {
    EpochMs startTime = 0;
    EpochMs endTime = 0;
    double peakElapsed = 0; // microseconds
    double avgElapsed = 0;  // microseconds
    QString bottleneck;
    double maxCallsSec = 0;
};

struct TroubleshooterClientAggregate {
    QString clientName;
    std::int64_t totalElapsed = 0;
    std::int64_t totalWait = 0;
    std::int64_t totalIO = 0;
    std::int64_t totalCalls = 0;
};

struct ClientAggregates;

// Every client of the chosen window, in the troubleshooter's order. The list
// shares the troubleshooter's own rows (a window may hold millions of clients),
// so storing or copying the context costs nothing; each record is made when
// read.
class TroubleshooterClientList {
public:
    TroubleshooterClientList() = default;
    explicit TroubleshooterClientList(std::shared_ptr<const ClientAggregates> rows)
        : rows_(std::move(rows)) {}

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    TroubleshooterClientAggregate operator[](std::size_t i) const;
    void clear() { rows_.reset(); }

private:
    std::shared_ptr<const ClientAggregates> rows_;
};

struct TroubleshooterRanked {
    QString name; // operation name or target
    std::int64_t elapsed = 0;
    std::int64_t calls = 0;
};

struct TroubleshooterAIContext {
    int currentStep = 1;
    std::vector<TroubleshooterHotSpot> hotSpots;
    std::int64_t overallAvgElapsed = 0;
    std::int64_t overallMaxElapsed = 0;
    double overallAvgCacheHit = 0.0;
    double overallMinCacheHit = 100.0;
    std::optional<std::pair<EpochMs, EpochMs>> selectedTimeRange;
    TroubleshooterClientList clientAggregates;
    std::optional<QString> selectedClient;
    std::int64_t totalCalls = 0;
    std::int64_t totalElapsed = 0;
    std::int64_t totalWait = 0;
    std::int64_t totalIO = 0;
    QString dominantBottleneck;
    std::vector<TroubleshooterRanked> topOperations;
    std::vector<TroubleshooterRanked> topTargets;
};

} // namespace quorvane
