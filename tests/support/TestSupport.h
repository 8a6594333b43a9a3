#pragma once

// Helpers shared by the core tests.

#include "model/LogFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane::test {

// Runs the event loop until `done` holds or the deadline passes (a guard
// against hangs, not a timing assertion).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The lines of a text as a parser receives them.
struct Lines {
    explicit Lines(std::string text)
        : text(std::move(text))
        , lines(splitLogLines(this->text)) {}
    Lines(const Lines&) = delete; // the views point into this object's text
    Lines& operator=(const Lines&) = delete;
    std::string text;
    LogLines lines;
};

// The JSON text as a value (an object or an array).
inline QJsonValue jsonValue(const char* json) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json));
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace quorvane::test
