#pragma once

// Pieces shared by the texts the assistant sends to a model: the target
// describer and the timestamp format. The texts are fixed
// English whatever the interface language; only decimal counts follow the
// user's locale (formatDecimal). QtCore only.

#include "model/LogEntries.h"

#include <QString>
#include <functional>
#include <optional>

namespace quorvane {

// How a Top Call Stats target (and its entry's database, if any) is written:
// with the table and field names of imported Design Reports, or unchanged.
using DescribeTarget = std::function<QString(const QString& target, const std::optional<QString>& database)>;

// Returns the target unchanged.
QString unchangedTarget(const QString& target, const std::optional<QString>& database);

// "2024-05-03 14:07" in the process's time zone.
QString contextTimestamp(EpochMs ms);

} // namespace quorvane
