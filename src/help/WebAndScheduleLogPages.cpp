// The Web Publishing Engine's logs (crashes and requests) and the schedule-loading log.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// This page and the two after it share one shape: a title, the name of the log file, an intro and
// a list of sections. All of it is constant data in static storage, so a call builds nothing and
// the caller may keep the reference.
const HelpPage& wpeCrashes() {
    // An array even for a single paragraph, because the page takes its intro as a list of blocks;
    // a second paragraph can be added here without touching anything else.
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The WPE crash log holds the crash diagnostics of the Web Publishing Engine, "
                        "including the identification of the thread and stack traces. Such entries "
                        "usually mean a serious problem of the Web Publishing Engine process.")),
    };
    // wpeLog() has an array of the same name under the same heading. Both are local to their
    // function, so each page keeps its own wording.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The table lists the crash diagnostic entries with their thread identification "
                        "and shows the depth of each stack graphically. You can sort it and export it "
                        "as CSV.")),
    };
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Any entries at all \u2014 crashes of the Web Publishing Engine are not "
                                 "normal, so every one deserves investigation.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Crashes that repeat at similar times \u2014 they may point to a particular WebDirect "
            "user action or to a scheduled process that sets the crash off.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Stack traces \u2014 these are what to pass to Claris support for "
                                 "diagnosis.")),
    };
    // The intro is not a row here, since it goes to the page directly and has no heading of its
    // own; listing it as well would put the same text on the page twice.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // The title is marked for translation but the file name is a bare literal, so lupdate does not
    // offer it to translators and it stays the same in every language.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "WPE Crashes"), "fmscwpc.log", intro,
                                   sections};
    return page;
}

// Three of the texts here describe one interaction: a click on a card opens a breakdown panel, an
// open panel hides the charts, and a click on a row of the panel sets a filter, which hides them
// too. A change to one of these steps usually concerns cards, charts and breakdowns together.
const HelpPage& wpeLog() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The WPE log records the request activity of the Web Publishing Engine: requests "
                        "to its XML and JSON modules, errors, and details of the clients.")),
    };
    // Of the four cards only Unique IPs and Accounts are described as clickable; they match the
    // two bullets in breakdowns, so a further clickable card needs a bullet there.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The view has four cards: Total Requests, Errors, Unique IPs and Accounts. Click "
                        "Unique IPs or Accounts to open a breakdown panel.")),
    };
    // The warning is described with three conditions: a live connection, autostart off and severe
    // errors present. With autostart off but no severe errors, for example, the text promises only
    // the autostart state.
    static constexpr HelpBlock serverContext[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "While a live server is connected, the view shows whether WPE autostart is on. "
                        "When autostart is off and severe errors are present, the view shows a "
                        "warning.")),
    };
    // The closing paragraph applies to both charts, so it stands after the bullets. The limit of
    // 10 error codes is written into the text and has to be changed by hand if the chart shows
    // another number.
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Module Types \u2014 a pie chart of how the requests divide between XML "
                                 "and JSON.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Error Codes \u2014 a bar chart of the 10 most frequent error "
                                 "codes.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The charts are hidden while a filter or a breakdown panel is "
                                    "active.")),
    };
    // The two bullets mirror each other: per IP address the panel lists accounts, per account it
    // lists IPs, and the other columns are the same. Edit them as a pair.
    static constexpr HelpBlock breakdowns[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "IP Address Breakdown \u2014 per IP address the Requests, the Severe "
                                 "count, the Accounts and the Modules. Click a row to filter.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Account Breakdown \u2014 per account the Requests, the Severe count, "
                                 "the IPs and the Modules. Click a row to filter.")),
    };
    // The eight column names sit inside one translatable sentence, so renaming a column in the
    // view means changing this text and translating the whole paragraph again.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The columns are Timestamp, Severity, Client IP, Account, Module (XML/JSON), FM Error, Bytes "
            "and Message. Hover over an error code to see its description; byte counts are shown in "
            "human-readable units. You can sort the table and export it as CSV.")),
    };
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Severe errors \u2014 every entry of severe level stands for a request "
                                 "that failed completely.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "A high error rate from one IP address \u2014 it may point to a "
                                             "misconfigured web application.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "XML module activity where only JSON is expected \u2014 legacy Custom "
                                 "Web Publishing may still be in use.")),
    };
    // The sections run from the top-level figures to the details, with the advice last, as on the
    // other two log pages. An array has to be declared above this table before a row can name it.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Server Context"), serverContext},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Breakdown Panels"), breakdowns},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "WPE Log"), "wpe0.log", intro, sections};
    return page;
}

// The view behind this page shows coloured cards instead of a table, so the page explains colours
// where the other two explain columns.
const HelpPage& loadSchedules() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Load Schedules log records the outcome of schedule import operations: which "
                        "schedules were loaded successfully and which had missing files or other "
                        "errors.")),
    };
    // "Cards" here means the summary figures, not the entry cards described in cardDisplay. The
    // Loaded and Missing Files figures have their counterparts there in the green and red entries.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The view has four cards: Total Lines; Loaded (the schedules imported successfully); Missing "
            "Files (the schedules whose file references are missing); Schedule Types (the number of "
            "distinct schedule types).")),
    };
    // The paragraph has to stay first, because its colon leads into the colours. Each bullet names
    // the kind in brackets beside the colour, so the explanation does not rest on colour alone.
    static constexpr HelpBlock cardDisplay[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Instead of a conventional data table, the view shows every schedule entry as a "
                        "card coloured by its kind:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Green (Loaded) \u2014 the schedule was imported successfully; the card "
                                 "shows the schedule's name and type.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Red (Missing File) \u2014 the schedule refers to a file that was not "
                                 "found; the card shows the path of the missing file in red.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Blue (Summary) \u2014 the summary lines of the import log.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Gray (Info) \u2014 informational lines.")),
    };
    // The first bullet offers two remedies because the fault can lie on either side: the file has
    // moved, or the schedule's path is out of date.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Entries with a missing file \u2014 the schedule is configured, but the database file is not "
            "where the server expects it. Restore the file or update the schedule's path.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Unexpected schedule types \u2014 confirm that every listed schedule matches the "
                        "server configuration you intend.")),
    };
    // There is no "Data Table" row as on the other two pages; "Card-Based Display" takes its place
    // between the summary and the advice.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Card-Based Display"), cardDisplay},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Load Schedules"), "LoadSchedules.log",
                                   intro, sections};
    return page;
}

} // namespace quorvane::helppages
