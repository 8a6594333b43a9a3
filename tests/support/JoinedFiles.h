#pragma once

// Where a log joined after another (`cat`) starts a line of its own though the
// file before it has no final line feed, for tests whose twins are the files'
// text in UTF-8 joined the same way.

#include "model/text/LineSplitting.h"
#include "model/text/TextParts.h"

#include <string_view>

namespace quorvane::test {

// How wide text lays out its characters: eight-bit text (UTF-8 and
// Windows-1252), UTF-16 and UTF-32 in either byte order.
enum class Layout { eightBit, utf16Le, utf16Be, utf32Le, utf32Be };

// A line is written in one encoding: text of another layout after it, or a
// byte-order mark, before a log's first line (an entry or a header) is
// another file, whose text starts a line. Elsewhere the two files' text joins
// in one line, as it does in the twin.
inline bool joinStartsALine(Layout before, Layout after, bool markedAfter, std::string_view textAfter) {
    const std::string_view first = textAfter.substr(0, textAfter.find('\n'));
    return (before != after || markedAfter) &&
           (first.starts_with(kLogHeaderStart) || lineOpensLogEntry(first));
}

} // namespace quorvane::test
