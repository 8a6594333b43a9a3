/*
 * Takes batches of log files or sample requests from a queue, one batch at a time, has workers
 * parse or generate them, and merges what comes back into one entry list per log type. File
 * results wait in a shared list until a timer or the end of the batch merges them. Diagnostics go
 * to a separate capture, and a merged batch ends only once that capture is idle. Schema files run
 * through a second queue with its own worker object, so clearing the logs leaves them alone.
 * Members change on the GUI thread; workers get copies and hand results back through callbacks.
 */
#include "model/store/DataStore.h"

#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace quorvane {

// The timer is single-shot because fileFinished starts it again for the first file after a merge.
// The capture's signal ends a batch only if finishBatchOnceCaptured left the flag set; otherwise
// the end of a recording between two merges would finish a batch whose files are still being
// parsed.
DataStore::DataStore(const LogParserTable& parsers, QObject* parent)
    : QObject(parent)
    , parsers_(parsers) {
    mergeTimer_.setSingleShot(true);
    mergeTimer_.setInterval(kMergeIntervalMs);
    connect(&mergeTimer_, &QTimer::timeout, this, &DataStore::mergeFinishedFiles);
    connect(&diagnostics_, &DiagnosticCapture::recordingFinished, this, [this] {
        if (!finishWhenCaptured_) return;
        // Cleared before finishBatch, which may start the next batch at once; that batch must not
        // begin with the flag of the one before.
        finishWhenCaptured_ = false;
        finishBatch();
    });
}

DataStore::~DataStore() {
    // The application is ending: a load under way stops at its next slice
    // or piece, and nothing it made is merged.
    parseWork_.cancel();
    schemaWork_.cancel();
    // The workers' callbacks capture this, so the destructor does not return while work is still
    // running. Cancelling both first keeps the wait short.
    waitForBackgroundWork();
}

void DataStore::waitForBackgroundWork() {
    parseWork_.waitForDone();
    schemaWork_.waitForDone();
    diagnostics_.waitForBackgroundWork();
}

void DataStore::setServerConnection(ServerConnection* connection) {
    // Setting the same object again must return here, because the next line would delete the
    // connection that is about to be kept.
    if (serverConnection_ == connection) return;
    delete serverConnection_;
    serverConnection_ = connection;
    // As a child of the store, the connection is deleted with it. A null connection just removes
    // the present one.
    if (serverConnection_) serverConnection_->setParent(this);
}

// --- derived values ---

std::vector<LogType> DataStore::loadedLogTypes() const {
    std::vector<LogType> out;
    for (LogType t : kAllLogTypes)
        if (const auto& list = logData_[index(t)]; list && !list->isEmpty()) out.push_back(t);
    return out;
}

// All three types must have entries; two of them are not enough.
bool DataStore::canRunTroubleshooter() const {
    const auto loaded = loadedLogTypes();
    auto has = [&](LogType t) { return std::find(loaded.begin(), loaded.end(), t) != loaded.end(); };
    return has(LogType::stats) && has(LogType::clientStats) && has(LogType::topCallStats);
}

bool DataStore::hasTimelineData() const {
    const auto loaded = loadedLogTypes();
    return std::any_of(loaded.begin(), loaded.end(),
                       [](LogType t) { return t == LogType::event || t == LogType::access; });
}

QString DataStore::filenames(LogType type) const {
    return logFilenames_[index(type)].join(QStringLiteral(", "));
}

QString DataStore::filenamesWithEntries(LogType type) const {
    return filenamesWithEntries_[index(type)].join(QStringLiteral(", "));
}

std::int64_t DataStore::totalEntryCount() const {
    std::int64_t total = 0;
    // Slots of types never merged are null and are skipped. The sum stops at the limit of the type
    // instead of wrapping round.
    for (const auto& list : logData_)
        if (list) total = saturatingAdd(total, static_cast<std::int64_t>(list->size()));
    return total;
}

// --- observable setters: notify only on change ---

void DataStore::setParsing(bool value) {
    // The setters store the value before they emit, so a slot that reads the property back gets
    // the new value.
    if (isParsing_ == value) return;
    isParsing_ = value;
    emit isParsingChanged(value);
}

void DataStore::setProgress(double value) {
    if (parseProgress_ == value) return;
    parseProgress_ = value;
    emit parseProgressChanged(value);
}

void DataStore::setStatus(const QString& value) {
    if (parseStatusMessage_ == value) return;
    parseStatusMessage_ = value;
    emit parseStatusMessageChanged(value);
}

void DataStore::setParseErrors(const QStringList& value) {
    if (parseErrors_ == value) return;
    parseErrors_ = value;
    emit parseErrorsChanged();
}

void DataStore::setDDRParsing(bool value) {
    if (isDDRParsing_ == value) return;
    isDDRParsing_ = value;
    emit isDDRParsingChanged(value);
}

void DataStore::bumpDataVersion() {
    ++dataVersion_;
    emit dataVersionChanged(dataVersion_);
}

// --- parse driver ---

void DataStore::parseFiles(const QStringList& paths) {
    // A batch is queued even when nothing runs, so that starting one has a single path. While one
    // runs, finishBatch picks up the next.
    pending_.push_back(Batch{paths, std::nullopt});
    if (!batchRunning_) startNextBatch();
}

void DataStore::loadSampleData(std::int64_t baseCount) {
    pending_.push_back(Batch{{}, baseCount});
    if (!batchRunning_) startNextBatch();
}

// Needs a non-empty queue; the callers have just pushed a batch or checked for one. batchRunning_
// is set before any work is started, so a request made from a slot meanwhile is queued and not run
// alongside.
void DataStore::startNextBatch() {
    Batch batch = std::move(pending_.front());
    pending_.pop_front();
    batchRunning_ = true;
    sampleBatch_ = batch.sampleBase.has_value();
    if (batch.sampleBase)
        startSampleBatch(*batch.sampleBase);
    else
        startFileBatch(batch.paths);
}

void DataStore::startFileBatch(const QStringList& paths) {
    setParsing(true);
    setProgress(0);
    setStatus(tr("Reading %n file(s)...", nullptr, static_cast<int>(paths.size())));
    setParseErrors({});
    batchSize_ = static_cast<std::size_t>(paths.size());
    batchFinished_ = 0;
    // With no files there is no result whose arrival could end the batch, so it ends here.
    if (paths.isEmpty()) {
        finishBatch();
        return;
    }
    // Many files go to the pool in groups, each task parsing its group's files
    // in turn: starting and answering ten thousand tasks would cost the GUI
    // thread more than the parsing costs the pool. And only a few groups are
    // queued at a time, one fewer than the pool has threads: a screen's work
    // started meanwhile (in another window) is not queued behind every file
    // of the batch.
    const auto files = static_cast<std::size_t>(paths.size());
    const std::size_t tasks = std::min(files, kMaxParseTasks);
    waitingGroups_.clear();
    for (std::size_t t = 0; t < tasks; ++t) {
        // Integer bounds spread the remainder evenly and leave no gap, as one group's end is the
        // next one's begin. With 1000 files and 256 tasks, the first group is files 0 to 2 (1000 /
        // 256 = 3), the second 3 to 6 (2000 / 256 = 7), and the last ends at exactly 1000.
        const std::size_t begin = files * t / tasks;
        const std::size_t end = files * (t + 1) / tasks;
        waitingGroups_.push_back(
            paths.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(end - begin)));
    }
    // Eight workers give seven groups in flight. The lower bound of one matters on a single
    // worker, where zero groups would mean that the batch never starts.
    const std::size_t inFlight = std::max<std::size_t>(1, parallelWorkers() - 1);
    for (std::size_t t = 0; t < inFlight && !waitingGroups_.empty(); ++t)
        startNextGroup();
}

// Each finished group starts one more, so the number in flight set by startFileBatch holds until
// the waiting groups run out, and is never exceeded.
void DataStore::startNextGroup() {
    if (waitingGroups_.empty()) return;
    QStringList group = std::move(waitingGroups_.front());
    waitingGroups_.pop_front();
    parseWork_.add(
        [parsers = parsers_, group = std::move(group)](const WorkToken& token) mutable {
            // A cancelled load (Clear All, the application ending) stops inside a file too.
            parsers.cancelled = [&token] { return token.isStale(); };
            std::vector<FileDone> done;
            done.reserve(static_cast<std::size_t>(group.size()));
            for (const QString& path : group) {
                if (token.isStale()) break;
                done.push_back(FileDone{QFileInfo(path).fileName(), parseLogFile(path, parsers)});
            }
            return done;
        },
        [this](std::vector<FileDone>&& done) {
            startNextGroup(); // the pool goes on while these are merged
            for (FileDone& file : done)
                fileFinished(file.filename, std::move(file.outcome));
        });
}

// Counts files in the order their results arrive here, not in the order they were asked for. The
// ordinal is kept with the file because batchFinished_ may have moved on by the time the file is
// merged.
void DataStore::fileFinished(const QString& filename, ParseOutcome outcome) {
    ++batchFinished_;
    unmerged_.push_back(FinishedFile{filename, std::move(outcome), batchFinished_});
    if (batchFinished_ == batchSize_ || mergeTimer_.interval() <= 0)
        mergeFinishedFiles();
    else if (!mergeTimer_.isActive())
        mergeTimer_.start();
}

void DataStore::mergeFinishedFiles() {
    // The last file of a batch calls this directly while the timer may still be running, so the
    // timer is stopped here.
    mergeTimer_.stop();
    if (unmerged_.empty()) return;
    std::vector<FinishedFile> files = std::move(unmerged_);
    unmerged_.clear();
    const auto total = static_cast<qlonglong>(batchSize_);
    QStringList errors;
    QString status;
    // These pointers lead into the local files vector, which must neither grow nor go away while
    // they are in use.
    std::vector<ParseResult*> results;
    results.reserve(files.size());
    for (FinishedFile& file : files) {
        const auto finished = static_cast<qlonglong>(file.ordinal);
        if (const auto* error = std::get_if<ParseError>(&file.outcome)) {
            errors.append(file.filename + QStringLiteral(": ") + error->message());
            status = tr("File %1 of %2 failed").arg(finished).arg(total);
            continue;
        }
        auto& result = std::get<ParseResult>(file.outcome);
        results.push_back(&result);
        // A file that yields nothing (a header line alone, or lines that are
        // none of the type's entries), or that changed while it was read, is
        // named like a failed one, with why.
        for (const auto& message : {noEntriesMessage(result), changedWhileReadMessage(result)})
            if (message) errors.append(result.filename + QStringLiteral(": ") + *message);
        // One substitution pass: a file name may itself contain "%1"-like text
        // (URL escapes such as %2B), which chained arg() calls would replace.
        status = tr("Parsed %1 \u2014 %2 entries (%3 of %4)")
                     .arg(result.filename, formatDecimal(result.entryCount), QString::number(finished),
                          QString::number(total));
    }
    // The last ordinal in the group is also the highest, so it gives the progress: after the 30th
    // of 120 files it is 0.25. Failed files count as finished too.
    setProgress(static_cast<double>(files.back().ordinal) / static_cast<double>(total));
    if (!results.empty()) {
        // Merging comes before the capture, because captureDiagnostics moves the diagnostic
        // entries out of the same results.
        ingestAll({results.begin(), results.end()});
        captureDiagnostics(std::move(results));
    }
    if (!errors.isEmpty()) setParseErrors(parseErrors_ + errors);
    setStatus(status);
    // Must stay last. finishBatch replaces the status and may start the next batch, which empties
    // the error list; errors added after that would appear under the wrong batch.
    if (batchFinished_ == batchSize_) finishBatchOnceCaptured();
}

// Takes the diagnostic entries away from the results, so nothing may read them afterwards. With
// the capture disabled they stay where they are and go when the results do.
void DataStore::captureDiagnostics(std::vector<ParseResult*> results) {
    if (!diagnostics_.isEnabled()) return;
    for (ParseResult* result : results)
        if (!result->diagnosticEntries.empty())
            diagnostics_.recordInBackground(std::move(result->diagnosticEntries));
}

// While the flag waits for the capture, batchRunning_ stays true, so batches asked for in the
// meantime are queued.
void DataStore::finishBatchOnceCaptured() {
    if (diagnostics_.isRecording())
        finishWhenCaptured_ = true;
    else
        finishBatch();
}

void DataStore::finishBatch() {
    if (!sampleBatch_) {
        // The figures cover everything loaded, not just this batch. A sample batch writes no
        // status of its own.
        const int types = static_cast<int>(loadedLogTypes().size());
        setStatus(tr("Done \u2014 %1 entries from %n log type(s)", nullptr, types)
                      .arg(formatDecimal(totalEntryCount())));
    }
    batchRunning_ = false;
    // isParsing stays true from one queued batch to the next; it falls, and parsingFinished is
    // emitted, only when the queue is empty.
    if (pending_.empty()) {
        setParsing(false);
        emit parsingFinished();
    } else {
        startNextBatch();
    }
}

void DataStore::startSampleBatch(std::int64_t baseCount) {
    setParsing(true);
    setProgress(0);
    setParseErrors({});
    parseWork_.add(
        [generator = sampleGenerator_, baseCount](const WorkToken&) {
            // Without a generator the result is an empty list, which still reaches sampleFinished
            // and ends the batch.
            return generator ? generator(baseCount) : std::vector<ParseResult>{};
        },
        [this](std::vector<ParseResult>&& results) { sampleFinished(std::move(results)); });
}

void DataStore::sampleFinished(std::vector<ParseResult> results) {
    const std::size_t count = results.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Results are merged one by one, each with its own notifications, so progress moves in
        // steps: four results give 0.25, 0.5, 0.75 and 1.
        ingestAll({&results[i]});
        captureDiagnostics({&results[i]});
        setProgress(static_cast<double>(i + 1) / static_cast<double>(count));
    }
    finishBatchOnceCaptured();
}

// --- merge ---

void DataStore::ingest(const ParseResult& result) {
    ingestAll({&result});
    if (diagnostics_.isEnabled()) diagnostics_.recordAll(result.diagnosticEntries);
}

void DataStore::ingestAll(const std::vector<const ParseResult*>& results) {
    // A type's first file is adopted as is; later files' chunks are appended in
    // a new list that shares the earlier chunks, so readers holding the old list
    // are unaffected and no earlier entry is copied. The new list is built once
    // per type however many files came.
    std::array<std::vector<LogEntryListPtr>, kLogTypeCount> incoming;
    // Starting from the cached range means that a merge can widen it but never narrow it.
    std::optional<EpochMs> lo = cachedEarliest_, hi = cachedLatest_;
    for (const ParseResult* result : results) {
        const std::size_t slot = index(result->type);
        // A result without a list counts as an empty one, so its type still gets a list and its
        // file name is still recorded.
        LogEntryListPtr list = result->entries ? result->entries : LogEntryList::empty(result->type);
        // The new entries were scanned once when their chunk was built, on the
        // thread that parsed them; only that chunk's range is read here.
        if (const auto range = list->writtenTimestampRange()) {
            if (!hi || range->second > *hi) hi = range->second;
            if (!lo || range->first < *lo) lo = range->first;
        }
        // Names are not checked for duplicates: a file loaded twice is listed twice and its
        // entries are added twice.
        logFilenames_[slot].append(result->filename);
        if (!list->isEmpty()) filenamesWithEntries_[slot].append(result->filename);
        incoming[slot].push_back(std::move(list));
    }
    for (LogType type : kAllLogTypes) {
        const std::size_t slot = index(type);
        auto& lists = incoming[slot];
        if (lists.empty()) continue;
        auto& current = logData_[slot];
        std::size_t first = 0;
        // Suppose a type has no list and files with 0, 500 and 200 entries arrive. The empty list
        // is adopted here, the loop below replaces it with the list of 500, and the file of 200
        // then leads to one new list made of the chunks of both.
        if (!current || current->isEmpty()) current = lists[first++];
        // Later files: only those with entries add chunks.
        std::vector<EntryChunkPtr> chunks;
        for (std::size_t k = first; k < lists.size(); ++k) {
            if (lists[k]->isEmpty()) continue;
            if (current->isEmpty()) {
                current = lists[k];
                continue;
            }
            // The current chunks are collected only once a further file has entries to add. A type
            // whose new files are all empty therefore keeps its list object.
            if (chunks.empty())
                for (std::size_t c = 0; c < current->chunkCount(); ++c)
                    chunks.push_back(current->chunk(c));
            for (std::size_t c = 0; c < lists[k]->chunkCount(); ++c)
                chunks.push_back(lists[k]->chunk(c));
        }
        if (!chunks.empty()) current = std::make_shared<const LogEntryList>(type, std::move(chunks));
    }
    // Sent after all types are in place, so a slot never sees a half-merged group. The timestamp
    // range is updated after this signal and the data version last, so a slot on
    // dataVersionChanged finds both up to date.
    emit logDataChanged();
    emit logFilenamesChanged();
    updateTimestampCache(lo, hi);
    bumpDataVersion();
}

// Expects the range over everything loaded, not just the new entries, because it replaces the
// cached values.
void DataStore::updateTimestampCache(std::optional<EpochMs> lo, std::optional<EpochMs> hi) {
    if (hi != cachedLatest_) {
        cachedLatest_ = hi;
        emit cachedLatestTimestampChanged();
    }
    if (lo != cachedEarliest_) {
        cachedEarliest_ = lo;
        emit cachedEarliestTimestampChanged();
    }
}

void DataStore::clearAll() {
    // The entries and the text of their files are freed on a worker (unless
    // a reader still holds them): freeing gigabytes here stopped the window.
    auto dropped = std::make_shared<std::vector<LogEntryListPtr>>();
    // Only the pointers move here. The dropped vector keeps the lists alive to the end of this
    // method, so none of them is freed while the signals below run.
    for (auto& list : logData_)
        if (list) dropped->push_back(std::move(list));
    for (auto& list : logData_)
        list.reset();
    for (auto& names : logFilenames_)
        names.clear();
    for (auto& names : filenamesWithEntries_)
        names.clear();
    emit logDataChanged();
    emit logFilenamesChanged();
    if (cachedLatest_) {
        cachedLatest_.reset();
        emit cachedLatestTimestampChanged();
    }
    if (cachedEarliest_) {
        cachedEarliest_.reset();
        emit cachedEarliestTimestampChanged();
    }
    bumpDataVersion();
    setParseErrors({});
    diagnostics_.clear();

    // Nothing parsed before this point may land afterwards.
    parseWork_.cancel();
    mergeTimer_.stop();
    unmerged_.clear();
    waitingGroups_.clear();
    pending_.clear();
    // Without this, a recording that ends later could finish a batch that no longer exists.
    finishWhenCaptured_ = false;
    // A dropped batch is announced as finished too, so that whoever waits for parsingFinished is
    // not left waiting. The running flag falls first, so that a load asked for from a slot starts
    // directly.
    if (batchRunning_) {
        batchRunning_ = false;
        setParsing(false);
        emit parsingFinished();
    }
    if (serverConnection_) serverConnection_->startDisconnect();
    // Hand what the allocator kept of them back to the system, there too.
    releaseFreedMemoryInBackground(std::move(dropped));
}

// --- schemas ---

void DataStore::importDDR(const QStringList& paths) {
    setDDRParsing(true);
    if (ddrParseError_) {
        ddrParseError_.reset();
        emit ddrParseErrorChanged();
    }
    // Worked out before the new paths are added, since the queue would otherwise look busy
    // whenever paths came in. The second test covers the last file, which has left the queue but
    // is still being read.
    const bool reading = !schemaQueue_.empty() || schemaWork_.isRunning();
    schemaQueue_.insert(schemaQueue_.end(), paths.begin(), paths.end());
    if (!reading) readNextSchema();
}

// One file after the other, across imports: the next is read once the
// previous one is stored.
void DataStore::readNextSchema() {
    // An import with no paths also ends here when nothing else is being read, which takes back the
    // flag that importDDR has just set.
    if (schemaQueue_.empty()) {
        setDDRParsing(false);
        return;
    }
    const QString path = schemaQueue_.front();
    schemaQueue_.pop_front();
    schemaWork_.add(
        [reader = schemaReader_, path](const WorkToken&) {
            return reader ? reader(path) : SchemaReadResult(tr("Schema import is not available"));
        },
        [this, path](SchemaReadResult&& result) {
            schemaRead(QFileInfo(path).fileName(), std::move(result));
            // Runs after a failure as well, so one unreadable file does not stop those behind it.
            readNextSchema();
        });
}

void DataStore::schemaRead(const QString& filename, SchemaReadResult result) {
    if (auto* schema = std::get_if<DDRDatabase>(&result)) {
        // A schema with the same key replaces the earlier one. The name can still be read for the
        // key, because the contents move only when the assignment itself runs.
        ddrDatabases_[schemaKey(schema->name)] = std::move(*schema);
        // The cached lookups go before the signal, so a slot that asks for them gets ones built
        // from the new schemas. Holders of the old lookups keep them through their shared pointer.
        ddrLookups_.reset();
        emit ddrDatabasesChanged();
    } else {
        // Only the latest failure is kept: if two files of an import fail, the second message
        // replaces the first.
        ddrParseError_ = filename + QStringLiteral(": ") + std::get<QString>(result);
        emit ddrParseErrorChanged();
    }
}

void DataStore::removeDDRDatabase(const QString& key) {
    // An unknown key changes nothing, so the lookups are kept and no signal is sent.
    if (ddrDatabases_.erase(key) == 0) return;
    ddrLookups_.reset();
    emit ddrDatabasesChanged();
}

QStringList DataStore::databasesInLogs() const {
    return databaseNamesIn(databaseNamingLogs());
}

// Copies pointers, not entries. A later merge or clearAll replaces the store's own pointers and
// leaves the lists returned here unchanged.
std::vector<LogEntryListPtr> DataStore::databaseNamingLogs() const {
    std::vector<LogEntryListPtr> logs;
    for (LogType t : {LogType::topCallStats, LogType::access, LogType::scriptEvent, LogType::fmdapi})
        if (const auto& list = logData_[index(t)]; list && !list->isEmpty()) logs.push_back(list);
    return logs;
}

QStringList databaseNamesIn(const std::vector<LogEntryListPtr>& logs) {
    // The set holds views, so a name found in a million entries becomes a single QString. The
    // views need the lists in logs to stay alive until the names are converted below.
    std::set<std::string_view> names;
    for (const LogEntryListPtr& list : logs) {
        list->forEachChunk([&](const auto& rows) {
            using E = typename std::decay_t<decltype(rows)>::value_type;
            // Decided at compile time for each entry type; types without an optional database
            // field are passed over.
            if constexpr (requires(const E& e) { e.database.has_value(); }) {
                for (const auto& e : rows)
                    if (e.database) names.insert(e.database.value().view());
            }
        });
    }
    QStringList out;
    out.reserve(static_cast<qsizetype>(names.size()));
    for (std::string_view name : names)
        out.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // The set is ordered by bytes, which need not match the order names are shown in, so the list
    // is sorted again.
    std::sort(out.begin(), out.end(), nameOrderLess);
    return out;
}

std::shared_ptr<const DDRLookups> DataStore::ddrLookups() const {
    // Built on first use after a change, so importing several schemas in a row costs one build if
    // nobody asks in between. This writes a mutable member from a const method without a lock, so
    // it belongs on the GUI thread; workers get the returned pointer.
    if (!ddrLookups_) ddrLookups_ = std::make_shared<const DDRLookups>(buildDDRLookups(ddrDatabases_));
    return ddrLookups_;
}

// --- windows ---

void DataStore::addContentWindow(QObject* window) {
    // The guarded pointers turn null when a window is destroyed, so windows need not sign off;
    // their leftovers are removed at the next registration.
    contentWindows_.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
    for (const auto& p : contentWindows_)
        if (p == window) return;
    contentWindows_.append(window);
}

QList<QObject*> DataStore::contentWindows() const {
    QList<QObject*> out;
    // Windows destroyed since the last registration are still in the list as null and are left out
    // here.
    for (const auto& p : contentWindows_)
        if (p) out.append(p.data());
    return out;
}

} // namespace quorvane
