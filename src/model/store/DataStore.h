#pragma once

// The process-wide holder of everything loaded: entries and file names per log
// type, parse progress and errors, imported schemas, the diagnostics capture
// and the timestamp range. Lives on the GUI thread; all reads and writes happen
// there. Parsing runs in the background (one task per file, on the shared pool
// bounded by the core count); finished files are merged on the GUI thread in
// the order they finish, in groups: whatever finished within one merge
// interval (100 ms) is merged at once, with one notification of each kind and
// one progress and status update, so ten thousand small files cost the GUI
// thread a few dozen merges, not ten thousand.

#include "ddr/DDRResolver.h"
#include "ddr/DDRSchema.h"
#include "model/ServerConnection.h"
#include "model/store/Diagnostics.h"
#include "model/store/LogFile.h"
#include "model/work/BackgroundWork.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace quorvane {

class DataStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isParsing READ isParsing NOTIFY isParsingChanged)
    Q_PROPERTY(double parseProgress READ parseProgress NOTIFY parseProgressChanged)
    Q_PROPERTY(QString parseStatusMessage READ parseStatusMessage NOTIFY parseStatusMessageChanged)
    Q_PROPERTY(QStringList parseErrors READ parseErrors NOTIFY parseErrorsChanged)
    Q_PROPERTY(bool isDDRParsing READ isDDRParsing NOTIFY isDDRParsingChanged)
    Q_PROPERTY(qint64 dataVersion READ dataVersion NOTIFY dataVersionChanged)

public:
    using SampleGenerator = std::function<std::vector<ParseResult>(std::int64_t baseCount)>;
    using SchemaReadResult = std::variant<DDRDatabase, QString>; // schema or error message
    using SchemaReader = std::function<SchemaReadResult(const QString& path)>;

    explicit DataStore(const LogParserTable& parsers = LogParserTable{}, QObject* parent = nullptr);
    ~DataStore() override;

    // Collaborators from the layers above, installed once at start-up.
    void setSampleGenerator(SampleGenerator generator) { sampleGenerator_ = std::move(generator); }
    void setSchemaReader(SchemaReader reader) { schemaReader_ = std::move(reader); }
    void setServerConnection(ServerConnection* connection); // takes ownership
    ServerConnection* serverConnection() const { return serverConnection_; }

    // --- loaded logs ---
    // The entry list of a type, or null when the type was never merged.
    LogEntryListPtr entries(LogType type) const { return logData_[index(type)]; }
    const QStringList& logFilenames(LogType type) const { return logFilenames_[index(type)]; }
    std::vector<LogType> loadedLogTypes() const;
    bool canRunTroubleshooter() const;
    bool hasTimelineData() const;
    QString filenames(LogType type) const; // joined by ", "
    // The names of the files that gave entries (a header-only log gives
    // none), joined by ", ".
    QString filenamesWithEntries(LogType type) const;
    std::int64_t totalEntryCount() const;

    std::optional<EpochMs> cachedEarliestTimestamp() const { return cachedEarliest_; }
    std::optional<EpochMs> cachedLatestTimestamp() const { return cachedLatest_; }
    qint64 dataVersion() const { return dataVersion_; }

    DiagnosticCapture& diagnostics() { return diagnostics_; }
    const DiagnosticCapture& diagnostics() const { return diagnostics_; }

    // --- parsing ---
    bool isParsing() const { return isParsing_; }
    double parseProgress() const { return parseProgress_; }
    QString parseStatusMessage() const { return parseStatusMessage_; }
    QStringList parseErrors() const { return parseErrors_; }

    // Parses the files in the background and merges each as it finishes. A
    // batch asked for while another runs starts when that one is done.
    void parseFiles(const QStringList& paths);
    // Generates sample logs of every type in the background and merges them.
    void loadSampleData(std::int64_t baseCount);
    // Merges one parse result. GUI thread only.
    void ingest(const ParseResult& result);
    // Files that finish within this many milliseconds of the first unmerged
    // one are merged together (the last file of a batch merges at once).
    // 0 merges every file as it finishes.
    static constexpr int kMergeIntervalMs = 100;
    // A batch of more files than this is parsed by this many tasks, each
    // taking its share of the files in turn; a few of them run at a time.
    static constexpr std::size_t kMaxParseTasks = 256;
    void setMergeInterval(int ms) { mergeTimer_.setInterval(ms); }
    // Forgets every loaded log, the parse errors and the captured diagnostics;
    // results of a parse still running are dropped. Imported schemas stay.
    void clearAll();

    // --- schemas ---
    const std::map<QString, DDRDatabase>& ddrDatabases() const { return ddrDatabases_; }
    bool isDDRParsing() const { return isDDRParsing_; }
    std::optional<QString> ddrParseError() const { return ddrParseError_; }
    // Imports Database Design Report files one after the other in the background.
    // Imports asked for while one runs follow it; isDDRParsing stays true
    // until the last has finished.
    void importDDR(const QStringList& paths);
    // Forgets the schema filed under `key` (a schema key).
    void removeDDRDatabase(const QString& key);
    // The database names the loaded logs mention, sorted. Walks every entry:
    // off the GUI thread, use databaseNamesIn(databaseNamingLogs()).
    QStringList databasesInLogs() const;
    // The loaded logs that name databases (Top Call Stats, Access, Script
    // Events, Data API); shared immutably, safe to hand to a worker.
    std::vector<LogEntryListPtr> databaseNamingLogs() const;
    // The lookups of every schema, built once per change of the schemas and
    // shared immutably: safe to hand to worker threads.
    std::shared_ptr<const DDRLookups> ddrLookups() const;
    DDRTableNames ddrTableNames() const { return ddrLookups()->tableNames; }
    DDRTableLookup ddrTables() const { return ddrLookups()->tables; }
    DDRFieldLookup ddrFieldLookup() const { return ddrLookups()->fields; }

    // --- windows ---
    // Content windows register here so "Clear All" can close the others.
    void addContentWindow(QObject* window);
    QList<QObject*> contentWindows() const;

    // Blocks until the background work started so far has finished; its
    // results then arrive through the event loop. For tests and shutdown.
    void waitForBackgroundWork();

signals:
    void logDataChanged();
    void logFilenamesChanged();
    void isParsingChanged(bool isParsing);
    void parseProgressChanged(double progress);
    void parseStatusMessageChanged(const QString& message);
    void parseErrorsChanged();
    void ddrDatabasesChanged();
    void isDDRParsingChanged(bool isDDRParsing);
    void ddrParseErrorChanged();
    void cachedLatestTimestampChanged();
    void cachedEarliestTimestampChanged();
    void dataVersionChanged(qint64 dataVersion);
    // Emitted once when every batch asked for has been merged.
    void parsingFinished();

private:
    struct Batch {
        QStringList paths;
        std::optional<std::int64_t> sampleBase;
    };

    void startNextBatch();
    void startFileBatch(const QStringList& paths);
    void startSampleBatch(std::int64_t baseCount);
    struct FileDone {
        QString filename;
        ParseOutcome outcome;
    };
    void startNextGroup();
    struct FinishedFile {
        QString filename;
        ParseOutcome outcome;
        std::size_t ordinal = 0; // its place in the finishing order, from 1
    };
    void fileFinished(const QString& filename, ParseOutcome outcome);
    void mergeFinishedFiles();
    // Merges the results in order, with one notification of each kind.
    void ingestAll(const std::vector<const ParseResult*>& results);
    void sampleFinished(std::vector<ParseResult> results);
    // Hands the results' diagnostics to the capture's worker.
    void captureDiagnostics(std::vector<ParseResult*> results);
    // A batch is done once its diagnostics are captured too.
    void finishBatchOnceCaptured();
    void finishBatch();
    void updateTimestampCache(std::optional<EpochMs> lo, std::optional<EpochMs> hi);

    void setParsing(bool value);
    void setProgress(double value);
    void setStatus(const QString& value);
    void setParseErrors(const QStringList& value);
    void setDDRParsing(bool value);
    void readNextSchema();
    void schemaRead(const QString& filename, SchemaReadResult result);
    void bumpDataVersion();

    LogParserTable parsers_;
    SampleGenerator sampleGenerator_;
    SchemaReader schemaReader_;
    ServerConnection* serverConnection_ = nullptr;

    std::array<LogEntryListPtr, kLogTypeCount> logData_{};
    std::array<QStringList, kLogTypeCount> logFilenames_{};
    std::array<QStringList, kLogTypeCount> filenamesWithEntries_{};
    DiagnosticCapture diagnostics_;
    bool isParsing_ = false;
    double parseProgress_ = 0;
    QString parseStatusMessage_;
    QStringList parseErrors_;
    std::map<QString, DDRDatabase> ddrDatabases_;
    mutable std::shared_ptr<const DDRLookups> ddrLookups_; // null until asked for after a change
    bool isDDRParsing_ = false;
    std::optional<QString> ddrParseError_;
    std::optional<EpochMs> cachedLatest_;
    std::optional<EpochMs> cachedEarliest_;
    qint64 dataVersion_ = 0;
    QList<QPointer<QObject>> contentWindows_;

    std::deque<Batch> pending_;
    bool batchRunning_ = false;
    bool finishWhenCaptured_ = false; // the batch is merged; its diagnostics are still being grouped
    bool sampleBatch_ = false;
    std::size_t batchSize_ = 0;
    std::size_t batchFinished_ = 0;
    std::deque<QStringList> waitingGroups_; // files of the batch not yet handed to the pool
    std::vector<FinishedFile> unmerged_;    // finished, waiting for the next merge
    QTimer mergeTimer_;
    std::deque<QString> schemaQueue_; // schema files not yet read

    // Parses and sample loads: clearAll drops whatever they have not merged yet.
    BackgroundWork parseWork_{this};
    // Schema files, read one after the other; clearAll leaves them alone.
    BackgroundWork schemaWork_{this};
};

// The database names these logs mention, sorted by name.
QStringList databaseNamesIn(const std::vector<LogEntryListPtr>& logs);

} // namespace quorvane
