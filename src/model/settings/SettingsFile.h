#pragma once

// The settings file as the whole process writes it. Every part that keeps a
// setting (the settings object, the trusted certificates, the table page size,
// the print folder, the chosen model) hands its writes to the one SettingsFile
// of its file, which makes them on a worker thread: a settings file of any
// size (one that damage or another program left tens of megabytes long)
// never holds up the window. Writes are made in the order they were asked
// for; those asked for while one is being made are made together, with one
// write of the file.
//
// Every write is checked. A file that could not be written (read-only, a full
// disk, a folder in its place) is reported to whoever asked, with the reason,
// and to SettingsNotices, naming what was not kept: each failed write, for the
// setting it concerns, with the state it leaves in force. The value
// stays in force for this run (`value`, and the caller's own copy), and is
// written with the next write of the file that succeeds; unless it was
// written with `writeOrTakeBack`: then it is taken back, and the value before
// it is in force again.
//
// A change of a stored list (`change`) reads the list as stored again, under
// a lock file beside the settings file ("<file>.changes.lock") that keeps
// every other such change, in this process or another, waiting, and applies
// only itself to it: two running instances keep each other's entries.
//
// Each key is read once, when it is first asked for (as the application
// starts); after that the GUI thread never touches the file. GUI thread only;
// every callback comes back on it.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

// Why a settings file could not be written.
struct SettingsWriteFailure {
    enum class Reason {
        readOnly,   // the file or its folder may not be written (permissions, an immutable file, a read-only
                    // disk)
        diskFull,   // no room left where the file lives
        notAFile,   // a folder or another kind of file is in its place, or a file in place of its folder
        notWritten, // the system refused the write for another reason
    };
    QString file; // the settings file
    Reason reason = Reason::notWritten;
    QString
        blocking; // the path that stands in the way: the file, its folder, or a file where a folder must be

    friend bool operator==(const SettingsWriteFailure&, const SettingsWriteFailure&) = default;
};

// One line on standard output, prefixed by the component ("[Settings] …").
void printSettingsLine(const QString& line);

// Why the file could not be written, as one sentence in the interface
// language; `path` shows a path (the caller makes it plain outside text).
QString settingsWriteFailureText(const SettingsWriteFailure& failure,
                                 const std::function<QString(const QString&)>& path);

// What a change that was not kept meant to the user, as one sentence in the
// interface language with %1, %2, ... standing for `args`, texts of outside
// origin (a host name, a connection's name, a path) that are shown as such.
struct NotKeptText {
    QString text;
    QStringList args;
    // The setting the change concerns, where it is not the key written alone
    // (one entry of a list, or a choice kept under two keys): a later notice
    // about the same setting tells its state in place of this one.
    QString about = {};

    QString shown(const std::function<QString(const QString&)>& outside) const;
};

// One failure the user is to be told of.
struct SettingsNotSaved {
    SettingsWriteFailure failure;
    NotKeptText what;
    QPointer<QObject> origin; // where the change was made (its window), when known
    QString setting;          // what it concerns: a later notice of the same replaces this one
};

// What became of one write.
struct SettingsWriteOutcome {
    std::optional<SettingsWriteFailure> failure; // empty: stored
    QVariant value; // a change's: what is stored (or in force) under its key afterwards
};

// The process's one channel for failures the user is to be told of: every
// write that failed, the last of a batch for each setting; and for the write
// that stored what they were about.
class SettingsNotices : public QObject {
    Q_OBJECT
public:
    static SettingsNotices& instance();
    // Names the place (a window) a change is made in as it is asked for; the
    // shell installs one. Without one nothing is named.
    static void setOriginFinder(std::function<QObject*()> finder);

signals:
    void notSaved(const quorvane::SettingsNotSaved& notice);
    // `file` was written after a failure that was told: what was not saved
    // then is stored now (with everything else in force).
    void savedNow(const QString& file);

private:
    friend class SettingsFile;
    static QObject* currentOrigin();
};

class SettingsFile : public QObject {
    Q_OBJECT
public:
    ~SettingsFile() override;

    // The writer of the file `store` reads (its path and format): one per file
    // in the process, made on first use. When there is one already, its
    // writes under way are made first, so that `store` reads what this
    // process wrote (as the parts of the application read at start).
    static std::shared_ptr<SettingsFile> of(const QSettings& store);
    // The application's settings: the one the application made at start, or
    // else that of QSettings() as it stands now.
    static std::shared_ptr<SettingsFile> application();
    static void setApplication(const std::shared_ptr<SettingsFile>& file);
    // Waits until every write asked for so far, of every file, has been made
    // and its outcome handed out (at quit, and in tests).
    static void flushAll();

    const QString& fileName() const { return fileName_; }
    // The value in force: the last one written in this process, else what the
    // file held when the key was first read (read then, at start). Invalid
    // when there is none.
    QVariant value(const QString& key) const;

    using Done = std::function<void(const SettingsWriteOutcome&)>;
    // Gets the value stored under the key now (which may hold what another
    // instance wrote); returns the value to store, an invalid QVariant to
    // remove the key, or nothing to leave it as it is. Runs on the worker:
    // it must hold only values of its own.
    using Change = std::function<std::optional<QVariant>(const QVariant& stored)>;

    // Writes `value` under `key` (an invalid QVariant removes the key). `done`
    // is called, unless `context` is gone by then, once the write was made or
    // failed; `what` names the change in the notice of a failure.
    void write(const QString& key, const QVariant& value, NotKeptText what, QObject* context = nullptr,
               Done done = {});
    // As `write`, for a value that is worth nothing unless it is stored (one
    // that takes effect only at the next start): when the write fails, it is
    // taken back. The value in force before it is in force again, no later
    // write of the file stores it, and the outcome's value is the one in
    // force then.
    void writeOrTakeBack(const QString& key, const QVariant& value, NotKeptText what,
                         QObject* context = nullptr, Done done = {});
    // Changes what is stored under `key` where it is stored (see above).
    // `inForce` is the whole value this process holds, stored instead when
    // what is stored cannot be read (a folder in the file's place): a change
    // is never applied to a list that only seems empty.
    void change(const QString& key, Change change, const QVariant& inForce, NotKeptText what,
                QObject* context = nullptr, Done done = {});

    // Waits until every write of this file asked for so far has been made,
    // then hands out their outcomes.
    void flush();
    // Some write asked for has not had its outcome handed out yet.
    bool isWriting() const { return !pending_.empty(); }

signals:
    // The file was written: everything in force in this process is stored
    // (a write that failed earlier included). After the outcomes of that write.
    void written();

private:
    struct Shared; // shared by the GUI side and the worker
    struct Request;
    // The worker: writes what is queued, batch after batch, until nothing is left.
    static void runBatches(const std::shared_ptr<Shared>& shared);
    void waitForWrites();
    // At the end of the process (a post routine of the application object).
    static void waitAtExit();
    explicit SettingsFile(const QSettings& store);
    void snapshot(const QSettings& store);
    void enqueue(Request request);
    void deliver();

    QString fileName_;
    std::unique_ptr<QSettings> reader_; // keeps the parsed file in the process; read at start only
    std::shared_ptr<Shared> shared_;
    mutable QHash<QString, QVariant> values_; // an invalid value: none
    std::vector<Request> pending_;            // asked for, outcome not yet handed out, in order
    bool told_ = false;                       // a failure was told since the file was last written
    QSet<QString> logged_; // the settings and reasons logged since the file was last written
};

} // namespace quorvane
