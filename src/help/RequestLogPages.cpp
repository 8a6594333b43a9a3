// The request and alert logs: Data API, OData and Admin Console.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

namespace {

// The Data API and OData views work alike; their pages share these texts.
constexpr HelpBlock kRequestTimeline[] = {
    paragraph(QT_TRANSLATE_NOOP(
        "HelpView", "A line chart of request volume and errors over time, whose bucket size adapts to "
                    "the time span of the log. Drag across the chart to filter the data table to that "
                    "time range; releasing the drag commits it, and the Clear button above the chart "
                    "resets it.")),
};
constexpr HelpBlock kErrorCodesBullet = bullet(
    QT_TRANSLATE_NOOP("HelpView", "Error Codes \u2014 a clickable table of error code, description and "
                                  "count. Click a row to filter the data table to that error code."));
constexpr HelpBlock kRequestFilters[] = {
    bullet(QT_TRANSLATE_NOOP("HelpView", "Errors Only \u2014 a checkbox that shows only the error entries.")),
    bullet(QT_TRANSLATE_NOOP(
        "HelpView", "Row filters from the breakdown panels, the timeline and the error table \u2014 a "
                    "filter indicator bar shows the active filters, with a button that clears them.")),
};

} // namespace

const HelpPage& dataAPI() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Data API log records all HTTP requests to the FileMaker Data API and their "
                        "responses, with method, endpoint, error codes, client IP, account and the "
                        "database accessed.")),
    };
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and "
                        "Databases. Click Unique IPs, Accounts or Databases to open a detailed breakdown "
                        "panel.")),
    };
    static constexpr HelpBlock serverContext[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "While connected to a live server, the view shows the PSOS session limit, the FMSE queuing "
            "threshold, the unique IPs observed and the Data API usage that the server reports (number "
            "of calls and bandwidth).")),
    };
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "HTTP Methods \u2014 a pie chart of how the requests divide among GET, "
                                 "POST, PATCH, DELETE and PUT.")),
        kErrorCodesBullet,
        paragraph(QT_TRANSLATE_NOOP("HelpView", "While a breakdown panel is open the charts are hidden.")),
    };
    static constexpr HelpBlock breakdowns[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Click a stat card (IPs, Accounts or Databases) to open a breakdown "
                                    "panel with details per entity:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "IP Address Breakdown \u2014 Requests, Errors, Accounts, Databases and "
                                 "HTTP Methods per IP. Click a row to filter the main table to that "
                                 "IP.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Account Breakdown \u2014 Requests, Errors, IPs, Databases and Methods "
                                 "per account. Click a row to filter.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Database Breakdown \u2014 Requests, Errors, IPs, Accounts and Methods "
                                 "per database. Click a row to filter.")),
    };
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The table's columns are Timestamp, Level, Error (code and description), HTTP Method, "
            "Endpoint, IP Address, Account Name and Database. The Error column shows the code with its "
            "description in the same cell and widens to fill the space available. You can sort the "
            "table and export it as CSV.")),
    };
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "High error rates \u2014 a large share of errors may point to "
                                 "misconfigured API clients or to problems with authentication.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "One IP producing most of the errors \u2014 may be a malfunctioning "
                                 "integration or a bot.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Clusters of error code 401 (unauthorized) \u2014 may point to expired "
                                 "tokens or problems with credentials.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Error code 952 or errors about layouts \u2014 often API clients that "
                                 "ask for layouts that do not exist.")),
    };
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Server Context"), serverContext},
        {QT_TRANSLATE_NOOP("HelpView", "Request Timeline"), kRequestTimeline},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Breakdown Panels"), breakdowns},
        {QT_TRANSLATE_NOOP("HelpView", "Filters"), kRequestFilters},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Data API"), "fmdapi.log", intro, sections};
    return page;
}

const HelpPage& odata() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The OData log records all OData API requests to FileMaker Server. It is "
                        "analysed the same way as in the Data API view, with breakdown panels and "
                        "drill-down by clicking to filter.")),
    };
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "Five clickable cards: Total Requests, Errors, Unique IPs, Accounts and "
                        "Databases. Click IPs, Accounts or Databases to open a breakdown panel.")),
    };
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "HTTP Methods \u2014 a pie chart of how the requests divide among the "
                                 "request methods.")),
        kErrorCodesBullet,
    };
    static constexpr HelpBlock breakdowns[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "As in the Data API view, there are breakdowns by IP address, account and database, and "
            "clicking any of their rows filters the main table. The database names are taken from the "
            "OData endpoint URL (/fmi/odata/v4/{database}).")),
    };
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The table's columns are Timestamp, Level, Error (code and description), HTTP Method, "
            "Endpoint, IP Address and Account Name; there is no Database column. The Error column shows "
            "the code with its description in the same cell and widens to fill the space available. "
            "You can sort the table and export it as CSV.")),
    };
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Request Timeline"), kRequestTimeline},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Breakdown Panels"), breakdowns},
        {QT_TRANSLATE_NOOP("HelpView", "Filters"), kRequestFilters},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "OData"), "fmodata.log", intro, sections};
    return page;
}

const HelpPage& adminConsole() {
    static constexpr HelpBlock intro[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The Admin Console log records the alerts and notifications of the FileMaker "
                        "Admin Console, among them alerts about CPU and memory thresholds, errors of "
                        "components and informational messages.")),
    };
    static constexpr HelpBlock cards[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Six clickable cards that also act as filters:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Total Entries \u2014 click it to clear all filters.")),
        bullet(
            QT_TRANSLATE_NOOP("HelpView", "Errors, Warnings, Info \u2014 click one to filter by severity.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "CPU Alerts, Memory Alerts \u2014 click one to filter by notification "
                                 "type.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "The severity filter and the notification-type filter exclude each "
                                    "other: choosing one clears the other.")),
    };
    static constexpr HelpBlock charts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "By Component \u2014 a pie chart of the 8 components that generate the "
                                 "most alerts.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Notification Types \u2014 a bar chart of the 10 most frequent "
                                             "notification types.")),
    };
    static constexpr HelpBlock repeated[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "A panel lists the 8 messages that repeat most often. Before messages are compared, every "
            "number in them is replaced by \"#\" (normalizing), so that, for example, \"CPU at 85%\" "
            "and \"CPU at 92%\" fall into one pattern.")),
    };
    static constexpr HelpBlock table[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "The table's columns are Timestamp, Severity, Component, Category, Error Code, IP Address "
            "and Message. Hover over an error code to see its description. You can sort the table and "
            "export it as CSV.")),
    };
    static constexpr HelpBlock lookFor[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "CPU alerts \u2014 sustained high CPU may point to runaway scripts, "
                                 "complex calculations or undersized hardware.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Memory alerts \u2014 the server may need more RAM, or its cache may be "
                                 "too small.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Repeated messages \u2014 one message that occurs many times often "
                                 "points to a persistent configuration problem.")),
    };
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Summary Cards"), cards},
        {QT_TRANSLATE_NOOP("HelpView", "Charts"), charts},
        {QT_TRANSLATE_NOOP("HelpView", "Top Repeated Messages"), repeated},
        {QT_TRANSLATE_NOOP("HelpView", "Data Table"), table},
        {QT_TRANSLATE_NOOP("HelpView", "What to Look For"), lookFor},
    };
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Admin Console"), "fac.log", intro,
                                   sections};
    return page;
}

} // namespace quorvane::helppages
