#include "state/SettingsState.h"

#include "model/Numeric.h"
#include "server/StoredSettingsChange.h"
#include "server/TrustedHostStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringDecoder>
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

// The value stored under `key` now, as far as it decodes (what is left of a
// damaged list, nothing for a value that is no list at all), read without a
// word: the damage was reported when the settings were loaded.
template <typename T, typename Decode>
T restoredJson(const QSettings& store, QLatin1StringView key, Decode decode) {
    QString error;
    bool unread = false;
    const std::optional<QJsonValue> json = storedJson(store, key, error, unread);
    if (!json) return T{};
    return decode(*json, error).value_or(T{});
}

// The change from `before` to `after` of a map (entries set, entries
// removed), applied to `stored`; entries that `before` and `after` share
// unchanged stay as `stored` has them.
template <typename Map> Map applyMapChange(const Map& before, const Map& after, Map stored) {
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key())) stored.remove(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || *was != *it) stored.insert(it.key(), *it);
    }
    return stored;
}

// The change from `before` to `after` of the connections, by id: those gone
// are removed from `stored`, those changed replace the stored one in its
// place, new ones (and changed ones no longer stored) go at the end.
AIConnectionList applyListChange(const AIConnectionList& before, const AIConnectionList& after,
                                 AIConnectionList stored) {
    const auto find = [](const AIConnectionList& list, const QUuid& id) {
        return std::find_if(list.cbegin(), list.cend(), [&](const AIConnection& c) { return c.id == id; });
    };
    for (const AIConnection& connection : before)
        if (find(after, connection.id) == after.cend())
            stored.removeIf([&](const AIConnection& c) { return c.id == connection.id; });
    for (const AIConnection& connection : after) {
        const auto was = find(before, connection.id);
        if (was != before.cend() && *was == connection) continue;
        const auto at = std::find_if(stored.begin(), stored.end(),
                                     [&](const AIConnection& c) { return c.id == connection.id; });
        if (at != stored.end())
            *at = connection;
        else
            stored.append(connection);
    }
    return stored;
}

template <typename Map> QByteArray encodeMap(const Map& map) {
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return compactJson(object);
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

// Valid UTF-8 without control characters (a tab aside): what a key name, a
// group name or a comment of a settings file holds, written by QSettings
// (which escapes everything else) or by hand.
bool isCleanText(QByteArrayView bytes) {
    const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
    if (control) return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    static_cast<void>(decoded);
    return !utf8.hasError();
}

// Whether a line of the file ends in an odd number of backslashes: QSettings
// then reads the next line as part of its value.
bool continuesOnNextLine(QByteArrayView line) {
    qsizetype backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// Whether some line of a settings file is damaged: a non-empty line that is
// neither a `key=value` line nor a group line (nor a comment), or a key name,
// group name or comment holding bytes no key of ours can hold (control
// characters, invalid UTF-8). QSettings reads such a file without a word,
// taking the damaged bytes for a key of their own and losing the key they
// replaced: bytes written over "FMAdminAPI.trustedHosts=" cost every pin.
// A key that is simply absent is no damage, nor is a key this build does
// not know.
bool holdsDamagedLines(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3); // a byte-order mark
    bool continued = false;
    qsizetype at = 0;
    while (at <= bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(at, end - at).trimmed();
        at = end + 1;
        if (continued) {
            continued = continuesOnNextLine(line);
            continue;
        }
        if (line.isEmpty()) continue;
        if (line.front() == ';' || line.front() == '#') {
            if (!isCleanText(line)) return true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || !isCleanText(line)) return true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) return true;
        const QByteArrayView key = line.first(equals).trimmed();
        if (key.isEmpty() || !isCleanText(key)) return true;
        continued = continuesOnNextLine(line);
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
    if (!file.isFile()) return; // no file yet: a first start
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = original.readAll();
    original.close();
    // A file of no bytes is what a crash during a write leaves: every setting
    // is at its default, and the user hears of it once.
    const bool empty = bytes.isEmpty();
    const bool garbled = !empty && (store_->status() == QSettings::FormatError || holdsDamagedLines(bytes));
    if (!empty && !garbled && undecodable_.isEmpty()) return;
    unreadableFile_ = path;
    emptyFile_ = empty;
    // A copy kept at an earlier start, since the file last changed, holds
    // what cannot be read now (the same bytes, or the same values that did
    // not decode): the user was told then. An older copy tells nothing of a
    // file damaged again since.
    const QString prefix = file.fileName() + QStringLiteral(".unreadable-");
    const QDateTime changed = file.lastModified();
    const auto toldOf = [&](const QFileInfo& earlier) {
        if (earlier.lastModified() < changed) return false;
        if (empty || garbled) {
            QFile copy(earlier.filePath());
            return copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes;
        }
        const QSettings copy(earlier.filePath(), store_->format());
        return std::all_of(undecodable_.begin(), undecodable_.end(),
                           [&](const QString& key) { return copy.value(key) == store_->value(key); });
    };
    for (const QFileInfo& earlier :
         file.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        if (toldOf(earlier)) {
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
    // user changes a setting, and then holds what could be read of it. The
    // copy is dated now, whatever the copying keeps of the original's dates.
    if (QFile::copy(path, copy)) {
        QFile made(copy);
        if (made.open(QIODevice::ReadWrite))
            made.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        unreadableFileCopy_ = copy;
    }
}

std::optional<SettingsState::UnreadableFile> SettingsState::takeUnreadableFileNotice() {
    if (unreadableFileTold_ || !unreadableFile_) return std::nullopt;
    unreadableFileTold_ = true;
    return UnreadableFile{*unreadableFile_, unreadableFileCopy_, emptyFile_};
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

    // The trusted certificates are the server connection's, read and changed
    // there; a stored list of them that cannot be read in full would be
    // replaced by a shorter one at the next "Trust", so it is named and the
    // file copied like any value of ours that does not decode.
    const QString pins = TrustedHostStore::storedValueProblem(store_->value(TrustedHostStore::defaultsKey));
    if (!pins.isEmpty()) {
        printLine(QLatin1StringView("[Settings] Failed to decode the trusted certificates: ") + pins);
        undecodable_.append(TrustedHostStore::defaultsKey);
    }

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
    if (!mayWrite(Prompts, changed)) return;
    CustomPrompts merged;
    changeStoredSettings(*store_, [&] {
        merged = applyMapChange(customPrompts_, value,
                                restoredJson<CustomPrompts>(*store_, kCustomPromptsKey, decodeCustomPrompts));
        writeJson(Prompts, kCustomPromptsKey, encodeMap(merged));
    });
    const bool differs = merged != customPrompts_;
    customPrompts_ = std::move(merged);
    if (differs) emit customPromptsChanged();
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
    if (!mayWrite(Connections, changed)) return;
    AIConnectionList merged;
    changeStoredSettings(*store_, [&] {
        merged =
            applyListChange(aiConnections_, value,
                            restoredJson<AIConnectionList>(*store_, kAIConnectionsKey, decodeAIConnections));
        QJsonArray array;
        for (const AIConnection& connection : merged)
            array.append(encodeAIConnection(connection));
        writeJson(Connections, kAIConnectionsKey, compactJson(array));
    });
    const bool differs = merged != aiConnections_;
    aiConnections_ = std::move(merged);
    if (differs) emit aiConnectionsChanged();
}

void SettingsState::setAIModelContextOverrides(const ModelContextOverrides& value) {
    const bool changed = value != aiModelContextOverrides_;
    if (!mayWrite(Overrides, changed)) return;
    ModelContextOverrides merged;
    changeStoredSettings(*store_, [&] {
        merged = applyMapChange(aiModelContextOverrides_, value,
                                restoredJson<ModelContextOverrides>(*store_, kAIModelContextOverridesKey,
                                                                    decodeModelContextOverrides));
        writeJson(Overrides, kAIModelContextOverridesKey, encodeMap(merged));
    });
    const bool differs = merged != aiModelContextOverrides_;
    aiModelContextOverrides_ = std::move(merged);
    if (differs) emit aiModelContextOverridesChanged();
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

} // namespace quorvane
