#pragma once

// What the Access log screen reads of the live server: the hosted database a
// log database name stands for, the connected clients that have it open, the
// live client of a log user, and the session settings shown under the cards.
// Worked out anew from the connection's current records on every redraw.
// GUI thread only.

#include "model/LogType.h"
#include "server/AdminApiRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorvane {

class ServerConnectionState;

// One connected client holding a database open through one of its guest files.
struct DBClientMatch {
    ClientInfo client;
    GuestFile guestFile;
};

// The first hosted database, in the server's order, whose file name has the
// same match key as `databaseName` (".fmp12" removed, lower-cased).
const DatabaseInfo* serverDatabaseMatch(const std::optional<QList<DatabaseInfo>>& databases,
                                        const QString& databaseName);
// True when the match reports more than 0 connected clients.
bool databaseHasClients(const DatabaseInfo* match);

// Every (client, guest file) pair whose file matches `databaseName`, in the
// server's order; a client with two such files appears twice.
std::vector<DBClientMatch> clientMatches(const std::optional<QList<ClientInfo>>& clients,
                                         const QString& databaseName);

// "Normal" for NORMAL and so on; "—" without a match or a status.
QString databaseStatusText(const DatabaseInfo* match);
// Green NORMAL, yellow PAUSED, red CLOSING/CLOSED (upper-cased first);
// none (gray) for any other status, no status or no match.
std::optional<SystemColor> databaseStatusColor(const DatabaseInfo* match);

// The session settings strip's texts after its symbol, in order:
// "Pro/Go timeout: 1440 min (enabled)", "WebDirect timeout: 30 min",
// "ODBC/JDBC: Enabled"; settings the server did not return are left out; last,
// when a read the screen uses failed, "Could not be read from the server: …"
// with each reason once.
QStringList accessLiveServerItems(const ServerConnectionState& server);

} // namespace quorvane
