#pragma once

// The settings file as a later start, another program or the user finds it.
// Settings are written on a worker thread: a test that reads the file, or
// writes it in another program's stead, first waits until every write asked
// for so far is made, so that none is still under way to change what is read
// or to land over what is written; and what it writes is read again.

#include "model/settings/SettingsFile.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QThread>
#include <QVariant>

namespace quorvane::test {

// Every write asked for so far, of every settings file, is made.
inline void waitForSettingsWrites() {
    SettingsFile::flushAll();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray settingsFileBytes(const QString& path) {
    waitForSettingsWrites();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the INI file holds under `key`.
inline QVariant storedSetting(const QString& path, QAnyStringView key) {
    waitForSettingsWrites();
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Replaces the file's bytes, as another program would; false when it could
// not be written. QSettings reads a file again only when its size or its
// modification time changed, and two writes within one tick of the file
// system's clock leave the same time: the bytes are written again a moment
// later until the file's time has moved on, as it has for a write by hand.
inline bool writeSettingsFile(const QString& path, const QByteArray& bytes) {
    waitForSettingsWrites();
    const QFileInfo before(path);
    const QDateTime modified = before.exists() ? before.lastModified() : QDateTime();
    for (int attempt = 0;; ++attempt) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (!modified.isValid() || QFileInfo(path).lastModified() > modified || attempt == 200) return true;
        QThread::msleep(5);
    }
}

} // namespace quorvane::test
