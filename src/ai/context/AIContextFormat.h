#pragma once

// Pieces shared by the texts the assistant sends to a model: the target
// describer, the bound on outside text and the timestamp format. The texts
// are fixed English whatever the interface language; only decimal counts
// follow the user's locale (formatDecimal). QtCore only; any thread.

#include "model/LogEntries.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

class DataStore;

// How a Top Call Stats target (and its entry's database, if any) is written:
// with the table and field names of imported Design Reports, or unchanged.
using DescribeTarget = std::function<QString(const QString& target, const std::optional<QString>& database)>;

// Returns the target unchanged.
QString unchangedTarget(const QString& target, const std::optional<QString>& database);

// Names Top Call Stats targets with the store's imported Design Reports, or
// leaves them unchanged when none is imported. Takes one snapshot of the
// lookups (GUI thread); the describer it returns may be called on any thread.
DescribeTarget describeTargetFor(const DataStore& store);

// Text read from a log or a Design Report (a name, target, account, address,
// endpoint, timestamp as written) goes into the texts sent to a model whole
// up to this many characters (grapheme clusters). A longer one is cut to that
// many, followed by "…": a damaged or hostile log's million-character name
// takes a line's room, not the model's whole window.
inline constexpr qsizetype kOutsideTextCharacters = 200;
QString boundedText(const QString& text);
QString boundedText(std::string_view utf8);
inline QString boundedText(Text text) {
    return boundedText(text.view());
}

// "2024-05-03 14:07" in the process's time zone.
QString contextTimestamp(EpochMs ms);

} // namespace quorvane
