#pragma once

// A settings file that cannot be made, for root too: a file stands where its
// folder must be.

#include <QFile>
#include <QString>

namespace quorvane::test {

// Writes a file at `blocker` and returns the path of `fileName` inside it as
// if it were a folder; empty when the file could not be written.
inline QString settingsPathBlockedAt(const QString& blocker, const QString& fileName) {
    QFile file(blocker);
    if (!file.open(QIODevice::WriteOnly) || file.write("a file where the settings folder must be") < 0)
        return {};
    return blocker + QLatin1Char('/') + fileName;
}

} // namespace quorvane::test
