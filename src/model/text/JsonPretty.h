#pragma once

// The pretty form of a JSON document as the script parameter popover shows
// it: one member or element per line, two spaces per nesting level, " : "
// between a key and its value, the keys of every object in code-point order
// (a repeated key keeps its last value), every "/" in a string written "\/",
// other characters as JSON requires ("\"", "\\", "\b", "\f", "\n", "\r",
// "\t", "\u00XX" for the other control characters; everything else as
// UTF-8). Empty containers are written "{}" and "[]".
//
// Numbers keep the digits they were written with: 12345678901234567890 stays
// 12345678901234567890 and 1.50 stays 1.50, never rounded through a double.
// The input is strict UTF-8 JSON whose outermost value is an object or an
// array; anything else (comments, trailing commas, invalid UTF-8, a lone
// surrogate escape, text after the value, nesting deeper than the limit)
// gives none. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Objects and arrays nested deeper than this are refused rather than followed.
inline constexpr int kJsonPrettyDepthLimit = 128;

std::optional<std::string> prettyPrintJSON(std::string_view text, int depthLimit = kJsonPrettyDepthLimit);

} // namespace quorvane
