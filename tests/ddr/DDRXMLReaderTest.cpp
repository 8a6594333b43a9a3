// The Design Report reader on a small realistic report of our own
// (tests/data/ddr/Invoices_fmp12.xml): every record kind, the text encodings,
// the failures in their order, and reading in pieces.

#include "ddr/DDRXMLReader.h"

#include "ddrdump/DDRJson.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quorvane;

namespace {

// Feeds report bytes to the DDR parser and checks the outcome, which is either a DDRDatabase or a
// DDRParseError. The bytes come from the fixture file or are put together inside a test; readBytes
// wraps them in a memory device, and schemaOf then unwraps a success while the failure tests take
// the error out themselves. Encoding variants are compared through json, as one string per result.
// Reading by path is tested with readDDRFile, and the text decoder is also driven directly,
// without the parser behind it.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// EXPECT is used because the ASSERT macros need a function that returns void. If the fixture can't
// be opened the test is marked failed and goes on with empty bytes, so further failures after this
// one are a consequence of it.
QByteArray fixtureBytes() {
    QFile file(QStringLiteral(QUORVANE_TEST_DATA_DIR "/ddr/Invoices_fmp12.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The name stands in for a file name: it becomes the database name once its extension is removed,
// unless the report's own File element gives one, and decoding errors quote it.
DDRReadResult readBytes(const QByteArray& bytes, const QString& name = u("Invoices_fmp12.xml")) {
    QBuffer buffer;
    // The data has to be set while the buffer is still closed, because QBuffer ignores setData on
    // an open device.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DDRXMLParser parser;
    return parser.parse(buffer, name);
}

// The reference points into the result passed in, so callers keep that result in a named variable;
// with a temporary it would dangle after the statement. An error is recorded as a non-fatal
// failure and the caller carries on.
const DDRDatabase& schemaOf(const DDRReadResult& result) {
    if (const auto* error = std::get_if<DDRParseError>(&result))
        ADD_FAILURE() << error->message().toStdString();
    // Static, so that the reference returned for a failed read stays valid after the function
    // ends.
    static const DDRDatabase empty;
    const auto* db = std::get_if<DDRDatabase>(&result);
    return db ? *db : empty;
}

// The same file name goes into each call, so two strings differ by what was read and not by where
// it came from.
std::string json(const DDRReadResult& result) {
    return tools::ddrResultJson(u("f.xml"), result);
}

// The encoder produces its output lazily; the conversion to QByteArray in the return happens while
// the encoder and the text still exist. Without the flag no byte order mark is written.
QByteArray encoded(const QString& text, QStringConverter::Encoding encoding, bool bom) {
    QStringEncoder encoder(encoding,
                           bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

// Walks through one result from tables to accounts. The size checks are ASSERTs wherever positions
// are indexed afterwards, so a missing record ends the test instead of reading past the end of a
// vector.
TEST(DDRXMLReaderTest, FixtureGivesEveryRecordKind) {
    const DDRReadResult result = readBytes(fixtureBytes());
    const DDRDatabase& db = schemaOf(result);
    EXPECT_EQ(db.name, u("Invoices")); // ".fmp12" removed
    EXPECT_EQ(db.sourceVersion, u("ProAdvanced 19.6.3"));
    EXPECT_TRUE(db.importedAt.isValid());

    // Tables: a malformed id drops the table with its fields; a count with a
    // grouping separator gives none.
    ASSERT_EQ(db.tables.size(), 3u);
    // Tables are looked up by their id from the report, not by position; at() throws if the id is
    // missing.
    const DDRTable& invoices = db.tables.at(130);
    EXPECT_EQ(invoices.name, u("Invoices"));
    EXPECT_EQ(invoices.comment, u("One row per invoice"));
    EXPECT_EQ(invoices.recordCount, 1500);
    // An unreadable count is "no value", which is different from a count of 0, and it doesn't cost
    // the table its place.
    EXPECT_EQ(db.tables.at(131).recordCount, std::nullopt);
    // A leading minus is accepted as part of the number; the reader doesn't limit counts to zero
    // and above.
    EXPECT_EQ(db.tables.at(132).recordCount, -3);
    EXPECT_TRUE(db.tables.at(132).fields.empty());

    // Fields in document order; the one without a name is left out, the
    // summary keeps its definition although it names another field inside.
    std::vector<std::int64_t> ids;
    for (const DDRField& f : invoices.fields)
        ids.push_back(f.id);
    // The ids skip 5, so position and id part ways from there: fields[4] is the field with id 6
    // and fields[5] the one with id 7.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7}));
    const DDRField& key = invoices.fields[0];
    EXPECT_EQ(key.comment, u("Primary key & serial")); // U+0001 dropped, entity resolved
    EXPECT_EQ(key.indexing, u("All"));
    EXPECT_EQ(key.autoEnterType, u("SerialNumber"));
    EXPECT_TRUE(key.isUnique && key.isNotEmpty && key.isStrictValidation);
    EXPECT_FALSE(key.hasValidationCalc || key.isGlobal || key.isUnstoredCalc);
    EXPECT_EQ(key.validationType, u("OnlyDuringDataEntry"));
    const DDRField& total = invoices.fields[1];
    EXPECT_EQ(total.name, u("Total été"));
    EXPECT_TRUE(total.isUnstoredCalc);
    EXPECT_EQ(total.indexing, u("None"));
    const DDRField& summary = invoices.fields[2];
    EXPECT_EQ(summary.fieldType, u("Summary"));
    EXPECT_EQ(summary.name, u("GrandTotal"));
    const DDRField& global = invoices.fields[3];
    EXPECT_TRUE(global.isGlobal);
    // Qt treats a null and an empty string as equal, so this accepts either.
    EXPECT_EQ(global.comment, QString()); // given only as CDATA
    const DDRField& created = invoices.fields[4];
    EXPECT_EQ(created.name, u("Created \U0001F4C5"));
    EXPECT_EQ(created.indexing, u("Minimal")); // "indexing" when "index" is missing
    EXPECT_TRUE(created.hasValidationCalc);
    EXPECT_FALSE(created.isGlobal);                // "false" is not "True"
    EXPECT_EQ(invoices.fields[5].name, u("Scan")); // U+FFFE dropped
    EXPECT_EQ(invoices.fields[5].indexing, u("None"));
    EXPECT_FALSE(db.tables.at(131).fields[0].isUnstoredCalc); // stored calculation
    // Total is the one counted. The stored calculation checked just above belongs to table 131 and
    // would not count here even if it were unstored.
    EXPECT_EQ(invoices.unstoredCalcFields().size(), 1u);
    EXPECT_EQ(invoices.unindexedFields().size(), 3u); // Total, gCurrentUser, Scan; not the summary

    // Scripts: folders from nested groups; nothing inside a step list counts.
    ASSERT_EQ(db.scripts.size(), 4u);
    EXPECT_EQ(db.scripts[0].name, u("Month End"));
    EXPECT_EQ(db.scripts[0].folderPath, (QStringList{u("Reports"), u("Monthly")}));
    EXPECT_TRUE(db.scripts[0].runWithFullAccess);
    EXPECT_TRUE(db.scripts[1].isSeparator);
    EXPECT_TRUE(db.scripts[1].isHidden);
    // The path runs from the outermost folder inwards and shrinks again when a group ends:
    // {Reports, Monthly} for the first script, {Reports} here, and nothing for the script after
    // it.
    EXPECT_EQ(db.scripts[1].folderPath, QStringList{u("Reports")});
    EXPECT_EQ(db.scripts[2].name, u("Nightly Export"));
    EXPECT_TRUE(db.scripts[2].folderPath.isEmpty());
    EXPECT_FALSE(db.scripts[2].isHidden);          // "false" in lower case
    EXPECT_FALSE(db.scripts[2].runWithFullAccess); // "true" in lower case
    // An id of 0 doesn't drop a script, whereas a table with a malformed id is dropped.
    EXPECT_EQ(db.scripts[3].id, 0);
    for (const DDRScript& s : db.scripts)
        EXPECT_TRUE(!s.isFolder && s.steps.empty());

    // Relationships: the one without a right table is left out with its
    // predicates; a predicate needs both fields.
    ASSERT_EQ(db.relationships.size(), 1u);
    const DDRRelationship& r = db.relationships[0];
    EXPECT_EQ(r.leftTable, u("Invoices"));
    EXPECT_EQ(r.rightTable, u("LineItems"));
    ASSERT_EQ(r.predicates.size(), 2u);
    // Table and field are joined with "::". When the table name is empty the separator goes too,
    // which leaves the bare field name checked next.
    EXPECT_EQ(r.predicates[0].leftField, u("Invoices::InvoiceID"));
    EXPECT_EQ(r.predicates[0].rightField, u("InvoiceID")); // empty table name
    EXPECT_EQ(r.predicates[1].type, u("Equal"));           // default

    ASSERT_EQ(db.layouts.size(), 2u);
    EXPECT_EQ(db.layouts[0].tableOccurrence, u("Invoices")); // the first Table with a name
    // A layout without a table occurrence is still a layout: it stays in the list and the
    // occurrence has no value.
    EXPECT_EQ(db.layouts[1].tableOccurrence, std::nullopt);
    ASSERT_EQ(db.valueLists.size(), 2u); // repeated ids kept, the one without id dropped
    EXPECT_EQ(db.valueLists[1].name, u("Status again"));
    ASSERT_EQ(db.customFunctions.size(), 1u);

    ASSERT_EQ(db.accounts.size(), 3u);
    EXPECT_EQ(db.accounts[1].status, u("Inactive"));
    EXPECT_EQ(db.accounts[1].managedBy, u("External"));
    // Accounts are kept even with an empty name, where tables and fields without one are left out.
    // Such an account still has a status and a manager, so code that uses them needn't deal with
    // blanks.
    const DDRAccount& bare = db.accounts[2];
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.name, QString());
    EXPECT_EQ(bare.privilegeSet, QString());
    EXPECT_EQ(bare.status, u("Active"));
    EXPECT_EQ(bare.managedBy, u("FileMaker"));
}

// Whatever the encoding, the same report gives the same schema. An even-length
// UTF-8 file is where decoding as UTF-16 first would produce garbage.
TEST(DDRXMLReaderTest, EncodingsGiveTheSameSchema) {
    const QByteArray utf8 = fixtureBytes();
    const QString text = QString::fromUtf8(utf8);
    // The text now claims UTF-16. Encoded as UTF-16 the claim is true; written as UTF-8 it is
    // false, and that case shows that the actual bytes decide and not the declaration.
    QString declaredUtf16 = text;
    declaredUtf16.replace(u("encoding=\"UTF-8\""), u("encoding=\"UTF-16\""));
    // The plain UTF-8 read sets the standard for the other cases. The first case repeats it, so it
    // also shows that reading twice gives the same output.
    const std::string expected = json(readBytes(utf8));

    // White space after the root element is allowed in XML, so one more byte changes the parity of
    // the length without changing the content. Whichever parity the fixture has, the two cases
    // together cover both.
    const QByteArray padded = utf8 + "\n";
    ASSERT_NE(utf8.size() % 2, padded.size() % 2);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 without BOM", utf8},
        {"UTF-8 without BOM, other parity", padded},
        {"UTF-8 with BOM", encoded(text, QStringConverter::Utf8, true)},
        {"UTF-8 declared as UTF-16", declaredUtf16.toUtf8()},
        {"UTF-16 LE with BOM", encoded(declaredUtf16, QStringConverter::Utf16LE, true)},
        {"UTF-16 BE with BOM", encoded(declaredUtf16, QStringConverter::Utf16BE, true)},
        {"UTF-16 LE without BOM", encoded(declaredUtf16, QStringConverter::Utf16LE, false)},
        {"UTF-16 BE without BOM", encoded(declaredUtf16, QStringConverter::Utf16BE, false)},
    };
    // The trace adds the case name to a failure message, which otherwise would show two long
    // strings and not the encoding they came from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json(readBytes(c.bytes)), expected);
    }
}

// Where a report has more than one defect, the expected kind says which check wins. Broken XML
// comes before a wrong root, and the File element is looked for under a root that was accepted.
TEST(DDRXMLReaderTest, FailuresInTheirOrder) {
    using Kind = DDRParseError::Kind;
    const QString report = QString::fromUtf8(fixtureBytes());
    // Works on a copy, so cases don't affect each other. If the searched text is no longer in the
    // fixture, the report stays intact and reads without error, and the case then stops at the
    // null check in the loop. Returning bytes lets a case chain a second replacement, as the one
    // that renames both File tags does.
    const auto edited = [&](const char* from, const char* to) {
        QString t = report;
        t.replace(u(from), u(to));
        return t.toUtf8();
    };
    const char* notDDR = "Not a valid DDR XML file (expected <FMPReport> root element)";
    const char* noFile = "DDR XML missing <File> element";
    // The truncated case needs a fixture longer than 3000 bytes, or nothing is cut off. The entity
    // case grows by nesting: 4 references to d, each 16 of c, each 16 of b, each 16 of a, make 4 ×
    // 16 × 16 × 16 = 16384 copies of the innermost text, and this has to end as an error rather
    // than as a very long comment.
    const struct {
        const char* name;
        QByteArray bytes;
        Kind kind;
        const char* message; // whole message, or its start when it ends in "…"
    } cases[] = {
        {"summary report", edited("type=\"Report\"", "type=\"Summary\""), Kind::invalidFormat, notDDR},
        {"other root", "<?xml version=\"1.0\"?><Report><File name=\"A\"/></Report>", Kind::invalidFormat,
         notDDR},
        {"no File",
         edited("<File name=\"Invoices.fmp12\"", "<Folder name=\"Invoices.fmp12\"")
             .replace("</File>", "</Folder>"),
         Kind::missingFileElement, noFile},
        {"File without name", "<FMPReport><File path=\"x\"/></FMPReport>", Kind::missingFileElement, noFile},
        {"File named only .fmp12", "<FMPReport><File name=\".fmp12\"/></FMPReport>", Kind::missingFileElement,
         noFile},
        // Malformed XML wins over everything found before the fault.
        {"malformed", edited("</BaseTableCatalog>", "</BaseTableCatalg>"), Kind::xmlError,
         "XML parse error: …"},
        {"truncated", fixtureBytes().left(3000), Kind::xmlError, "XML parse error: …"},
        {"empty file", "", Kind::xmlError, "XML parse error: …"},
        {"invalid UTF-8", "<FMPReport><File name=\"\xff\xfe\xfd\"/></FMPReport>", Kind::xmlError,
         "XML parse error: Could not decode XML at bad.xml"},
        {"UTF-16 with a byte missing", encoded(report, QStringConverter::Utf16LE, true).chopped(1),
         Kind::xmlError, "XML parse error: Could not decode XML at bad.xml"},
        {"entity expansion", R"(<?xml version="1.0"?>
<!DOCTYPE FMPReport [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
]>
<FMPReport><File name="Bomb"><BaseTableCatalog><BaseTable id="1" name="T"><FieldCatalog>
<Field id="1" name="F" fieldType="Normal" dataType="Text"><Comment>&d;&d;&d;&d;</Comment></Field>
</FieldCatalog></BaseTable></BaseTableCatalog></File></FMPReport>)",
         Kind::xmlError, "XML parse error: …"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is given because the decoding messages in the table end with it.
        const DDRReadResult result = readBytes(c.bytes, u("bad.xml"));
        const auto* error = std::get_if<DDRParseError>(&result);
        // Guards the pointer used below. An ASSERT leaves the whole test, so the cases after a
        // report that was wrongly accepted don't run.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, c.kind);
        QString message = u(c.message);
        // U+2026 is the "…" that marks a prefix. Once it is chopped off, "XML parse error: …"
        // compares as "XML parse error: ", which leaves the parser's own wording and position
        // open.
        if (message.endsWith(QChar(0x2026)))
            EXPECT_TRUE(error->message().startsWith(message.chopped(1))) << error->message().toStdString();
        else
            EXPECT_EQ(error->message(), message);
    }
}

// The reason is worded by the operating system and may be translated, so the test asks for some
// text that isn't presented as an XML error instead of a fixed sentence.
TEST(DDRXMLReaderTest, UnreadableFileGivesThePlatformsReason) {
    const DDRReadResult result = readDDRFile(u("/nonexistent/Invoices.xml"));
    const auto* error = std::get_if<DDRParseError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, DDRParseError::Kind::unreadable);
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_FALSE(error->message().startsWith(u("XML parse error")));
}

#ifdef Q_OS_UNIX
// A pipe with no writer would hold the import for ever, a folder says nothing
// useful: both are refused at once, with that reason.
TEST(DDRXMLReaderTest, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The pipe and the folder both have names ending in .xml, so a refusal can't be put down to
    // the extension.
    const QString fifo = dir.filePath(u("Invoices.xml"));
    // mkfifo takes the path in the file system's encoding, hence encodeName. Creating a pipe
    // doesn't open it, so this call returns at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(u("Orders.xml"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u("Orders.xml")));
    for (const QString& path : {fifo, folder}) {
        SCOPED_TRACE(path.toStdString());
        const DDRReadResult result = readDDRFile(path);
        const auto* error = std::get_if<DDRParseError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, DDRParseError::Kind::unreadable);
        EXPECT_EQ(error->message(), u("Not a regular file"));
    }
}
#endif

// An external entity is never fetched: its reference reads as nothing.
TEST(DDRXMLReaderTest, ExternalEntitiesAreNotFetched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.filePath(u("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    // Closing flushes the marker to disk. If it were still in the write buffer, a reader that did
    // fetch the file would find it empty and the test would pass for the wrong reason.
    secret.close();
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE FMPReport [ <!ENTITY ext SYSTEM \"file://" +
                           secret.fileName().toUtf8() +
                           "\"> ]>\n"
                           "<FMPReport><File name=\"Ext\"><BaseTableCatalog><BaseTable id=\"1\" name=\"T\">"
                           "<FieldCatalog><Field id=\"1\" name=\"F\" fieldType=\"Normal\" dataType=\"Text\">"
                           "<Comment>a&ext;b</Comment></Field></FieldCatalog></BaseTable></BaseTableCatalog>"
                           "</File></FMPReport>";
    const DDRReadResult result = readBytes(xml);
    // Both outcomes are accepted, a database or an error. What counts is that the marker text is
    // in neither the comment nor the message.
    if (const auto* db = std::get_if<DDRDatabase>(&result)) {
        EXPECT_FALSE(db->tables.at(1).fields.at(0).comment.contains(u("SECRET")));
    } else {
        EXPECT_FALSE(std::get<DDRParseError>(result).message().contains(u("SECRET")));
    }
}

// Small reports for the rules the fixture does not show.
TEST(DDRXMLReaderTest, RulesOnSmallReports) {
    // The pieces go in unescaped, so they must already be valid inside XML. Starting from a
    // QByteArray makes the plus signs join text, and the stated return type makes sure finished
    // bytes leave the lambda.
    const auto report = [](const char* name, const char* tables) -> QByteArray {
        return QByteArray("<FMPReport version=\"21\"><File name=\"") + name + "\"><BaseTableCatalog>" +
               tables + "</BaseTableCatalog></File></FMPReport>";
    };
    const struct {
        const char* name;
        QByteArray bytes;
        // An ASSERT inside a check returns from that lambda and not from the test, so the cases
        // after it still run.
        std::function<void(const DDRDatabase&)> check;
    } cases[] = {
        {"upper-case extension stays", report("Sales.FMP12", ""),
         [](const DDRDatabase& db) { EXPECT_EQ(db.name, u("Sales.FMP12")); }},
        {"the later table with an id stays",
         report("S",
                "<BaseTable id=\"5\" name=\"First\"/><BaseTable id=\"+5\" name=\"Second\" records=\"+12\"/>"),
         [](const DDRDatabase& db) {
             // "5" and "+5" are the same number, so the two elements compete for one key and the
             // second replaces the first.
             ASSERT_EQ(db.tables.size(), 1u);
             EXPECT_EQ(db.tables.at(5).name, u("Second"));
             EXPECT_EQ(db.tables.at(5).recordCount, 12);
         }},
        {"records with a blank and beyond 64 bits",
         report("S", "<BaseTable id=\"1\" name=\"A\" records=\" 12\"/>"
                     "<BaseTable id=\"2\" name=\"B\" records=\"9223372036854775808\"/>"
                     "<BaseTable id=\"9223372036854775807\" name=\"C\" records=\"-9223372036854775808\"/>"),
         [](const DDRDatabase& db) {
             // White space isn't trimmed: " 12" gives no count, while "+12" in the case before
             // gives 12.
             EXPECT_EQ(db.tables.at(1).recordCount, std::nullopt);
             // The value is one above the largest signed 64-bit number. It gives no count instead
             // of being clamped or wrapping to a negative one, and the table itself stays.
             EXPECT_EQ(db.tables.at(2).recordCount, std::nullopt);
             // Both ends of the signed 64-bit range are still valid, the upper one as an id and
             // the lower one as a count.
             EXPECT_EQ(db.tables.at(INT64_MAX).recordCount, INT64_MIN);
         }},
        {"a table without a name", report("S", "<BaseTable id=\"1\"/>"),
         [](const DDRDatabase& db) { EXPECT_TRUE(db.tables.empty()); }},
        {"field rules",
         report("S", "<BaseTable id=\"1\" name=\"T\"><FieldCatalog>"
                     "<Field id=\"1\" name=\"NoType\" fieldType=\"Normal\"/>"
                     "<Field id=\"2\" name=\"Both\" fieldType=\"Normal\" dataType=\"Text\">"
                     "<Storage index=\"Minimal\" indexing=\"All\" storedCalculation=\"False\"/></Field>"
                     "<Field id=\"3\" name=\"Lower\" fieldType=\"Calculated\" dataType=\"Text\">"
                     "<Storage indexing=\"none\" storedCalculation=\"false\"/></Field>"
                     "</FieldCatalog></BaseTable>"),
         [](const DDRDatabase& db) {
             const auto& fields = db.tables.at(1).fields;
             // Three fields go in and two come out, because the one without a dataType is dropped.
             // From here fields[0] is "Both" and fields[1] is "Lower".
             ASSERT_EQ(fields.size(), 2u);
             // With both attributes present "index" wins over "indexing"; the latter is the
             // fallback.
             EXPECT_EQ(fields[0].indexing, u("Minimal"));
             EXPECT_FALSE(fields[0].isUnstoredCalc); // not a calculation
             EXPECT_EQ(fields[1].indexing, u("none"));
             EXPECT_FALSE(fields[1].isUnstoredCalc); // "false" is not "False"
             // "Minimal" is an index, and "none" is kept as written and doesn't match "None", so
             // neither field is reported as unindexed.
             EXPECT_TRUE(db.tables.at(1).unindexedFields().empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DDRReadResult result = readBytes(c.bytes);
        // A report that fails to read reaches the check as an empty database, after schemaOf has
        // recorded the error.
        c.check(schemaOf(result));
    }
}

// Pieces cut anywhere, through multi-byte characters and surrogate pairs,
// decode to the same text as the whole.
TEST(DDRTextDecoderTest, PiecesDecodeAsTheWhole) {
    // Holds characters of two, three and four UTF-8 bytes, the last a surrogate pair in UTF-16,
    // and two that XML doesn't allow: U+0001 and U+FFFE.
    const QString text = u("<?xml version=\"1.0\"?><a>é€\U0001F4C5 \x01z\xEF\xBF\xBE</a>");
    // The expected output is UTF-8 whatever the input encoding, without the two forbidden
    // characters and without a byte order mark.
    const QByteArray clean = u("<?xml version=\"1.0\"?><a>é€\U0001F4C5 z</a>").toUtf8();
    for (auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        for (bool bom : {false, true}) {
            SCOPED_TRACE(std::to_string(int(encoding)) + (bom ? " with BOM" : ""));
            const QByteArray bytes = encoded(text, encoding, bom);
            EXPECT_EQ(decodeDDRXML(bytes), clean);
            // The encoding is settled from the bytes given here, before the first call to decode.
            DDRTextDecoder decoder(bytes);
            EXPECT_EQ(decoder.encoding(), encoding);
            QByteArray joined, piece;
            // One byte per call is the hardest cut: "€" in UTF-8 is spread over three calls and
            // the calendar sign over four in each encoding. The flag is true with the last byte,
            // when nothing more can complete a character.
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                ASSERT_TRUE(decoder.decode(bytes.sliced(i, 1), i + 1 == bytes.size(), piece));
                // Each call leaves just its own output in piece; if it added to what was there,
                // the joined text would contain repeats.
                joined += piece;
            }
            EXPECT_EQ(joined, clean);
        }
    }
    // A lone surrogate is no text, in UTF-16 or encoded in UTF-8.
    EXPECT_EQ(decodeDDRXML(QByteArray("\xff\xfe<\0\x00\xd8", 6)), std::nullopt);
    // These three bytes work out to U+D800, a high surrogate, which valid UTF-8 can't contain.
    EXPECT_EQ(decodeDDRXML("<a>\xED\xA0\x80</a>"), std::nullopt);
    EXPECT_EQ(decodeDDRXML("<a>\xC0\xBC</a>"), std::nullopt); // overlong "<"
}

// A report larger than one read piece, with characters cut at piece borders.
TEST(DDRXMLReaderTest, LargeReportIsReadInPieces) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FMPReport version=\"21\"><File "
                     "name=\"Big.fmp12\"><BaseTableCatalog>\n";
    int tables = 0;
    // The loop stops at the first row that reaches 3 MiB, so the number of tables follows from the
    // row length and is counted for the checks below. The id appears twice in a row, so rows grow
    // by two bytes from 9 to 10 and again from 99 to 100, which shifts where the accented
    // characters fall.
    while (xml.size() < 3 * 1024 * 1024) {
        ++tables;
        xml += "<BaseTable id=\"" + QByteArray::number(tables) + "\" name=\"Tábla €" +
               QByteArray::number(tables) +
               "\"><FieldCatalog><Field id=\"1\" name=\"Feld \xF0\x9F\x93\x85\" fieldType=\"Normal\" "
               "dataType=\"Text\"><Comment>Bemerkung über das Feld</Comment><Storage index=\"All\"/></Field>"
               "</FieldCatalog></BaseTable>\n";
    }
    xml += "</BaseTableCatalog></File></FMPReport>\n";
    const DDRReadResult result = readBytes(xml);
    const DDRDatabase& db = schemaOf(result);
    ASSERT_EQ(db.tables.size(), static_cast<std::size_t>(tables));
    // Ids run from 1 without gaps, so the count is also the id of the last table, the one furthest
    // into the input.
    EXPECT_EQ(db.tables.at(tables).name, u("Tábla €") + QString::number(tables));
    // ASSERT ends the test at the first damaged row, where EXPECT could print thousands of
    // messages for one fault. The id in the message tells how far the input was read correctly.
    for (const auto& [id, table] : db.tables) {
        ASSERT_EQ(table.fields.size(), 1u) << id;
        ASSERT_EQ(table.fields[0].name, u("Feld \U0001F4C5")) << id;
        ASSERT_EQ(table.fields[0].comment, u("Bemerkung über das Feld")) << id;
    }
}
