/*
 * Holds the helpers behind the schema records: field filters for a table, the schema key, the
 * listing order and the integer parser. The lists and the counts of DDRTable share the same two
 * predicates, so a count equals the length of its list.
 */
#include "ddr/DDRSchema.h"

#include <QList>
#include <algorithm>
#include <limits>

namespace quorvane {

namespace {

bool isUnstoredCalc(const DDRField& field) {
    return field.isUnstoredCalc;
}

bool isUnindexed(const DDRField& field) {
    return field.indexing == QLatin1String("None") && field.fieldType != QLatin1String("Summary");
}

std::vector<DDRField> fieldsWhere(const std::vector<DDRField>& fields, bool (*keep)(const DDRField&)) {
    std::vector<DDRField> out;
    for (const auto& f : fields)
        if (keep(f)) out.push_back(f);
    return out;
}

std::size_t countWhere(const std::vector<DDRField>& fields, bool (*keep)(const DDRField&)) {
    return static_cast<std::size_t>(std::count_if(fields.begin(), fields.end(), keep));
}

} // namespace

std::vector<DDRField> DDRTable::unstoredCalcFields() const {
    return fieldsWhere(fields, isUnstoredCalc);
}

std::vector<DDRField> DDRTable::unindexedFields() const {
    return fieldsWhere(fields, isUnindexed);
}

std::size_t DDRTable::unstoredCalcFieldCount() const {
    return countWhere(fields, isUnstoredCalc);
}

std::size_t DDRTable::unindexedFieldCount() const {
    return countWhere(fields, isUnindexed);
}

// Lower-casing comes first so that the ending is removed in any case: "Sales.FMP12" becomes
// "sales".
QString schemaKey(const QString& databaseName) {
    return databaseName.toLower().remove(QStringLiteral(".fmp12"));
}

bool nameOrderLess(const QString& a, const QString& b) {
    // Compared as UCS-4 because in UTF-16 a surrogate pair would sort before U+FFFD.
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
        // Tests for overflow before it can happen. With -922337203685477580 so far, the digit 8
        // passes and gives exactly the minimum; for 9 the limit is -922337203685477579, so the
        // text is refused.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so it is accepted only with a minus sign.
        if (value == kMin) return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace quorvane
