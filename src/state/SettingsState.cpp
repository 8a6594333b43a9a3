#include "state/SettingsState.h"

#include "model/Numeric.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace quorvane {

namespace {

// Sparse logging: one line on standard output, prefixed by the component.
void printLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray compactJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
QByteArray compactJson(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<CustomPrompts> decodeCustomPrompts(const QJsonValue& json, QString& error) {
    if (!json.isObject()) {
        error = QStringLiteral("expected a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = json.toObject();
    // A prompt that is not text is left out; the others are kept.
    CustomPrompts prompts;
    QStringList errors;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            errors.append(QStringLiteral("the prompt for \"%1\" is not text").arg(it.key()));
            continue;
        }
        prompts.insert(it.key(), it.value().toString());
    }
    error = errors.join(QStringLiteral("; "));
    return prompts;
}

// Each connection on its own: one that does not decode is left out (and
// named in `error`), the others are kept.
std::optional<AIConnectionList> decodeAIConnections(const QJsonValue& json, QString& error) {
    if (!json.isArray()) {
        error = QStringLiteral("expected a JSON array");
        return std::nullopt;
    }
    const QJsonArray array = json.toArray();
    AIConnectionList connections;
    connections.reserve(array.size());
    QStringList errors;
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString elementError;
        std::optional<AIConnection> connection = decodeAIConnection(array.at(i), elementError);
        if (!connection) {
            errors.append(QStringLiteral("element %1: %2").arg(i).arg(elementError));
            continue;
        }
        connections.append(std::move(*connection));
    }
    error = errors.join(QStringLiteral("; "));
    return connections;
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

std::optional<ModelContextOverrides> decodeModelContextOverrides(const QJsonValue& json, QString& error) {
    if (!json.isObject()) {
        error = QStringLiteral("expected a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = json.toObject();
    // A value that is not a whole number is left out; the others are kept.
    ModelContextOverrides overrides;
    QStringList errors;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::optional<qint64> tokens = jsonWholeNumber(it.value());
        if (!tokens) {
            errors.append(QStringLiteral("the value for \"%1\" is not an integer").arg(it.key()));
            continue;
        }
        overrides.insert(it.key(), *tokens);
    }
    error = errors.join(QStringLiteral("; "));
    return overrides;
}

// The JSON document stored under `key`. Nothing stored, or a value that is not
// bytes: empty with no error (`unread` tells the caller that a value it cannot
// use is stored). Bytes that are not JSON, or cut short: empty with an error.
std::optional<QJsonValue> storedJson(const QSettings& store, QLatin1StringView key, QString& error,
                                     bool& unread) {
    const QVariant stored = store.value(key);
    if (!stored.isValid()) return std::nullopt;
    unread = true;
    // The INI form of bytes cut before its closing parenthesis reads as text.
    if (stored.typeId() == QMetaType::QString &&
        stored.toString().startsWith(QLatin1StringView("@ByteArray("))) {
        error = QStringLiteral("the stored bytes are cut short");
        return std::nullopt;
    }
    if (stored.typeId() != QMetaType::QByteArray) return std::nullopt;
    QJsonParseError parseError{};
    const QByteArray bytes = stored.toByteArray();
    QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && holdsControlBytes(bytes)) {
        document = QJsonDocument();
        error = QStringLiteral("control characters in the stored bytes");
    } else if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
    }
    if (!error.isEmpty()) {
        // A damaged list or object keeps the elements the damage did not touch.
        int lost = 0;
        if (std::optional<QJsonValue> salvaged = salvageJson(bytes, lost)) {
            if (lost > 0) error += QStringLiteral(" (%1 elements lost)").arg(lost);
            return salvaged;
        }
        return std::nullopt;
    }
    if (document.isObject()) return QJsonValue(document.object());
    if (document.isArray()) return QJsonValue(document.array());
    return QJsonValue();
}

// Reads one JSON setting. Nothing stored, or a value that is not bytes: empty,
// silently. Bytes that do not decode: empty, with one "[Settings] …" line.
// `unread` tells the caller that the stored value must be protected.
// `undecodable` gets the key when such bytes were found.
template <typename T, typename Decode>
std::optional<T> loadJson(const QSettings& store, QLatin1StringView key, QLatin1StringView failureMessage,
                          Decode decode, bool& unread, QStringList& undecodable) {
    QString error;
    const std::optional<QJsonValue> json = storedJson(store, key, error, unread);
    std::optional<T> value;
    if (json) {
        // A value read in part (a list that lost elements) comes with an error.
        QString decodeError;
        value = decode(*json, decodeError);
        if (!decodeError.isEmpty())
            error = error.isEmpty() ? decodeError : error + QStringLiteral("; ") + decodeError;
    }
    if (!error.isEmpty()) {
        printLine(failureMessage + error);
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

} // namespace

QStringList SettingsState::readAppleLanguages(const QSettings& store) {
    return storedLanguages(store.value(kAppleLanguagesKey)).value_or(QStringList{});
}

SettingsState::SettingsState(QObject* parent)
    : SettingsState(std::make_unique<QSettings>(), parent) {}

SettingsState::SettingsState(std::unique_ptr<QSettings> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store)) {
    load();
    keepUnreadableFile();
}

SettingsState::~SettingsState() = default;

namespace {

// QSettings reads nothing from a file whose every line is neither blank, a
// comment nor a section: such a file holds something, but no settings.
bool holdsSomethingUnread(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty() || text.startsWith(';') || text.startsWith('#')) continue;
        if (text.startsWith('[') && text.endsWith(']')) continue;
        return true;
    }
    return false;
}

} // namespace

void SettingsState::keepUnreadableFile() {
    const QString path = store_->fileName();
    if (path.isEmpty()) return;
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        // A folder (or a device, a pipe) in the file's place: named, never
        // read through or copied; nothing can be written there either.
        unreadableFile_ = path;
        return;
    }
    const bool garbled = store_->status() == QSettings::FormatError ||
                         (store_->allKeys().isEmpty() && file.size() > 0 && holdsSomethingUnread(path));
    if (!garbled && undecodable_.isEmpty()) return;
    if (!file.isFile()) return;
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = original.readAll();
    original.close();
    unreadableFile_ = path;
    // A copy kept at an earlier start holds what cannot be read now (the same
    // bytes, or the same values that did not decode): the user was told then.
    const QString prefix = file.fileName() + QStringLiteral(".unreadable-");
    const auto toldOf = [&](const QString& earlier) {
        if (garbled) {
            QFile copy(earlier);
            return copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes;
        }
        const QSettings copy(earlier, store_->format());
        return std::all_of(undecodable_.begin(), undecodable_.end(),
                           [&](const QString& key) { return copy.value(key) == store_->value(key); });
    };
    for (const QFileInfo& earlier :
         file.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        if (toldOf(earlier.filePath())) {
            unreadableFileCopy_ = earlier.filePath();
            unreadableFileTold_ = true;
            return;
        }
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = file.dir().filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = file.dir().filePath(prefix + stamp + QStringLiteral("-%1").arg(n));
    // Nothing is written to the file itself here: it stays as it is until the
    // user changes a setting, and then holds what could be read of it.
    if (QFile::copy(path, copy)) unreadableFileCopy_ = copy;
}

std::optional<SettingsState::UnreadableFile> SettingsState::takeUnreadableFileNotice() {
    if (unreadableFileTold_ || !unreadableFile_) return std::nullopt;
    unreadableFileTold_ = true;
    return UnreadableFile{*unreadableFile_, unreadableFileCopy_};
}

void SettingsState::load() {
    loadThresholds();

    customPrompts_ =
        loadJson<CustomPrompts>(
            *store_, kCustomPromptsKey,
            QLatin1StringView("[Settings] Failed to decode customPrompts, keeping those that decode: "),
            decodeCustomPrompts, unreadStoredValue_[Prompts], undecodable_)
            .value_or(CustomPrompts{});

    const QVariant flag = store_->value(kDiagnosticUnknownsEnabledKey);
    if (flag.isValid()) {
        const std::optional<bool> enabled = storedFlag(flag);
        diagnosticUnknownsEnabled_ = enabled.value_or(true);
        unreadStoredValue_[Diagnostics] = !enabled.has_value();
    }

    aiConnections_ =
        loadJson<AIConnectionList>(
            *store_, kAIConnectionsKey,
            QLatin1StringView("[Settings] Failed to decode aiConnections, keeping those that decode: "),
            decodeAIConnections, unreadStoredValue_[Connections], undecodable_)
            .value_or(AIConnectionList{});

    aiModelContextOverrides_ =
        loadJson<ModelContextOverrides>(
            *store_, kAIModelContextOverridesKey,
            QLatin1StringView(
                "[Settings] Failed to decode aiModelContextOverrides, keeping those that decode: "),
            decodeModelContextOverrides, unreadStoredValue_[Overrides], undecodable_)
            .value_or(ModelContextOverrides{});

    const std::optional<QStringList> languages = storedLanguages(store_->value(kAppleLanguagesKey));
    appleLanguages_ = languages.value_or(QStringList{});
    unreadStoredValue_[Languages] = !languages.has_value();
}

// Each threshold that cannot be read falls back to its own default; the others
// are kept. One line names every field that failed, and the stored text stays
// as it is until the user changes a threshold.
void SettingsState::loadThresholds() {
    thresholds_ = DetectionThresholds::defaults();
    bool& unread = unreadStoredValue_[Thresholds];
    QString error;
    const std::optional<QJsonValue> json = storedJson(*store_, kThresholdsKey, error, unread);
    QStringList errors;
    // What the popover shows and what the rules use are the same value.
    clampedThresholds_.clear();
    if (json) {
        LoadedThresholds loaded = loadDetectionThresholds(*json);
        thresholds_ = std::move(loaded.thresholds);
        errors = std::move(loaded.errors);
        clampedThresholds_ = std::move(loaded.clamped);
        unread = !errors.isEmpty();
    } else if (!error.isEmpty()) {
        errors.append(error);
    }
    if (!errors.isEmpty()) undecodable_.append(kThresholdsKey);
    if (!errors.isEmpty())
        printLine(QLatin1StringView("[Settings] Failed to decode thresholds, falling back to defaults: ") +
                  errors.join(QStringLiteral("; ")));
    if (!clampedThresholds_.empty()) {
        QStringList fields;
        for (const ClampedThreshold& c : clampedThresholds_)
            fields.append(clampedThresholdText(c));
        printLine(
            QLatin1StringView("[Settings] Thresholds outside their range, used at the nearest bound: ") +
            fields.join(QStringLiteral("; ")));
    }
}

bool SettingsState::mayWrite(Setting setting, bool changed) const {
    return changed || !unreadStoredValue_[setting];
}

void SettingsState::writeJson(Setting setting, QLatin1StringView key, const QByteArray& json) {
    store_->setValue(key, json);
    unreadStoredValue_[setting] = false;
}

// Each setter writes before it notifies, so an observer that assigns again
// from its handler leaves its own value in the store, not the older one.

// A threshold set is a record without equality for its observers: every
// assignment is written and announced, an equal one included (and so is an
// assignment over a stored value this build could not read). A write that
// fails is returned to the caller and announced as well.
bool SettingsState::setThresholds(const DetectionThresholds& value) {
    thresholds_ = value;
    QString error;
    const bool saved = persistThresholds(error);
    if (saved) clampedThresholds_.clear();
    emit thresholdsChanged();
    if (!saved) emit thresholdsSaveFailed(error);
    return saved;
}

void SettingsState::setCustomPrompts(const CustomPrompts& value) {
    const bool changed = value != customPrompts_;
    if (changed) customPrompts_ = value;
    if (mayWrite(Prompts, changed)) persistCustomPrompts();
    if (changed) emit customPromptsChanged();
}

void SettingsState::setDiagnosticUnknownsEnabled(bool value) {
    const bool changed = value != diagnosticUnknownsEnabled_;
    diagnosticUnknownsEnabled_ = value;
    if (mayWrite(Diagnostics, changed)) {
        store_->setValue(kDiagnosticUnknownsEnabledKey, value);
        unreadStoredValue_[Diagnostics] = false;
    }
    if (changed) emit diagnosticUnknownsEnabledChanged();
}

void SettingsState::setAIConnections(const AIConnectionList& value) {
    const bool changed = value != aiConnections_;
    if (changed) aiConnections_ = value;
    if (mayWrite(Connections, changed)) persistAIConnections();
    if (changed) emit aiConnectionsChanged();
}

void SettingsState::setAIModelContextOverrides(const ModelContextOverrides& value) {
    const bool changed = value != aiModelContextOverrides_;
    if (changed) aiModelContextOverrides_ = value;
    if (mayWrite(Overrides, changed)) persistAIModelContextOverrides();
    if (changed) emit aiModelContextOverridesChanged();
}

void SettingsState::setAppleLanguages(const QStringList& value) {
    const bool changed = value != appleLanguages_;
    if (changed) appleLanguages_ = value;
    if (mayWrite(Languages, changed)) {
        if (value.isEmpty())
            store_->remove(kAppleLanguagesKey);
        else
            store_->setValue(kAppleLanguagesKey, value);
        // The next process, possibly started right away, reads it from the file.
        store_->sync();
        unreadStoredValue_[Languages] = false;
    }
    if (changed) emit appleLanguagesChanged();
}

bool SettingsState::persistThresholds(QString& error) {
    const std::optional<QJsonObject> json = encodeDetectionThresholds(thresholds_, error);
    if (json) {
        writeJson(Thresholds, kThresholdsKey, compactJson(*json));
        // Written through at once, so that a store that cannot be written
        // reports it here rather than being lost silently at exit.
        store_->sync();
        if (store_->status() != QSettings::NoError) {
            error = QStringLiteral("the settings file cannot be written");
        }
    }
    if (!error.isEmpty()) {
        // The stored thresholds stay as they were; the new value stays in memory.
        printLine(QLatin1StringView("[Settings] Failed to persist thresholds: ") + error);
        return false;
    }
    return true;
}

void SettingsState::persistCustomPrompts() {
    QJsonObject object;
    for (auto it = customPrompts_.cbegin(); it != customPrompts_.cend(); ++it)
        object.insert(it.key(), it.value());
    writeJson(Prompts, kCustomPromptsKey, compactJson(object));
}

void SettingsState::persistAIConnections() {
    QJsonArray array;
    for (const AIConnection& connection : aiConnections_)
        array.append(encodeAIConnection(connection));
    writeJson(Connections, kAIConnectionsKey, compactJson(array));
}

void SettingsState::persistAIModelContextOverrides() {
    QJsonObject object;
    for (auto it = aiModelContextOverrides_.cbegin(); it != aiModelContextOverrides_.cend(); ++it)
        object.insert(it.key(), it.value());
    writeJson(Overrides, kAIModelContextOverridesKey, compactJson(object));
}

} // namespace quorvane
