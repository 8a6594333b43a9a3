/*
 * Turns the table and field numbers in a log target into the names the imported schemas give.
 * buildDDRLookups spreads the schemas over three maps that share the same schema keys and table
 * ids. resolveDDRTarget finds the table part of a target in one scan, looks its number up under
 * the schema key, then tries to name the field in the remaining text. The pieces are joined again
 * with a bracketed description from describeDDRField or, when no field was named, from
 * describeDDRTable. Until the table's name is found, a failed step returns the target as it came.
 */
#include "ddr/DDRResolver.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace quorvane {

namespace {

// A target that names a table: "[<database>::]table(<digits>)<rest>". Where
// it stands is what the leftmost-first pattern
//   (?:(.+?)::)?(?i)(table\((\d+)\))(.*)
// would find (only "table(" ignores case; the database part is at least one
// character and, like the rest, ends at a line break; digits are Unicode
// digits, read as 0 to 9 only later), but found in one pass: a backtracking
// search over a target of a million characters took minutes.
struct TableTarget {
    qsizetype databaseStart = -1; // -1: no database part
    qsizetype databaseEnd = -1;
    qsizetype digitsStart = 0;
    qsizetype digitsEnd = 0;
    qsizetype restStart = 0;
    qsizetype restEnd = 0;
};

// Goes through the "table(" occurrences from left to right and keeps the candidate whose match
// starts earliest. In "Sales::table(12)::x" `at` is 7, the digits span 13 to 15, the database part
// 0 to 5, and the rest starts at 16. End positions are exclusive.
std::optional<TableTarget> findTableTarget(const QString& target) {
    static const QString kTable = QStringLiteral("table(");
    std::optional<TableTarget> best;
    qsizetype bestStart = -1;
    qsizetype lineStart = 0; // of the line holding `at`
    // Carried over from one candidate to the next, so the search for line breaks passes each
    // character at most once however many candidates there are.
    qsizetype scannedTo = 0;
    for (qsizetype at = target.indexOf(kTable, 0, Qt::CaseInsensitive); at >= 0;
         at = target.indexOf(kTable, at + 1, Qt::CaseInsensitive)) {
        qsizetype end = at + kTable.size();
        const qsizetype digitsStart = end;
        while (end < target.size() && target.at(end).isDigit())
            ++end;
        // Without a digit, or without ")" right after the digits, this is no candidate; the search
        // goes on one character further.
        if (end == digitsStart || end >= target.size() || target.at(end) != u')') continue;
        for (; scannedTo < at; ++scannedTo)
            if (target.at(scannedTo) == u'\n') lineStart = scannedTo + 1;
        // Every later match starts after the best one found.
        if (best && lineStart > bestStart) break;
        TableTarget found;
        found.digitsStart = digitsStart;
        found.digitsEnd = end;
        found.restStart = end + 1;
        // With a database part the match starts at the line's start; at one
        // start the database part is tried first, and the nearest "::" taken.
        qsizetype start = at;
        // The strict comparison demands at least one character before "::". For "::table(5)" `at`
        // is 2 and 0 > 0 fails, so the match starts at the table part and has no database.
        if (at - 2 > lineStart && target.at(at - 1) == u':' && target.at(at - 2) == u':') {
            found.databaseStart = lineStart;
            found.databaseEnd = at - 2;
            start = lineStart;
        }
        // A later candidate can win, because a database part moves its start back to the start of
        // the line. In "a table(1) b::table(2)" the first starts at 2, the second at 0. Equal
        // starts occur when the line itself begins with "table(": then the one with a database
        // part wins.
        const bool better = !best || start < bestStart ||
                            (start == bestStart && found.databaseStart >= 0 && best->databaseStart < 0);
        if (better) {
            best = found;
            bestStart = start;
        }
    }
    if (best) {
        best->restEnd = target.indexOf(u'\n', best->restStart);
        if (best->restEnd < 0) best->restEnd = target.size();
    }
    return best;
}

// With Unicode properties on, \d also matches digits outside 0 to 9. parseDDRInteger refuses
// those, so such a field stays as written.
const QRegularExpression& fieldDefinitionsPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(field definitions\((\d+)\))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Gives a pointer into the map, or null for an absent key. Unlike operator[] it inserts nothing,
// so it works on the const lookups; the pointer holds only while the map keeps that entry.
template <typename Map, typename Key> const typename Map::mapped_type* find(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

// The keys are taken over as they are, so they must already have the form schemaKey gives, or
// resolveDDRTarget will not find them. A schema without tables still gets its entry, with empty
// maps.
DDRLookups buildDDRLookups(const std::map<QString, DDRDatabase>& databases) {
    DDRLookups out;
    for (const auto& [key, db] : databases) {
        auto& names = out.tableNames[key];
        auto& fieldTables = out.fields[key];
        out.tables[key] = db.tables;
        for (const auto& [id, table] : db.tables) {
            names[id] = table.name;
            auto& fields = fieldTables[id];
            for (const DDRField& field : table.fields)
                fields[field.id] = field;
        }
    }
    return out;
}

// Up to the table's name a failure returns `target`; after that a failed field lookup only leaves
// the rest as written. The result is built from the matched parts, so text after the line break
// that ends the rest is dropped too.
QString resolveDDRTarget(const QString& target, const std::optional<QString>& database,
                         const DDRTableNames& tableNames, const DDRFieldLookup* fields,
                         const DDRTableLookup* tables) {
    // Nothing can be named without a schema: the target is not searched.
    if (tableNames.empty()) return target;
    const std::optional<TableTarget> match = findTableTarget(target);
    if (!match) return target;
    // The scan accepts Unicode digits and numbers of any length; those that are not plain 0 to 9
    // or exceed 64 bits end here.
    const std::optional<std::int64_t> tableId = parseDDRInteger(
        QStringView(target).sliced(match->digitsStart, match->digitsEnd - match->digitsStart));
    if (!tableId) return target;
    const bool namedInTarget = match->databaseStart >= 0;
    QString databaseName;
    if (namedInTarget)
        databaseName = target.sliced(match->databaseStart, match->databaseEnd - match->databaseStart);
    else if (database)
        databaseName = *database;
    else
        return target;
    // The key serves the lookups only. "Sales.fmp12::table(12)" is looked up under "sales", but
    // the output keeps "Sales.fmp12::" as written.
    const QString key = schemaKey(databaseName);
    const auto* names = find(tableNames, key);
    if (!names) return target;
    const QString* tableName = find(*names, *tableId);
    if (!tableName) return target;

    QString rest = target.sliced(match->restStart, match->restEnd - match->restStart);
    QString fieldDescription;
    const QRegularExpression& fieldPattern = fieldDefinitionsPattern();
    if (fields && !rest.isEmpty() && fieldPattern.isValid()) {
        const QRegularExpressionMatch fieldMatch = fieldPattern.match(rest);
        const std::optional<std::int64_t> fieldId =
            fieldMatch.hasMatch() ? parseDDRInteger(fieldMatch.capturedView(1)) : std::nullopt;
        // Each lookup runs only if the one before it gave something, so *fieldId is not read when
        // the number was missing or out of range.
        const auto* schemaFields = fieldId ? find(*fields, key) : nullptr;
        const auto* tableFields = schemaFields ? find(*schemaFields, *tableId) : nullptr;
        if (const DDRField* field = tableFields ? find(*tableFields, *fieldId) : nullptr) {
            // Only the matched words are replaced: with field 3 named Amount, "::field
            // definitions(3)" becomes "::Amount", and text around the match stays.
            rest.replace(fieldMatch.capturedStart(0), fieldMatch.capturedLength(0), field->name);
            fieldDescription = describeDDRField(*field);
        }
    }

    QString result;
    if (namedInTarget) result = databaseName + QStringLiteral("::");
    result += *tableName + rest;
    // describeDDRField returns at least its brackets, so an empty description here means that no
    // field was named.
    if (!fieldDescription.isEmpty()) {
        result += QLatin1Char(' ') + fieldDescription;
    } else if (tables) {
        const auto* schemaTables = find(*tables, key);
        if (const DDRTable* table = schemaTables ? find(*schemaTables, *tableId) : nullptr) {
            const QString description = describeDDRTable(*table);
            if (!description.isEmpty()) result += QLatin1Char(' ') + description;
        }
    }
    return result;
}

QString resolveDDRTarget(const QString& target, const std::optional<QString>& database,
                         const DDRLookups& lookups) {
    return resolveDDRTarget(target, database, lookups.tableNames, &lookups.fields, &lookups.tables);
}

QString describeDDRField(const DDRField& field) {
    QStringList parts{field.dataType};
    // The unstored flag is tested first because such a field would otherwise be shown as a plain
    // "Calc".
    if (field.isUnstoredCalc)
        parts.append(QStringLiteral("Unstored Calc"));
    else if (field.fieldType == QLatin1StringView("Calculated"))
        parts.append(QStringLiteral("Calc"));
    else if (field.fieldType == QLatin1StringView("Summary"))
        parts.append(QStringLiteral("Summary"));
    // The same condition as isUnindexed in DDRSchema.cpp; the two must change together, or a
    // field's text and its table's count disagree. An index value other than "None" or "All" adds
    // nothing.
    if (field.indexing == QLatin1StringView("None") && field.fieldType != QLatin1StringView("Summary"))
        parts.append(QStringLiteral("Unindexed"));
    else if (field.indexing == QLatin1StringView("All"))
        parts.append(QStringLiteral("Indexed"));
    if (field.isGlobal) parts.append(QStringLiteral("Global"));
    if (field.isUnique) parts.append(QStringLiteral("Unique"));
    if (field.isNotEmpty) parts.append(QStringLiteral("Not Empty"));
    if (field.hasValidationCalc) parts.append(QStringLiteral("Validation Calc"));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString describeDDRTable(const DDRTable& table, const QLocale& locale) {
    QStringList parts;
    // An absent, zero or negative count is left out.
    if (table.recordCount && *table.recordCount >= 1) {
        QString count = locale.toString(static_cast<qlonglong>(*table.recordCount));
        if (count.isEmpty()) count = QString::number(*table.recordCount);
        parts.append(count + QStringLiteral(" records"));
    }
    // Counted in place: this runs for every resolved row of a table target.
    const auto unstored = static_cast<qlonglong>(table.unstoredCalcFieldCount());
    if (unstored >= 1)
        parts.append(QString::number(unstored) +
                     (unstored == 1 ? QStringLiteral(" unstored calc") : QStringLiteral(" unstored calcs")));
    const auto unindexed = static_cast<qlonglong>(table.unindexedFieldCount());
    if (unindexed >= 1) parts.append(QString::number(unindexed) + QStringLiteral(" unindexed"));
    if (parts.isEmpty()) return {};
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace quorvane
