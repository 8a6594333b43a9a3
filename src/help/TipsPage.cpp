// Advice that belongs to no single screen.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Everything the page refers to is a function-local static constexpr table, so it is built at
// compile time, every call returns the same object, and the reference stays valid for the life of
// the program. The page is put together bottom up: block arrays, then the sections that name them,
// then the page itself, so a new array reaches the page only through a row in sections.
// QT_TRANSLATE_NOOP leaves the English literal as it is and only marks it for lupdate; the
// translation has to be looked up later under the same context, "HelpView".
const HelpPage& tips() {
    // Each text has a %1, and the second argument of bullet() names what belongs there, so the key
    // combinations stay out of the translatable sentences. A translation must keep the %1, or the
    // keys have no place to go.
    static constexpr HelpBlock shortcuts[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "%1 \u2014 opens a new window, an independent workspace over the same "
                                 "logs."),
               HelpInsert::newWindowKeys),
        bullet(QT_TRANSLATE_NOOP("HelpView", "%1 \u2014 prints the whole view."), HelpInsert::printKeys),
        bullet(QT_TRANSLATE_NOOP("HelpView", "%1 \u2014 opens Settings."), HelpInsert::settingsKeys),
    };
    // Only the first paragraph has a %1, so only that one passes a HelpInsert; it is the same
    // newWindowKeys as in the shortcut list, which keeps the two places in agreement. Neighbouring
    // literals are joined without a separator, so a piece that ends in mid-sentence carries its
    // own trailing space: without it "loaded " and "logs" would run together.
    static constexpr HelpBlock windows[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "Open further windows with %1 to look at several logs at "
                                                "once. Every window shares the same loaded "
                                                "logs, DDR and server connection, but each keeps its own "
                                                "view, date filter and AI session, so you can, "
                                                "for example, study Client Stats in one window and Event Log "
                                                "in another, each filtered to a different "
                                                "time range."),
                  HelpInsert::newWindowKeys),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "A common way of working: spot a spike at a certain time in one log, then open a second "
            "window to see what the other logs were doing at that moment, without losing your place. "
            "Clear All closes the extra windows and returns to the import screen.")),
    };
    // The first bullet gives a number and then the list, five and five, so a change to the core
    // logs has to touch both. The date filter bullet speaks of the log views within one window,
    // while the text on windows says that each window has its own filter; the two agree only as
    // long as the filter belongs to the window. Feature names such as Log Correlation are part of
    // the sentences, so renaming one means editing the text and its translations.
    static constexpr HelpBlock bestPractices[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Load all five core logs together (Event, Access, Stats, ClientStats, "
                                 "TopCallStats) for the most complete analysis.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Use the Troubleshooter when investigating performance; it guides you "
                                 "from the symptoms to the root cause.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Use Log Correlation when several log types are loaded and you want incidents across "
                        "logs (for example: did script errors coincide with elapsed spikes?).")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Set the date filter to the period under investigation, then switch "
                                 "between the log views; the filter stays the same in all of them.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Connect to the server to see file sizes next to Top Call Stats. A large file with "
                        "a high call volume tells a different story than a small one.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "With Ollama or LM Studio running, use Explain These Findings to get an AI "
                        "analysis. If the data is too large for the model, the button opens the AI "
                        "Analysis panel with the size of the data and the model's budget instead; narrow "
                        "the date filter.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Export to CSV for further analysis in Excel or to share the data with "
                                 "Claris support.")),
    };
    // The order carries meaning: the opening paragraph ends in a colon and leads into the three
    // colours, and the cache advice stands after them as a paragraph of its own. The percent sign
    // in "99%" is followed by a space, not a digit, so it is not a place marker like %1.
    static constexpr HelpBlock health[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "In the Server Stats view, the checks of the health assessment are colour-coded:")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Green \u2014 healthy, no action needed.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Orange \u2014 a warning, worth investigating.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Red \u2014 critical, likely to be impacting performance.")),
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "A cache hit ratio below 99% often means that the server needs more "
                                    "RAM allocated to its cache.")),
    };
    // The opening paragraph promises three categories and three bullets follow; adding or dropping
    // one means changing the number in the sentence too.
    static constexpr HelpBlock bottlenecks[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "Top Call Stats and the Troubleshooter sort performance bottlenecks "
                                    "into three categories:")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Record Locking (Wait Time) \u2014 clients waiting for record locks that other users "
                        "hold. Optimise scripts so that they release records sooner.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Disk I/O \u2014 slow disk reads and writes. May point to undersized "
                                 "storage or to very large unstored calculations.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Processing \u2014 CPU time on the server, often caused by complex "
                                 "finds, unstored calculations or summary fields.")),
    };
    // A %1 counts within its own block: in the first paragraph it stands for the settings keys, in
    // the e-mail bullet for the support address, and each block passes the insert that fits. The
    // bullet on anonymising tells the user what may remain in the report before the next two
    // explain how to copy and send it, so keep it ahead of them and in step with what the capture
    // really replaces.
    static constexpr HelpBlock diagnostics[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView", "If you suspect that Quorvane does not fully parse your log "
                                                "files, or you want to help improve parser "
                                                "coverage, open Settings (%1) \u2192 Diagnostics and turn on "
                                                "Capture parser unknowns. A new Parser "
                                                "Unknowns item then appears in the sidebar and shows the log "
                                                "lines that the parsers could not fully "
                                                "interpret, grouped by parser, with anonymised sample text."),
                  HelpInsert::settingsKeys),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Default OFF \u2014 turn it on only when troubleshooting or "
                                             "contributing.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Quoted strings and IP addresses are anonymised, but other text that may identify "
                        "someone can remain, so review the report before you send it.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "\"Copy All\" copies the full anonymised report to the clipboard.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "\"Email to Developer\" opens a new e-mail already addressed to %1, with "
                                 "the report on the clipboard."),
               HelpInsert::supportAddress),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Turning the toggle off clears all captured entries.")),
    };
    // The rows set the order of the sections, whatever the order of the arrays above. Each row
    // pairs a heading with an array, and the arrays differ in length, from two blocks (windows) to
    // seven (bestPractices). They have to be static, because a constexpr object may refer only to
    // storage that lasts as long as the program.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "Keyboard Shortcuts"), shortcuts},
        {QT_TRANSLATE_NOOP("HelpView", "Multiple Windows"), windows},
        {QT_TRANSLATE_NOOP("HelpView", "Best Practices"), bestPractices},
        {QT_TRANSLATE_NOOP("HelpView", "Reading the Health Assessment"), health},
        {QT_TRANSLATE_NOOP("HelpView", "Understanding Bottleneck Types"), bottlenecks},
        {QT_TRANSLATE_NOOP("HelpView", "Diagnostic Mode (Parser Unknowns)"), diagnostics},
    };
    // The log pages pass a file name and an intro in the second and third places; this page
    // describes no log, so it passes nullptr and an empty list and starts straight with its
    // sections. Code that reads a page must therefore cope with both being absent.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Tips & Shortcuts"), nullptr, {}, sections};
    return page;
}

} // namespace quorvane::helppages
