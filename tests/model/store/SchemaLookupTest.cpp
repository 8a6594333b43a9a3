// The schema side of the data store: Design Report import under the schema
// key, the database names found in the logs, and the three lookups.

#include "DataStoreFixture.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace quorvane;
using namespace quorvane::test;

namespace {

using test::u;

// Checks how the data store imports Design Reports, keys their schemas, builds lookups from them
// and collects the database names found in logs. A fake reader replaces the XML parser: it answers
// by file name from schemas the test put in, so the paths need not exist. A test fills the reader,
// starts an import, waits for it and reads the store's maps and error. The reader must be filled
// before the import, because the import calls it from another thread. Log entries go in through
// ingest and can be cleared without losing the schemas.
constexpr const char* kNotADDR = "Not a valid DDR XML file (expected <FMPReport> root element)";

DDRField field(std::int64_t id, const char* name) {
    DDRField f;
    f.id = id;
    f.name = u(name);
    return f;
}

DDRTable table(std::int64_t id, const char* name, std::vector<DDRField> fields = {}) {
    DDRTable t;
    t.id = id;
    t.name = u(name);
    t.fields = std::move(fields);
    return t;
}

// A reader that answers from a table keyed by file name, and notes the order
// and thread of its calls. Files named "bad…" fail.
class FakeSchemaReader {
public:
    void add(const char* file, DDRDatabase db) { schemas_[u(file)] = std::move(db); }

    // The returned function holds a bare pointer to this object, so the object must outlive each
    // import that uses it.
    DataStore::SchemaReader reader() {
        return [this](const QString& path) -> DataStore::SchemaReadResult {
            const QString file = QFileInfo(path).fileName();
            {
                // The import thread writes these notes and the test's thread reads them, so both
                // take the lock. schemas_ is read outside it, which holds only while no test calls
                // add during an import.
                std::lock_guard lock(mutex_);
                calls_.append(file);
                // Turns false for good at the first call on the test's own thread. With no call at
                // all it stays true, so it means something only beside a check of calls().
                offGuiThread_ = offGuiThread_ && QThread::currentThread() != guiThread_;
            }
            if (file.startsWith(u("bad"))) return u(kNotADDR);
            // Returns a copy, so a later import can read the same file again, as happens with
            // stock.xml. A file that was not added makes at() throw.
            return schemas_.at(file);
        };
    }

    QStringList calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool offGuiThread() {
        std::lock_guard lock(mutex_);
        return offGuiThread_;
    }

private:
    std::map<QString, DDRDatabase> schemas_;
    std::mutex mutex_;
    QStringList calls_;
    bool offGuiThread_ = true;
    QThread* guiThread_ = QThread::currentThread();
};

// The name keeps its case and extension, and the store derives the key from it. The version tells
// two schemas with the same key apart.
DDRDatabase database(const char* name, const char* version = "") {
    DDRDatabase db;
    db.name = u(name);
    db.sourceVersion = u(version);
    return db;
}

class SchemaLookupTest : public DataStoreFixture {
protected:
    void SetUp() override {
        DataStoreFixture::SetUp();
        store_.setSchemaReader(reader_.reader());
    }
    // Destroyed before the inherited store_, so no import may still be running when a test ends.
    FakeSchemaReader reader_;
};

} // namespace

// The extension is removed wherever it stands, not just at the end: "My.fmp12 Copy.fmp12" loses
// both and becomes "my copy", and "Data.fmp12x" becomes "datax".
TEST(SchemaKeyTest, LowerCaseWithoutTheExtension) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Invoices.FMP12", "invoices"},
        {"invoices", "invoices"},
        {"Sales.fmp12", "sales"},
        {"My.fmp12 Copy.fmp12", "my copy"},
        {"", ""},
        {"Data.fmp12x", "datax"},
        {"Ärger.FMP12", "ärger"},
        {"a.fmp1", "a.fmp1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(schemaKey(u(c.name)), u(c.key));
    }
}

TEST_F(SchemaLookupTest, SameDatabaseImportedTwiceKeepsTheLastRead) {
    // Both names give the key "invoices", so the two files compete for one place, and
    // sourceVersion tells which one holds it.
    reader_.add("first.xml", database("Invoices.FMP12", "first"));
    reader_.add("second.xml", database("invoices", "second"));
    importAndWait({u("/r/first.xml"), u("/r/second.xml")});
    ASSERT_EQ(store_.ddrDatabases().size(), 1u);
    EXPECT_EQ(store_.ddrDatabases().begin()->first, u("invoices"));
    EXPECT_EQ(store_.ddrDatabases().begin()->second.sourceVersion, u("second"));
    EXPECT_EQ(store_.ddrParseError(), std::nullopt);
    EXPECT_EQ(reader_.calls(), (QStringList{u("first.xml"), u("second.xml")}));
    EXPECT_TRUE(reader_.offGuiThread());
    // One pair for the whole import, not one for each file.
    EXPECT_EQ(ddrFlags_, (std::vector<bool>{true, false}));
}

TEST_F(SchemaLookupTest, FailureCostsOnlyItsFileAndStaysReported) {
    reader_.add("sales.xml", database("Sales.fmp12"));
    reader_.add("stock.xml", database("Stock"));
    // The bad file comes first, so the schema read after it shows that a failure does not end the
    // import.
    importAndWait({u("/r/bad-one.xml"), u("/r/sales.xml")});
    EXPECT_EQ(store_.ddrDatabases().count(u("sales")), 1u);
    EXPECT_EQ(store_.ddrParseError(), u("bad-one.xml: ") + u(kNotADDR));

    // Later failures overwrite earlier ones; a later success does not clear it.
    importAndWait({u("/r/bad-one.xml"), u("/r/bad-two.xml"), u("/r/stock.xml")});
    EXPECT_EQ(store_.ddrParseError(), u("bad-two.xml: ") + u(kNotADDR));
    EXPECT_EQ(store_.ddrDatabases().size(), 2u); // earlier schemas stay

    // A new import starts without the old error.
    importAndWait({u("/r/stock.xml")});
    EXPECT_EQ(store_.ddrParseError(), std::nullopt);
}

TEST_F(SchemaLookupTest, EmptyImportOnlyTogglesTheFlag) {
    reader_.add("sales.xml", database("Sales"));
    importAndWait({u("/r/bad.xml")});
    ASSERT_TRUE(store_.ddrParseError().has_value());
    // The failed import recorded its own pair, so the list is emptied to leave only what the empty
    // import adds.
    ddrFlags_.clear();
    const qint64 version = store_.dataVersion();

    // No files still make a new import: it clears the old error, but adds no schema and so leaves
    // the version alone.
    importAndWait({});
    EXPECT_EQ(ddrFlags_, (std::vector<bool>{true, false}));
    EXPECT_EQ(store_.ddrParseError(), std::nullopt);
    EXPECT_TRUE(store_.ddrDatabases().empty());
    EXPECT_EQ(store_.dataVersion(), version);
}

TEST_F(SchemaLookupTest, ImportsAskedForTogetherRunOneAfterTheOther) {
    reader_.add("a.xml", database("A"));
    reader_.add("b.xml", database("B"));
    reader_.add("c.xml", database("C"));
    store_.importDDR({u("/r/a.xml"), u("/r/b.xml")});
    // Asked for before the test waits, so the first import may still be running. The single pair
    // of flags below means that the flag stays up until the last file is done.
    store_.importDDR({u("/r/c.xml")});
    ASSERT_TRUE(waitUntil([&] { return !store_.isDDRParsing(); }));
    EXPECT_EQ(reader_.calls(), (QStringList{u("a.xml"), u("b.xml"), u("c.xml")}));
    EXPECT_EQ(store_.ddrDatabases().size(), 3u);
    EXPECT_EQ(ddrFlags_, (std::vector<bool>{true, false}));
}

TEST_F(SchemaLookupTest, ImportWithoutReaderReportsEachFile) {
    // An empty reader takes the place of the fake one. Only the beginning of the error is
    // compared, which leaves its wording open.
    store_.setSchemaReader({});
    importAndWait({u("/r/one.xml")});
    ASSERT_TRUE(store_.ddrParseError().has_value());
    EXPECT_TRUE(store_.ddrParseError()->startsWith(u("one.xml: ")));
    EXPECT_TRUE(store_.ddrDatabases().empty());
}

TEST_F(SchemaLookupTest, LookupsOverEveryImportedSchema) {
    DDRDatabase sales = database("Sales.fmp12");
    // Id 1 appears twice on purpose: ddrTables keeps all three fields, while the field lookup is
    // keyed by id and ends up with two.
    sales.tables[1] = table(1, "Customers", {field(1, "Id"), field(2, "Name"), field(1, "Id again")});
    sales.tables[7] = table(7, "Empty");
    DDRDatabase stock = database("STOCK");
    stock.tables[3] = table(3, "Items", {field(10, "Sku")});
    reader_.add("sales.xml", sales);
    reader_.add("stock.xml", stock);
    importAndWait({u("/r/sales.xml"), u("/r/stock.xml")});

    // The outer key is the schema key, so "STOCK" is found under "stock" and "Sales.fmp12" under
    // "sales".
    const auto names = store_.ddrTableNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at(u("sales")), (std::map<std::int64_t, QString>{{1, u("Customers")}, {7, u("Empty")}}));
    EXPECT_EQ(names.at(u("stock")), (std::map<std::int64_t, QString>{{3, u("Items")}}));

    const auto tables = store_.ddrTables();
    ASSERT_EQ(tables.at(u("sales")).size(), 2u);
    EXPECT_EQ(tables.at(u("sales")).at(1).fields.size(), 3u);
    EXPECT_EQ(tables.at(u("stock")).at(3).name, u("Items"));

    const auto fields = store_.ddrFieldLookup();
    const auto& customers = fields.at(u("sales")).at(1);
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(customers.at(1).name, u("Id again")); // the later field with the same id wins
    EXPECT_EQ(customers.at(2).name, u("Name"));
    EXPECT_TRUE(fields.at(u("sales")).at(7).empty()); // a table without fields maps to an empty map
    EXPECT_EQ(fields.at(u("stock")).at(3).at(10).name, u("Sku"));
}

TEST_F(SchemaLookupTest, LookupsAreEmptyWithoutSchemas) {
    EXPECT_TRUE(store_.ddrTableNames().empty());
    EXPECT_TRUE(store_.ddrTables().empty());
    EXPECT_TRUE(store_.ddrFieldLookup().empty());
}

// --- database names in the logs ---

namespace {

template <typename E> E withDatabase(OptText name) {
    E e = entryAt<E>(1);
    e.database = name;
    return e;
}

// An empty string here gives a text that is present but empty, unlike OptText(), and the list
// expected below has a place for it.
OptText named(const char* s) {
    return OptText(std::string_view(s));
}

} // namespace

// Names are not turned into schema keys here: "Sales.fmp12" and "sales.fmp12" stay two names, and
// "alpha " keeps its trailing blank.
TEST_F(SchemaLookupTest, DatabaseNamesFromTheFourLogsThatNameThem) {
    EXPECT_TRUE(store_.databasesInLogs().isEmpty());

    store_.ingest(makeParseResult(u("access"), std::vector{withDatabase<AccessLogEntry>(named("Sales.fmp12")),
                                                           withDatabase<AccessLogEntry>(OptText()),
                                                           withDatabase<AccessLogEntry>(named(""))}));
    store_.ingest(
        makeParseResult(u("top"), std::vector{withDatabase<TopCallStatsEntry>(named("sales.fmp12")),
                                              withDatabase<TopCallStatsEntry>(named("Sales.fmp12"))}));
    store_.ingest(makeParseResult(u("script"), std::vector{withDatabase<ScriptEventEntry>(named("Zeta"))}));
    store_.ingest(makeParseResult(u("api"), std::vector{withDatabase<FmdapiEntry>(named("alpha "))}));
    // Logs without a database field contribute nothing.
    store_.ingest(makeParseResult(u("event"), std::vector{entryAt<EventLogEntry>(1)}));

    // Exactly as written, distinct, sorted with upper case before lower case.
    EXPECT_EQ(store_.databasesInLogs(),
              (QStringList{u(""), u("Sales.fmp12"), u("Zeta"), u("alpha "), u("sales.fmp12")}));

    // Schemas are kept when the logs are cleared, the names are not.
    store_.clearAll();
    EXPECT_TRUE(store_.databasesInLogs().isEmpty());
}

TEST_F(SchemaLookupTest, SchemasOutliveClearAll) {
    reader_.add("sales.xml", database("Sales.fmp12"));
    importAndWait({u("/r/sales.xml")});
    store_.clearAll();
    EXPECT_EQ(store_.ddrDatabases().size(), 1u);
    EXPECT_EQ(store_.ddrTableNames().count(u("sales")), 1u);
}

TEST_F(SchemaLookupTest, RemovingASchemaRenewsTheLookups) {
    DDRDatabase sales = database("Sales.fmp12");
    sales.tables[1] = table(1, "Customers");
    reader_.add("sales.xml", sales);
    reader_.add("stock.xml", database("Stock"));
    importAndWait({u("/r/sales.xml"), u("/r/stock.xml")});
    const auto before = store_.ddrLookups();
    // These are pointers, so equality means that the same object was handed out again.
    EXPECT_EQ(store_.ddrLookups(), before); // built once per change, not per call
    EXPECT_EQ(before->tableNames.at(u("sales")).at(1), u("Customers"));

    int changes = 0;
    // Connected after the import, so the counter sees only the removals.
    QObject::connect(&store_, &DataStore::ddrDatabasesChanged, [&] { ++changes; });
    store_.removeDDRDatabase(u("sales"));
    store_.removeDDRDatabase(u("sales")); // no such key: nothing happens
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store_.ddrDatabases().count(u("sales")), 0u);
    const auto after = store_.ddrLookups();
    // The old snapshot is still alive, as the last check reads it, so a newly built one cannot
    // have the same address.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->tableNames.count(u("sales")), 0u);
    EXPECT_EQ(before->tableNames.count(u("sales")), 1u); // a snapshot already handed out stays as it was
}
