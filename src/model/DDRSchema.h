#pragma once

// The schema records of an imported Database Design Report. Only the DDR reader
// builds them; the data store keeps them under their schema key.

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

    std::vector<DDRField> unstoredCalcFields() const;
    // Fields indexed "None" that are not summaries.
    std::vector<DDRField> unindexedFields() const;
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
    std::map<std::int64_t, DDRTable> tables;
    std::vector<DDRScript> scripts;
    std::vector<DDRAccount> accounts;
    std::vector<DDRRelationship> relationships;
    std::vector<DDRCustomFunction> customFunctions;
    std::vector<DDRValueList> valueLists;
    std::vector<DDRLayout> layouts;
};

// The key a schema is filed under: lower case, every ".fmp12" removed.
QString schemaKey(const QString& databaseName);

} // namespace quorvane
