#include "server/StoredSettingsChange.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <cstdio>
#include <optional>

namespace quorvane {

namespace {

// How long a change waits for another one to finish, and after how long a
// lock left by an instance that still runs but no longer answers is taken
// over (one left by an instance that ended is taken over at once).
constexpr int kWaitMs = 5000;
constexpr int kStaleMs = 30000;

} // namespace

void changeStoredSettings(QSettings& store, const std::function<void()>& change) {
    const QString path = store.fileName();
    std::optional<QLockFile> lock;
    if (!path.isEmpty()) {
        // Beside the file, under a name of its own: QSettings takes
        // "<file>.lock" itself while it writes, inside our lock.
        QDir().mkpath(QFileInfo(path).absolutePath());
        lock.emplace(path + QStringLiteral(".changes.lock"));
        lock->setStaleLockTime(kStaleMs);
        if (!lock->tryLock(kWaitMs)) {
            const QByteArray line = QStringLiteral("[Settings] Changing %1 without its lock (error %2)\n")
                                        .arg(QDir::toNativeSeparators(path))
                                        .arg(int(lock->error()))
                                        .toUtf8();
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
            std::fflush(stdout);
            lock.reset();
        }
    }
    // QSettings reads the file again when another process changed it since
    // (its size or modification time differ) and writes only on a change.
    store.sync();
    change();
    store.sync();
}

} // namespace quorvane
