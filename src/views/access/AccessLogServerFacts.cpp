/*
 * Turns the server records behind the Access log screen into matches, texts and colors. Lookups
 * pass both the log's database name and the server's file name through databaseMatchKey() and
 * compare the keys. The status functions take the pointer that serverDatabaseMatch() returns and
 * accept null, so a caller can hand a failed lookup straight on. The strip's texts are read from
 * the connection state at each call, and nothing is kept between calls.
 */
#include "views/access/AccessLogServerFacts.h"

#include "analysis/AccessLogAnalysis.h"
#include "server/ServerConnectionState.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// Gives the free functions below a tr() that looks their texts up in the AccessLogView translation
// context.
struct ServerFactsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::AccessLogView)
};

const QString kFactsEmDash = QStringLiteral("\u2014");

// Lower-cases everything, then raises the first character after white space: "PAUSED" becomes
// "Paused". Only white space starts a new word, so a letter after a hyphen or underscore stays
// small.
QString capitalizedWords(const QString& text) {
    QString out = text.toLower();
    bool startOfWord = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            startOfWord = true;
        } else if (startOfWord) {
            c = c.toUpper();
            startOfWord = false;
        }
    }
    return out;
}

} // namespace

// The result points into `databases`, so it is valid only while that list lives unchanged. Null
// means there is no list or no match.
const DatabaseInfo* serverDatabaseMatch(const std::optional<QList<DatabaseInfo>>& databases,
                                        const QString& databaseName) {
    if (!databases) return nullptr;
    const QString key = databaseMatchKey(databaseName);
    for (const DatabaseInfo& db : *databases)
        if (databaseMatchKey(db.filename) == key) return &db;
    return nullptr;
}

bool databaseHasClients(const DatabaseInfo* match) {
    return match && match->clients && *match->clients > 0;
}

std::vector<DBClientMatch> clientMatches(const std::optional<QList<ClientInfo>>& clients,
                                         const QString& databaseName) {
    std::vector<DBClientMatch> matches;
    if (!clients) return matches;
    const QString key = databaseMatchKey(databaseName);
    for (const ClientInfo& client : *clients) {
        // A client reported without a guest file list cannot be matched. Each match holds copies,
        // so the result may outlive `clients`.
        if (!client.guestFiles) continue;
        for (const GuestFile& file : *client.guestFiles)
            if (databaseMatchKey(file.filename.value_or(QString())) == key) matches.push_back({client, file});
    }
    return matches;
}

QString databaseStatusText(const DatabaseInfo* match) {
    if (!match || !match->status) return kFactsEmDash;
    return capitalizedWords(*match->status);
}

std::optional<SystemColor> databaseStatusColor(const DatabaseInfo* match) {
    const QString status = match && match->status ? match->status->toUpper() : QString();
    if (status == QLatin1String("NORMAL")) return SystemColor::green;
    if (status == QLatin1String("PAUSED")) return SystemColor::yellow;
    if (status == QLatin1String("CLOSING") || status == QLatin1String("CLOSED")) return SystemColor::red;
    return std::nullopt;
}

QStringList accessLiveServerItems(const ServerConnectionState& server) {
    QStringList items;
    if (const auto& proGo = server.proGoTimeout()) {
        // A Pro/Go record without a timeout keeps its line, with a dash for the minutes; a
        // WebDirect record without one gets no line.
        const QString timeout =
            proGo->sessionTimeout ? ServerFactsText::tr("%1 min").arg(QString::number(*proGo->sessionTimeout))
                                  : kFactsEmDash;
        // A flag the server left out reads as disabled.
        const QString state =
            proGo->enabled.value_or(false) ? ServerFactsText::tr("enabled") : ServerFactsText::tr("disabled");
        items << ServerFactsText::tr("Pro/Go timeout: %1 (%2)").arg(timeout, state);
    }
    if (const auto& webDirect = server.webDirectTimeout(); webDirect && webDirect->sessionTimeout)
        items << ServerFactsText::tr("WebDirect timeout: %1 min")
                     .arg(QString::number(*webDirect->sessionTimeout));
    if (const auto& xdbc = server.xdbcConfig())
        items << ServerFactsText::tr("ODBC/JDBC: %1")
                     .arg(xdbc->enabled.value_or(false) ? ServerFactsText::tr("Enabled")
                                                        : ServerFactsText::tr("Disabled"));
    // What the screen reads of the server and could not: why, once per reason.
    QStringList reasons;
    for (const ServerRecord record :
         {ServerRecord::databases, ServerRecord::clients, ServerRecord::proGoTimeout,
          ServerRecord::webDirectTimeout, ServerRecord::xdbcConfig})
        if (const std::optional<QString>& why = server.readFailure(record)) reasons << *why;
    // One cause can fail several reads: the reasons A, A and B are shown as "A; B".
    reasons.removeDuplicates();
    if (!reasons.isEmpty()) items << readFailureText(reasons.join(QStringLiteral("; ")));
    return items;
}

} // namespace quorvane
