#pragma once

// How often each error code occurs in the five logs that carry FileMaker error
// codes or event numbers, for the codes the user may tell the rules to ignore.
// Pure; any thread.

#include "analysis/anomaly/LogEntrySnapshot.h"

#include <QString>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace quorvane {

// One code's row; `code` is its identity.
struct ErrorCodeFrequency {
    std::int64_t code = 0;
    std::int64_t count = 0;
    QString label; // the catalogue message alone, or "Unknown" (not localized)
    friend bool operator==(const ErrorCodeFrequency&, const ErrorCodeFrequency&) = default;
};

// The `limit` most frequent codes, most frequent first (equal counts by
// ascending code). No codes: no rows.
std::vector<ErrorCodeFrequency> countErrorCodes(std::span<const std::int64_t> codes, std::size_t limit);

// Per log type with entries in the snapshot (even when none of them carries a
// code): script events (their FileMaker error codes but 0), Event (the event
// numbers of error entries, 0 included), Data API and OData (error codes but
// 0) and Web Publishing Engine (FileMaker error codes but 0). Event numbers
// are labelled from the same catalogue. Other logs have no entry.
std::map<LogType, std::vector<ErrorCodeFrequency>> errorCodeFrequencies(const LogEntrySnapshot& snapshot,
                                                                        std::size_t limit);

} // namespace quorvane
