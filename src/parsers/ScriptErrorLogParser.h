#pragma once

// The script errors log written by the Set Error Logging script step:
// "Timestamp\tSessionID\tFilename\tUsername\tScript Name\tScript Step\tError Code"
// followed by an unnamed custom parameter. Columns are found by their header
// names; without a usable header the positions above apply.

#include "model/LogEntries.h"
#include "model/store/Diagnostics.h"
#include "model/store/LogFile.h"
#include "model/text/TextStorage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

ParserOutput<ScriptErrorEntry> parseScriptErrorsLog(const LogLines& lines, TextArena& arena);

// The columns the parser knows.
enum class ScriptErrorKey { timestamp, session, filename, username, script, step, error };
inline constexpr std::size_t kScriptErrorKeyCount = 7;

// Column index (0-based) of each key; absent keys read as empty text.
struct ScriptErrorColumns {
    std::array<std::optional<std::size_t>, kScriptErrorKeyCount> column{};

    std::optional<std::size_t> operator[](ScriptErrorKey key) const {
        return column[static_cast<std::size_t>(key)];
    }
    std::optional<std::size_t>& operator[](ScriptErrorKey key) {
        return column[static_cast<std::size_t>(key)];
    }
    friend bool operator==(const ScriptErrorColumns&, const ScriptErrorColumns&) = default;
};

// The layout of the standard header: timestamp to error code in columns 1 to 7.
ScriptErrorColumns scriptErrorDefaultColumns();

// Reads a header line's fields: names are compared trimmed and case-insensitively,
// the first column with an accepted name wins. None unless both the script and
// the error column are named.
std::optional<ScriptErrorColumns> mapScriptErrorHeader(std::span<const std::string_view> fields);

// The key's column of a line, trimmed of spaces and tabs; empty when the key is
// unmapped or the line is too short.
std::string_view scriptErrorField(ScriptErrorKey key, const ScriptErrorColumns& columns,
                                  std::span<const std::string_view> fields);

// "Import Orders [12]" → ("Import Orders", 12). A bracketed run of digits at the
// very end is the number; anything else leaves the whole trimmed text as the name.
std::pair<std::string_view, std::optional<std::int64_t>> splitNameAndNumber(std::string_view text);

// Appends the diagnostic for a line this parser could not interpret.
void appendScriptErrorDiagnostic(std::vector<DiagnosticEntry>& diagnostics, const QString& reason,
                                 std::string_view line);

} // namespace quorvane
