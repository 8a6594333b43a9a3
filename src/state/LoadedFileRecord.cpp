/*
 * Keeps a list of claimed files and a set of their keys in step, so that a repeat is caught by one
 * hash lookup. A claim adds a file as pending before the store parses it. The store's signals then
 * drive the rest: a new parse error removes the matching pending file, the end of parsing settles
 * those left, and an emptied store clears both containers.
 */
#include "state/LoadedFileRecord.h"

#include "model/store/DataStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace quorvane {

LoadedFileRecord::LoadedFileRecord(DataStore& store, QObject* parent)
    : QObject(parent)
    , store_(store) {
    connect(&store_, &DataStore::logFilenamesChanged, this, &LoadedFileRecord::storeNamesChanged);
    connect(&store_, &DataStore::parseErrorsChanged, this, &LoadedFileRecord::parseErrorsChanged);
    connect(&store_, &DataStore::parsingFinished, this, &LoadedFileRecord::parsingFinished);
    // Errors already listed belong to earlier files, so only later ones are matched against
    // records.
    errorsSeen_ = store_.parseErrors().size();
}

std::optional<LoadedFileRecord::Identity> LoadedFileRecord::identify(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    // Resolves symbolic links, so a link and its target count as one file. It is empty if the file
    // vanished after the check above.
    const QString canonical = info.canonicalFilePath();
    return Identity{canonical.isEmpty() ? info.absoluteFilePath() : canonical, info.size(),
                    info.lastModified().toMSecsSinceEpoch()};
}

QString LoadedFileRecord::key(const Identity& identity) {
    // The separators keep the numbers apart: size 1 with time 23 and size 12 with time 3 give
    // different keys.
    return identity.path + u'\n' + QString::number(identity.size) + u'\n' +
           QString::number(identity.modifiedMs);
}

bool LoadedFileRecord::contains(const QString& path) const {
    const std::optional<Identity> id = identify(path);
    return id && keys_.contains(key(*id));
}

std::vector<std::optional<LoadedFileRecord::Identity>>
LoadedFileRecord::identifyAll(const QStringList& paths) {
    std::vector<std::optional<Identity>> identities;
    identities.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        identities.push_back(identify(path));
    return identities;
}

QStringList LoadedFileRecord::claim(const QStringList& paths, QStringList* alreadyLoaded) {
    return claim(paths, identifyAll(paths), alreadyLoaded);
}

// `identities` must hold one entry per path in the same order, as the index is not checked.
QStringList LoadedFileRecord::claim(const QStringList& paths,
                                    const std::vector<std::optional<Identity>>& identities,
                                    QStringList* alreadyLoaded) {
    QStringList granted;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const std::optional<Identity>& id = identities[static_cast<std::size_t>(i)];
        if (!id) {
            // Nothing to recognise it by; the store reports the read failure.
            granted.append(path);
            continue;
        }
        const QString idKey = key(*id);
        if (keys_.contains(idKey)) {
            if (alreadyLoaded) alreadyLoaded->append(path);
            continue;
        }
        // Inserted inside the loop, so a second mention of the file in the same `paths` is already
        // found.
        keys_.insert(idKey);
        records_.push_back(Record{*id, QFileInfo(path).fileName(), true});
        granted.append(path);
    }
    return granted;
}

void LoadedFileRecord::storeNamesChanged() {
    for (LogType type : kAllLogTypes)
        if (!store_.logFilenames(type).isEmpty()) return;
    // The store holds no file any more: "Clear All" also drops whatever was on its way.
    records_.clear();
    keys_.clear();
}

void LoadedFileRecord::parseErrorsChanged() {
    const QStringList errors = store_.parseErrors();
    if (errors.size() < errorsSeen_) errorsSeen_ = 0; // a new batch started with an empty list
    // Each failed file adds "name: message"; that file is not loaded, so it is forgotten.
    for (qsizetype i = errorsSeen_; i < errors.size(); ++i) {
        const QString& error = errors[i];
        const auto failed = std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
            // Only pending records match, so a failure cannot remove a settled file of the same
            // name from another folder.
            return r.pending && error.startsWith(r.filename + QStringLiteral(": "));
        });
        if (failed != records_.end()) {
            keys_.remove(key(failed->identity));
            records_.erase(failed);
        }
    }
    errorsSeen_ = errors.size();
}

// Errors that arrive after this no longer remove these records.
void LoadedFileRecord::parsingFinished() {
    for (Record& record : records_)
        record.pending = false;
}

} // namespace quorvane
