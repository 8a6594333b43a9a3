#pragma once

// Log files saved as UTF-32 (with their byte-order mark, or a part of a file
// in its layout), turned into the UTF-8 text every parser reads.

#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvane {

struct Utf32Decoded {
    FileText text;                       // UTF-8
    std::vector<std::size_t> replacedAt; // offsets in `text` of U+FFFD put in, the first of each line
    std::size_t droppedNuls = 0;         // NUL characters left out
    // Runs of NUL characters that stood where text was (see CleaningNotes).
    std::vector<NulGap> nulGaps;
    std::size_t nulGapCount = 0, nulGapBytes = 0;
    std::vector<std::size_t> brokenLines, lineFeeds, cutEnds; // in `text` (see CleaningNotes)
    std::size_t tailBytes = 0;                                // NULs that end the bytes
    std::size_t tailAt = 0;                                   // where they stood in `text`
    bool tailCutsLine = false;
};

// The UTF-8 text of UTF-32 bytes (after their mark): NULs and byte-order
// marks are left out; a value that is no character (a surrogate, beyond
// U+10FFFF) and a cut last unit each become U+FFFD, the first of each line
// noted. A run of NULs that stood where text was breaks its line as in
// UTF-16 text (decodeUtf16).
Utf32Decoded decodeUtf32(std::string_view bytes, bool bigEndian);

} // namespace quorvane
