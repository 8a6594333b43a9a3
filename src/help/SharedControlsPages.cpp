// The controls every log view shares: the date filter, chart ranges and the data table.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Builds the page as a chain of static constants: the block arrays first, then the section table
// that names them, then the page that names the table. Static storage is needed because the caller
// gets a reference that outlives the call. QT_TRANSLATE_NOOP only marks a text for extraction and
// leaves the English literal in place, so the lookup under the HelpView context has to happen
// later, when the text is shown.
const HelpPage& dateFiltering() {
    // The 7-day default is stated here and again in the defaults block below, so a change to it
    // needs both texts edited.
    static constexpr HelpBlock presets[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Use the preset buttons in the toolbar to filter quickly to a time "
                                    "range:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Last 24 Hours")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Last 7 Days (the default on import)")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Last 14 Days")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Last 30 Days")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "All Data \u2014 shows everything")),
    };
    // Adjacent literals join into one string, so the space at the end of a piece matters. The
    // joined string is also the translation key: changing a single word leaves the existing
    // translations unmatched.
    static constexpr HelpBlock customRange[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Use the From and To date pickers to set a custom time range. The filter applies "
                        "globally to all loaded log views, so switching from one log to another keeps "
                        "the same time window.")),
    };
    // The days count back from the newest entry and not from today: a log that ends on 10 March
    // opens on the days from about 3 March, whatever the import date.
    static constexpr HelpBlock defaults[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "On import, the date filter defaults to the last 7 days, counted back from the "
                        "most recent log entry. If your logs are older, switch to \"All\" to see all "
                        "data.")),
    };
    // The chart range narrows what the date filter already lets through, so an entry must lie in
    // both. With Last 24 Hours set and 14:00 to 15:00 dragged, only that hour's entries stay in
    // the table. The Server Stats page does not mention dragging, so the linked behaviour of its
    // three charts is explained here.
    static constexpr HelpBlock chartRange[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Most timeline charts support a drag-to-filter range selection. Click and drag across any "
            "line chart in the Event Log, Access Log, Data API, OData, Script Events, Top Call Stats, "
            "Client Stats, Server Stats, Admin Console or WPE views to highlight a time range; a blue "
            "band shows under the cursor. Release the mouse to commit the range, and the data table "
            "below is filtered to the entries within that window.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The range filter belongs to one view and works on top of the global "
                                 "date filter.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Click \"Clear\" above the chart to reset the range.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Dragging a new range while one is active replaces it.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Server Stats has three charts (Clients, Performance, Disk I/O) \u2014 "
                                 "dragging on any one of them highlights the range on all three "
                                 "together.")),
    };
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Quick Presets"), presets},
        {QT_TRANSLATE_NOOP("HelpView", "Custom Range"), customRange},
        {QT_TRANSLATE_NOOP("HelpView", "Default Behavior"), defaults},
        {QT_TRANSLATE_NOOP("HelpView", "Range Filter on Timeline Charts"), chartRange},
    };
    // The topic belongs to no single log, so the file name is null and the introduction is empty;
    // code that reads a page has to accept both.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Date Filtering"), nullptr, {}, sections};
    return page;
}

const HelpPage& dataTables() {
    static constexpr HelpBlock search[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Type in the search field to filter the rows across all columns. A row matches "
                        "when any of its column values contains the typed text. The filtering runs in "
                        "the background, so Quorvane stays responsive even with large data sets.")),
    };
    static constexpr HelpBlock sorting[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Click a column header to cycle through the sort states:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "First click: sort ascending.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Second click: sort descending.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Third click: clear the sort, which returns the rows to the order they "
                                 "had before sorting.")),
    };
    // With 1,234 rows, pages of 50 come to 25, and the last one shows rows 1,201 to 1,234.
    static constexpr HelpBlock pagination[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Tables show 50 rows per page. Use the page controls at the bottom to move "
                        "between pages; the current range is shown, for example \"1-50 of 1,234\".")),
    };
    // Export and table printing differ in scope: with 50 of 1,234 rows on screen, the CSV file
    // gets all 1,234, while the table printout described below gets 50.
    static constexpr HelpBlock csvExport[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The export button saves the current view as a CSV file. The export contains all "
                        "rows, not only the current page, and escapes the fields for spreadsheet "
                        "compatibility, including protection against formula injection.")),
    };
    static constexpr HelpBlock tooltips[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Hover over any cell to see its full content in a tooltip, which helps with long "
                        "descriptions or messages that the table truncates. Error codes show their "
                        "description from the built-in FileMaker error code dictionary when you hover "
                        "over them.")),
    };
    // The first bullet takes its shortcut through HelpInsert::printKeys, which keeps the key name
    // out of the translatable text. A translation has to keep the %1 marker, or the shortcut has
    // no place to appear.
    static constexpr HelpBlock printing[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Quorvane offers two ways to print:")),
        bullet(QT_TRANSLATE_NOOP(
                   "HelpView",
                   "The whole view \u2014 press %1 (or choose File \u2192 Print) to print everything "
                   "you are looking at: the current charts, the filtered data table and the active "
                   "filters. An AI analysis you have run is appended. Tool views such as the Server "
                   "Activity Timeline print in landscape automatically."),
               HelpInsert::printKeys),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "The table only \u2014 the Print button in the table's toolbar prints just the rows "
                        "currently shown, without charts. To print more rows, raise the rows-per-page "
                        "selector first. Table printouts are always landscape.")),
    };
    // A block array reaches the page only through its row here. Headings and arrays are paired by
    // hand, and a swapped pair would still compile because the arrays hold the same type.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Search"), search},
        {QT_TRANSLATE_NOOP("HelpView", "Sorting"), sorting},
        {QT_TRANSLATE_NOOP("HelpView", "Pagination"), pagination},
        {QT_TRANSLATE_NOOP("HelpView", "CSV Export"), csvExport},
        {QT_TRANSLATE_NOOP("HelpView", "Tooltips"), tooltips},
        {QT_TRANSLATE_NOOP("HelpView", "Printing"), printing},
    };
    static constexpr HelpPage page{
        QT_TRANSLATE_NOOP("HelpView", "Data Tables & Export"), nullptr, {}, sections};
    return page;
}

} // namespace quorvane::helppages
