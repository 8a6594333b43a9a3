/*
 * Reads typed members out of a JSON object and records what did not fit in a Problems object that
 * the caller passes to each reader. As that object keeps just the first problem, a caller can read
 * several fields in a row and test ok() once at the end. The returned values alone don't tell
 * whether reading succeeded.
 */
#include "ai/providers/JsonFields.h"

#include "model/Numeric.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace quorvane::json {

namespace {

QString missing(QLatin1StringView key) {
    return QStringLiteral("no value for \"%1\"").arg(key);
}

// Both arguments go into one arg() call, which replaces them in a single pass, so a "%2" inside
// the key would stay as it is.
QString mismatch(QLatin1StringView key, const char* expected) {
    return QStringLiteral("\"%1\" is not %2").arg(key, QLatin1StringView(expected));
}

// QJsonObject::value gives Undefined for a key that isn't there and Null for a written null; both
// count as absent.
bool absent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

} // namespace

std::optional<qint64> integralValue(const QJsonValue& value) {
    return jsonWholeNumber(value);
}

std::optional<QString> optionalText(const QJsonObject& object, QLatin1StringView key, Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) return std::nullopt;
    if (!value.isString()) {
        problems.add(mismatch(key, "a text"));
        return std::nullopt;
    }
    return value.toString();
}

QString requiredText(const QJsonObject& object, QLatin1StringView key, Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) {
        problems.add(missing(key));
        return {};
    }
    // On a wrong type toString() yields an empty string, the same result as a member holding "",
    // so only problems tells the two apart.
    if (!value.isString()) problems.add(mismatch(key, "a text"));
    return value.toString();
}

// Nothing is returned both for an absent member and for a bad one such as 8192.5; only the second
// adds a problem.
std::optional<qint64> optionalInteger(const QJsonObject& object, QLatin1StringView key, Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) return std::nullopt;
    const std::optional<qint64> number = integralValue(value);
    if (!number) problems.add(mismatch(key, "a whole number"));
    return number;
}

std::optional<bool> requiredBool(const QJsonObject& object, QLatin1StringView key, Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) {
        problems.add(missing(key));
        return std::nullopt;
    }
    // No conversion takes place: 0, 1 and "true" are mismatches. Returning nothing keeps them
    // distinct from a real false.
    if (!value.isBool()) {
        problems.add(mismatch(key, "true or false"));
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<QJsonObject> optionalObject(const QJsonObject& object, QLatin1StringView key,
                                          Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) return std::nullopt;
    if (!value.isObject()) {
        problems.add(mismatch(key, "an object"));
        return std::nullopt;
    }
    return value.toObject();
}

std::optional<QJsonArray> optionalArray(const QJsonObject& object, QLatin1StringView key,
                                        Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) return std::nullopt;
    if (!value.isArray()) {
        problems.add(mismatch(key, "an array"));
        return std::nullopt;
    }
    return value.toArray();
}

QJsonArray requiredArray(const QJsonObject& object, QLatin1StringView key, Problems& problems) {
    const QJsonValue value = object.value(key);
    if (absent(value)) {
        problems.add(missing(key));
        return {};
    }
    if (!value.isArray()) problems.add(mismatch(key, "an array"));
    return value.toArray();
}

std::optional<QJsonObject> parseObject(QByteArrayView bytes, Problems& problems) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // Empty input and extra text after the object end here as parse errors, while a well-formed
    // array such as [1] parses and is turned down by the isObject test below.
    if (error.error != QJsonParseError::NoError) {
        problems.add(QStringLiteral("not JSON: %1").arg(error.errorString()));
        return std::nullopt;
    }
    if (!document.isObject()) {
        problems.add(QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    return document.object();
}

} // namespace quorvane::json
