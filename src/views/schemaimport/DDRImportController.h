#pragma once

// The state of the Schema Import screen, read from the process-wide store: the
// loaded schemas in name order with their counts, the databases the loaded logs
// name and whether each has a schema, the parsing flag and the last import
// error. The screen keeps no copy of schema state; every change of the store
// is announced through `changed`. GUI thread only.

#include "model/work/BackgroundWork.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;

struct DDRSchemaRow {
    QString key; // schema key
    QString name;
    QString sourceVersion;
    qsizetype tables = 0;
    qsizetype scripts = 0;
    qsizetype accounts = 0;
    qsizetype relationships = 0;
};

struct LoggedDatabaseRow {
    QString name;                        // exactly as the logs give it
    std::optional<qsizetype> tableCount; // the matching schema's tables; absent without one
};

class DDRImportController : public QObject {
    Q_OBJECT
public:
    explicit DDRImportController(AppState& appState, QObject* parent = nullptr);

    bool isParsing() const;
    std::optional<QString> parseError() const;
    // Sorted by name: code points after canonical composition ("Zeta" before "alpha").
    std::vector<DDRSchemaRow> schemas() const;
    // In the order of the store's database names. Found in the background
    // after the logs change (the rows of the earlier logs stay until then).
    const std::vector<LoggedDatabaseRow>& loggedDatabases() const { return loggedDatabases_; }

    // Imports the files in the background, in the given order (an empty list does nothing).
    void importFiles(const QStringList& paths);
    // The dropped local files whose extension is "xml" in any case, in drop
    // order; folders and remote URLs are left out. Imports them when any remain.
    QStringList importDropped(const QList<QUrl>& urls);
    // Removes the schema of that name at once.
    void removeSchema(const QString& name);

signals:
    void changed();

private:
    void findLoggedDatabases();
    void matchLoggedDatabases();

    AppState& appState_;
    // The database names the logs hold, each with its schema key (made on the
    // worker: a name may run to a million characters).
    struct LoggedName {
        QString name;
        QString key;
    };
    std::vector<LoggedName> namesInLogs_;
    std::vector<LoggedDatabaseRow> loggedDatabases_;
    BackgroundWork finding_{this};
};

} // namespace quorvane
