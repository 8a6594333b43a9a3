#pragma once

// The Web Publishing Engine log (wpe.log): nine tab-separated columns under a
// bracketed header, one request or error per line.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"

#include <string_view>

namespace quorvane {

// The parts of the client column "address:port". Both view the input.
struct ClientAddress {
    std::string_view address;
    std::string_view port; // empty when the column names no port
};

// Splits a trimmed client column: "192.0.2.10:51234", "[2001:db8::5]:443",
// "[2001:db8::5]", a bare IPv6 address (no port) or a host name with a port.
// Never fails.
ClientAddress splitClientAddress(std::string_view client);

// One WpeEntry per data line; diagnostics under the parser name "WPE" for
// lines with too few columns or an unreadable timestamp. A line of the older
// five-column shape (timestamp, a level word such as INFO, "-", "-", message)
// is read with its timestamp, level and message and the other fields empty;
// any other line of fewer than nine columns is too short.
ParserOutput<WpeEntry> parseWpeLog(const LogLines& lines, TextArena& arena);

} // namespace quorvane
