#pragma once

// Helpers shared by the core tests.

#include "model/store/LogFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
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

// The object or array a JSON text holds; text that does not parse fails the test.
inline QJsonValue jsonValue(const char* json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

inline QString u(const char* text) {
    return QString::fromUtf8(text);
}

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace quorvane::test
