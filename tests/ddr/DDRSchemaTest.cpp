// The schema model's field filters, the integers reports write and the order
// in which names are listed.

#include "ddr/DDRSchema.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The unstored flag is set apart from the field type, so a case can combine them freely; the
// members not set here keep the defaults of DDRField.
DDRField field(const char* fieldType, const char* indexing, bool unstored = false) {
    DDRField f;
    f.fieldType = u(fieldType);
    f.indexing = u(indexing);
    f.isUnstoredCalc = unstored;
    return f;
}

} // namespace

TEST(DDRSchemaTest, FieldFilters) {
    DDRTable table;
    // Only the first field counts as unindexed: the summary is left out despite its "None", the
    // lower-case "none" does not match, and "Minimal" is an index.
    table.fields = {field("Calculated", "None", true), field("Summary", "None"), field("Normal", "All"),
                    field("Normal", "none"), field("Normal", "Minimal")};
    // Asserted rather than expected, because the element access below would be undefined on an
    // empty list.
    ASSERT_EQ(table.unstoredCalcFields().size(), 1u);
    ASSERT_EQ(table.unindexedFields().size(), 1u);
    // The flag identifies the calculation, the one field here that belongs to both lists.
    EXPECT_TRUE(table.unindexedFields()[0].isUnstoredCalc);
    EXPECT_TRUE(DDRTable{}.unstoredCalcFields().empty());
    EXPECT_TRUE(DDRTable{}.unindexedFields().empty());
}

TEST(DDRSchemaTest, FieldCountsAreTheSizesOfTheFieldLists) {
    const struct {
        const char* what;
        std::vector<DDRField> fields;
        std::size_t unstored;
        std::size_t unindexed;
    } cases[] = {
        {"no fields", {}, 0, 0},
        {"an unstored calculation without an index",
         {field("Calculated", "None", true), field("Normal", "All")},
         1,
         1},
        {"a summary is never unindexed", {field("Summary", "None"), field("Summary", "All")}, 0, 0},
        {"only the exact words count", {field("Normal", "none"), field("summary", "None")}, 0, 1},
        {"every field of a kind",
         {field("Calculated", "None", true), field("Calculated", "None", true), field("Normal", "None")},
         2,
         3},
    };
    for (const auto& c : cases) {
        DDRTable table;
        table.fields = c.fields;
        EXPECT_EQ(table.unstoredCalcFieldCount(), c.unstored) << c.what;
        // In the exact words case, "none" is not "None" and gives 0, while "summary" is not
        // "Summary", so that field is not exempt and gives 1.
        EXPECT_EQ(table.unindexedFieldCount(), c.unindexed) << c.what;
        // The counts must also agree with the lists, so a filter changed in one place only fails
        // here.
        EXPECT_EQ(table.unstoredCalcFieldCount(), table.unstoredCalcFields().size()) << c.what;
        EXPECT_EQ(table.unindexedFieldCount(), table.unindexedFields().size()) << c.what;
    }
}

TEST(DDRSchemaTest, Integers) {
    // The whole text must be a decimal number that fits 64 bits: one step past either limit gives
    // no value instead of wrapping, and leading zeros do not mean octal.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-3", -3},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1,234", std::nullopt},
        {"1.0", std::nullopt},
        {"٣", std::nullopt},
        {"0x1F", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDDRInteger(u(c.text)), c.value);
    }
}

TEST(DDRSchemaTest, NameOrder) {
    // Upper case before lower case; composed and decomposed forms sort alike;
    // a character beyond U+FFFF after U+FFFD (UTF-16 order would put it first).
    QStringList names{u("alpha"),       u("Zeta"),  u("\U0001F4C5 Plan"), u("\uFFFD Mark"),
                      u("E\u0301cole"), u("Ecole"), u("\u00C9a")};
    // É sorts as U+00C9, after "a" (U+0061), so both accented names follow "alpha", and "Éa"
    // precedes "École" by its second letter. Compared undecomposed, "E" plus U+0301 would land
    // before "Zeta".
    std::sort(names.begin(), names.end(), nameOrderLess);
    EXPECT_EQ(names, (QStringList{u("Ecole"), u("Zeta"), u("alpha"), u("\u00C9a"), u("E\u0301cole"),
                                  u("\uFFFD Mark"), u("\U0001F4C5 Plan")}));
    // False in both directions means the two spellings are equivalent, neither sorting before the
    // other.
    EXPECT_FALSE(nameOrderLess(u("E\u0301"), u("\u00C9")));
    EXPECT_FALSE(nameOrderLess(u("\u00C9"), u("E\u0301")));
}
