// The Load Schedules view: its counts, row texts and printed columns on small
// parsed logs, the view over a real store, and its pages as a PDF.

#include "views/loadschedules/LoadSchedulesView.h"

#include "components/cards/StatCard.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintableTable.h"
#include "support/CaseNames.h"
#include "support/Eventually.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Log text written inside the tests goes through the built-in parsers as a load-schedules log, and
// the parsed entries are then checked at three levels. Plain functions turn them into counts, row
// texts, print cells and pages, with no widget involved. The view is fed the same entries through
// the fixture's store, and its cards, rows, scrolling and tool tip are read back. The PDF tests
// write the view's printed pages to a temporary file and search its text. Expected figures are
// worked out from the sample text, so a change to a sample shifts them in several tests.
ParseResult parseSchedules(const std::string& text,
                           const QString& name = QStringLiteral("LoadSchedules.log")) {
    return parseLogTextAs(LogType::loadSchedules, false, name, text, builtinLogParsers());
}

// The null second argument leaves nothing out: the six lines of kMixed come back as six entries,
// in the order of the text.
EntryView<LoadSchedulesEntry> entriesOf(const ParseResult& result) {
    return EntryView<LoadSchedulesEntry>(FilteredEntries(result.entries, nullptr));
}

// Names count up from S0, so the last one is count - 1: 1200 lines end with S1199. They share one
// type and therefore add at most one to the distinct types. A count of 0 gives an empty text,
// which the paging test uses as its empty log.
std::string loadedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Loaded schedule \"S" + std::to_string(i) + "\", type \"Backup\".\n";
    return text;
}

// One summary line, three loaded, one missing file and one info line, at indices 0, 1 to 3, 4 and
// 5. Tests address entries by these positions and add these counts to their totals, so a line
// inserted here moves both.
const std::string kMixed = "Loaded 4 schedules.\n"
                           "Loaded schedule \"Nightly\", type \"Backup\".\n"
                           "Loaded schedule \"Weekly\", type \"Backup\".\n"
                           "Loaded schedule \"Purge\", type \"Script\".\n"
                           "File missing for schedule \"Invoices\": file:Invoices.fmp12\n"
                           "Scheduler started\n";

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores. The expected figures are given in the order total, loaded, missing files,
// schedule types.
struct SummaryCase {
    const char* name;
    std::string text;
    LoadSchedulesSummary expected;
};

class LoadSchedulesSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

// Compares field by field, so a failure names the figure that is off.
TEST_P(LoadSchedulesSummaryTest, CountsLinesStatusesAndDistinctTypes) {
    const ParseResult result = parseSchedules(GetParam().text);
    const LoadSchedulesSummary s = summarizeLoadSchedules(entriesOf(result));
    const LoadSchedulesSummary& e = GetParam().expected;
    EXPECT_EQ(s.total, e.total);
    EXPECT_EQ(s.loaded, e.loaded);
    EXPECT_EQ(s.missingFiles, e.missingFiles);
    EXPECT_EQ(s.scheduleTypes, e.scheduleTypes);
}

// In the mixed case the summary and info lines count in the total alone: 6 lines, but 3 loaded and
// 1 missing. The 4 in "Loaded 4 schedules." is not taken over as a count. Its types are Backup and
// Script, hence 2.
INSTANTIATE_TEST_SUITE_P(
    LoadSchedules, LoadSchedulesSummaryTest,
    ::testing::Values(
        SummaryCase{"empty", "", {0, 0, 0, 0}},
        // Two of one type and a line without a type: one type.
        SummaryCase{"sameType",
                    "Loaded schedule \"A\", type \"Backup\".\nLoaded schedule \"B\", type \"Backup\".\n"
                    "File missing for schedule \"C\": file:C.fmp12\n",
                    {3, 2, 1, 1}},
        SummaryCase{"caseSensitive",
                    "Loaded schedule \"A\", type \"Backup\".\nLoaded schedule \"B\", type \"backup\".\n",
                    {2, 2, 0, 2}},
        SummaryCase{"mixed", kMixed, {6, 3, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the texts of a screen row and the cells of the printed table on the same entries, since
// the two come from separate functions.
TEST(LoadSchedulesRows, EachStatusShowsItsOwnParts) {
    const ParseResult result = parseSchedules(kMixed);
    const auto entries = entriesOf(result);
    // Stops here if a line was dropped or split, before the fixed indices below read past the end.
    ASSERT_EQ(entries.size(), 6u);
    const auto columns = loadSchedulesPrintColumns();
    ASSERT_EQ(columns.size(), 4u);
    // Runs the four column accessors over one entry, giving status, schedule, type and detail in
    // printed order.
    const auto cells = [&](std::size_t i) {
        QStringList texts;
        for (const auto& c : columns)
            texts << c.accessor(entries[i]);
        return texts;
    };

    // Summary: raw line shown, no name or type.
    LoadScheduleRowTexts summary = loadScheduleRowTexts(entries[0]);
    EXPECT_EQ(summary.label, QStringLiteral("Summary"));
    EXPECT_TRUE(summary.showsRawLine);
    EXPECT_EQ(summary.rawLine, QStringLiteral("Loaded 4 schedules."));
    EXPECT_FALSE(summary.hasName);
    EXPECT_EQ(cells(0), test::names({"Summary", "-", "-", "Loaded 4 schedules."}));

    // Loaded: name and type, neither raw line nor detail.
    LoadScheduleRowTexts loaded = loadScheduleRowTexts(entries[1]);
    EXPECT_EQ(loaded.label, QStringLiteral("Loaded"));
    EXPECT_TRUE(loaded.hasName && loaded.hasType);
    EXPECT_FALSE(loaded.showsRawLine || loaded.hasMissingFile);
    // A missing name or type prints as a dash, but a missing detail prints as an empty cell.
    EXPECT_EQ(cells(1), test::names({"Loaded", "Nightly", "Backup", ""}));

    // Missing file: the file, and "Missing: " in the detail.
    LoadScheduleRowTexts missing = loadScheduleRowTexts(entries[4]);
    EXPECT_EQ(missing.label, QStringLiteral("Missing File"));
    EXPECT_TRUE(missing.hasMissingFile);
    // The "file:" in front of the name in the log line is gone from the parsed file name.
    EXPECT_EQ(missing.missingFile, QStringLiteral("Invoices.fmp12"));
    EXPECT_FALSE(missing.showsRawLine);
    EXPECT_EQ(cells(4), test::names({"Missing File", "Invoices", "-", "Missing: Invoices.fmp12"}));

    LoadScheduleRowTexts info = loadScheduleRowTexts(entries[5]);
    EXPECT_EQ(info.label, QStringLiteral("Info"));
    // A line that fits none of the other forms is still kept: its raw text goes to the detail
    // column.
    EXPECT_EQ(cells(5), test::names({"Info", "-", "-", "Scheduler started"}));

    EXPECT_EQ(loadScheduleStatusStyle(LoadScheduleStatus::missingFile).symbol,
              QStringLiteral("xmark.circle.fill"));
    EXPECT_EQ(loadScheduleStatusStyle(LoadScheduleStatus::info).symbol, QStringLiteral("info.circle"));
}

TEST(LoadSchedulesPrint, SubtitleGroupsOnlyTheTotal) {
    // The comma in 1,204 comes from the locale, so it is pinned here rather than left to the
    // machine. The fourth figure, the number of types, has no place in the subtitle.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(loadSchedulesPrintSubtitle({1204, 1180, 3, 2}),
              QString::fromUtf8("1,204 lines \u2022 1180 loaded \u2022 3 missing"));
    EXPECT_EQ(loadSchedulesPrintSubtitle({}), QString::fromUtf8("0 lines \u2022 0 loaded \u2022 0 missing"));
}

// The rows of the pages add up to the number of lines, as in 73 = 36 + 36 + 1.
struct PagingCase {
    int lines;
    std::vector<int> rowsPerPage; // empty: the "No schedule lines." page
};

class LoadSchedulesPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(LoadSchedulesPaging, ThirtySixLinesPerPageUnderContinuedTitles) {
    const ParseResult result = parseSchedules(loadedLines(GetParam().lines));
    const auto pages = loadSchedulesPrintPages(entriesOf(result), QDateTime::currentDateTime());
    const auto& expected = GetParam().rowsPerPage;
    // An empty log still makes one page, so an expected list of size 0 is raised to 1.
    ASSERT_EQ(pages.size(), std::max<std::size_t>(1, expected.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ASSERT_TRUE(pages[i].header());
        EXPECT_EQ(pages[i].header()->title,
                  i == 0 ? QStringLiteral("Load Schedules") : QStringLiteral("Load Schedules (cont.)"));
        ASSERT_EQ(pages[i].blocks().size(), 1u);
        if (expected.empty()) {
            // The cast gives null when the page holds another kind of block, and the check after
            // it ends the test before the pointer is used.
            const auto* text = dynamic_cast<const PrintText*>(pages[i].blocks()[0].get());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), QStringLiteral("No schedule lines."));
        } else {
            const auto* table = dynamic_cast<const PrintableTable*>(pages[i].blocks()[0].get());
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(static_cast<int>(table->cells().size()), expected[i]);
            EXPECT_EQ(table->targetWidth(), 540);
        }
    }
}

// 36 lines just fill a page, 37 push one row onto a second, and 73 also give a full page in the
// middle that must carry the continued title.
INSTANTIATE_TEST_SUITE_P(LoadSchedules, LoadSchedulesPaging,
                         ::testing::Values(PagingCase{0, {}}, PagingCase{36, {36}}, PagingCase{37, {36, 1}},
                                           PagingCase{73, {36, 36, 1}}),
                         [](const auto& info) { return std::to_string(info.param.lines) + "_lines"; });

// The base fixture supplies the state and store the views read. The locale is a member, so it is
// in force before a test body builds its view and stays until the test ends.
class LoadSchedulesViewTest : public test::ScreenFixture {
protected:
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Joins title and value, so that one list comparison covers the number of cards, their order,
// their titles and their figures.
QStringList cardValues(const LoadSchedulesView& view) {
    QStringList values;
    for (const StatCard* card : view.cards())
        values << card->title() + QLatin1Char('=') + card->value();
    return values;
}

// The view is built over an empty store and the data arrives afterwards, so its figures can only
// come from following the store.
TEST_F(LoadSchedulesViewTest, ShowsTheStoreEntriesAndFollowsIt) {
    std::unique_ptr<QWidget> screen(new LoadSchedulesView(state, nullptr));
    auto* view = dynamic_cast<LoadSchedulesView*>(screen.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(cardValues(*view),
              test::names({"Total Lines=0", "Loaded=0", "Missing Files=0", "Schedule Types=0"}));
    EXPECT_EQ(view->rowCount(), 0);

    // No events are processed between these calls and the checks below, so cards, subtitle and
    // rows must be current as soon as ingest returns.
    store().ingest(parseSchedules(kMixed));
    store().ingest(parseSchedules(loadedLines(1200), QStringLiteral("LoadSchedules-2.log")));
    EXPECT_EQ(view->subtitle(), QStringLiteral("LoadSchedules.log, LoadSchedules-2.log"));
    // 6 + 1200 lines and 3 + 1200 loaded; the types stay at 2 because the added lines are all
    // Backup. Unlike the printed subtitle, the cards group the loaded count too.
    EXPECT_EQ(cardValues(*view),
              test::names({"Total Lines=1,206", "Loaded=1,203", "Missing Files=1", "Schedule Types=2"}));
    ASSERT_EQ(view->rowCount(), 1206);
    EXPECT_EQ(view->rowTexts(1).scheduleName, QStringLiteral("Nightly"));
    // Rows keep the order of ingestion: the first file takes rows 0 to 5, so S1199 lies at 6 +
    // 1199 = 1205.
    EXPECT_EQ(view->rowTexts(1205).scheduleName, QStringLiteral("S1199"));
    for (const StatCard* card : view->cards()) {
        EXPECT_FALSE(card->isClickable());
        EXPECT_FALSE(card->isActive());
        EXPECT_FALSE(card->subValue().has_value());
    }

    // The view is on screen before the data goes, so the clearing reaches a list that has already
    // been laid out.
    view->resize(900, 700);
    view->show();
    QCoreApplication::processEvents();
    state.clearAllData();
    EXPECT_EQ(view->rowCount(), 0);
    EXPECT_EQ(cardValues(*view),
              test::names({"Total Lines=0", "Loaded=0", "Missing Files=0", "Schedule Types=0"}));
}

// One wheel notch down at `local` of `target`, as the window system delivers
// it: spontaneous, to the window, so that an ignored turn goes to the parents.
void turnWheel(QWidget* target, QPoint local) {
    // The event is handed to the window, so its local position must be in the window's coordinates
    // and not in those of the target.
    QWidget* window = target->window();
    // The angle delta is in eighths of a degree, 120 to a usual notch, and a negative y turns the
    // wheel down.
    QWheelEvent event(target->mapTo(window, QPointF(local)), target->mapToGlobal(QPointF(local)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // A widget's window handle exists once its native window has been created, so the view must be
    // shown before this is called.
    qApp->notify(window->windowHandle(), &event);
}

// The cards and the list of lines lie in the page's one scroll area: the list
// is as tall as its lines with no scroll bar of its own, the wheel over it
// scrolls the page, and at the page's end the last line is in view and the
// cards have scrolled away.
TEST_F(LoadSchedulesViewTest, CardsAndLinesScrollTogetherInOneScrollArea) {
    // 126 lines make the page far taller than the 600 pixels of the view; the check on the bar's
    // maximum below confirms it.
    store().ingest(parseSchedules(kMixed + loadedLines(120)));
    LoadSchedulesView view(state);
    view.resize(1000, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QScrollArea* scroll = view.scrollArea();
    QListView* list = view.list();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(list, nullptr);
    for (const StatCard* card : view.cards())
        EXPECT_TRUE(scroll->widget()->isAncestorOf(card));
    EXPECT_TRUE(scroll->widget()->isAncestorOf(list));

    const QModelIndex last = list->model()->index(view.rowCount() - 1, 0);
    // The list gets its full height through the layout, which may take a few rounds of events. A
    // last row that is not empty and ends above the viewport's foot means the whole list fits its
    // own viewport.
    EXPECT_EVENTUALLY(!list->visualRect(last).isEmpty() &&
                      list->visualRect(last).bottom() < list->viewport()->height());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // A hidden bar could still have a range to scroll through; a maximum of 0 rules that out.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
    QScrollBar* bar = scroll->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // With a maximum of 0 the later comparison of value and maximum would hold without any
    // scrolling.
    ASSERT_GT(bar->maximum(), 0);

    ASSERT_EQ(bar->value(), 0);
    // Over the first lines, at the foot of the page in view.
    const QPoint overLines = list->viewport()->mapFrom(
        scroll->viewport(), QPoint(scroll->viewport()->width() / 2, scroll->viewport()->height() - 20));
    // If the cards filled the page down to this point, the wheel would turn over them and prove
    // nothing about the list.
    ASSERT_TRUE(list->viewport()->rect().contains(overLines));
    turnWheel(list->viewport(), overLines);
    // The list has nothing to scroll itself, so the turn must have passed up to the page.
    EXPECT_GT(bar->value(), 0);

    QTest::keyClick(bar, Qt::Key_End);
    ASSERT_EQ(bar->value(), bar->maximum());
    QCoreApplication::processEvents();
    // visualRect speaks in the list viewport's coordinates; the offset moves it into those of the
    // page, where being in view is decided.
    const QRect lastRow =
        list->visualRect(last).translated(list->viewport()->mapTo(scroll->viewport(), QPoint()));
    EXPECT_TRUE(scroll->viewport()->rect().contains(lastRow)) << lastRow.y();
    const StatCard* firstCard = view.cards().front();
    // This maps the card's lower edge, so a negative y means the whole card is above the view.
    EXPECT_LT(firstCard->mapTo(scroll->viewport(), QPoint(0, firstCard->height())).y(), 0);
}

// 6 + 40 lines split into 36 and 10, hence two pages, with S39 as the last row of the second.
TEST_F(LoadSchedulesViewTest, PrintsTheLinesAsAPdf) {
    store().ingest(parseSchedules(kMixed + loadedLines(40)));
    LoadSchedulesView view(state);
    const auto pages = view.printPages();
    ASSERT_EQ(pages.size(), 2u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedules.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    // Pages are parted by form feeds. A feed after the last page would add an empty piece, so the
    // check asks for at least two.
    const QStringList texts = test::pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(texts.size(), 2);
    const QString first = texts[0];
    EXPECT_TRUE(first.contains(QStringLiteral("Load Schedules")));
    EXPECT_TRUE(first.contains(QString::fromUtf8("46 lines \u2022 43 loaded \u2022 1 missing")));
    // The four column headings, then a cell from each kind of line; the sample comes first in the
    // log, so all of it is on page one.
    for (const char* word : {"Status", "Schedule", "Type", "Detail", "Loaded 4 schedules.", "Nightly",
                             "Missing: Invoices.fmp12", "Scheduler started"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(word))) << word;
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Load Schedules (cont.)")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("S39")));
}

// The view over an empty store must still give a page that can be written, with zero counts and
// the notice in place of a table.
TEST_F(LoadSchedulesViewTest, PrintsAnEmptyLogAsOnePage) {
    LoadSchedulesView view(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(writePagesToPDF(view.printPages(), false, path).ok);
    const QString text = test::pdfText(path);
    EXPECT_TRUE(text.contains(QString::fromUtf8("0 lines \u2022 0 loaded \u2022 0 missing")));
    EXPECT_TRUE(text.contains(QStringLiteral("No schedule lines.")));
}

} // namespace

// A row too narrow for its schedule's name elides it; resting the pointer on
// the row shows the whole line in its tool tip.
TEST_F(LoadSchedulesViewTest, ANarrowRowShowsItsWholeLineInItsToolTip) {
    const std::string name = "Nightly archive of every hosted file to the off site volume of the regional "
                             "sales offices in Lisbon, Porto and Coimbra";
    store().ingest(parseSchedules("Loaded schedule \"" + name + "\", type \"Backup\".\n"));
    LoadSchedulesView view(state);
    view.resize(500, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QListView* list = view.list();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    ASSERT_FALSE(row.isEmpty());
    // Without this the name might fit, and the test would pass with nothing elided.
    ASSERT_GT(QFontMetrics(list->font()).horizontalAdvance(QString::fromStdString(name)), row.width());
    // The tool tip event is sent directly, so the test need not wait out the hover delay.
    QHelpEvent hover(QEvent::ToolTip, row.center(), list->viewport()->mapToGlobal(row.center()));
    QCoreApplication::sendEvent(list->viewport(), &hover);
    EXPECT_EVENTUALLY(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(name))) << QToolTip::text().toStdString();
    // The tool tip belongs to the application and not to the view, so it is hidden before another
    // test can find it showing.
    QToolTip::hideText();
}
