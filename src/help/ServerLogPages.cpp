// The database server's own logs: the Event log and the Access log.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// The column labels the tables show, in their order, as the screens translate them.
constexpr HelpLabel kEventColumns[] = {
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Timestamp")},
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Severity")},
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Event ID")},
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Category")},
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Server")},
    {"quorvane::EventLogView", QT_TRANSLATE_NOOP("quorvane::EventLogView", "Description")},
};
// The position in this list is the marker number in the table text: Action is %2 and Description
// is %8. The context is written twice per row for a reason. The one inside the macro only tells
// lupdate where to file the text and is gone after expansion, while the first field is what
// remains for the lookup at run time. If the two differed, the label would stay untranslated.
// Timestamp and Description also occur in kEventColumns, but under another context, so each screen
// keeps its own translation.
constexpr HelpLabel kAccessColumns[] = {
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Timestamp")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Action")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Client")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Type")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Database")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Account")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "IP")},
    {"quorvane::AccessLogView", QT_TRANSLATE_NOOP("quorvane::AccessLogView", "Description")},
};

// Assembles its page from the block arrays below, which need static storage because the page is
// returned by reference and outlives the call. The table section draws on kEventColumns, so a
// change to that array changes the text of this page as well.
const HelpPage& eventLog() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Event log records server-level events: errors, warnings, restarts, schedule "
                        "runs, client disconnects and database operations. It is often the first place "
                        "to look when something goes wrong.")),
    };
    // The figures are described as belonging to the current date range, so the same log can show
    // different totals after the range is changed.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Four cards at the top show Total Entries, Errors, Warnings and "
                                    "Server Restarts for the current date range.")),
    };
    // The limits in these texts are plain words, not values read from the code that finds the
    // events: event 701, 3 disconnects, 2 minutes, 10 event IDs. By the stated rule, disconnects
    // at 10:00:00, 10:00:50 and 10:01:40 form a cluster, as they lie within 100 seconds, while two
    // of them alone do not. If such a limit changes, the number here has to be changed by hand and
    // the string translated again.
    static constexpr HelpBlock alertPanels[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Collapsible panels appear when notable events are found. Click a "
                                    "panel's header to expand or collapse it.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Process Crashes Detected \u2014 lists the crashes reported as event "
                                 "701, with their timestamps and descriptions. Always worth "
                                 "investigating.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Schedule Aborts \u2014 lists the aborted schedule runs with their "
                                 "timestamps and reasons.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Client Disconnects \u2014 shows how many disconnects there were and whether "
                        "clustering was detected. 3 or more disconnects within a 2-minute window point to a "
                        "network problem on the server's side rather than to problems of single clients.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Error Event IDs \u2014 the 10 most frequent error event IDs, each "
                                 "with its number of occurrences and one sample description.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Server Schedules \u2014 a summary table with each schedule's Runs, Script Errors, Timeouts "
            "and Aborted counts and its Last Run, as seen in the loaded logs. Runs are counted from the "
            "server's own events that report a schedule running, so schedules that run no script, such "
            "as backups, are included. While connected to the server, an Enabled column shows each "
            "schedule's live state.")),
    };
    // Severity is described as a fixed set of three choices, while Category depends on the loaded
    // log, so a category that does not occur there is not offered.
    static constexpr HelpBlock filters[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Severity \u2014 a segmented picker that shows all entries, errors "
                                 "only or warnings only.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Category \u2014 a dropdown that filters by event category. It offers "
                                 "only the categories present in the current log.")),
    };
    // The six markers take the six entries of kEventColumns in order. The note about the
    // colour-coded badge follows %2, which is Severity; if the columns are reordered, the note has
    // to move with it.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The table's columns are %1, %2 (a colour-coded badge), %3, %4, "
                                    "%5 and %6. You can sort it and export it as CSV."),
                  kEventColumns),
    };
    // Three of these bullets take up findings from the alert panels: crashes, aborts and clustered
    // disconnects. The number 701 is written out in both places, so an edit to one needs the same
    // edit to the other.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Process crashes (event 701) \u2014 components of FileMaker Server "
                                 "crashed and restarted.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Schedule aborts \u2014 schedules that did not complete, often because "
                                 "of a timeout or script errors.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Clustered client disconnects \u2014 many disconnects within a short "
                                 "window point to a problem of the server or the network.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Repeated error event IDs \u2014 one event ID that occurs hundreds of "
                                 "times suggests a systemic problem.")),
    };
    // Headings and arrays are matched row by row, and nothing checks that they fit: swapping two
    // array names would still compile and put the text under the wrong heading.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Alert Panels"), alertPanels},
        {QT_TRANSLATE_NOOP("HelpView", "Filters"), filters},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // intro is passed beside sections, not inside it, so it has no heading of its own. The file
    // name is not marked for translation.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Event Log"), "Event.log", intro, sections};
    return page;
}

// Follows the same pattern as eventLog(), with eight sections instead of five. Local names such as
// cards, filters and table are separate objects in the two functions, so editing one page leaves
// the other as it is.
const HelpPage& accessLog() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Access log records every client connection and disconnection, every opening "
                        "and closing of a database and every denied access attempt. It shows who "
                        "connects, when, and from which application.")),
    };
    // Four of the five cards are given by name, while the fifth is only described as the denied
    // access attempts. The count of five includes it.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Five cards show Total Entries, Unique Users, Connections, Databases and the "
                        "denied access attempts. The denied count is highlighted in red when it is not "
                        "zero.")),
    };
    // Applies only while a live server is connected, as the opening words say; the timeouts and
    // the ODBC/JDBC state are not described as coming from the log.
    static constexpr HelpBlock serverContext[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "While connected to a live server, an information panel shows the session "
                        "timeout of Pro and Go clients, the WebDirect timeout and whether ODBC/JDBC is "
                        "enabled, which helps to understand patterns of disconnects.")),
    };
    // Mixes what the log alone provides with what needs a live connection. The breakdown and the
    // click filter work from the log, while the bullets about status, encryption and connected
    // clients depend on the server. A new bullet has to say which of the two it needs, or a reader
    // without a connection will look for something that is not shown.
    static constexpr HelpBlock databaseActivity[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "A breakdown per database with Opens, Unique Users and Last "
                                    "Accessed, shown side by side with the Client Types pie chart.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Click a database name to filter the main data table to that "
                                             "database's entries; click it again to remove the selection.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "While connected to a live server, further columns appear: Status (a "
                                 "colour-coded dot), the current number of clients and the file size.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "While connected to a server, a lock icon stands next to each "
                                             "encrypted database (Encryption at Rest).")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Click the chevron of a row that has connected clients to expand it and see who is "
                        "connected now, with account name, privilege set and duration of the "
                        "connection.")),
    };
    // The second block is a paragraph and not a bullet because it holds for the charts as a whole,
    // not for one of them. The Client Types chart is also named in the database activity section,
    // so a new name has to be entered in both.
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Client Types \u2014 a pie chart of the connections by client type "
                                 "(Pro, Go, WebDirect, Data API, ODBC).")),
        paragraph(QT_TRANSLATE_NOOP("HelpView", "While a filter is active the charts are hidden, so that the "
                                                "filtered results get more room.")),
    };
    // Paragraphs describe the table and its Last Version column, and bullets cover what the user
    // can do or see in it. As in the database section, the green dot and the columns Duration and
    // Open DBs need a live server. A second click on the same row removes the filter again, so the
    // click works as a switch.
    static constexpr HelpBlock userActivity[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "A table with one row per user (client) showing Connections, DB Opens, Unique "
                        "DBs, the denied count (red when not zero), Last Version, First Seen and Last "
                        "Seen.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "A segmented picker above the table filters by client type (Pro, Go, "
                                 "WebDirect and others).")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Click a row to filter the main data table to that user's entries; "
                                 "click it again to remove the selection.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Last Version column shows the most recent FileMaker Pro version each user "
                        "connected with, which helps to find clients on outdated versions.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "While connected to a live server, a green dot marks the users who are "
                                 "connected now, and the columns Duration and Open DBs appear.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Click the chevron of a row to expand it and see which databases that "
                                 "user has open, with account name and privilege set.")),
    };
    // Only Action is described as a dropdown here. The Client filter is set by clicking a row in
    // the user table, which is why its bullet points to that table and why the two sections have
    // to agree.
    static constexpr HelpBlock filters[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Action \u2014 a dropdown that filters by type of action (connect, "
                                 "disconnect, open, close, denied and others).")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Client \u2014 click a user row in the summary table to filter by "
                                 "that client.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "The Clear button resets all filters.")),
    };
    // Eight markers take the eight entries of kAccessColumns. The badge note after %2 belongs to
    // Action here, whereas in eventLog() the same marker stands for Severity, so the two sentences
    // cannot be exchanged although they read almost alike.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The table's columns are %1, %2 (a colour-coded badge), %3, %4, "
                                    "%5, %6, %7 and %8. You can sort it and export it as CSV."),
                  kAccessColumns),
    };
    // The bullets name possible causes with "may" and "can", since a log entry shows that access
    // was denied or a client dropped, but not why.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Denied access attempts \u2014 may mean wrong credentials, revoked "
                                 "privileges or brute-force attempts.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Users on old FileMaker versions \u2014 can cause compatibility "
                                             "problems.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Unexpected database opens \u2014 databases opened by unfamiliar "
                                 "clients or at unusual times.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "High disconnect counts of particular users \u2014 may point to an "
                                 "unstable network for that client.")),
    };
    // The order goes from totals through the summaries per database and per user to the single
    // entries in the data table. Server Context keeps its row even without a connection, because
    // this array is constant and does not depend on the server's state.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Server Context"), serverContext},
        {QT_TRANSLATE_NOOP("HelpView", "Database Activity Summary"), databaseActivity},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "User Activity Summary"), userActivity},
        {QT_TRANSLATE_NOOP("HelpView", "Filters"), filters},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // Title, file name, intro and sections are given by position, so their order here has to match
    // the members of HelpPage.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Access Log"), "Access.log", intro,
                                   sections};
    return page;
}

} // namespace quorvane::helppages
