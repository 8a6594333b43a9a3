/*
 * Turns the state of the Access screen into printable pages and defines the columns of its entry
 * table for screen and paper. The print run goes through accessLogPrintPages: it writes one
 * subtitle from the entry count and the filters, fills a summary page, then appends the activity
 * tables and finally the entries. Column builders pair a heading with a function that reads one
 * row, and the paper version of the entry table is derived from the screen version by position. A
 * set filter leaves out the chart and both activity tables, since their figures do not follow it.
 * No state is kept between calls; what is printed comes from the input and the print date.
 */
#include "views/access/AccessLogPrint.h"

#include "analysis/AccessLogAnalysis.h"
#include "components/cards/Badge.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/PieChart.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {

// Gives the free functions here a tr() that looks texts up under the context
// quorvane::AccessLogView. The translations are found by that exact name, so changing it would
// make these texts fall back to their source wording.
struct AccessPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::AccessLogView)
};

// Stands in for an absent text or time, in the screen's cells as well as on paper.
const QString kDash = QStringLiteral("-");
const QString kAccessBullet = QStringLiteral(" \u2022 ");
// Handed to PrintableTable for every table. The widths set on the print columns add up to more
// than this: 600 for databases, 670 for users, and 775 for the entries even before the
// description.
constexpr double kTargetWidth = 540;

// Only the exact value kDistantPast counts as "no time" and gives the dash; every other value is
// formatted as a date and time.
QString timeOrDash(EpochMs ms) {
    return ms == kDistantPast ? kDash : formatDateTime(ms);
}

// Moves a table's pages to the end of the list, so the order of the calls is the order of the
// sections in print. The subtitle goes in twice, once within the page header and once as an
// argument of its own.
template <typename Row, typename Columns>
void appendTablePages(std::vector<PrintPage>& pages, const QString& title, const QString& subtitle,
                      const Columns& columns, const std::vector<Row>& rows, std::int64_t rowsPerPage,
                      const QDateTime& printDate) {
    std::vector<PrintPage> table =
        printTablePages(PrintPageHeader{title, subtitle, printDate}, subtitle,
                        PrintableTable(columns, rows, kTargetWidth), rowsPerPage, false);
    pages.insert(pages.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
}

} // namespace

QString accessTimestampText(const AccessLogEntry& entry) {
    return formatDateTime(entry.timestamp);
}

// The raw value is not translated, so the action reads the same in every language; the print
// subtitle uses the same form.
QString accessActionText(const AccessLogEntry& entry) {
    return QString::fromLatin1(rawValue(entry.action));
}

// Decodes the whole text, whatever its length; cells with limited room go through the column's
// shownText instead.
QString accessOptionalText(const OptText& text) {
    return text ? text.toQString() : kDash;
}

namespace {

// A column of an optional text of the log line; a cell decodes only the start
// it shows (a name may run to a million characters).
DataTableColumn<AccessLogEntry> optionalTextColumn(const QString& label, OptText AccessLogEntry::*field,
                                                   double width) {
    // The column carries two readers of the same field: this one yields the full text, shownText
    // below only a start of it. The member pointer is captured by value, so both outlive this
    // call.
    DataTableColumn<AccessLogEntry> column{
        label, [field](const AccessLogEntry& e) { return accessOptionalText(e.*field); }, false, {}, width};
    column.shownText = [field](const AccessLogEntry& e, qsizetype limit) {
        const OptText& text = e.*field;
        // The test for presence is repeated here because this path bypasses accessOptionalText;
        // without it an absent value would show as an empty cell instead of the dash. The fallback
        // given to valueOr is therefore never what is shown.
        return text ? utf8Start(text.valueOr({}), limit) : kDash;
    };
    return column;
}

} // namespace

// The order of the columns matters beyond the screen: accessPrintTableColumns assigns its widths
// by position, so a column added or moved here needs the same change in that list.
std::vector<DataTableColumn<AccessLogEntry>> accessTableColumns() {
    using Column = DataTableColumn<AccessLogEntry>;
    using E = AccessLogEntry;
    std::vector<Column> columns;
    // Sorts by the time itself rather than by its formatted text. Milliseconds become seconds with
    // their fraction kept: 1500 gives 1.5, so entries within one second still sort apart.
    Column timestamp{AccessPrintText::tr("Timestamp"), &accessTimestampText, false,
                     [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0};
    columns.push_back(std::move(timestamp));
    // As wide as the widest action's badge in this language.
    std::vector<Badge> actions;
    // The list is written out by hand. An action missing from it would not be measured, and its
    // badge could be wider than the column.
    for (AccessAction a : {AccessAction::connect, AccessAction::disconnect, AccessAction::openDatabase,
                           AccessAction::closeDatabase, AccessAction::denied, AccessAction::other})
        actions.push_back(Badge::forAccessAction(a));
    Column action{AccessPrintText::tr("Action"), &accessActionText, false, {}, Badge::columnWidth(actions)};
    // Draws the badge in place of the text; the text function stays on the column and is what
    // remains once the print version drops this painter.
    action.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        Badge::forAccessAction(e.action).paintInCell(painter, rect);
    };
    columns.push_back(std::move(action));
    columns.push_back(optionalTextColumn(AccessPrintText::tr("Client"), &E::clientName, 180.0));
    columns.push_back(optionalTextColumn(AccessPrintText::tr("Type"), &E::clientType, 80.0));
    columns.push_back(optionalTextColumn(AccessPrintText::tr("Database"), &E::database, 150.0));
    columns.push_back(optionalTextColumn(AccessPrintText::tr("Account"), &E::accountName, 100.0));
    columns.push_back(optionalTextColumn(AccessPrintText::tr("IP"), &E::ipAddress, 120.0));
    columns.push_back(Column{AccessPrintText::tr("Description"),
                             [](const E& e) { return e.description.toQString(); },
                             false,
                             {},
                             std::nullopt});
    // A line may run to millions of characters; a cell shows its start.
    columns.back().shownText = [](const E& e, qsizetype limit) {
        return utf8Start(e.description.view(), limit);
    };
    return columns;
}

std::vector<DataTableColumn<AccessLogEntry>> accessPrintTableColumns() {
    // Same texts as the screen, plain (no badge, no sort key), narrower.
    static constexpr double kWidths[] = {150, 75, 160, 70, 130, 90, 100};
    std::vector<DataTableColumn<AccessLogEntry>> columns = accessTableColumns();
    // There are eight columns and seven widths: Timestamp goes from 170 to 150, Client from 180 to
    // 160, and Description, at index 7, is past the end of the list and stays without a fixed
    // width.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].sortValue = {};
        columns[i].renderView = {};
        columns[i].width = i < std::size(kWidths) ? std::optional<double>(kWidths[i]) : std::nullopt;
    }
    return columns;
}

// Counts are aligned to the trailing edge, names and times are not. The unique users are printed
// as the size of the row's collection, not as a stored count.
std::vector<DataTableColumn<DatabaseActivityRow>> databaseActivityPrintColumns() {
    using Column = DataTableColumn<DatabaseActivityRow>;
    using R = DatabaseActivityRow;
    const auto trailing = ColumnAlignment::trailing;
    return {
        Column{AccessPrintText::tr("Database"), [](const R& r) { return r.databaseName; }, false, {}, 220.0},
        Column{AccessPrintText::tr("Opens"),
               [](const R& r) { return formatDecimal(r.opens); },
               false,
               {},
               70.0,
               trailing},
        Column{AccessPrintText::tr("Closes"),
               [](const R& r) { return formatDecimal(r.closes); },
               false,
               {},
               70.0,
               trailing},
        Column{AccessPrintText::tr("Unique Users"),
               [](const R& r) { return formatDecimal(static_cast<std::int64_t>(r.uniqueUsers.size())); },
               false,
               {},
               90.0,
               trailing},
        Column{AccessPrintText::tr("Last Accessed"),
               [](const R& r) { return timeOrDash(r.lastAccessed); },
               false,
               {},
               150.0},
    };
}

// Follows the pattern of the database columns; a user without a known client type gets the dash.
std::vector<DataTableColumn<UserActivityRow>> userActivityPrintColumns() {
    using Column = DataTableColumn<UserActivityRow>;
    using R = UserActivityRow;
    const auto trailing = ColumnAlignment::trailing;
    return {
        Column{AccessPrintText::tr("Client"), [](const R& r) { return r.clientName; }, false, {}, 160.0},
        Column{AccessPrintText::tr("Type"),
               [](const R& r) { return r.lastClientType.value_or(kDash); },
               false,
               {},
               80.0},
        Column{AccessPrintText::tr("Connections"),
               [](const R& r) { return formatDecimal(r.connections); },
               false,
               {},
               80.0,
               trailing},
        Column{AccessPrintText::tr("DB Opens"),
               [](const R& r) { return formatDecimal(r.dbOpens); },
               false,
               {},
               70.0,
               trailing},
        Column{AccessPrintText::tr("Unique DBs"),
               [](const R& r) { return formatDecimal(static_cast<std::int64_t>(r.uniqueDBs.size())); },
               false,
               {},
               80.0,
               trailing},
        Column{AccessPrintText::tr("Denied"),
               [](const R& r) { return formatDecimal(r.denied); },
               false,
               {},
               60.0,
               trailing},
        Column{AccessPrintText::tr("Last Seen"),
               [](const R& r) { return timeOrDash(r.lastSeen); },
               false,
               {},
               140.0},
    };
}

QString accessPrintSubtitle(std::int64_t displayedCount, const AccessTableFilters& filters) {
    QStringList parts;
    // One entry has a text of its own; zero takes the plural branch. The count passed to tr() only
    // selects the plural form, while the visible number is put in by arg(), formatted.
    parts << (displayedCount == 1
                  ? AccessPrintText::tr("1 entry shown")
                  : AccessPrintText::tr("%1 entries shown", nullptr, pluralFormCount(displayedCount))
                        .arg(formatDecimal(displayedCount)));
    if (filters.action)
        parts << AccessPrintText::tr("Action: %1").arg(QString::fromLatin1(rawValue(*filters.action)));
    if (filters.client) parts << AccessPrintText::tr("Client: %1").arg(*filters.client);
    if (filters.database) parts << AccessPrintText::tr("Database: %1").arg(*filters.database);
    return parts.join(kAccessBullet);
}

// Without a filter the table and the figures cover the same entries, so there is nothing to
// explain and no note.
std::optional<QString> accessScopeNote(const AccessPrintInput& input) {
    if (input.filters.isEmpty()) return std::nullopt;
    return AccessPrintText::tr("The figures on this page cover every entry in the date range (%1); only the "
                               "table follows the filter.")
        .arg(formatDecimal(input.dateWindowCount));
}

std::vector<PrintPage> accessLogPrintPages(const AccessPrintInput& input, const QDateTime& printDate) {
    // Decides on the chart and the two activity tables; the summary figures and the entry table
    // are printed either way.
    const bool unfiltered = input.filters.isEmpty();
    const std::int64_t displayed = static_cast<std::int64_t>(input.displayedEntries.size());
    const QString subtitle = accessPrintSubtitle(displayed, input.filters);
    const QString title = AccessPrintText::tr("Access Log");
    std::vector<PrintPage> pages;

    // Summary.
    {
        PrintPage page(PrintPageHeader{title, subtitle, printDate}, 12);
        QFont font = PrintText::defaultFont();
        font.setPointSizeF(9);
        if (const std::optional<QString> note = accessScopeNote(input)) page.addText(*note, font, Qt::black);
        const AccessSummary& s = input.summary;
        const QString first =
            AccessPrintText::tr("Total entries: %1").arg(formatDecimal(input.dateWindowCount)) +
            kAccessBullet + AccessPrintText::tr("Unique users: %1").arg(formatDecimal(s.uniqueUsers));
        const QString second =
            AccessPrintText::tr("Connections: %1").arg(formatDecimal(s.connectionCount)) + kAccessBullet +
            AccessPrintText::tr("Databases: %1").arg(formatDecimal(s.uniqueDBs)) + kAccessBullet +
            AccessPrintText::tr("Denied: %1").arg(formatDecimal(s.deniedCount));
        const double lineHeight = QFontMetricsF(font).height();
        // Reserves two lines and a gap of 3: at a line height of 11 that is 25, with the second
        // line starting at 14. Texts and font are captured by value, so painting does not depend
        // on the input or on this function's locals.
        page.addPainted(2 * lineHeight + 3, [first, second, font, lineHeight](QPainter& painter,
                                                                              const QRectF& rect) {
            // The page's later content must not inherit this font and pen, hence the save and
            // restore around the drawing.
            painter.save();
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), lineHeight), Qt::AlignLeft, first);
            painter.drawText(QRectF(rect.left(), rect.top() + lineHeight + 3, rect.width(), lineHeight),
                             Qt::AlignLeft, second);
            painter.restore();
        });
        if (unfiltered && !input.clientTypeChartData.empty()) {
            QFont heading = PrintText::defaultFont();
            heading.setPointSizeF(11);
            heading.setWeight(QFont::DemiBold);
            page.addText(AccessPrintText::tr("Client Types"), heading, Qt::black);
            // The painting function shares ownership of the chart, which holds its own copy of the
            // data and so lives as long as that function does.
            auto chart = std::make_shared<PieChart>();
            chart->data = input.clientTypeChartData;
            page.addPainted(220, [chart](QPainter& painter, const QRectF& rect) {
                chart->paint(painter, rect, ChartContext::forExport());
            });
        }
        pages.push_back(std::move(page));
    }

    if (unfiltered && !input.databaseActivity.empty())
        appendTablePages(pages, AccessPrintText::tr("Access Log \u2014 Database Activity"), subtitle,
                         databaseActivityPrintColumns(), input.databaseActivity,
                         kAccessActivityRowsPerPrintPage, printDate);
    // The activity type is not one of the table's filters: it does not suppress this section, and
    // it is named in the title rather than the subtitle.
    if (unfiltered && !input.filteredUserActivity.empty())
        appendTablePages(pages,
                         AccessPrintText::tr("Access Log \u2014 User Activity (%1)")
                             .arg(input.activityTypeFilter == kAllActivityTypes ? AccessPrintText::tr("All")
                                                                                : input.activityTypeFilter),
                         subtitle, userActivityPrintColumns(), input.filteredUserActivity,
                         kAccessActivityRowsPerPrintPage, printDate);

    // The table in stored order; only its first 50 rows, and the subtitle says so.
    std::vector<AccessLogEntry> rows;
    // With a limit of 50, 120 displayed entries give 50 rows and 30 give 30.
    const std::size_t kept = static_cast<std::size_t>(std::min(displayed, kAccessPrintedEntryLimit));
    rows.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        rows.push_back(input.displayedEntries[i]);
    QString tableSubtitle = subtitle;
    // Added only when rows were really cut off: 120 entries read "first 50 of 120 entries",
    // exactly 50 add nothing.
    if (displayed > kAccessPrintedEntryLimit)
        tableSubtitle +=
            kAccessBullet + AccessPrintText::tr("first %1 of %2 entries")
                                .arg(formatDecimal(static_cast<std::int64_t>(kAccessPrintedEntryLimit)),
                                     formatDecimal(displayed));
    // Unlike the activity tables, this one is appended without a test for emptiness, so a filter
    // that matches nothing passes on zero rows.
    appendTablePages(pages, AccessPrintText::tr("Access Log \u2014 Table"), tableSubtitle,
                     accessPrintTableColumns(), rows, kAccessEntriesPerPrintPage, printDate);
    return pages;
}

} // namespace quorvane
