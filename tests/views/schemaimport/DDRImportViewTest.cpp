// The Schema Import screen over a real store and the real reader: what it
// shows in each state, the order of the schemas, replacing and removing them,
// the logged databases they match, and which dropped files it imports.

#include "views/schemaimport/DDRImportView.h"

#include "ddr/DDRXMLReader.h"
#include "model/work/ParallelWork.h"
#include "support/QtTestPrinters.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "views/schemaimport/DDRImportController.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Collects label texts at any depth under root, hidden labels included, in child order. Tests read
// that order as the order on screen. Without an object name it takes every label, and text() gives
// the markup of a rich-text label, not its rendered form.
QStringList labelTexts(const QWidget* root, const char* objectName = nullptr) {
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (!objectName || l->objectName() == QLatin1StringView(objectName)) out.append(l->text());
    return out;
}

class DDRImportViewTest : public test::ScreenFixture {
protected:
    // The store gets its reader before the view exists and before anything is imported. The lambda
    // turns the real reader's result into what the store expects: the database, moved out, or else
    // the error as a message.
    void SetUp() override {
        store().setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
            DDRReadResult result = readDDRFile(path);
            if (auto* db = std::get_if<DDRDatabase>(&result)) return std::move(*db);
            return std::get<DDRParseError>(result).message();
        });
        view = std::make_unique<DDRImportView>(state);
        view->resize(900, 700);
        view->show();
    }
    // Runs before the view and the store are destroyed, so no background read or name search
    // outlives them.
    void TearDown() override { store().waitForBackgroundWork(); }

    // A small report of one database with `tables` tables and `relationships` relationships.
    QString report(const char* file, const char* name, const char* version = "21.0", int tables = 1,
                   int relationships = 0) {
        // Name and version go into the XML unescaped, so callers must pass text without markup
        // characters. Each report has exactly one script and one account.
        QByteArray xml = "<FMPReport version=\"" + QByteArray(version) + "\"><File name=\"" + name +
                         "\"><BaseTableCatalog>";
        for (int i = 1; i <= tables; ++i)
            xml +=
                "<BaseTable id=\"" + QByteArray::number(i) + "\" name=\"T" + QByteArray::number(i) + "\"/>";
        xml += "</BaseTableCatalog><RelationshipGraph><RelationshipList>";
        for (int i = 1; i <= relationships; ++i)
            xml += "<Relationship id=\"" + QByteArray::number(i) +
                   "\"><LeftTable name=\"A\"/><RightTable name=\"B\"/>"
                   "</Relationship>";
        xml += "</RelationshipList></RelationshipGraph><ScriptCatalog><Script id=\"1\" "
               "name=\"S\"/></ScriptCatalog>"
               "<AccountCatalog><Account id=\"1\" name=\"Admin\"/></AccountCatalog></File></FMPReport>";
        return write(file, xml);
    }
    // The file is flushed and closed when f goes out of scope on return, so the reader finds it
    // complete. Writing to the same name again replaces the content.
    QString write(const char* file, const QByteArray& bytes) {
        const QString path = dir.filePath(u(file));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Imports run in the background, so this waits for the store to finish. A timeout ends this
    // helper but not the test that called it.
    void importAndWait(const QStringList& paths) {
        view->controller().importFiles(paths);
        ASSERT_TRUE(waitUntil([&] { return !store().isDDRParsing(); }));
    }
    // Gives null for an unknown name, and the tests use the result unchecked, so these names must
    // match the object names set in the view.
    QWidget* child(const char* name) const { return view->findChild<QWidget*>(u(name)); }
    QStringList schemaNames() const { return labelTexts(view.get(), "schemaName"); }

    // Declared in the derived fixture, so it is destroyed before the base fixture's state that it
    // was built on.
    std::unique_ptr<DDRImportView> view;
};

} // namespace

TEST_F(DDRImportViewTest, EmptyPageShowsHeaderImportBoxAndHowTo) {
    EXPECT_TRUE(child("ddrDropZone")->isVisible());
    EXPECT_FALSE(child("ddrParsingProgress")->isVisible());
    EXPECT_FALSE(child("ddrParseError")->isVisible());
    EXPECT_FALSE(child("loadedSchemasBox")->isVisible());
    EXPECT_FALSE(child("databasesInLogsBox")->isVisible());
    EXPECT_TRUE(child("howToExportBox")->isVisible());
    const QStringList texts = labelTexts(view.get());
    EXPECT_TRUE(texts.contains(u("Schema Import")));
    // Labels keep their markup, so the expected texts contain tags and the escaped &gt;.
    EXPECT_TRUE(texts.contains(u("2. Go to <b>Tools &gt; Database Design Report</b>")));
    EXPECT_TRUE(texts.contains(u("5. Import the resulting <code>_fmp12.xml</code> file here")));
}

TEST_F(DDRImportViewTest, ImportShowsProgressThenSchemasAndTheLastFailure) {
    const QString bad1 = write("first.xml", "<Report/>");
    const QString good = QStringLiteral(QUORVANE_TEST_DATA_DIR "/ddr/Invoices_fmp12.xml");
    const QString bad3 = write("third.xml", "<FMPReport><File name=\"x\">");
    // The good file stands between two bad ones to show that a failure does not stop the files
    // after it. The first is well-formed but not a report, the third breaks off before its
    // elements are closed.
    view->controller().importFiles({bad1, good, bad3});
    // Checked before any waiting: the progress replaces the drop zone within the importFiles call
    // itself.
    EXPECT_TRUE(child("ddrParsingProgress")->isVisible());
    EXPECT_FALSE(child("ddrDropZone")->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !store().isDDRParsing(); }));

    EXPECT_TRUE(child("ddrDropZone")->isVisible());
    EXPECT_EQ(schemaNames(), QStringList{u("Invoices")});
    const QStringList texts = labelTexts(child("loadedSchemasBox"));
    for (const char* expected : {"Loaded Schemas (1)", "3 tables", "4 scripts", "3 accounts",
                                 "1 relationships", "vProAdvanced 19.6.3"})
        EXPECT_TRUE(texts.contains(u(expected))) << expected;
    ASSERT_TRUE(child("ddrParseError")->isVisible());
    // One message is kept, the latest: third.xml has replaced the failure of first.xml. It starts
    // with the file name so the user can tell which one failed.
    const QString error = labelTexts(child("ddrParseError")).join(QString());
    EXPECT_TRUE(error.startsWith(u("third.xml: XML parse error: "))) << error.toStdString();
}

TEST_F(DDRImportViewTest, SchemasInNameOrderReplacedByKeyAndRemoved) {
    importAndWait({report("a.xml", "alpha", ""), report("z.xml", "Zeta"), report("i.xml", "Invoices")});
    // Order is by character code, so capitals come before small letters and "alpha" follows
    // "Zeta".
    EXPECT_EQ(schemaNames(), (QStringList{u("Invoices"), u("Zeta"), u("alpha")}));
    EXPECT_TRUE(labelTexts(child("loadedSchemasBox")).contains(u("v"))); // no version
    // A count of zero relationships is left out instead of being shown.
    EXPECT_FALSE(labelTexts(child("loadedSchemasBox")).contains(u("0 relationships")));

    // The schema key ignores case and the extension, so INVOICES.FMP12 takes the place of
    // Invoices. The count stays at 3, and the new name and its 2 relationships are shown.
    importAndWait({report("I.xml", "INVOICES.FMP12", "22.0", 3, 2)});
    EXPECT_EQ(schemaNames(), (QStringList{u("INVOICES.FMP12"), u("Zeta"), u("alpha")}));
    EXPECT_TRUE(labelTexts(child("loadedSchemasBox")).contains(u("Loaded Schemas (3)")));
    EXPECT_TRUE(labelTexts(child("loadedSchemasBox")).contains(u("2 relationships")));

    for (int left = 2; left >= 0; --left) {
        // The buttons are looked up again in each round because every click changes the list.
        // Removal takes effect at once, so the store holds 2, then 1, then 0 schemas.
        auto buttons = child("loadedSchemasBox")->findChildren<QToolButton*>(u("removeSchemaButton"));
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.front()->toolTip(), u("Remove this schema"));
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        EXPECT_EQ(store().ddrDatabases().size(), static_cast<std::size_t>(left));
    }
    EXPECT_FALSE(child("loadedSchemasBox")->isVisible());
    // The box must come back after it was emptied and hidden.
    importAndWait({report("z.xml", "Zeta")});
    EXPECT_TRUE(child("loadedSchemasBox")->isVisible());
}

TEST_F(DDRImportViewTest, LoggedDatabasesShowTheirSchemaOrNone) {
    load({LogType::access, LogType::topCallStats});
    const QStringList logged = store().databasesInLogs();
    // Two names are needed: one to match with a schema and one to stay without.
    ASSERT_GE(logged.size(), 2);
    // The names are found in the background.
    ASSERT_TRUE(waitUntil([&] { return child("databasesInLogsBox")->isVisible(); }));
    EXPECT_EQ(labelTexts(child("databasesInLogsBox"), "loggedDatabaseStatus"),
              QStringList(QVector<QString>(logged.size(), u("No DDR")).toList()));

    // The schema key ignores case and the extension.
    const QByteArray name = (logged[0].toUpper() + u(".FMP12")).toUtf8();
    // Status labels follow the order of the logged names, so the first one changes to the table
    // count and the second is untouched.
    importAndWait({report("one.xml", name.constData(), "21", 4)});
    QStringList statuses = labelTexts(child("databasesInLogsBox"), "loggedDatabaseStatus");
    EXPECT_EQ(statuses[0], u("4 tables"));
    EXPECT_EQ(statuses[1], u("No DDR"));

    // Removal takes the key, not the name, so the name goes through schemaKey first. The status
    // falls back without another import.
    store().removeDDRDatabase(schemaKey(QString::fromUtf8(name)));
    statuses = labelTexts(child("databasesInLogsBox"), "loggedDatabaseStatus");
    EXPECT_EQ(statuses[0], u("No DDR"));

    // Clearing the logs keeps the schemas and hides the box.
    importAndWait({report("one.xml", name.constData())});
    store().clearAll();
    EXPECT_FALSE(child("databasesInLogsBox")->isVisible());
    EXPECT_TRUE(child("loadedSchemasBox")->isVisible());
}

TEST_F(DDRImportViewTest, NamesFoundForLogsClearedMeanwhileAreNeverShown) {
    load({LogType::access, LogType::topCallStats});
    store().clearAll(); // before the names of the loaded logs arrive
    // First the workers finish, then the results they posted to this thread are delivered. Without
    // both steps the checks could run before the stale names arrive and would pass without testing
    // anything.
    workPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(child("databasesInLogsBox")->isVisible());
    EXPECT_TRUE(view->controller().loggedDatabases().empty());
}

TEST_F(DDRImportViewTest, DropsImportOnlyLocalXmlFiles) {
    // The capital extension shows that the check for .xml ignores case.
    const QString xml = report("a.XML", "Alpha");
    const QString text = write("b.txt", "<FMPReport/>");
    // A folder with a fitting name must be turned down too, so the extension alone does not
    // decide.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u("folder.xml")));
    const QList<QUrl> urls{QUrl::fromLocalFile(xml), QUrl::fromLocalFile(text),
                           QUrl::fromLocalFile(dir.filePath(u("folder.xml"))),
                           QUrl(u("https://example.com/c.xml"))};

    // A real drop anywhere on the page, here on the how-to box.
    QMimeData mime;
    mime.setUrls(urls);
    // A scroll area receives its drag events on the viewport, so the point inside the how-to box
    // is converted to viewport coordinates.
    QWidget* target = view->viewport();
    const QPoint at = child("howToExportBox")->mapTo(target, QPoint(10, 10));
    // The enter event has to come first: accepting it marks the page as a drop target, and the
    // drop clears the mark. Both events keep a pointer to mime, which must outlive them.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(view->isDropTargeted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(view->isDropTargeted());
    ASSERT_TRUE(waitUntil([&] { return !store().isDDRParsing(); }));
    // Of the four URLs just the local XML file is imported. The others are passed over silently
    // and leave no error.
    EXPECT_EQ(schemaNames(), QStringList{u("Alpha")});
    EXPECT_FALSE(child("ddrParseError")->isVisible());

    // Nothing acceptable: nothing happens, no message.
    EXPECT_TRUE(view->controller().importDropped({QUrl::fromLocalFile(text)}).isEmpty());
    EXPECT_FALSE(store().isDDRParsing());
    EXPECT_FALSE(child("ddrParseError")->isVisible());
}
