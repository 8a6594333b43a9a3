/*
 * Builds the text sent to a model: a fixed system prompt, and user prompts that wrap a question
 * around log data. promptKey, defaultPromptForView and aiContextForActiveView each switch on the
 * view's kind, so a new screen has to be placed in all three. promptForView picks a screen's
 * question, a stored override before the built-in text; writeUserPrompt surrounds the question it
 * is given with loaded logs, date filter and screen context. Selected rows take a shorter route
 * without the inventory. Nothing is kept between calls.
 */
#include "ai/AssistantPrompts.h"

#include "ai/context/AIContextSource.h"
#include "ai/context/EntryContextLines.h"
#include "ai/context/ToolContextText.h"
#include "ai/context/ViewContextText.h"
#include "model/Formatting.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorvane {

namespace {

using L = QLatin1StringView;

// Opens with its own blank line, because callers append it straight to the question. It repeats
// rule 4 of the system prompt as the last thing the model reads. The em dash lies outside Latin-1,
// so this cannot be an L(...) view.
QString closingInstruction() {
    return QStringLiteral(
        "\n\nEnd when complete. No \"let me know if you'd like\", \"do you want me to\", or other "
        "follow-up offers \u2014 your last sentence should be part of the analysis.");
}

} // namespace

// Does not pass through translate, unlike the screen questions, so the wording is the same in each
// interface language. Rule 3 lets the model report that nothing is wrong, as the log questions do
// in their last sentence.
QString assistantSystemPrompt() {
    return QStringLiteral(
        "You are a FileMaker Server log analyst. The user will give you ACTUAL log data.\n"
        "\n"
        "RULES:\n"
        "1. ONLY reference data you can see \u2014 never guess or speculate.\n"
        "2. No generic advice. No repeating definitions. Just findings from the data.\n"
        "3. If the data shows no concerning patterns, say so plainly. Don't manufacture issues to report.\n"
        "4. End your response when the analysis is complete. Do NOT ask follow-up questions. Do NOT offer to "
        "elaborate or do more. Do NOT close with phrases like \"Let me know if you'd like...\" or \"Do you "
        "want me "
        "to...\" \u2014 your last sentence should be part of the analysis itself.");
}

// Stored overrides are looked up under these exact strings. Renaming one, or changing the id of a
// log type, would leave a user's question unfound and bring the built-in one back without an
// error.
std::optional<QString> promptKey(const ActiveView& view) {
    switch (view.kind) {
    case ActiveView::Kind::logView:
        return QStringLiteral("logview.") + id(view.logType);
    case ActiveView::Kind::overview:
        return QStringLiteral("overview");
    case ActiveView::Kind::troubleshooter:
        return QStringLiteral("troubleshooter");
    case ActiveView::Kind::logCorrelation:
        return QStringLiteral("logcorrelation");
    case ActiveView::Kind::ganttChart:
        return QStringLiteral("ganttchart");
    // These five kinds have no key, so promptForView skips the override lookup for them. The same
    // five share the general question in defaultPromptForView; giving one a key lets a stored
    // override replace it.
    case ActiveView::Kind::fileImport:
    case ActiveView::Kind::aiAssistant:
    case ActiveView::Kind::server:
    case ActiveView::Kind::ddrImport:
    case ActiveView::Kind::diagnostics:
        return std::nullopt;
    }
    // With no default label, a compiler can warn about an enumerator left out of the switch. This
    // return is reached only by a value that matches no case.
    return std::nullopt;
}

// The English source, line breaks included, is the lookup key for translate: changing a single
// character leaves an existing translation unmatched, and the English text is returned instead.
// The literals are read as UTF-8, so the dash escapes in them depend on a UTF-8 execution
// character set.
QString defaultLogViewPrompt(LogType type) {
    switch (type) {
    case LogType::topCallStats:
        // Tells the model that the rows are only the slowest requests of each interval, up to 25.
        // Without that, the row count could be mistaken for the server's whole traffic.
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this TopCallStats.log.\n"
            "Each row records a single remote client request operation \u2014 specifically, the client "
            "requests (up to 25) that had the longest elapsed time during each statistics collection "
            "interval. Per-row fields include Timestamp, Start Time, End Time, Total Elapsed, Operation, "
            "Target, Network Bytes In, Network Bytes Out, Elapsed Time, Wait Time, I/O Time, and Client "
            "Name.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::event:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Event.log.\n"
            "By default, events that occur while the Database Server is running are logged and timestamped. "
            "Typical events that are logged include:\n"
            "- Database Server starting or stopping\n"
            "- database files opened and closed by the Database Server\n"
            "- consistency checks performed on files that were not closed properly\n"
            "- new, completed, upcoming, and currently running schedules\n"
            "- the reason an enabled schedule was not successful\n"
            "- scripting errors from FileMaker script schedules\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::access:
        // States that warnings and errors go to another log, so that their absence here is not
        // taken as evidence that there were none.
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Access.log.\n"
            "The Access.log records information-level events about clients accessing the Database Server. "
            "Typical events include:\n"
            "- clients that connect to and disconnect from the Database Server\n"
            "- database access by specific user accounts or the Guest account\n"
            "- clients that were denied access due to connection limits (FileMaker Pro, Go, WebDirect, and "
            "Data API clients)\n"
            "\n"
            "Warnings and errors are not in this log \u2014 those go to Event.log.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::clientStats:
        // Gives the unit of the times and the direction of the byte counts, which the bare numbers
        // do not show. An elapsed time of 2000000 is 2 seconds in microseconds, but would be over
        // half an hour if read as milliseconds.
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this ClientStats.log.\n"
            "Each row records one client's aggregated activity during a statistics collection interval. "
            "Per-row fields:\n"
            "- Client: user login name (Pro/Go), machine ID with IP (ODBC/JDBC/Web Publishing), session ID "
            "(WebDirect), or user login plus IP/hostname (Data API)\n"
            "- Remote Calls: count of completed remote calls\n"
            "- In Progress: count of pending remote calls\n"
            "- Elapsed Time: microseconds for completed or pending calls\n"
            "- I/O Time: microseconds waiting for I/O operations\n"
            "- Wait Time: microseconds waiting for threads or resources\n"
            "- Net Bytes In: bytes received from client\n"
            "- Net Bytes Out: bytes sent to client\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::stats:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Stats.log.\n"
            "The Stats.log records FileMaker Server performance metrics at a regular sampling interval. For "
            "each interval it captures Cache Hit %, Cache Unsaved %, Disk KB/sec (Read and Written), Network "
            "KB/sec (In and Out), Remote Calls/sec, Remote Calls In Progress, and the Elapsed/Wait/I-O Time "
            "per call (in microseconds).\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::scriptEvent:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Script Events log.\n"
            "This log captures script error events from server scripts \u2014 specifically those called by "
            "the Perform Script on Server and Perform Script on Server with Callback script steps with Full "
            "Access privileges. When the Set Error Logging script step is used, its calculation result "
            "appears on the same line as the error details.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::scriptError:
        // Ends differently from the other log questions: it asks for recurring errors and
        // repeatedly failing scripts or steps, in place of their shared sentence about events and
        // patterns.
        return QCoreApplication::translate(
            "AssistantPrompts", "Analyze this FMSEScriptErrors.log (FileMaker Server script error log).\n"
                                "Each entry records a server-side script error: the timestamp, session, "
                                "database file, account, the script (with its internal ID), the script step "
                                "(with its step number), the FileMaker error code, and an optional custom "
                                "parameter passed via Set Error Logging (which may be JSON or plain text).\n"
                                "\n"
                                "Note recurring errors, scripts or steps that fail repeatedly, and notable "
                                "error codes. If nothing stands out, say so.");
    case LogType::fmdapi:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Data API log.\n"
            "The Data API log captures activity from FileMaker Data API calls. It records:\n"
            "- all FileMaker Data API errors that have occurred\n"
            "- the output payload size for each FileMaker Data API call (bytes)\n"
            "- information about FileMaker Data API calls that access hosted databases\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::fmodata:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this OData API log.\n"
            "The OData API log captures activity from OData API calls. It records:\n"
            "- all OData API errors that have occurred\n"
            "- the output payload size for each OData API call\n"
            "- information about OData API calls that access hosted databases\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::fac:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Admin Console log.\n"
            "The Admin Console log captures Admin Console and FileMaker Admin API activity. Logged events "
            "include:\n"
            "- all FileMaker Admin API errors\n"
            "- user interactions with the Admin Console\n"
            "- starting and stopping the Admin Console\n"
            "- email notification test errors\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::fmscwpc:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this Web Publishing crash log.\n"
            "This log captures Web Publishing Engine crash diagnostics \u2014 stack traces and module-level "
            "information when the WPE process encounters a fatal error. Each entry corresponds to a crash "
            "event.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::loadSchedules:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this LoadSchedules log.\n"
            "The LoadSchedules log records the results of importing schedules \u2014 including backup "
            "schedules, script schedules, message schedules, and verify database schedules. It captures the "
            "count and types of schedules created during each import, plus any errors encountered.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    case LogType::wpe:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this WPE log.\n"
            "The WPE log captures Web Publishing Engine activity. Logged events include:\n"
            "- Web Publishing Engine errors (application errors, usage errors, system errors)\n"
            "- FileMaker WebDirect end-user requests\n"
            "- configuration changes to WebDirect settings\n"
            "- script execution errors and unsupported steps from WebDirect\n"
            "- optionally, Custom Web Publishing XML request details\n"
            "\n"
            "Routine errors (like \"Database not open\") are excluded \u2014 only uncommon errors are "
            "logged.\n"
            "\n"
            "Note any events or patterns worth an admin's attention. If nothing stands out, say so.");
    }
    return QString();
}

QString defaultPromptForView(const ActiveView& view) {
    switch (view.kind) {
    case ActiveView::Kind::logView:
        return defaultLogViewPrompt(view.logType);
    case ActiveView::Kind::overview:
        return QCoreApplication::translate("AssistantPrompts",
                                           "Brief server health summary based on this data. 3-5 bullet "
                                           "points max. What needs attention first?");
    case ActiveView::Kind::troubleshooter:
        return QCoreApplication::translate(
            "AssistantPrompts", "Explain what these findings mean for a FileMaker Server admin. What is the "
                                "root cause of this client's performance issues? What should they do?");
    case ActiveView::Kind::logCorrelation:
        return QCoreApplication::translate(
            "AssistantPrompts", "Analyze this incident. What is the likely root cause? How do the anomalies "
                                "across different log types relate to each other? What sequence of events "
                                "likely occurred? What should a FileMaker Server admin do to prevent this?");
    case ActiveView::Kind::ganttChart:
        return QCoreApplication::translate(
            "AssistantPrompts",
            "Analyze this 24-hour window of server script activity.\n"
            "\n"
            "PRIORITIZE (report these FIRST if any exist):\n"
            "1. Sessions that timed out, aborted, or had scripting errors \u2014 state the script name, "
            "schedule name, time, error code, and abort reason for each one.\n"
            "2. Sessions still running with no end time \u2014 may indicate a hung script.\n"
            "3. Unusually long sessions \u2014 compare each script's duration to others of the same name.\n"
            "\n"
            "THEN if relevant:\n"
            "4. Scheduling conflicts \u2014 scripts running at the same time that could compete for "
            "resources.\n"
            "5. Patterns \u2014 same script failing repeatedly, schedules bunched too close together.\n"
            "6. Optimization \u2014 which schedules could be rescheduled to reduce overlap.\n"
            "\n"
            "Cite specific times, durations, and names from the data. Skip anything that looks normal.");
    // Screens without an override key share this question. For file import it goes with a context
    // that itself asks which logs to load; the other four have no context, so their prompt has no
    // DATA block.
    case ActiveView::Kind::fileImport:
    case ActiveView::Kind::aiAssistant:
    case ActiveView::Kind::server:
    case ActiveView::Kind::ddrImport:
    case ActiveView::Kind::diagnostics:
        return QCoreApplication::translate("AssistantPrompts", "Summarize what's in front of me.");
    }
    return QString();
}

QString promptForView(const ActiveView& view, const CustomPrompts& overrides) {
    const std::optional<QString> key = promptKey(view);
    // A screen without a key goes straight to the default, whatever the map holds. An empty
    // override counts as none, so emptying a stored question restores the built-in one in the
    // current translation.
    if (key) {
        const auto it = overrides.constFind(*key);
        if (it != overrides.constEnd() && !it->isEmpty()) return *it;
    }
    return defaultPromptForView(view);
}

QString aiContextForActiveView(const ActiveView& view, AIContextInputs& window) {
    switch (view.kind) {
    // writeUserPrompt does not come this way for log views; it writes their lines straight to its
    // output. A change to the arguments here may be needed there as well.
    case ActiveView::Kind::logView:
        return logViewAIContext(view.logType, window, window.describeTarget());
    case ActiveView::Kind::fileImport:
        // Not data but a request in the user's voice. writeUserPrompt places it under the DATA
        // heading like other context, so the model has something to answer on a screen that
        // describes no entries.
        return QStringLiteral(
            "I haven't loaded any log files yet. What types of FileMaker Server logs should I load "
            "for a good analysis?");
    case ActiveView::Kind::overview:
        return overviewAIContext(window);
    case ActiveView::Kind::troubleshooter:
        return troubleshooterAIContextText(window, window.describeTarget());
    case ActiveView::Kind::logCorrelation:
        return logCorrelationAIContext(window);
    case ActiveView::Kind::ganttChart:
        return ganttAIContext(window);
    case ActiveView::Kind::aiAssistant:
    case ActiveView::Kind::server:
    case ActiveView::Kind::ddrImport:
    case ActiveView::Kind::diagnostics:
        // Empty is a signal, not a failure: writeUserPrompt then leaves out the DATA heading.
        return QString();
    }
    return QString();
}

// Fixes the order: question, inventory of loaded logs, data, question again. The second copy keeps
// the question close to where the answer begins, however long the data is. Each later block brings
// its own leading blank line, so a skipped one leaves no gap. The question is joined with + and
// not through arg, so a %1 typed in it stays as it is.
void writeUserPrompt(PromptText& out, const QString& question, AIContextInputs& window) {
    // Blocks set apart by a blank line.
    out += L("QUESTION: ") + question;
    const std::vector<LogType> loaded = window.loadedLogTypes();
    // With no logs loaded the date filter is left out too, since it is part of the inventory text.
    if (!loaded.empty()) {
        QString inventory = QStringLiteral("\n\nLOADED DATA:");
        for (LogType type : loaded) {
            // Fetched once per type so that the count and the date range describe the same list.
            // The count is the size of the filtered list: with 500 entries loaded and 20 passing,
            // the line gives 20.
            const FilteredEntries entries = window.filteredEntries(type);
            inventory += L("\n- ") + englishName(type) + L(": ") +
                         formatDecimal(static_cast<std::int64_t>(entries.size())) + L(" entries") +
                         aiContextDateRange(entries);
        }
        const std::optional<EpochMs> start = window.dateStart(), end = window.dateEnd();
        // Both bounds are needed; with just one set, the line is dropped rather than showing an
        // open range.
        if (start && end)
            inventory += L("\nDate filter: ") + contextTimestamp(*start) + L(" to ") + contextTimestamp(*end);
        out += inventory;
    }
    const ActiveView& view = window.activeView();
    // A log view's heading is written before its lines, so it appears even when no line follows.
    // The other screens return their context as a string, which can be tested for being empty
    // before the heading is added.
    if (view.kind == ActiveView::Kind::logView) {
        // Written, not returned: a log view's lines are the bulk of a prompt.
        out += L("\n\nDATA:\n");
        writeLogViewAIContext(out, view.logType, window, window.describeTarget());
    } else if (const QString context = aiContextForActiveView(view, window); !context.isEmpty()) {
        out += L("\n\nDATA:\n") + context;
    }
    // Added in every case, even without a DATA block. The longer label tells the model which of
    // the two copies to answer.
    out += L("\n\nQUESTION (answer this): ") + question + closingInstruction();
}

QString buildUserPrompt(const QString& question, AIContextInputs& window) {
    // Runs the writer over a fresh PromptText and hands over its text, so that the layout is
    // decided in writeUserPrompt alone.
    PromptText out;
    writeUserPrompt(out, question, window);
    return out.takeText();
}

QString buildSelectedEntriesPrompt(const QString& question, const FilteredEntries& entries, LogType type,
                                   AIContextInputs& window) {
    // The type of the fourth argument selects the other overload, so this is not recursion. The
    // window is needed only to obtain the describer.
    return buildSelectedEntriesPrompt(question, entries, type, window.describeTarget());
}

QString buildSelectedEntriesPrompt(const QString& question, const FilteredEntries& entries, LogType type,
                                   const DescribeTarget& describeTarget) {
    // Always three blocks, even for an empty selection. In the heading the word after "of" is the
    // log's name and not a total: three rows give "SELECTED ENTRIES (3 of" and then that name.
    // closingInstruction brings its own blank line, so it is part of the last block and not a
    // fourth one.
    const QStringList blocks{
        L("QUESTION: ") + question,
        L("SELECTED ENTRIES (") + formatDecimal(static_cast<std::int64_t>(entries.size())) + L(" of ") +
            englishName(type) + L("):\n") + entryAIContextLine(type, entries, describeTarget),
        L("QUESTION (answer this for the selected entries above): ") + question + closingInstruction(),
    };
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace quorvane
