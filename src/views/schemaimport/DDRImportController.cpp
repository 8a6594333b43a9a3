/*
 * Turns the store's schema and log data into rows for the Schema Import screen and passes imports
 * and removals back to the store. Finding the database names in the logs is the slow part and runs
 * on a worker; matching them with the schemas is a quick lookup by key, done again whenever either
 * side changes. Commands return no outcome of the import or removal: that comes back through the
 * store's signals, which end in changed().
 */
#include "views/schemaimport/DDRImportController.h"

#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <QFileInfo>
#include <algorithm>

namespace quorvane {

DDRImportController::DDRImportController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState) {
    DataStore& store = appState_.data();
    // New schemas leave the names in the logs as they are, so the matching is enough and no search
    // is started.
    connect(&store, &DataStore::ddrDatabasesChanged, this, [this] {
        matchLoggedDatabases();
        emit changed();
    });
    connect(&store, &DataStore::isDDRParsingChanged, this, &DDRImportController::changed);
    connect(&store, &DataStore::ddrParseErrorChanged, this, &DDRImportController::changed);
    connect(&store, &DataStore::dataVersionChanged, this, &DDRImportController::findLoggedDatabases);
    // Covers logs that were loaded before this controller existed.
    findLoggedDatabases();
}

bool DDRImportController::isParsing() const {
    return appState_.data().isDDRParsing();
}

std::optional<QString> DDRImportController::parseError() const {
    return appState_.data().ddrParseError();
}

std::vector<DDRSchemaRow> DDRImportController::schemas() const {
    std::vector<DDRSchemaRow> rows;
    for (const auto& [key, db] : appState_.data().ddrDatabases()) {
        rows.push_back(DDRSchemaRow{key, db.name, db.sourceVersion, static_cast<qsizetype>(db.tables.size()),
                                    static_cast<qsizetype>(db.scripts.size()),
                                    static_cast<qsizetype>(db.accounts.size()),
                                    static_cast<qsizetype>(db.relationships.size())});
    }
    std::sort(rows.begin(), rows.end(),
              [](const DDRSchemaRow& a, const DDRSchemaRow& b) { return nameOrderLess(a.name, b.name); });
    return rows;
}

// Every entry is looked at, so the names are found on a worker; without logs
// there is nothing to look at and the rows go at once.
void DDRImportController::findLoggedDatabases() {
    std::vector<LogEntryListPtr> logs = appState_.data().databaseNamingLogs();
    if (logs.empty()) {
        // Stops a search of the earlier logs, whose late result would otherwise fill the rows
        // again.
        finding_.cancel();
        namesInLogs_.clear();
        matchLoggedDatabases();
        emit changed();
        return;
    }
    // The worker gets its own list of log pointers and touches no member. The members change in
    // the second function, which matches against the schemas present at that moment, including one
    // imported during the search.
    finding_.start(
        [logs = std::move(logs)](const WorkToken&) {
            std::vector<LoggedName> names;
            for (QString& name : databaseNamesIn(logs)) {
                QString key = schemaKey(name);
                names.push_back({std::move(name), std::move(key)});
            }
            return names;
        },
        [this](std::vector<LoggedName>&& names) {
            namesInLogs_ = std::move(names);
            matchLoggedDatabases();
            emit changed();
        });
}

void DDRImportController::matchLoggedDatabases() {
    const auto& schemas = appState_.data().ddrDatabases();
    loggedDatabases_.clear();
    for (const LoggedName& logged : namesInLogs_) {
        LoggedDatabaseRow row{logged.name, std::nullopt};
        // A schema without tables gives a count of 0, which still differs from the absent count of
        // a name with no schema.
        if (auto it = schemas.find(logged.key); it != schemas.end())
            row.tableCount = static_cast<qsizetype>(it->second.tables.size());
        loggedDatabases_.push_back(std::move(row));
    }
}

void DDRImportController::importFiles(const QStringList& paths) {
    if (!paths.isEmpty()) appState_.data().importDDR(paths);
}

QStringList DDRImportController::importDropped(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls) {
        // Only files on this computer: a remote URL is never fetched.
        if (!url.isLocalFile()) continue;
        const QFileInfo info(url.toLocalFile());
        // The suffix is what follows the last dot: "Sales_fmp12.XML" passes, "Sales.xml.zip" does
        // not. The folder test catches a directory whose own name ends in ".xml".
        if (info.suffix().toLower() != QLatin1StringView("xml") || info.isDir()) continue;
        paths.append(info.filePath());
    }
    importFiles(paths);
    return paths;
}

void DDRImportController::removeSchema(const QString& name) {
    // Goes through the same schemaKey() as the names in the logs, since the store finds its
    // schemas by key and not by the displayed name.
    appState_.data().removeDDRDatabase(schemaKey(name));
}

} // namespace quorvane
