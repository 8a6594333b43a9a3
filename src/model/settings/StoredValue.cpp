#include "model/settings/StoredValue.h"

#include <QJsonDocument>
#include <algorithm>

namespace quorvane {

namespace {

// The bytes of a stored JSON value: a data value, or the INI form of one cut
// before its closing parenthesis (which reads as text; `cut` says so).
std::optional<QByteArray> storedBytes(const QVariant& stored, bool& cut) {
    cut = false;
    if (stored.typeId() == QMetaType::QByteArray) return stored.toByteArray();
    if (stored.typeId() == QMetaType::QString &&
        stored.toString().startsWith(QLatin1StringView("@ByteArray("))) {
        cut = true;
        return stored.toString().mid(11).toLatin1();
    }
    return std::nullopt;
}

// Bytes JSON never holds unescaped (control characters other than the white
// space between tokens): a block of NULs written over part of a value. Qt's
// reader lets them pass inside strings, which would make a name of them.
bool holdsControlBytes(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
}

// The elements of a JSON array or the members of an object that is damaged
// somewhere (bytes overwritten, a piece cut out): the text is split at the
// commas between its top-level elements and each piece read on its own, so
// that the damage costs only the elements it touches (counted in `lost`).
// Empty when the text is neither.
std::optional<QJsonValue> salvageJson(const QByteArray& bytes, int& lost) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    qsizetype at = 0;
    while (at < bytes.size() && isBlank(bytes[at]))
        ++at;
    if (at == bytes.size() || (bytes[at] != '[' && bytes[at] != '{')) return std::nullopt;
    const bool isArray = bytes[at] == '[';
    QJsonArray array;
    QJsonObject object;
    lost = 0;
    const auto take = [&](qsizetype from, qsizetype to) {
        while (from < to && isBlank(bytes[from]))
            ++from;
        while (to > from && isBlank(bytes[to - 1]))
            --to;
        if (from == to) return;
        const QByteArray piece = bytes.mid(from, to - from);
        if (holdsControlBytes(piece)) {
            ++lost;
            return;
        }
        QJsonParseError parseError{};
        const QJsonDocument one =
            QJsonDocument::fromJson(isArray ? '[' + piece + ']' : '{' + piece + '}', &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            ++lost;
        } else if (isArray && one.array().size() == 1) {
            array.append(one.array().first());
        } else if (!isArray && one.object().size() == 1) {
            object.insert(one.object().begin().key(), one.object().begin().value());
        } else {
            ++lost;
        }
    };
    const auto result = [&]() -> QJsonValue { return isArray ? QJsonValue(array) : QJsonValue(object); };
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype start = at + 1;
    for (qsizetype i = at; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                take(start, i);
                return result();
            }
        } else if (c == ',' && depth == 1) {
            take(start, i);
            start = i + 1;
        }
    }
    take(start, bytes.size()); // cut short
    return result();
}

} // namespace

QByteArray compactJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
QByteArray compactJson(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The JSON document stored under `key`. Nothing stored, or a value that is not
// bytes: empty with no error (`unread` tells the caller that a value it cannot
// use is stored). Bytes that are not JSON, or cut short: what can be read of
// the list or object they hold, with an error; empty when nothing can be.
// `lost` counts the elements the damage took.
std::optional<QJsonValue> storedJson(const QVariant& stored, QString& error, bool& unread, int* lost) {
    if (lost) *lost = 0;
    if (!stored.isValid()) return std::nullopt;
    unread = true;
    bool cut = false;
    const std::optional<QByteArray> held = storedBytes(stored, cut);
    if (!held) return std::nullopt;
    const QByteArray& bytes = *held;
    QJsonParseError parseError{};
    QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (cut) {
        document = QJsonDocument();
        error = QStringLiteral("the stored bytes are cut short");
    } else if (parseError.error == QJsonParseError::NoError && holdsControlBytes(bytes)) {
        document = QJsonDocument();
        error = QStringLiteral("control characters in the stored bytes");
    } else if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
    }
    if (!error.isEmpty()) {
        // A damaged list or object keeps the elements the damage did not touch.
        int lostHere = 0;
        if (std::optional<QJsonValue> salvaged = salvageJson(bytes, lostHere)) {
            if (lostHere > 0) error += QStringLiteral(" (%1 elements lost)").arg(lostHere);
            if (lost) *lost = lostHere;
            return salvaged;
        }
        return std::nullopt;
    }
    if (document.isObject()) return QJsonValue(document.object());
    if (document.isArray()) return QJsonValue(document.array());
    return QJsonValue();
}

qsizetype elementCount(const QJsonValue& json) {
    if (json.isArray()) return json.toArray().size();
    if (json.isObject()) return json.toObject().size();
    return 0;
}

// How many elements a stored list or object held, as far as can be told from
// what is left of it; -1 when nothing can.
int storedElementCount(const QVariant& stored) {
    QString error;
    bool unread = false;
    int lost = 0;
    const std::optional<QJsonValue> json = storedJson(stored, error, unread, &lost);
    if (!json || (!json->isArray() && !json->isObject())) return -1;
    return static_cast<int>(elementCount(*json)) + lost;
}

// The flag as the settings file holds it: a Boolean, or a number that is exactly
// 0 or 1. The INI format keeps every value as text, so "true"/"false" and
// numeric text are read the same way; anything else is not a flag.
std::optional<bool> storedFlag(const QVariant& stored) {
    const auto fromNumber = [](double d) -> std::optional<bool> {
        if (d == 0.0) return false;
        if (d == 1.0) return true;
        return std::nullopt;
    };
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return fromNumber(stored.toDouble());
    case QMetaType::QString: {
        const QString text = stored.toString().trimmed();
        if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? fromNumber(d) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The stored language preference: absent or a list of texts (the INI format
// reads a one-element list back as a text). Anything else is unusable.
std::optional<QStringList> storedLanguages(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::UnknownType:
        return QStringList{};
    case QMetaType::QStringList:
        return stored.toStringList();
    case QMetaType::QString: {
        const QString text = stored.toString();
        return text.isEmpty() ? QStringList{} : QStringList{text};
    }
    case QMetaType::QVariantList: {
        QStringList codes;
        for (const QVariant& element : stored.toList()) {
            if (element.typeId() != QMetaType::QString) return std::nullopt;
            codes.append(element.toString());
        }
        return codes;
    }
    default:
        return std::nullopt;
    }
}

} // namespace quorvane
