#pragma once

// The troubleshooter's findings, kept per window (AppState) for the assistant's context
// text. Plain values.

#include "model/LogEntries.h"

#include <QString>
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
    std::vector<TroubleshooterClientAggregate> clientAggregates;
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
