#pragma once

// The settings file as a later start, another program or the user finds it.
// Settings are written on a worker thread: a test that reads the file, or
// writes it in another program's stead, first waits until every write asked
// for so far is made, so that none is still under way to change what is read
// or to land over what is written.

#include "model/settings/SettingsFile.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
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
// not be written.
inline bool writeSettingsFile(const QString& path, const QByteArray& bytes) {
    waitForSettingsWrites();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace quorvane::test
