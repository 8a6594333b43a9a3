#include "ddr/DDRSchema.h"

#include <QList>
#include <algorithm>
#include <limits>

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

bool nameOrderLess(const QString& a, const QString& b) {
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
}

std::optional<std::int64_t> parseDDRInteger(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulated as a negative number, whose range is one larger.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c - u'0';
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == kMin) return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace quorvane
