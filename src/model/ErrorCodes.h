#pragma once

// The FileMaker error-code catalogue (311 codes). Messages are shown in English
// as they stand. Thread-safe: the table is constant.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

inline constexpr std::size_t kFmErrorCodeCount = 311;

std::optional<QString> fmErrorMessage(std::int64_t code);
// "401 — No records match the request", or the digits alone for an unknown code.
QString fmErrorDisplayText(std::int64_t code);
// The message for an error column kept as text; the text must be a whole
// decimal integer (optional sign, digits only).
std::optional<QString> fmErrorDisplayTextFromString(std::string_view text);

} // namespace quorvane
