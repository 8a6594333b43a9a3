#pragma once

// Strict reading of JSON members as the wire records declare them: a member
// that is required must be there with its type; an optional one may be absent
// or null, and is an error only when it holds a value of another type.
// QtCore only.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace quorvane::json {

// Why a record did not read; empty while all is well.
struct Problems {
    QString first;
    bool ok() const { return first.isEmpty(); }
    void add(const QString& problem) {
        if (first.isEmpty()) first = problem;
    }
};

// An integral JSON number within the 64-bit range (8192.0 counts; 8192.5 and
// numbers beyond the range do not).
std::optional<qint64> integralValue(const QJsonValue& value);

std::optional<QString> optionalText(const QJsonObject& object, QLatin1StringView key, Problems& problems);
QString requiredText(const QJsonObject& object, QLatin1StringView key, Problems& problems);
std::optional<qint64> optionalInteger(const QJsonObject& object, QLatin1StringView key, Problems& problems);
std::optional<bool> requiredBool(const QJsonObject& object, QLatin1StringView key, Problems& problems);
// Absent or null: no object; an object: it; anything else: a problem.
std::optional<QJsonObject> optionalObject(const QJsonObject& object, QLatin1StringView key,
                                          Problems& problems);
std::optional<QJsonArray> optionalArray(const QJsonObject& object, QLatin1StringView key, Problems& problems);
QJsonArray requiredArray(const QJsonObject& object, QLatin1StringView key, Problems& problems);

// The whole text as one JSON object, or a problem.
std::optional<QJsonObject> parseObject(QByteArrayView bytes, Problems& problems);

} // namespace quorvane::json
