#pragma once

// Reading the floating-point columns of the statistics logs. Values are read as
// the C library's strtod reads them in the "C" locale, whatever the user's
// locale is: optional sign, digits with an optional "." and fraction, optional
// exponent, plus the infinity, not-a-number and hexadecimal ("0x1.8p3") forms.
// A value out of range reads as strtod gives it (±infinity on overflow, 0 on
// underflow). No white space is skipped and the whole field must be consumed.

#include <optional>
#include <string_view>

namespace quorvane {

// The number, or none when the field is empty, begins with white space or holds
// anything else after the number.
std::optional<double> parseDoubleStrtodC(std::string_view field);

// The number, or 0 when the field does not read.
double statsFloatOrZero(std::string_view field);

// German servers write a decimal comma: when the field does not read as it is,
// it is read once more with every "," taken as "." ("97,5" → 97.5). Digit
// grouping is not understood ("1.234,5" → 0). 0 when neither reads.
double statsFloatOrZeroGerman(std::string_view field);

} // namespace quorvane
