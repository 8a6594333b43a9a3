// The script logs: Script Events and Script Errors.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// The column labels the Script Errors table shows, in its order, as the screen translates them.
constexpr HelpLabel kScriptErrorColumns[] = {
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Timestamp")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "File")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Account")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Script")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Step")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Step #")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Error")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Session")},
    {"quorvane::ScriptLogView", QT_TRANSLATE_NOOP("quorvane::ScriptLogView", "Parameter")},
};

// Nests constants in three levels: blocks go into sections, and sections go into the page. An
// array has to be declared before the one that names it, so page comes last. All of it is static
// constexpr, which means it is fixed at compile time, needs no set-up on the first call and is the
// same object on later calls. Without static, the arrays and the page would end with the call and
// the returned reference would dangle.
const HelpPage& scriptEvents() {
    // QT_TRANSLATE_NOOP leaves the English text as it is and only marks it for lupdate under the
    // context HelpView; the translation is looked up later by context and exact source text.
    // Adjacent literals are joined into one string first, so the place where a line is split does
    // not matter. A changed word, or a lost space at the end of a piece, does matter: it makes a
    // new key, and translations of the old text no longer match.
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The Script Events log records errors of FileMaker scripts run by server-side schedules and "
            "by Perform Script on Server (PSoS) calls. Each entry holds the FileMaker error code, the "
            "schedule or PSoS trigger, the database, and the script and step that failed.")),
    };
    // The word Four and the names after it are plain text, not taken from the cards themselves, so
    // a new card means editing both. The two notes in brackets tell distinct counts from totals:
    // three entries with codes 401, 401 and 301 make Error Codes 2, not 3.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Four cards: Total Events, Unique Scripts, Error Codes (the number of distinct "
                        "FileMaker error codes) and Schedules (the number of distinct triggers).")),
    };
    // The text ties the filter to the release of the drag, not to its start. scriptErrors() has
    // its own, shorter wording of the same behaviour under a separate key, so a change in how the
    // charts filter has to be made in both texts.
    static constexpr HelpBlock timeline[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "A line chart shows script errors over time. Drag across the chart to filter the "
                        "data table to that time range; releasing the drag commits the range, and Clear "
                        "above the chart resets it.")),
    };
    static constexpr HelpBlock charts[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "All three charts are interactive: click a bar to filter the data table to that "
                        "bar's value. Filters from different charts can be combined.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Errors \u2014 a horizontal bar chart of the top 10 error codes, "
                                 "with their descriptions.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Scripts with Errors \u2014 a horizontal bar chart of the top 10 "
                                 "scripts that produce errors.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Triggers with Errors \u2014 a horizontal bar chart of the top 10 "
                                 "schedules or PSoS triggers that produce errors.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "While a bar is selected, a pill-shaped badge next to the chart's "
                                    "title shows the active filter, with a button that clears it.")),
    };
    // Column names are written out in the sentence here, whereas scriptErrors() passes them in as
    // labels. A column renamed on the screen therefore has to be renamed here by hand, and a
    // translator has to repeat the screen's wording.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The table's columns are Timestamp, FM Error, Error Description, Count, Schedule/Trigger, "
            "Database, Script, Step # and the step text. Error Description explains the code in plain "
            "words from the built-in dictionary of FileMaker error codes. You can sort the table and "
            "export it as CSV.")),
    };
    // The meanings of 401 and 301 are part of these strings and are not read from the error
    // dictionary that the table section mentions, so a new wording there does not reach this list.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Error 401 (no records found) \u2014 very common in PSoS calls and "
                                 "often harmless, but high volumes can point to inefficient "
                                 "scripting.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Error 301 (record locked) \u2014 points to contention for record locks "
                                 "in server-side scripts.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "One script producing most of the errors \u2014 a sign that it needs "
                                 "debugging or error handling.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Errors coming from one particular schedule \u2014 the schedule may run "
                                 "against stale data or at a bad time.")),
    };
    // Pairs a translatable heading with its block array. The order of these rows, not the order of
    // the declarations above, is the order of the sections in the page. A block array without a
    // row here still compiles but is not part of the page. The intro has no row because it goes to
    // the page directly.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Script Event Timeline"), timeline},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // The title is marked for translation, but the log's file name is a bare literal, since a file
    // is called the same in every language.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Script Events"), "scriptEvent.log", intro,
                                   sections};
    // The caller may keep this reference until the program ends and has nothing to free.
    return page;
}

// Built the same way as scriptEvents(). Names such as intro and cards are local to their function,
// so both can use them without a clash. This page has three sections more, on JSON parameters,
// enabling the log and its beta state.
const HelpPage& scriptErrors() {
    // Pieces are joined with nothing between them, so the space at the end of a piece counts:
    // "script step " and "is enabled" give "script step is enabled", and without that space the
    // words would run together. The escaped quotation marks are part of the key too. The text also
    // names the Script Events page, so a new title there has to be followed here.
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The Script Errors log records errors of server-side scripts when the \"Set Error Logging\" "
            "script step "
            "is enabled (FileMaker Server 2023 and later). Each entry holds the database file, the account, "
            "the "
            "script and the step where the error happened, the FileMaker error code, and an optional custom "
            "parameter that the script passes to \"Set Error Logging\". The log complements Script Events: "
            "Script "
            "Events is about running schedules and PSoS calls, while this log is the dedicated record of "
            "errors "
            "inside scripts.")),
    };
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Four cards: Total Errors, Scripts Affected, Steps Affected and "
                                    "Error Codes (the number of distinct FileMaker error codes).")),
    };
    static constexpr HelpBlock timeline[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "A line chart shows the errors over time. Drag across the chart to filter the "
                        "data table to that range; releasing the drag commits it, and Clear resets it.")),
    };
    // The third chart ranks steps, where the Script Events page ranks triggers, so the two bullet
    // lists cannot be shared.
    static constexpr HelpBlock charts[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "All three charts are interactive: click a bar to filter the data "
                                    "table. The filters combine.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Error Codes \u2014 the top 10 FileMaker error codes, with their "
                                 "descriptions.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Top Scripts with Errors \u2014 the top 10 scripts that produce "
                                             "errors.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Steps with Errors \u2014 the top 10 script steps that produce "
                                 "errors.")),
    };
    // Markers and labels match by position, nine of each: %1 is Timestamp and %7 is Error, the
    // seventh entry of kScriptErrorColumns. The note in brackets belongs to Error but is tied to
    // the number. If a label were added between Script and Step, Error would become %8 and the
    // note would stand after Step #, so the sentence has to be changed together with the array.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The table's columns are %1, %2, %3, %4, %5, %6, %7 (resolved to a "
                                    "readable description from the built-in FileMaker error dictionary), "
                                    "%8 and %9. You can sort the table and export it as CSV."),
                  kScriptErrorColumns),
    };
    // The braces in "{ }" are literal characters of the badge, not a marker to fill in, and no
    // labels are passed with this block.
    static constexpr HelpBlock json[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The custom parameter passed to \"Set Error Logging\" may be plain text or JSON. When it is "
            "JSON, the Parameter cell shows a \"{ }\" badge; click the badge to see the JSON formatted "
            "and selectable in a popover. (Logging structured JSON in this parameter is a common, "
            "recommended convention.)")),
    };
    // The log's file name is repeated here and in the page constant below; the two literals are
    // independent and have to be changed together.
    static constexpr HelpBlock enabling[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Add the \"Set Error Logging\" script step to your scripts and enable it on the server. The "
            "output goes to FMSEScriptErrors.log in the server's Logs folder. FileMaker's documentation "
            "has the details.")),
    };
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "One script or step producing most of the errors \u2014 the first place "
                                 "to add error handling.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Identical errors repeated within a short time window \u2014 often a "
                                 "loop that runs into the same failure again and again.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Error 101 (record is missing) or 401 (no records match) \u2014 common in find and "
                        "loop logic. May be harmless, but a high volume can point to a logic problem.")),
    };
    // This array and its row in sections belong together: once the beta notice no longer applies,
    // both have to go.
    static constexpr HelpBlock beta[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "This log type is new and is marked BETA in the sidebar. Reports of parse "
                        "problems and other feedback help decide how it develops next.")),
    };
    // Summary Cards, Charts, Data Table and What to Look For are the same text in the same context
    // as on the Script Events page, so one translation serves both pages. Error Timeline differs
    // from Script Event Timeline and needs its own.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Error Timeline"), timeline},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "JSON Parameters"), json},
        {QT_TRANSLATE_NOOP("HelpView", "Enabling This Log"), enabling},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
        {QT_TRANSLATE_NOOP("HelpView", "Beta"), beta},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Script Errors"), "FMSEScriptErrors.log",
                                   intro, sections};
    return page;
}

} // namespace quorvane::helppages
