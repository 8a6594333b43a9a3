#pragma once

// The Top Call Stats tables' columns and cells: the nine columns of the call
// table (targets named through the imported Design Reports), the Elapsed cell
// that the performance troubleshooter's call tables share, and the top
// targets' columns with the live server's file size and encryption.
//
// Column lists capture immutable snapshots (the DDR lookups, a copy of the
// server's database list), so their accessors may run on the table's worker
// threads; a change of either builds the list anew.

#include "analysis/TargetSummary.h"
#include "components/table/DataTableColumn.h"
#include "ddr/DDRResolver.h"
#include "model/LogEntries.h"
#include "model/LogType.h"
#include "server/AdminApiRecords.h"

#include <QList>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace quorvane {

// The Elapsed figure of a call: red from 1 s, orange from 250 ms.
std::optional<SystemColor> elapsedTimeTone(std::int64_t microseconds);
// The Elapsed cell: formatDuration of the call's elapsed time in the
// monospaced caption font, tinted as elapsedTimeTone says.
void elapsedTimeCell(QPainter& painter, const QRect& cell, const TopCallStatsEntry& entry);

// Timestamp, Operation, Target, Elapsed, Wait, I/O, Net In, Net Out, Client.
std::vector<DataTableColumn<TopCallStatsEntry>> callTableColumns(std::shared_ptr<const DDRLookups> lookups);
// The same for paper: no sort keys, no custom cells.
std::vector<DataTableColumn<TopCallStatsEntry>> callPrintColumns(std::shared_ptr<const DDRLookups> lookups);

// "(no target)" for an empty target; otherwise the target named through the
// Design Report of its database, or as logged.
QString topTargetLabel(const TargetSummary& row, const DDRLookups& lookups);
// A call's target named through the imported Design Reports.
QString namedCallTarget(const TopCallStatsEntry& entry, const DDRLookups& lookups);
// The call count with grouping separators.
QString callCountText(const TargetSummary& row);

// The live database a target's row belongs to: its database with ".fmp12"
// removed (exact case) and lower-cased, against each file name treated the
// same way; the first match wins. None without a database, a list or a match.
const DatabaseInfo* matchingLiveDatabase(const TargetSummary& row, const QList<DatabaseInfo>& databases);
// A size in decimal units (1 KB = 1,000 bytes): "512 bytes", "42 KB", "1.3 MB", "2.46 GB".
QString decimalFileSizeText(std::int64_t bytes);
// The matching database's size, or "—".
QString fileSizeText(const TargetSummary& row, const QList<DatabaseInfo>& databases);
// "Yes", "No", or "—" when the flag is missing or nothing matches.
QString encryptionText(const TargetSummary& row, const QList<DatabaseInfo>& databases);

// Target, Calls, Total Elapsed; with a database list (even an empty one)
// also File Size and Encrypted.
std::vector<DataTableColumn<TargetSummary>>
topTargetsColumns(std::shared_ptr<const DDRLookups> lookups,
                  const std::optional<QList<DatabaseInfo>>& databases);
// Target, Calls, Total Elapsed for paper.
std::vector<DataTableColumn<TargetSummary>> topTargetsPrintColumns(std::shared_ptr<const DDRLookups> lookups);

} // namespace quorvane
