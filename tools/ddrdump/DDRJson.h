#pragma once

// JSON rendering of read schemas for ddrdump and the reader's tests: one object
// per file, record fields under their own names in declared order, tables in
// ascending id order, absent optional values as null.

#include "ddr/DDRXMLReader.h"

#include <string>

namespace quorvane::tools {

std::string ddrDatabaseJson(const QString& filename, const DDRDatabase& db);
std::string ddrErrorJson(const QString& filename, const DDRParseError& error);
// Either of the above for one reading.
std::string ddrResultJson(const QString& filename, const DDRReadResult& result);

} // namespace quorvane::tools
