#include "ddr/DDRResolver.h"

#include <QRegularExpression>
#include <QStringList>

namespace quorvane {

namespace {

// Compiled once per process (thread-safe static initialisation) and only read
// afterwards. Only "table(" ignores case: the inline flag comes after the
// database part, and what follows it matches any text in either case anyway.
// Digits are matched as Unicode digits and then read as 0 to 9 only, so a
// number in other digits leaves the target as it is.
const QRegularExpression& tableTargetPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"((?:(.+?)::)?(?i)(table\((\d+)\))(.*))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& fieldDefinitionsPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(field definitions\((\d+)\))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

template <typename Map, typename Key> const typename Map::mapped_type* find(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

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

QString resolveDDRTarget(const QString& target, const std::optional<QString>& database,
                         const DDRTableNames& tableNames, const DDRFieldLookup* fields,
                         const DDRTableLookup* tables) {
    const QRegularExpression& pattern = tableTargetPattern();
    if (!pattern.isValid()) return target;
    const QRegularExpressionMatch match = pattern.match(target);
    if (!match.hasMatch()) return target;
    const std::optional<std::int64_t> tableId = parseDDRInteger(match.capturedView(3));
    if (!tableId) return target;
    const bool namedInTarget = match.capturedStart(1) >= 0;
    QString databaseName;
    if (namedInTarget)
        databaseName = match.captured(1);
    else if (database)
        databaseName = *database;
    else
        return target;
    const QString key = schemaKey(databaseName);
    const auto* names = find(tableNames, key);
    if (!names) return target;
    const QString* tableName = find(*names, *tableId);
    if (!tableName) return target;

    QString rest = match.captured(4);
    QString fieldDescription;
    const QRegularExpression& fieldPattern = fieldDefinitionsPattern();
    if (fields && !rest.isEmpty() && fieldPattern.isValid()) {
        const QRegularExpressionMatch fieldMatch = fieldPattern.match(rest);
        const std::optional<std::int64_t> fieldId =
            fieldMatch.hasMatch() ? parseDDRInteger(fieldMatch.capturedView(1)) : std::nullopt;
        const auto* schemaFields = fieldId ? find(*fields, key) : nullptr;
        const auto* tableFields = schemaFields ? find(*schemaFields, *tableId) : nullptr;
        if (const DDRField* field = tableFields ? find(*tableFields, *fieldId) : nullptr) {
            rest.replace(fieldMatch.capturedStart(0), fieldMatch.capturedLength(0), field->name);
            fieldDescription = describeDDRField(*field);
        }
    }

    QString result;
    if (namedInTarget) result = match.captured(1) + QStringLiteral("::");
    result += *tableName + rest;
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
    if (field.isUnstoredCalc)
        parts.append(QStringLiteral("Unstored Calc"));
    else if (field.fieldType == QLatin1StringView("Calculated"))
        parts.append(QStringLiteral("Calc"));
    else if (field.fieldType == QLatin1StringView("Summary"))
        parts.append(QStringLiteral("Summary"));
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
