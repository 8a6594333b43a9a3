#pragma once

// The files this process has loaded, by identity (path, size and modification
// time), so that no path loads the same unchanged file twice. The store keeps
// only file names, which cannot tell two folders' event.log apart. Files are
// recorded when handed to the store; one the store then fails is forgotten
// again, and "Clear All" (the store emptied) forgets everything. GUI thread.

#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorvane {

class DataStore;

class LoadedFileRecord : public QObject {
    Q_OBJECT
public:
    explicit LoadedFileRecord(DataStore& store, QObject* parent = nullptr);

    // Whether this file, with its current size and modification time, is
    // loaded or on its way into the store.
    bool contains(const QString& path) const;
    // Records the files about to be handed to the store and returns those that
    // may go; the ones loaded already (also twice in `paths`) go to `alreadyLoaded`.
    QStringList claim(const QStringList& paths, QStringList* alreadyLoaded = nullptr);
    std::size_t size() const { return records_.size(); }

    struct Identity {
        QString path; // canonical where the file exists
        qint64 size = 0;
        qint64 modifiedMs = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    // Each path's identity (none where the file does not exist), read from
    // the file system: thousands of files take a while, so any thread may ask.
    static std::vector<std::optional<Identity>> identifyAll(const QStringList& paths);
    // claim() with the identities identifyAll() read for `paths`.
    QStringList claim(const QStringList& paths, const std::vector<std::optional<Identity>>& identities,
                      QStringList* alreadyLoaded = nullptr);

private:
    struct Record {
        Identity identity;
        QString filename;
        bool pending = true; // handed to the store, not settled yet
    };

    static std::optional<Identity> identify(const QString& path);
    static QString key(const Identity& identity);
    void storeNamesChanged();
    void parseErrorsChanged();
    void parsingFinished();

    DataStore& store_;
    std::vector<Record> records_;
    QSet<QString> keys_; // of every record: a batch of thousands is checked at once
    qsizetype errorsSeen_ = 0;
};

} // namespace quorvane
