#pragma once

// Reading a value the settings file holds: JSON stored as bytes (a list or an
// object that damage cut or overwrote keeps the elements it did not touch), a
// flag and the language preference, each as far as it can be used.

#include "model/settings/SettingsFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace quorvane {

QByteArray compactJson(const QJsonObject& object);
QByteArray compactJson(const QJsonArray& array);

// The JSON document stored under `key`. Nothing stored, or a value that is not
// bytes: empty with no error (`unread` tells the caller that a value it cannot
// use is stored). Bytes that are not JSON, or cut short: what can be read of
// the list or object they hold, with an error; empty when nothing can be.
// `lost` counts the elements the damage took.
std::optional<QJsonValue> storedJson(const QVariant& stored, QString& error, bool& unread,
                                     int* lost = nullptr);

// The elements of a JSON list or the members of an object; 0 for any other value.
qsizetype elementCount(const QJsonValue& json);

// How many elements a stored list or object held, as far as can be told from
// what is left of it; -1 when nothing can.
int storedElementCount(const QVariant& stored);

// Reads one JSON setting. Nothing stored, or a value that is not bytes: empty,
// silently. Bytes that do not decode: what decodes of them (or empty), with
// one "[Settings] …" line. `unread` tells the caller that the stored value
// must be protected. `undecodable` gets the key when such bytes were found;
// `dropped` the number of elements that could not be used (-1: all of them,
// how many is not known).
template <typename T, typename Decode>
std::optional<T> loadJson(const QSettings& store, QLatin1StringView key, QLatin1StringView failureMessage,
                          Decode decode, bool& unread, QStringList& undecodable, int& dropped) {
    QString error;
    int lost = 0;
    const std::optional<QJsonValue> json = storedJson(store.value(key), error, unread, &lost);
    std::optional<T> value;
    dropped = 0;
    if (json) {
        // A value read in part (a list that lost elements) comes with an error.
        QString decodeError;
        value = decode(*json, decodeError);
        if (!decodeError.isEmpty())
            error = error.isEmpty() ? decodeError : error + QStringLiteral("; ") + decodeError;
        const qsizetype held = elementCount(*json) + lost;
        dropped = value ? static_cast<int>(held - value->size()) : (held > 0 ? static_cast<int>(held) : -1);
    } else if (!error.isEmpty()) {
        dropped = -1;
    }
    if (!error.isEmpty()) {
        printSettingsLine(failureMessage + error);
        undecodable.append(key);
    }
    if (!value) return std::nullopt;
    // What was stored stays protected until replaced when part of it was lost.
    unread = !error.isEmpty();
    return value;
}

// The flag as the settings file holds it: a Boolean, or a number that is exactly
// 0 or 1. The INI format keeps every value as text, so "true"/"false" and
// numeric text are read the same way; anything else is not a flag.
std::optional<bool> storedFlag(const QVariant& stored);

// The stored language preference: absent or a list of texts (the INI format
// reads a one-element list back as a text). Anything else is unusable.
std::optional<QStringList> storedLanguages(const QVariant& stored);

// The value stored under `key` now, as far as it decodes (what is left of a
// damaged list, nothing for a value that is no list at all), read without a
// word: the damage was reported when the settings were loaded.
template <typename T, typename Decode> T restoredJson(const QVariant& stored, Decode decode) {
    QString error;
    bool unread = false;
    const std::optional<QJsonValue> json = storedJson(stored, error, unread);
    if (!json) return T{};
    return decode(*json, error).value_or(T{});
}

} // namespace quorvane
