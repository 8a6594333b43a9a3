#pragma once

#include "model/LogType.h"

#include <QString>
#include <optional>
#include <string_view>

namespace quorvane {

// The log type a file name stands for, after removing rotation, copy and
// numbering suffixes ("Event (3).log", "access-2024-01-15.log", "event.log.1").
std::optional<LogType> detectLogTypeFromFilename(const QString& filename);

// The log type recognised from a file's first line (column header or shape).
std::optional<LogType> detectLogTypeFromFirstLine(std::string_view line);

} // namespace quorvane
