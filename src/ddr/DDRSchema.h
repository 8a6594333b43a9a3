#pragma once

// The schema records of an imported Database Design Report: plain values,
// copied on assignment. Only the DDR reader (ddr/DDRXMLReader.h) builds them;
// the data store keeps them under their schema key. QtCore only.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace quorvane {

struct DDRField {
    std::int64_t id = 0;
    QString name;
    QString fieldType;
    QString dataType;
    QString comment;
    QString indexing = QStringLiteral("None");
    bool isGlobal = false;
    std::optional<QString> autoEnterType;
    bool isUnstoredCalc = false;
    bool isUnique = false;
    bool isNotEmpty = false;
    bool hasValidationCalc = false;
    bool isStrictValidation = false;
    QString validationType;
};

struct DDRTable {
    std::int64_t id = 0;
    QString name;
    QString comment;
    std::optional<std::int64_t> recordCount;
    std::vector<DDRField> fields;

    // Fields whose calculation result is not stored, in order.
    std::vector<DDRField> unstoredCalcFields() const;
    // Fields indexed exactly "None" whose type is not exactly "Summary", in order.
    std::vector<DDRField> unindexedFields() const;
    // How many fields each of the two lists would hold, without copying any.
    std::size_t unstoredCalcFieldCount() const;
    std::size_t unindexedFieldCount() const;
};

struct DDRScriptStep {
    std::int64_t stepNumber = 0;
    QString name;
    QString stepText;
    bool isEnabled = true;
};

struct DDRScript {
    std::int64_t id = 0;
    QString name;
    bool isFolder = false;
    bool isSeparator = false;
    bool isHidden = false;
    bool runWithFullAccess = false;
    QStringList folderPath;
    std::vector<DDRScriptStep> steps;
};

struct DDRAccount {
    std::int64_t id = 0;
    QString name;
    QString privilegeSet;
    QString status = QStringLiteral("Active");
    QString managedBy = QStringLiteral("FileMaker");
};

struct DDRLayout {
    std::int64_t id = 0;
    QString name;
    std::optional<QString> tableOccurrence;
};

struct DDRJoinPredicate {
    QString leftField;
    QString rightField;
    QString type = QStringLiteral("Equal");
};

struct DDRRelationship {
    std::int64_t id = 0;
    QString leftTable;
    QString rightTable;
    std::vector<DDRJoinPredicate> predicates;
};

struct DDRValueList {
    std::int64_t id = 0;
    QString name;
};

struct DDRCustomFunction {
    std::int64_t id = 0;
    QString name;
};

struct DDRDatabase {
    QString name;
    QString sourceVersion;
    QDateTime importedAt;
    std::map<std::int64_t, DDRTable> tables; // by table id; ids are unique
    std::vector<DDRScript> scripts;
    std::vector<DDRAccount> accounts;
    std::vector<DDRRelationship> relationships;
    std::vector<DDRCustomFunction> customFunctions;
    std::vector<DDRValueList> valueLists;
    std::vector<DDRLayout> layouts;
};

// The key a schema is filed under and every lookup by database name uses: the
// name lower-cased, then with every ".fmp12" removed wherever it stands.
QString schemaKey(const QString& databaseName);

// The order in which database and schema names are listed: by Unicode code
// point after canonical composition (NFC), case-sensitive and not locale-aware
// ("Zeta" before "alpha"; a character beyond U+FFFF after U+FFFD).
bool nameOrderLess(const QString& a, const QString& b);

// The integer a report or a log writes: an optional "+" or "-" and one or more
// digits 0 to 9, nothing else, within the signed 64-bit range; absent otherwise.
std::optional<std::int64_t> parseDDRInteger(QStringView text);

} // namespace quorvane
