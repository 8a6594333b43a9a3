#pragma once

// Names the tables and fields that Top Call Stats targets give by number,
// from the imported schemas. QtCore only.
//
// Callers (the Top Call Stats table, the troubleshooter, the assistant's
// context text) take one `DDRLookups` snapshot from the data store
// (`DataStore::ddrLookups()`, rebuilt once per change of the schemas) and call
// `resolveDDRTarget` for every row. Every function here is pure and reads only
// its arguments; a `std::shared_ptr<const DDRLookups>` may be read from any
// number of worker threads at once.

#include "ddr/DDRSchema.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace quorvane {

// Each keyed first by schema key (see schemaKey), then by table id.
using DDRTableNames = std::map<QString, std::map<std::int64_t, QString>>;
using DDRTableLookup = std::map<QString, std::map<std::int64_t, DDRTable>>;
// ... then by field id; of two fields with one id the later one stays.
using DDRFieldLookup = std::map<QString, std::map<std::int64_t, std::map<std::int64_t, DDRField>>>;

// The three lookups over a set of schemas, built together once.
struct DDRLookups {
    DDRTableNames tableNames;
    DDRTableLookup tables;
    DDRFieldLookup fields;
};

// The lookups over `databases` (schema key to schema, as the store holds them).
DDRLookups buildDDRLookups(const std::map<QString, DDRDatabase>& databases);

// Rewrites a Top Call Stats target such as "Sales::table(12)::field definitions(3)"
// with the names the schemas give: "Sales::LineItems::Amount [Number, Calc]".
// The database is the name written before "::" in the target, else `database`
// (the entry's own; then no database name is written). Text before the table
// part is dropped. A field that cannot be named stays as written and the
// table's description is added instead. Without a schema for the database or
// the table number, `target` comes back unchanged. `fields` and `tables` may be
// null: no field is then named, or no table description added.
QString resolveDDRTarget(const QString& target, const std::optional<QString>& database,
                         const DDRTableNames& tableNames, const DDRFieldLookup* fields = nullptr,
                         const DDRTableLookup* tables = nullptr);
// The same with all three lookups.
QString resolveDDRTarget(const QString& target, const std::optional<QString>& database,
                         const DDRLookups& lookups);

// "[dataType, kind, index, flags...]", never empty: "[Number, Unstored Calc, Unindexed]".
QString describeDDRField(const DDRField& field);
// "[1,500 records, 2 unstored calcs, 1 unindexed]" (the count in `locale`'s
// grouping), or empty text when none of the three applies.
QString describeDDRTable(const DDRTable& table, const QLocale& locale = QLocale());

} // namespace quorvane
