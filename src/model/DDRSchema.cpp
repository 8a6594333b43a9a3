#include "model/DDRSchema.h"

namespace quorvane {

std::vector<DDRField> DDRTable::unstoredCalcFields() const {
    std::vector<DDRField> out;
    for (const auto& f : fields)
        if (f.isUnstoredCalc) out.push_back(f);
    return out;
}

std::vector<DDRField> DDRTable::unindexedFields() const {
    std::vector<DDRField> out;
    for (const auto& f : fields)
        if (f.indexing == QLatin1String("None") && f.fieldType != QLatin1String("Summary")) out.push_back(f);
    return out;
}

QString schemaKey(const QString& databaseName) {
    return databaseName.toLower().remove(QStringLiteral(".fmp12"));
}

} // namespace quorvane
