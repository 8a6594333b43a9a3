// The statistics logs: Top Call Stats, Client Stats and Server Stats.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// The column labels the tables show, in their order, as the screens translate them.
constexpr HelpLabel kTopCallColumns[] = {
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Timestamp")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Operation")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Target")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Elapsed")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Wait")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "I/O")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Net In")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Net Out")},
    {"quorvane::TopCallStatsView", QT_TRANSLATE_NOOP("quorvane::TopCallStatsView", "Client")},
};
// Position ties a label to its marker in the Server Stats table text: the seventh entry, Cache %,
// fills %7 and the ninth, RCIP, fills %9, and that text also explains the colours of those two.
// Inserting a column in front of them shifts the numbers, so the text must be renumbered in the
// same change. The context appears twice per entry because the macro yields only the label; the
// stored copy is needed to look up the translation at run time.
constexpr HelpLabel kServerStatsColumns[] = {
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Timestamp")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Pro")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Go")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "WD")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "ODBC")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "DBs")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Cache %")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Calls/s")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "RCIP")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Elapsed/call")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Wait/call")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "I/O/call")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Net In")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Net Out")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Disk Read")},
    {"quorvane::ServerStatsView", QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Disk Write")},
};
// Nine labels for the markers %1 to %9 of the client summary text. The byte columns are called
// Bytes In and Bytes Out here but Net In and Net Out in the raw table, so the two client arrays
// cannot share those entries. A label has to stay identical to the one the screen translates,
// because Qt looks it up by context and source text and falls back to the source text when nothing
// matches.
constexpr HelpLabel kClientSummaryColumns[] = {
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Client")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Intervals")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Calls")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Elapsed")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Max Elapsed")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Wait")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "I/O")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Bytes In")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Bytes Out")},
};
// Eight labels for %1 to %8. Unlike the summary, this list starts with Timestamp, because a row is
// one log entry and not a total per client. It has no Intervals or Max Elapsed, which make sense
// only after several entries are combined.
constexpr HelpLabel kClientRawColumns[] = {
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Timestamp")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Client")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Calls")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Elapsed")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Wait")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "I/O")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Net In")},
    {"quorvane::ClientStatsView", QT_TRANSLATE_NOOP("quorvane::ClientStatsView", "Net Out")},
};

// The blocks, the section table and the page are static, so the returned reference stays valid
// after the function ends, repeated calls give the same object and the caller has nothing to free.
// The column labels come from kTopCallColumns, which has static storage as well because it stands
// at namespace scope; that is what lets a compile-time block refer to it.
const HelpPage& topCallStats() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Top Call Stats logs the most expensive database operations on the server, with "
                        "their elapsed time, wait time (record locking), I/O time and network bytes. It "
                        "is the main log for diagnosing slow performance.")),
    };
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Six cards: Total Calls, Avg Elapsed, Max Elapsed, Total Wait, Total "
                                    "I/O and Unique Clients.")),
    };
    // The two limits overlap: a call of 1,200 ms meets both, one of 250 ms only the first. The
    // percentage is taken of all calls, so 30 slow calls among 1,200 show as 2.5 percent. The
    // limits are plain text here and again in the table block, so a change to the view's limits
    // reaches neither by itself.
    static constexpr HelpBlock slowCalls[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Slow calls (250 ms or more) \u2014 shown with their count and their "
                                 "percentage of all calls.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Very slow calls (1 s or more) \u2014 shown separately when there are "
                                 "any.")),
    };
    // The largest share of the time decides the class. With 600 ms of wait, 300 ms of I/O and 100
    // ms of processing, the result is Record Locking. The advice in a bullet fits only the class
    // it names, so the two halves must stay together when the texts are edited.
    static constexpr HelpBlock bottleneck[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The view classifies the primary bottleneck automatically from the "
                                    "breakdown of the time:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Record Locking \u2014 wait time dominates. Review the scripts that "
                                 "modify records and keep them open too long.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Disk I/O \u2014 I/O time dominates. May point to storage performance "
                                 "problems or large unstored calculations.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Processing/Network \u2014 processing time dominates, often caused by "
                                 "complex finds or summary fields.")),
    };
    // The colours apply to this view alone: I/O is red and Processing blue here, while the Client
    // Stats page gives cyan and purple for the same parts, so the sentences cannot be copied
    // between the pages. Client Hotspots ranks by number of calls, whereas the top 10 on the
    // Client Stats page ranks by total elapsed time. A client with 5,000 quick calls can therefore
    // lead here and be missing there.
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Time Breakdown \u2014 a pie chart of the shares of Wait (orange), I/O "
                                 "(red) and Processing (blue) time.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Top Operations \u2014 a horizontal bar chart of the top 10 operations, with a "
                        "segmented picker that switches between Calls (count), Time Elapsed, Wait and I/O; "
                        "the bar colour changes with the chosen metric.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Elapsed Time Trends \u2014 a line chart of the Max and Avg elapsed time over time. "
                        "Drag across the chart to filter the data table to that time range; releasing the "
                        "drag commits it, and Clear above the chart resets it.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Client Hotspots \u2014 a horizontal bar chart of the top 10 clients "
                                 "by number of calls.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Activity Heatmap \u2014 a grid of dates by hours showing how intense the elapsed "
                        "time is. Each cell stands for one hour of one day; click a cell to filter the data "
                        "table to that hour.")),
    };
    // Stacking narrows the result: a row stays only if it passes both chart filters, so two
    // selections that share no moment leave the table empty. The pills matter for that reason, as
    // they show which filters are still active and clear them together.
    static constexpr HelpBlock filters[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView", "Operation filter \u2014 a dropdown that shows only one type of "
                                             "operation.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Heatmap click \u2014 filters the table to the chosen date and hour.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Trend chart click \u2014 filters the table to the chosen timestamp.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Combined chart filters \u2014 both chart filters can be active at the "
                                 "same time and stack on each other.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Filter pills \u2014 active filters show as blue pills with a Clear All "
                                 "button.")),
    };
    // The nine markers must match the nine labels of kTopCallColumns in number and order. The
    // colour limits include their own value: 249 ms stays uncoloured, 250 ms and 999 ms are
    // orange, and 1,000 ms is red.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The columns are %1, %2, %3, %4, %5, %6, %7, %8 and %9. Elapsed times "
                                    "are coloured red from 1 s and orange from 250 ms. You can sort the "
                                    "table and export it as CSV."),
                  kTopCallColumns),
    };
    // The headings of this second table are written straight into the sentence instead of going
    // through markers, so a renamed heading has to be changed here by hand. The last two columns
    // depend on a live connection and are therefore described apart from the fixed ones.
    static constexpr HelpBlock topTargets[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "A second table below the main data table gives aggregate figures per database target: the "
            "target's name, Calls and Total Elapsed. While a live server is connected, a File Size "
            "column and a column with the encryption status also appear.")),
    };
    // The 1-second mark repeats the very slow limit from the slowCalls block, and the advice on
    // wait time repeats the Record Locking class, so these bullets need to change along with those
    // blocks.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Red elapsed times \u2014 operations that take 1 second or more are "
                                 "almost always worth investigating.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Hot spots in the heatmap \u2014 concentrated cells of high elapsed time "
                                 "point to performance problems that recur at certain times.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "One client dominating the hotspots chart \u2014 it may be running an "
                                 "inefficient script or process.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Wait time dominating \u2014 points to record-locking contention "
                                 "between users.")),
    };
    // The intro block has no row here because the page takes it as a field of its own, without a
    // heading.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Slow Call Detection"), slowCalls},
        {QT_TRANSLATE_NOOP("HelpView", "Bottleneck Classification"), bottleneck},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Filters & Interactions"), filters},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "Top Targets"), topTargets},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // The file name is a bare literal, unlike the title, because the name of a log on disk is the
    // same in every language and must not be offered to translators.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Top Call Stats"), "TopCallStats.log", intro,
                                   sections};
    return page;
}

// Differs from topCallStats in having two tables with labels, so two arrays feed it, one for
// totals per client and one for single entries. The figures cover a client's interval and not one
// call, so the page gives no slow-call limit and instead compares clients with each other.
const HelpPage& clientStats() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Client Stats records each client's use of resources at regular intervals: "
                        "remote calls, elapsed time, wait time, I/O time and network bytes. Use it to "
                        "find the clients that use the most server resources.")),
    };
    // Max Elapsed is a single reading and not a sum: if one client has intervals of 4 s and 9 s
    // and another has one of 7 s, Total Elapsed is 20 s and Max Elapsed is 9 s.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Six cards: Total Intervals, Unique Clients, Total Calls, Total Elapsed, Max "
                        "Elapsed (the worst single interval of one client) and Total Network (bytes).")),
    };
    // The limit moves with the data. With a mean of 100 s and a standard deviation of 20 s, a
    // client is flagged above 140 s, and one at exactly 140 s is not. If all clients are equal,
    // the deviation is zero and nobody lies above the mean, so no panel appears. The list stops at
    // 10 names even when more clients are flagged.
    static constexpr HelpBlock anomalies[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The view flags clients whose elapsed time lies more than 2 standard deviations "
                        "above the mean. When it finds any, a warning panel lists up to 10 of them by "
                        "name.")),
    };
    // The two bar charts have different cut-offs, 10 clients for the totals and 8 for the
    // breakdown, so a client can appear in the first and be missing from the second. Dragging on
    // the line chart acts on the raw table and not on the summary, which fits the columns: only
    // the raw rows carry a timestamp.
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Top Resource Consumers \u2014 a horizontal bar chart of the top 10 "
                                 "clients by total elapsed time.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Time Breakdown \u2014 a stacked horizontal bar chart of Wait (orange), I/O (cyan) "
                        "and Processing (purple) for the top 8 clients. It shows at a glance whether a "
                        "client's time goes into waiting for locks, into disk I/O or into processing.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Remote Calls Over Time \u2014 a line chart of the call volume over time. Drag "
                        "across the chart to filter the raw data table to that time range; releasing the "
                        "drag commits it, and Clear above the chart resets it.")),
    };
    // The first label, Client, is also the column of the initial sort. Handing over
    // kClientRawColumns by mistake would put Timestamp at %1 and leave %9 without a label.
    static constexpr HelpBlock summaryTable[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "An aggregated table of totals per client with the columns %1, %2, "
                                    "%3, %4, %5, %6, %7, %8 and %9. It opens sorted by client name, from A "
                                    "to Z; you can sort it by any column and export it as CSV."),
                  kClientSummaryColumns),
    };
    // The markers stop at %8 to match kClientRawColumns. The table is normally collapsed, so the
    // text has to say that a click on the chart opens it; otherwise a reader would not know where
    // the filtered entries appear.
    static constexpr HelpBlock rawTable[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "A collapsible detail table of the individual log entries. It is "
                                    "normally collapsed and expands by itself when you click the Remote "
                                    "Calls chart. Its columns are %1, %2, %3, %4, %5, %6, %7 and %8, and "
                                    "you can export it as CSV."),
                  kClientRawColumns),
    };
    // Wait time is judged as a share of elapsed time and not by its size: 8 s of waiting within 10
    // s points to locking far more strongly than 8 s within 1,000 s.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Anomalous clients \u2014 flagged clients may be running inefficient "
                                 "scripts or processing unusually large sets of data.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "High ratio of wait time to elapsed time \u2014 a client that spends "
                                 "most of its time waiting suffers from record locking by other "
                                 "users.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Sudden spikes in the Remote Calls chart \u2014 they may coincide with "
                                 "scheduled scripts or batch operations.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "One client with far higher elapsed time than the others \u2014 this "
                                 "often points to a particular script or workflow worth optimising.")),
    };
    // summaryTable and rawTable have compatible types, so swapping them would compile and put each
    // description under the other's heading.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Anomaly Detection"), anomalies},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Client Summary Table"), summaryTable},
        {QT_TRANSLATE_NOOP("HelpView", "Raw Client Statistics"), rawTable},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Client Stats"), "ClientStats.log", intro,
                                   sections};
    return page;
}

// Covers the server as a whole, so there is no block on single clients or operations, and most
// readings are judged by the fixed limits in the health block. The limits for the cache and for
// calls in progress come up again in the table block, and the two texts must be kept in step.
const HelpPage& serverStats() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Server Stats records aggregate health figures of the server at regular intervals: connected "
            "clients by type, cache hit ratio, remote calls per second, elapsed, wait and I/O time per "
            "call, and disk throughput. It is the big-picture view of the server's performance over "
            "time.")),
    };
    // The percent signs are plain text: Qt reads a place marker only when a digit follows the
    // sign, and here a comma or a space does. The minimum is useful beside the average because a
    // short dip nearly vanishes in it: 99 readings of 100 percent and one of 60 still average
    // 99.6.
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Six cards: Max Open Databases (the peak), Max Clients (the peak), Max Calls/sec, Avg Cache "
            "Hit %, Min Cache Hit % (the worst dip) and Intervals (the number of data points).")),
    };
    // For the cache a lower value is worse, for calls in progress a higher one: 97 percent is a
    // warning and 94 critical, 4 calls are a warning and 5 critical. Elapsed time needs both of
    // its conditions. An average of 8 ms with a peak of 45 ms exceeds five times the average, 40
    // ms, but stays under 50 ms and is not flagged; an average of 20 ms with a peak of 120 ms is.
    // The 50 ms floor keeps tiny jumps on a fast server from counting.
    static constexpr HelpBlock health[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "A set of automatic health checks, each with a coloured severity indicator: blue "
                        "for healthy, orange for warning, red for critical:")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Cache Hit Ratio \u2014 warning below 99 percent, critical below 95 percent. Shows "
                        "the cache size configured on the server while a live server is connected.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Remote Calls in Progress \u2014 warning at 3 or more, critical at 5 or "
                                 "more concurrent calls.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Elapsed Time Stability \u2014 flags when the peak elapsed time exceeds "
                                 "5 times the average and is above 50 ms.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Collection Interval \u2014 reports the average frequency of data collection and "
                        "warns when gaps exceed 5 minutes (a possible downtime).")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Data Coverage \u2014 recommends at least 14 days of data for a "
                                             "meaningful baseline analysis.")),
    };
    // A series that is zero is left out, so a server without ODBC clients shows no ODBC line, and
    // the text tells the reader that this is normal. The ceiling line needs two things at once, a
    // live connection and a client count close to the maximum; with a log file alone it does not
    // appear.
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Connected Clients Over Time \u2014 a line chart with separate series for Pro, Go, "
            "WebDirect and ODBC, each shown only when it is not zero. While a live server is connected "
            "and the client count approaches its maximum number of connections, a red dashed "
            "reference line marks that ceiling.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Performance per Call \u2014 a line chart of elapsed, wait and I/O time per call "
                        "over time. It shows how performance changes during the day.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Disk I/O \u2014 a line chart of read and write throughput in KB/sec "
                                 "over time.")),
    };
    // %7 and %9 occur twice, first in the column list and then in the colour rules, so both places
    // show the same label from kServerStatsColumns. Qt's markers may have two digits, so %10 to
    // %16 count as markers of their own and not as %1 followed by a digit. A value of 5 in %9 also
    // meets the orange rule of 3 or more, but red takes precedence; 4 is orange.
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The columns are %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, "
                                    "%13, %14, %15 and %16. %7 is coloured red below 95 percent and "
                                    "orange from 95 to 99 percent; %9 is coloured red at 5 or more and "
                                    "orange at 3 or more. You can sort the table and export it as CSV."),
                  kServerStatsColumns),
    };
    // A small drop weighs more than it seems, because the misses are what cost time: going from 99
    // to 98 percent doubles them from 1 to 2 in 100 requests.
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Drops of the cache hit ratio \u2014 even a few percent below 100 can harm "
                                 "performance badly. Consider giving the server a larger cache.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Spikes of the elapsed time \u2014 relate them to the time of day to find the "
                        "scheduled scripts or busy periods behind the slowdowns.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Client count approaching the limit of the server's licence \u2014 the connections "
                        "may need to be used more sparingly, or the licence upgraded.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Bursts of disk I/O \u2014 they often coincide with backup windows or "
                                 "large imports and exports.")),
    };
    // A new block must be declared above this table, since the initialiser names it, and it has no
    // place on the page until a row is added here.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Server Health Assessment"), health},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    // Stats.log cannot be derived from the title, although removing the spaces and adding .log
    // would work for the other two statistics pages. The name therefore has to be given
    // separately.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Server Stats"), "Stats.log", intro,
                                   sections};
    return page;
}

} // namespace quorvane::helppages
