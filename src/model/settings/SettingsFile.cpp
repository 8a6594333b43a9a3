#include "model/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QStorageInfo>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace quorvane {

// Sparse logging: one line on standard output, prefixed by the component.
void printSettingsLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

namespace {

// How long a change waits for another one to finish, and after how long a
// lock left by an instance that still runs but no longer answers is taken
// over (one left by an instance that ended is taken over at once).
constexpr int kLockWaitMs = 5000;
constexpr int kLockStaleMs = 30000;
// What a write needs beyond the file's present size (its new values).
constexpr qint64 kWriteMargin = 4096;

QString logText(const SettingsWriteFailure& failure) {
    const QString file = QDir::toNativeSeparators(failure.file);
    const QString blocking = QDir::toNativeSeparators(failure.blocking);
    switch (failure.reason) {
    case SettingsWriteFailure::Reason::readOnly:
        return QStringLiteral("%1 is read-only").arg(blocking);
    case SettingsWriteFailure::Reason::diskFull:
        return QStringLiteral("the disk that holds %1 is full").arg(file);
    case SettingsWriteFailure::Reason::notAFile:
        return failure.blocking == failure.file
                   ? QStringLiteral("%1 is not a file").arg(file)
                   : QStringLiteral("%1 cannot be made: %2 is not a folder").arg(file, blocking);
    case SettingsWriteFailure::Reason::notWritten:
        break;
    }
    return QStringLiteral("%1 could not be written").arg(file);
}

// Why `path` could not be written, from what the file system shows now.
SettingsWriteFailure diagnose(const QString& path) {
    using Reason = SettingsWriteFailure::Reason;
    SettingsWriteFailure failure{path, Reason::notWritten, path};
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        failure.reason = Reason::notAFile;
        return failure;
    }
    // The nearest existing path above the file must be a folder.
    QFileInfo above(file.absolutePath());
    while (!above.exists()) {
        const QFileInfo up(above.absolutePath());
        if (up.absoluteFilePath() == above.absoluteFilePath()) break;
        above = up;
    }
    if (above.exists() && !above.isDir()) {
        failure.reason = Reason::notAFile;
        failure.blocking = above.absoluteFilePath();
        return failure;
    }
    if (file.exists() && !file.isWritable()) {
        failure.reason = Reason::readOnly;
        return failure;
    }
    const QFileInfo folder(file.absolutePath());
    if (folder.exists() && !folder.isWritable()) {
        failure.reason = Reason::readOnly;
        failure.blocking = folder.absoluteFilePath();
        return failure;
    }
    const QStorageInfo storage(above.absoluteFilePath());
    if (storage.isValid() && storage.isReady()) {
        if (storage.isReadOnly()) {
            failure.reason = Reason::readOnly;
            failure.blocking = above.absoluteFilePath();
            return failure;
        }
        if (storage.bytesAvailable() < (file.exists() ? file.size() : 0) + kWriteMargin) {
            failure.reason = Reason::diskFull;
            return failure;
        }
    }
    return failure;
}

// The writes of the file, one for each file, in the order asked for.
struct Job {
    quint64 id = 0;
    QString key;
    QVariant value;              // a write's; a change's value in force
    SettingsFile::Change change; // a change's
    bool takeBack = false;       // a write taken back when the file cannot be written
    QVariant before{};           // a write taken back's: the value in force when it was asked for
};

// Whether what the file holds can be read: it is a readable file, or there
// is none yet in a folder that is there (nothing is stored). A folder in its
// place, or a file in place of its folder, hides what was stored.
bool fileCanBeRead(const QString& path) {
    const QFileInfo file(path);
    if (file.exists()) return file.isFile() && file.isReadable();
    return QFileInfo(file.absolutePath()).isDir();
}

struct Finished {
    quint64 id = 0;
    SettingsWriteOutcome outcome;
};

std::function<QObject*()>& originFinder() {
    static std::function<QObject*()> finder;
    return finder;
}

} // namespace

QString settingsWriteFailureText(const SettingsWriteFailure& failure,
                                 const std::function<QString(const QString&)>& path) {
    switch (failure.reason) {
    case SettingsWriteFailure::Reason::readOnly:
        return SettingsFile::tr("%1 is read-only.").arg(path(QDir::toNativeSeparators(failure.blocking)));
    case SettingsWriteFailure::Reason::diskFull:
        return SettingsFile::tr("The disk that holds %1 is full.")
            .arg(path(QDir::toNativeSeparators(failure.file)));
    case SettingsWriteFailure::Reason::notAFile:
        if (failure.blocking == failure.file)
            return SettingsFile::tr("%1 is not a file: a folder or another kind of file is in its place.")
                .arg(path(QDir::toNativeSeparators(failure.file)));
        return SettingsFile::tr("%1 cannot be made: %2 is a file, not a folder.")
            .arg(path(QDir::toNativeSeparators(failure.file)),
                 path(QDir::toNativeSeparators(failure.blocking)));
    case SettingsWriteFailure::Reason::notWritten:
        break;
    }
    return SettingsFile::tr("%1 could not be written.").arg(path(QDir::toNativeSeparators(failure.file)));
}

QString NotKeptText::shown(const std::function<QString(const QString&)>& outside) const {
    switch (args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(outside(args[0]));
    case 2:
        return text.arg(outside(args[0]), outside(args[1]));
    default:
        return text.arg(outside(args[0]), outside(args[1]), outside(args[2]));
    }
}

SettingsNotices& SettingsNotices::instance() {
    static SettingsNotices* notices = new SettingsNotices; // lives as long as the process
    return *notices;
}

void SettingsNotices::setOriginFinder(std::function<QObject*()> finder) {
    originFinder() = std::move(finder);
}

QObject* SettingsNotices::currentOrigin() {
    return originFinder() ? originFinder()() : nullptr;
}

// What the GUI side and the worker share; `mutex` guards all but the worker's own fields.
struct SettingsFile::Shared {
    QString path;
    QSettings::Format format = QSettings::IniFormat;

    QMutex mutex;
    QWaitCondition idle;
    std::vector<Job> queue;         // asked for, not yet taken by the worker
    std::vector<Finished> finished; // made, not yet handed out
    bool running = false;           // the worker holds a batch or is about to
    bool deliveryPosted = false;
    SettingsFile* owner = nullptr;

    bool lockTold = false; // worker only
};

struct SettingsFile::Request {
    Job job;
    NotKeptText what;
    QPointer<QObject> context;
    bool hasContext = false;
    Done done;
    QPointer<QObject> origin;
};

namespace {

// Applies one batch of writes to the file, under the lock beside it, and says
// whether the file was written.
std::optional<SettingsWriteFailure> writeBatch(const QString& path, QSettings::Format format,
                                               std::vector<Job>& jobs, std::vector<Finished>& out,
                                               bool& lockTold) {
    const std::size_t first = out.size();
    std::optional<QLockFile> lock;
    {
        // Beside the file, under a name of its own: QSettings takes
        // "<file>.lock" itself while it writes, inside this lock.
        QDir().mkpath(QFileInfo(path).absolutePath());
        lock.emplace(path + QStringLiteral(".changes.lock"));
        lock->setStaleLockTime(kLockStaleMs);
        if (!lock->tryLock(kLockWaitMs)) {
            // The change is made all the same: the user's change is never
            // dropped for the lock. Said once, until the lock is had again.
            if (!lockTold)
                printSettingsLine(QStringLiteral("[Settings] Changing %1 without its lock (error %2)")
                                      .arg(QDir::toNativeSeparators(path))
                                      .arg(int(lock->error())));
            lockTold = true;
            lock.reset();
        } else {
            lockTold = false;
        }
    }
    // Made anew for each batch, so that its status is this batch's; it reads
    // the file again when another process changed it since (its size or
    // modification time differ).
    QSettings settings(path, format);
    const bool readable = fileCanBeRead(path);
    // What the writes to be taken back replace (none: the key was absent),
    // in the order they were made: what the file holds, or, where it cannot
    // be read, what was in force when they were asked for.
    std::vector<std::pair<QString, QVariant>> replaced;
    for (Job& job : jobs) {
        QVariant next = job.value;
        if (job.takeBack)
            replaced.emplace_back(job.key, !readable                    ? job.before
                                           : settings.contains(job.key) ? settings.value(job.key)
                                                                        : QVariant());
        if (job.change && readable) {
            const QVariant stored = settings.value(job.key);
            std::optional<QVariant> changed = job.change(stored);
            if (!changed) {
                out.push_back({job.id, {std::nullopt, stored}});
                continue;
            }
            next = std::move(*changed);
        }
        if (next.isValid())
            settings.setValue(job.key, next);
        else
            settings.remove(job.key);
        out.push_back({job.id, {std::nullopt, next}});
    }
    settings.sync();
    QSettings::Status status = settings.status();
    if (status == QSettings::FormatError) {
        // A damaged file read at the start of this batch hides how the write
        // went; a fresh look at it tries again what was not written.
        const QSettings again(path, format);
        status = again.status() == QSettings::AccessError ? QSettings::AccessError : QSettings::NoError;
    }
    if (status == QSettings::NoError) return std::nullopt;
    // QSettings keeps what it could not write and writes it with its next
    // sync: the writes to be taken back are undone there, the last first.
    QHash<QString, QVariant> inForce;
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (it->second.isValid())
            settings.setValue(it->first, it->second);
        else
            settings.remove(it->first);
        inForce.insert(it->first, it->second);
    }
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].takeBack) out[first + i].outcome.value = inForce.value(jobs[i].key);
    return diagnose(path);
}

} // namespace

SettingsFile::SettingsFile(const QSettings& store)
    : fileName_(QFileInfo(store.fileName()).absoluteFilePath())
    , reader_(std::make_unique<QSettings>(store.fileName(), store.format()))
    , shared_(std::make_shared<Shared>()) {
    shared_->path = store.fileName();
    shared_->format = store.format();
    shared_->owner = this;
}

SettingsFile::~SettingsFile() {
    // Every write asked for is made before the file is let go; nobody is left
    // to hear of them.
    waitForWrites();
    const QMutexLocker locker(&shared_->mutex);
    shared_->owner = nullptr;
}

namespace {

struct Registry {
    QHash<QString, std::weak_ptr<SettingsFile>> files;
    std::weak_ptr<SettingsFile> application;
    // Where the application made none: QSettings()'s, held so that a write
    // through it is still told of when its writer has let go.
    std::shared_ptr<SettingsFile> fallback;
    bool postRoutine = false;
};

Registry& registry() {
    static Registry* r = new Registry; // lives as long as the process
    return *r;
}

} // namespace

void SettingsFile::waitAtExit() {
    // As the application object goes: writes still under way are made;
    // nobody is left to hear of them.
    for (const std::weak_ptr<SettingsFile>& weak : registry().files)
        if (const std::shared_ptr<SettingsFile> file = weak.lock()) file->waitForWrites();
}

std::shared_ptr<SettingsFile> SettingsFile::of(const QSettings& store) {
    Registry& r = registry();
    const QString key = QFileInfo(store.fileName()).absoluteFilePath();
    if (std::shared_ptr<SettingsFile> file = r.files.value(key).lock()) {
        // Another reader in this process reads what the process wrote.
        file->waitForWrites();
        file->snapshot(store);
        return file;
    }
    std::shared_ptr<SettingsFile> file(new SettingsFile(store));
    r.files.insert(key, file);
    if (!r.postRoutine && QCoreApplication::instance()) {
        qAddPostRoutine(&SettingsFile::waitAtExit);
        r.postRoutine = true;
    }
    return file;
}

std::shared_ptr<SettingsFile> SettingsFile::application() {
    if (std::shared_ptr<SettingsFile> file = registry().application.lock()) return file;
    std::shared_ptr<SettingsFile> file = of(QSettings());
    registry().fallback = file;
    return file;
}

void SettingsFile::setApplication(const std::shared_ptr<SettingsFile>& file) {
    registry().application = file;
}

void SettingsFile::flushAll() {
    // Copied first: a delivered outcome may make or drop files.
    std::vector<std::shared_ptr<SettingsFile>> files;
    for (const std::weak_ptr<SettingsFile>& weak : registry().files)
        if (std::shared_ptr<SettingsFile> file = weak.lock()) files.push_back(std::move(file));
    for (const std::shared_ptr<SettingsFile>& file : files)
        file->flush();
}

void SettingsFile::snapshot(const QSettings& store) {
    // Read again where the process opened the file again (a later start in
    // the same process, as the tests make one): what is in force now, except
    // what a write still under way will change.
    QSet<QString> underWay;
    for (const Request& request : pending_)
        underWay.insert(request.job.key);
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (!underWay.contains(it.key())) it.value() = store.value(it.key());
}

QVariant SettingsFile::value(const QString& key) const {
    // Read from the file the first time, then from memory: the keys read
    // while the application runs are read first as it starts, so that the
    // GUI thread never waits here for a write under way. (The file's keys
    // are not listed: a key of many megabytes takes seconds to list.)
    auto it = values_.constFind(key);
    if (it == values_.cend()) it = values_.insert(key, reader_->value(key));
    return *it;
}

namespace {
quint64 nextRequestId() {
    static quint64 id = 0;
    return ++id;
}
} // namespace

void SettingsFile::write(const QString& key, const QVariant& value, NotKeptText what, QObject* context,
                         Done done) {
    values_.insert(key, value);
    enqueue(Request{Job{nextRequestId(), key, value, {}}, std::move(what), context, context != nullptr,
                    std::move(done), SettingsNotices::currentOrigin()});
}

void SettingsFile::writeOrTakeBack(const QString& key, const QVariant& value, NotKeptText what,
                                   QObject* context, Done done) {
    QVariant before = this->value(key);
    values_.insert(key, value);
    enqueue(Request{Job{nextRequestId(), key, value, {}, true, std::move(before)}, std::move(what), context,
                    context != nullptr, std::move(done), SettingsNotices::currentOrigin()});
}

void SettingsFile::change(const QString& key, Change change, const QVariant& inForce, NotKeptText what,
                          QObject* context, Done done) {
    enqueue(Request{Job{nextRequestId(), key, inForce, std::move(change)}, std::move(what), context,
                    context != nullptr, std::move(done), SettingsNotices::currentOrigin()});
}

void SettingsFile::enqueue(Request request) {
    const Job job = request.job;
    pending_.push_back(std::move(request));
    bool start = false;
    {
        const QMutexLocker locker(&shared_->mutex);
        shared_->queue.push_back(job);
        start = !shared_->running;
        shared_->running = true;
    }
    // On Qt's pool rather than the work pool: a write must not queue behind a
    // parse that holds every work thread, and one thread writing leaves the
    // others free for the slices of a paint.
    if (start) QThreadPool::globalInstance()->start([shared = shared_] { runBatches(shared); });
}

void SettingsFile::waitForWrites() {
    QMutexLocker locker(&shared_->mutex);
    while (shared_->running || !shared_->queue.empty())
        shared_->idle.wait(&shared_->mutex);
}

void SettingsFile::flush() {
    waitForWrites();
    deliver();
}

void SettingsFile::deliver() {
    std::vector<Finished> finished;
    {
        const QMutexLocker locker(&shared_->mutex);
        finished.swap(shared_->finished);
        shared_->deliveryPosted = false;
    }
    bool stored = false;
    std::vector<SettingsNotSaved> notices; // one for each setting, its last failure
    for (Finished& made : finished) {
        const auto at = std::find_if(pending_.begin(), pending_.end(),
                                     [&](const Request& r) { return r.job.id == made.id; });
        if (at == pending_.end()) continue;
        Request request = std::move(*at);
        pending_.erase(at);
        const SettingsWriteOutcome& outcome = made.outcome;
        if (request.job.change) values_.insert(request.job.key, outcome.value);
        // Taken back, unless a later write of the key is under way.
        if (request.job.takeBack && outcome.failure &&
            std::none_of(pending_.begin(), pending_.end(),
                         [&](const Request& r) { return r.job.key == request.job.key; }))
            values_.insert(request.job.key, outcome.value);
        if (request.done && (!request.hasContext || request.context)) request.done(outcome);
        if (!outcome.failure) {
            // Stored, with everything in force: what failed before is kept now.
            notices.clear();
            logged_.clear();
            if (std::exchange(told_, false)) emit SettingsNotices::instance().savedNow(fileName_);
            stored = true;
            continue;
        }
        // Every failure is told, for the setting it concerns; the log says it
        // once for each setting and reason, until the file is written again.
        const QString setting = request.what.about.isEmpty() ? request.job.key : request.what.about;
        const QString logged = QString::number(static_cast<int>(outcome.failure->reason)) + u'|' + setting;
        if (!logged_.contains(logged)) {
            logged_.insert(logged);
            // Named as the settings are known ("thresholds", not "settings.thresholds").
            QString name = request.job.key;
            if (name.startsWith(QLatin1StringView("settings."))) name = name.mid(9);
            printSettingsLine(
                QStringLiteral("[Settings] Failed to persist %1: %2").arg(name, logText(*outcome.failure)));
        }
        std::erase_if(notices, [&](const SettingsNotSaved& n) { return n.setting == setting; });
        notices.push_back(
            SettingsNotSaved{*outcome.failure, std::move(request.what), request.origin, setting});
    }
    for (const SettingsNotSaved& notice : notices) {
        told_ = true;
        emit SettingsNotices::instance().notSaved(notice);
    }
    if (stored) emit written();
}

void SettingsFile::runBatches(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        std::vector<Job> jobs;
        {
            const QMutexLocker locker(&shared->mutex);
            if (shared->queue.empty()) {
                shared->running = false;
                shared->idle.wakeAll();
                return;
            }
            jobs.swap(shared->queue);
        }
        std::vector<Finished> made;
        made.reserve(jobs.size());
        const std::optional<SettingsWriteFailure> failure =
            writeBatch(shared->path, shared->format, jobs, made, shared->lockTold);
        for (Finished& f : made)
            f.outcome.failure = failure;
        // The change functions (and what they hold) go here, on the worker.
        jobs.clear();
        const QMutexLocker locker(&shared->mutex);
        for (Finished& f : made)
            shared->finished.push_back(std::move(f));
        if (shared->owner && !shared->deliveryPosted) {
            shared->deliveryPosted = true;
            SettingsFile* owner = shared->owner;
            QMetaObject::invokeMethod(
                owner, [owner] { owner->deliver(); }, Qt::QueuedConnection);
        }
    }
}

} // namespace quorvane
