#pragma once

// A settings file of many megabytes, as damage or another program can leave
// one: `keys` under [General], then a key of `megabytes` million characters.
// Used by the tests and the benches that time settings work on such a file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace quorvane::test {

inline bool writeLargeSettingsFile(const QString& path, int megabytes,
                                   const QByteArray& keys = "settings.diagnosticUnknownsEnabled=true\n") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write("[General]\n" + keys);
    const QByteArray chunk(1'000'000, 'x');
    for (int i = 0; i < megabytes; ++i)
        file.write(chunk);
    if (megabytes > 0) file.write("=1\n");
    return file.error() == QFileDevice::NoError;
}

} // namespace quorvane::test
