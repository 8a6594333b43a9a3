#pragma once

// Number writing for the sample lines. Always the C form (decimal point, no
// grouping) whatever the user's locale: the logs are read back by parsers that
// expect what FileMaker Server writes.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The lines of one sample log, without line ends, header first.
using SampleLines = std::vector<std::string>;

inline void appendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Like printf's "%.<decimals>f": rounded to that many decimals.
inline void appendFixed(std::string& out, double value, int decimals) {
    char buffer[400]; // room for any finite double written in full
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec == std::errc()) out.append(buffer, result.ptr);
}

// Appends a tab and then the field.
inline void appendField(std::string& out, std::string_view field) {
    out.push_back('\t');
    out.append(field);
}
inline void appendIntegerField(std::string& out, std::int64_t value) {
    out.push_back('\t');
    appendInteger(out, value);
}

} // namespace quorvane
