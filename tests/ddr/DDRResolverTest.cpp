// Naming Top Call Stats targets from the imported schemas, and the two
// descriptions in brackets.

#include "ddr/DDRResolver.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

DDRField field(std::int64_t id, const char* name, const char* dataType, const char* fieldType = "Normal",
               const char* indexing = "None") {
    DDRField f;
    f.id = id;
    f.name = u(name);
    f.dataType = u(dataType);
    f.fieldType = u(fieldType);
    f.indexing = u(indexing);
    return f;
}

// A schema "Invoices" whose table 12 "LineItems" holds field 3 "Amount" (an
// unstored calculation, unindexed) and has 1,500 records.
std::map<QString, DDRDatabase> schemas() {
    DDRField amount = field(3, "Amount", "Number", "Calculated");
    amount.isUnstoredCalc = true;
    DDRTable lineItems{12, u("LineItems"), {}, 1500, {amount, field(4, "Sku", "Text", "Normal", "All")}};
    DDRDatabase invoices;
    invoices.name = u("Invoices");
    invoices.tables[12] = lineItems;
    invoices.tables[13] = DDRTable{13, u("Quiet"), {}, std::nullopt, {}};
    return {{schemaKey(invoices.name), invoices}};
}

} // namespace

TEST(DDRResolverTest, TargetsNamedFromTheSchemas) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DDRLookups lookups = buildDDRLookups(schemas());
    const QString table = u(" [1,500 records, 1 unstored calc, 1 unindexed]");
    const std::optional<QString> none;
    const struct {
        const char* target;
        std::optional<QString> database;
        QString expected;
    } cases[] = {
        {"Invoices::table(12)::field definitions(3)", none,
         u("Invoices::LineItems::Amount [Number, Unstored Calc, Unindexed]")},
        {"Invoices::table(12)::field definitions(4) more", none,
         u("Invoices::LineItems::Sku more [Text, Indexed]")},
        // The database part keeps its spelling; case and extension do not matter for the match.
        {"INVOICES.FMP12::Table(12)", none, u("INVOICES.FMP12::LineItems") + table},
        {"invoices.fmp12::TABLE(12)", none, u("invoices.fmp12::LineItems") + table},
        // From the entry's database: no database name is written.
        {"table(12)", u("invoices.fmp12"), u("LineItems") + table},
        {"table(13)", u("Invoices"), u("Quiet")},                  // nothing to describe
        {"Scan table(12)", u("Invoices"), u("LineItems") + table}, // text before the match is dropped
        // Unchanged targets.
        {"table(12)", none, u("table(12)")},
        {"Invoices::table(99)", none, u("Invoices::table(99)")},
        {"Other::table(12)", u("Invoices"), u("Other::table(12)")},
        {"Invoices::layout(12)", none, u("Invoices::layout(12)")},
        {"Scan of Invoices::table(12)", none,
         u("Scan of Invoices::table(12)")}, // database "Scan of Invoices"
        {"Invoices::table(99999999999999999999)", none, u("Invoices::table(99999999999999999999)")},
        {"Invoices::table(١٢)", none, u("Invoices::table(١٢)")}, // digits other than 0 to 9
        // A field that cannot be named stays; the table's description is added instead.
        {"Invoices::table(12)::field definitions(99)", none,
         u("Invoices::LineItems::field definitions(99)") + table},
        {"Invoices::table(12)::Field Definitions(3)", none,
         u("Invoices::LineItems::Field Definitions(3)") + table},
        // Where the target names its table: the leftmost start, a database
        // part before the nearest "::table(", never across a line break.
        {"table(12) x::table(12)", u("Invoices"), u("table(12) x::table(12)")}, // database "table(12) x"
        {"a::Invoices::table(12)", none, u("a::Invoices::table(12)")},          // database "a::Invoices"
        {"Other\nInvoices::table(12)", none, u("Invoices::LineItems") + table},
        {"Invoices::table(12) more\nnext", none, u("Invoices::LineItems more") + table},
        {"::table(12)", u("Invoices"), u("LineItems") + table}, // an empty database part is none
        {"x::TABLE(12)", u("Invoices"), u("x::TABLE(12)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(resolveDDRTarget(u(c.target), c.database, lookups), c.expected);
    }

    // Without a field lookup no field is named; without tables nothing is described.
    EXPECT_EQ(resolveDDRTarget(u("Invoices::table(12)::field definitions(3)"), none, lookups.tableNames,
                               nullptr, &lookups.tables),
              u("Invoices::LineItems::field definitions(3)") + table);
    EXPECT_EQ(resolveDDRTarget(u("Invoices::table(12)"), none, lookups.tableNames), u("Invoices::LineItems"));

    // A target of a million characters (a damaged or hostile log line) is
    // read once: a backtracking search took minutes over it.
    const QString huge(1'000'000, QLatin1Char('x'));
    const QString unnamed = u("Sales::") + huge + u("::field definitions(1)");
    EXPECT_EQ(resolveDDRTarget(unnamed, none, lookups), unnamed);
    EXPECT_EQ(resolveDDRTarget(huge + u("\nInvoices::table(12)"), none, lookups),
              u("Invoices::LineItems") + table);
    // Without a schema nothing is named.
    EXPECT_EQ(resolveDDRTarget(u("Invoices::table(12)"), none, DDRLookups{}), u("Invoices::table(12)"));
    QLocale::setDefault(QLocale::system());
}

TEST(DDRResolverTest, FieldDescriptions) {
    DDRField globalUnique = field(1, "G", "Text", "Normal", "All");
    globalUnique.isGlobal = true;
    globalUnique.isUnique = true;
    DDRField validated = field(2, "V", "Date", "Normal", "Minimal");
    validated.isNotEmpty = true;
    validated.hasValidationCalc = true;
    const struct {
        const char* name;
        DDRField field;
        const char* expected;
    } cases[] = {
        {"summary", field(1, "S", "Number", "Summary"), "[Number, Summary]"},
        {"stored calculation", field(1, "C", "Number", "Calculated", "All"), "[Number, Calc, Indexed]"},
        {"global unique", globalUnique, "[Text, Indexed, Global, Unique]"},
        {"validated", validated, "[Date, Not Empty, Validation Calc]"},
        {"empty data type, no flags", field(1, "E", "", "Normal", "Minimal"), "[]"},
        {"lower-case none", field(1, "L", "Text", "Normal", "none"), "[Text]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeDDRField(c.field), u(c.expected));
    }
}

TEST(DDRResolverTest, TableDescriptions) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    DDRField calc = field(1, "C", "Number", "Calculated", "All");
    calc.isUnstoredCalc = true;
    const struct {
        const char* name;
        DDRTable table;
        QLocale locale;
        const char* expected;
    } cases[] = {
        {"records and two unstored calcs", DDRTable{1, u("T"), {}, 1500, {calc, calc}}, us,
         "[1,500 records, 2 unstored calcs]"},
        {"German grouping", DDRTable{1, u("T"), {}, 1500000, {}}, QLocale(QLocale::German, QLocale::Germany),
         "[1.500.000 records]"},
        {"one record, one unindexed", DDRTable{1, u("T"), {}, 1, {field(1, "F", "Text")}}, us,
         "[1 records, 1 unindexed]"},
        {"no count, nothing to say", DDRTable{1, u("T"), {}, std::nullopt, {}}, us, ""},
        {"zero or negative counts say nothing", DDRTable{1, u("T"), {}, 0, {}}, us, ""},
        {"summary is never unindexed", DDRTable{1, u("T"), {}, -3, {field(1, "S", "Number", "Summary")}}, us,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeDDRTable(c.table, c.locale), u(c.expected));
    }
}

TEST(DDRResolverTest, LookupsKeepTheLaterFieldOfOneId) {
    DDRDatabase db;
    db.name = u("Sales.fmp12");
    db.tables[1] =
        DDRTable{1, u("Customers"), {}, {}, {field(1, "Id", "Number"), field(1, "Id again", "Text")}};
    db.tables[2] = DDRTable{2, u("Empty"), {}, {}, {}};
    const DDRLookups lookups = buildDDRLookups({{schemaKey(db.name), db}});
    EXPECT_EQ(lookups.tableNames.at(u("sales")).at(2), u("Empty"));
    EXPECT_EQ(lookups.fields.at(u("sales")).at(1).at(1).name, u("Id again"));
    EXPECT_TRUE(lookups.fields.at(u("sales")).at(2).empty());
    EXPECT_EQ(lookups.tables.at(u("sales")).at(1).fields.size(), 2u);
}
