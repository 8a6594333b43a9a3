// The page model of a data table: passes the item model tester through resets
// and selection changes, and offers display, tooltip, alignment, font, sort
// value and identity per cell. Log entries are rows as they are.

#include "DataTableTestSupport.h"
#include "components/table/DataTableController.h"
#include "components/table/rows/TableText.h"
#include "model/EntryView.h"
#include "model/LogEntryList.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

// Ten rows at four per page make pages 0, 1 and 2, so the jump to page 2 lands on a short page of
// two rows. Sorting, selecting, emptying and refilling then happen from that state, and the last
// three rows fit on one page, which is why the final count is 3.
TEST(DataTableModelTest, PassesTheModelTesterThroughResets) {
    TableEnvironment env;
    DataTableOptions options;
    options.pageSize = 4;
    DataTableController c(options);
    // The tester is attached while the model is still without a source, so it follows each later
    // change through the model's signals. In Fatal mode a broken model rule ends the whole run
    // instead of failing one expectation.
    QAbstractItemModelTester tester(&c.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    c.setSource(sourceOf(numberedRows(10)));
    c.goToPage(2);
    c.toggleSort(0);
    c.selectOnly(3);
    // An empty source arrives while a sort and a selection are set, so the model has to shrink to
    // no rows and then grow again from none.
    c.setSource(sourceOf({}));
    c.setSource(sourceOf(numberedRows(3)));
    EXPECT_EQ(c.model().rowCount(), 3);
}

TEST(DataTableModelTest, CellRoles) {
    TableEnvironment env;
    DataTableOptions options;
    options.pageSize = 2;
    DataTableController c(options);
    auto rows = numberedRows(3);
    rows[2].amount = QStringLiteral("1,234 ms");
    rows[2].value = 1234;
    c.setSource(sourceOf(rows));
    // Pages count from zero: three rows at two per page leave only r3 on page 1. Model row 0 below
    // is therefore the third source row, which tells page positions from source positions.
    c.goToPage(1);
    c.toggleSelection(3);
    const DataTableModel& m = c.model();
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Amount"));
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("r3"));
    EXPECT_EQ(m.data(m.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("1,234 ms"));
    // Both figure columns give a number to sort by, though the cell reads "1,234 ms"; the name
    // column gives its text.
    EXPECT_EQ(m.data(m.index(0, 1), DataTableModel::SortValueRole).toDouble(), 1234.0);
    EXPECT_EQ(m.data(m.index(0, 2), DataTableModel::SortValueRole).toDouble(), 1234.0);
    EXPECT_EQ(m.data(m.index(0, 0), DataTableModel::SortValueRole).toString(), QStringLiteral("r3"));
    EXPECT_EQ(m.data(m.index(0, 0), DataTableModel::RowIdRole).toULongLong(), 3u);
    EXPECT_TRUE(m.data(m.index(0, 0), DataTableModel::SelectedRole).toBool());
    EXPECT_TRUE(qvariant_cast<QFont>(m.data(m.index(0, 1), Qt::FontRole)).fixedPitch());
    // An invalid font value makes a view fall back to its own font, so only the figure column asks
    // for a fixed-pitch one.
    EXPECT_FALSE(m.data(m.index(0, 0), Qt::FontRole).isValid());
    const auto trailing = qvariant_cast<Qt::Alignment>(m.data(m.index(0, 2), Qt::TextAlignmentRole));
    // Only the horizontal flag is tested, so the vertical part of the alignment may change freely.
    EXPECT_TRUE(trailing & Qt::AlignTrailing);
    const auto leading = qvariant_cast<Qt::Alignment>(m.data(m.index(0, 0), Qt::TextAlignmentRole));
    EXPECT_TRUE(leading & Qt::AlignLeading);
}

// A column that supplies the start of its long texts: the cell shows that
// start and "…", a copy still holds the whole text.
TEST(DataTableModelTest, ALongTextIsShownByItsStartAndCopiedWhole) {
    TableEnvironment env;
    constexpr qsizetype limit = DataTableModel::kShownTextLimit;
    const std::string accents = [] {
        std::string s;
        // Each é takes two bytes, so this text has 3 * limit characters in 6 * limit bytes, and a
        // start measured in bytes would differ from one measured in characters.
        for (qsizetype i = 0; i < 3 * limit; ++i)
            s += "\xC3\xA9"; // é
        return s;
    }();
    // One text below the limit, one well above it and one exactly at it; the last must appear
    // without "…", since nothing of it is left out.
    struct Case {
        std::string utf8;
        QString shown;
    } const cases[] = {
        {"short", QStringLiteral("short")},
        {accents, QString(limit, QChar(0xE9)) + QChar(0x2026)},
        {std::string(static_cast<std::size_t>(limit), 'x'), QString(limit, u'x')},
    };
    for (const Case& c : cases) {
        // utf8Start never cuts a character and keeps more than the limit of a longer text.
        const QString start = utf8Start(c.utf8, limit);
        // Decoding a two-byte character cut in half would leave a replacement character here.
        EXPECT_FALSE(start.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(
            QString::fromUtf8(c.utf8.data(), static_cast<qsizetype>(c.utf8.size())).startsWith(start));

        std::vector<Row> rows{{1, QString(), QString(), 0}};
        auto columns = std::make_shared<std::vector<DataTableColumn<Row>>>(1);
        const std::string utf8 = c.utf8;
        (*columns)[0].label = QStringLiteral("Description");
        (*columns)[0].accessor = [utf8](const Row&) {
            return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        };
        (*columns)[0].shownText = [utf8](const Row&, qsizetype most) { return utf8Start(utf8, most); };
        const auto source = makeTableSource<Row>(std::move(rows), std::move(columns));
        DataTableController controller(DataTableOptions{});
        controller.setSource(source);
        const DataTableModel& m = controller.model();
        EXPECT_EQ(m.data(m.index(0, 0)).toString(), c.shown);
        // The copy is a header line and the text with no line break after it: "short" gives 12 + 5
        // = 17 characters. Only the length is compared.
        EXPECT_EQ(tsvForRows(*source, {0}).size(),
                  QStringLiteral("Description\n").size() +
                      QString::fromUtf8(c.utf8.data(), static_cast<qsizetype>(c.utf8.size())).size());
    }
}

// An EntryView of Access log entries: rows are identified by entry id and
// the view keeps the entries alive.
TEST(DataTableModelTest, EntryViewRows) {
    TableEnvironment env;
    std::vector<AccessLogEntry> entries(3);
    const char* clients[] = {"Zoe", "adam", "Mia"};
    for (int i = 0; i < 3; ++i) {
        entries[static_cast<std::size_t>(i)].timestamp = 1000 - i;
        entries[static_cast<std::size_t>(i)].clientName = OptText(std::string_view(clients[i]));
    }
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    EntryView<AccessLogEntry> view(FilteredEntries(list, nullptr));
    std::vector<DataTableColumn<AccessLogEntry>> columns(2);
    columns[0].label = QStringLiteral("Client");
    columns[0].accessor = [](const AccessLogEntry& e) { return e.clientName.toQString(); };
    columns[1].label = QStringLiteral("Time");
    columns[1].accessor = [](const AccessLogEntry& e) { return QString::number(e.timestamp); };
    columns[1].sortValue = [](const AccessLogEntry& e) { return static_cast<double>(e.timestamp); };
    DataTableController c(DataTableOptions{});
    c.setSource(makeTableSource<AccessLogEntry>(view, std::make_shared<const decltype(columns)>(columns)));
    // The test gives up its own handle before anything is sorted or read, so the cells below
    // depend on the entries being held elsewhere.
    list.reset();
    c.toggleSort(0);
    const DataTableModel& m = c.model();
    ASSERT_EQ(m.rowCount(), 3);
    // The order ignores case: adam, Mia, Zoe. Comparing plain character codes would put adam last,
    // because capitals come before small letters.
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("adam"));
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("Zoe"));
    // After sorting, adam is row 0 but still entry 1 of the view, so the id must follow the entry
    // and not its position.
    EXPECT_EQ(m.data(m.index(0, 0), DataTableModel::RowIdRole).toULongLong(), view[1].id);
    EXPECT_NE(view[0].id, view[1].id);
}

} // namespace
