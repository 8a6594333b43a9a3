// The optional read-only connection to a live FileMaker Server.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Describes a feature instead of a log, so the page has neither a file name nor an intro. Its six
// block arrays feed six sections, and static storage keeps them valid behind the returned
// reference.
const HelpPage& serverConnection() {
    // "Read-only" is a statement to the user that nothing in this function enforces. Any feature
    // that changes a server setting would make this text untrue.
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Connecting to a live FileMaker Server is optional and enriches your log analysis with "
            "real-time context from the server. The connection is read-only: no server setting is "
            "modified.")),
    };
    // These are steps, but the bullets carry no numbers, so their order in the array is all that
    // shows the sequence. Click Connect has to stay last, after the choice to save the
    // credentials.
    static constexpr HelpBlock connecting[] = {
        bullet(QT_TRANSLATE_NOOP("HelpView", "Enter your server's host name (e.g., fms.example.com).")),
        bullet(
            QT_TRANSLATE_NOOP("HelpView", "Enter the Admin Console credentials (user name and password).")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Tick Save to Keychain to have the credentials remembered for the next time; they "
                        "are kept in the system keychain (through the Secret Service).")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Click Connect.")),
    };
    // The text describes the trust decision as kept per host, so accepting the certificate of one
    // server does not cover a second one.
    static constexpr HelpBlock certificates[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "If your server uses a self-signed certificate, you are shown a trust prompt. Accepting it "
            "saves the trust decision, so you are not asked again for that host.")),
    };
    static constexpr HelpBlock gettingLogs[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Log files are imported by hand: download them from the FileMaker Server Admin Console, under "
            "Configuration \u2192 Logging, then drag them onto the import area or use Choose Files. The live "
            "server "
            "connection serves enrichment only: it adds real-time context to the analysis but transfers no "
            "log "
            "files.")),
    };
    // The paragraph ends in a colon and leads into the bullets, so it has to stay first. After the
    // banner, the bullets open with the name of the view they apply to; those names are plain text
    // and have to follow any renaming of the views.
    static constexpr HelpBlock enrichment[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "While connected, additional context is shown in the relevant log views:")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "The server info banner, with the server's name, version, counts of "
                                 "files and clients, and its licence information.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Top Call Stats: the database file sizes and their encryption "
                                             "status.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Event Log: the schedule definitions, the backup configuration and the "
                                 "installed plug-ins.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Server Stats: the cache size and the maximum number of connections, as "
                                 "reference lines.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Data API: the PSOS limit, the FMSE queuing threshold and the API usage "
                                 "statistics.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Access Log: the session timeout values and the ODBC/JDBC status.")),
    };
    // The claim covers all enrichment, so an addition that stays visible while disconnected would
    // contradict it.
    static constexpr HelpBlock withoutConnection[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Quorvane works fully without a server connection. All enrichment sections are hidden while "
            "it is disconnected; no feature is lost, only the additional context.")),
    };
    // With no intro on the page, What It Does takes that part and has to come first.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "Connecting"), connecting},
        {QT_TRANSLATE_NOOP("HelpView", "SSL Certificates"), certificates},
        {QT_TRANSLATE_NOOP("HelpView", "Getting Your Logs Into the App"), gettingLogs},
        {QT_TRANSLATE_NOOP("HelpView", "Enrichment"), enrichment},
        {QT_TRANSLATE_NOOP("HelpView", "Without a Connection"), withoutConnection},
    };
    // nullptr stands for "no log file" and {} for "no intro blocks". Code that shows pages has to
    // accept both, because the log pages pass real values in these places.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "Server Connection"), nullptr, {}, sections};
    return page;
}

} // namespace quorvane::helppages
