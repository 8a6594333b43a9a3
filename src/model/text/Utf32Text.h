#pragma once

// Log files saved as UTF-32 (with their byte-order mark, or a part of a file
// in its layout), turned into the UTF-8 text every parser reads.

#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"
#include "model/text/Utf16Text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

using Utf32Decoded = WideDecoded;

// The UTF-8 text of UTF-32 bytes (after their mark): NULs and byte-order
// marks are left out; a value that is no character (a surrogate, beyond
// U+10FFFF) and a cut last unit each become U+FFFD, the first of each line
// noted. A run of NULs that stood where text was breaks its line as in
// UTF-16 text (decodeUtf16).
Utf32Decoded decodeUtf32(std::string_view bytes, bool bigEndian);

} // namespace quorvane
