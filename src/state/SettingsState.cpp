#include "state/SettingsState.h"

#include "model/Numeric.h"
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
#include <cctype>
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

// The JSON document stored under `key`. Nothing stored, or a value that is not
// bytes: empty with no error (`unread` tells the caller that a value it cannot
// use is stored). Bytes that are not JSON, or cut short: what can be read of
// the list or object they hold, with an error; empty when nothing can be.
// `lost` counts the elements the damage took.
std::optional<QJsonValue> storedJson(const QVariant& stored, QString& error, bool& unread,
                                     int* lost = nullptr) {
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
template <typename T, typename Decode> T restoredJson(const QVariant& stored, Decode decode) {
    QString error;
    bool unread = false;
    const std::optional<QJsonValue> json = storedJson(stored, error, unread);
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
    , store_(std::move(store))
    , file_(SettingsFile::of(*store_)) {
    load();
    keepUnreadableFile();
    printDropped();
    // From here on the file is only written, by its writer off the GUI thread.
    store_.reset();
    // Any write of the file stores every change in force, one that failed before included.
    connect(file_.get(), &SettingsFile::written, this, [this] {
        if (unsavedConnections_.isEmpty()) return;
        unsavedConnections_.clear();
        emit aiConnectionsSavedChanged();
    });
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

// The lines of a settings file that are damaged: a non-empty line that is
// neither a `key=value` line nor a group line (nor a comment), or a key name,
// group name or comment holding bytes no key of ours can hold (control
// characters, invalid UTF-8). QSettings reads such a file without a word,
// taking the damaged bytes for a key of their own and losing the key they
// replaced: bytes written over "FMAdminAPI.trustedHosts=" cost every pin.
// A key that is simply absent is no damage, nor is a key this build does
// not know.
std::vector<QByteArrayView> damagedLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> damaged;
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
            if (!isCleanText(line)) damaged.push_back(line);
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || !isCleanText(line)) damaged.push_back(line);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            damaged.push_back(line);
            continue;
        }
        const QByteArrayView key = line.first(equals).trimmed();
        if (key.isEmpty() || !isCleanText(key)) damaged.push_back(line);
        continued = continuesOnNextLine(line);
    }
    return damaged;
}

// The bytes of an INI value as QSettings escapes them (\" \\ \xHH ...),
// unescaped as far as the JSON they hold needs.
QByteArray iniUnescaped(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const char next = text[++i];
        if (next == 'x') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && i + 1 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
                value = value * 16 + QByteArray(1, text[++i]).toInt(nullptr, 16);
                ++digits;
            }
            out.append(static_cast<char>(value));
        } else if (next == 'n') {
            out.append('\n');
        } else if (next == 't') {
            out.append('\t');
        } else if (next == 'r') {
            out.append('\r');
        } else {
            out.append(next);
        }
    }
    return out;
}

// Where the JSON object that opens at `at` closes; -1 when it does not.
qsizetype objectEnd(const QByteArray& text, qsizetype at) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// Of the trusted servers and AI connections a damaged line held (whose key
// the damage took), how many are still whole on it: each entry is an object
// recognised by its members, wherever the damage left it.
void countListsOnDamagedLine(QByteArrayView line, int& trustedServers, int& aiConnections) {
    const QByteArray text = iniUnescaped(line);
    int pins = 0;
    int connections = 0;
    for (qsizetype at = text.indexOf('{'); at >= 0;) {
        const qsizetype end = objectEnd(text, at);
        if (end < 0) break;
        QJsonParseError error{};
        const QJsonDocument one = QJsonDocument::fromJson(text.mid(at, end + 1 - at), &error);
        const bool whole = error.error == QJsonParseError::NoError && one.isObject();
        if (whole) {
            const QJsonObject o = one.object();
            if (o.contains(QLatin1StringView("sha256")) && o.contains(QLatin1StringView("host"))) ++pins;
            if (o.contains(QLatin1StringView("baseURLString"))) ++connections;
        }
        at = text.indexOf('{', whole ? end + 1 : at + 1);
    }
    trustedServers += pins;
    aiConnections += connections;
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
    const std::vector<QByteArrayView> damaged = empty ? std::vector<QByteArrayView>() : damagedLines(bytes);
    const bool garbled = !empty && (store_->status() == QSettings::FormatError || !damaged.empty());
    damagedLines_ = garbled;
    // What damaged lines held of the lists whose key they lost.
    int pinsLost = 0;
    int connectionsLost = 0;
    for (const QByteArrayView line : damaged)
        countListsOnDamagedLine(line, pinsLost, connectionsLost);
    const auto add = [](int& count, int more) {
        if (more > 0 && count >= 0) count += more;
    };
    if (!store_->contains(TrustedHostStore::defaultsKey)) add(dropped_.trustedServers, pinsLost);
    if (!store_->contains(kAIConnectionsKey)) add(dropped_.aiConnections, connectionsLost);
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
    return UnreadableFile{*unreadableFile_, unreadableFileCopy_, emptyFile_, droppedTexts(true)};
}

QStringList SettingsState::droppedTexts(bool translated) const {
    // "trusted servers: 2"; "all" when how many is not known.
    const auto item = [&](int count, const char* english, const QString& shown) {
        const QString number =
            count < 0 ? (translated ? tr("all") : QStringLiteral("all")) : QString::number(count);
        return (translated ? shown : QString::fromLatin1(english)).arg(number);
    };
    QStringList items;
    if (dropped_.trustedServers != 0)
        items << item(dropped_.trustedServers, "trusted servers: %1", tr("trusted servers: %1"));
    if (dropped_.aiConnections != 0)
        items << item(dropped_.aiConnections, "AI connections: %1", tr("AI connections: %1"));
    if (dropped_.prompts != 0) items << item(dropped_.prompts, "AI prompts: %1", tr("AI prompts: %1"));
    if (dropped_.contextSizes != 0)
        items << item(dropped_.contextSizes, "context window sizes: %1", tr("context window sizes: %1"));
    if (dropped_.thresholds)
        items << (translated ? tr("some detection thresholds") : QStringLiteral("some detection thresholds"));
    return items;
}

void SettingsState::printDropped() const {
    // A value that did not decode says what it lost on its own line; damage
    // to the file's lines (a key name overwritten) is named nowhere else.
    if (!damagedLines_) return;
    const QStringList items = droppedTexts(false);
    if (!items.isEmpty())
        printLine(QLatin1StringView("[Settings] Dropped from the settings file: ") +
                  items.join(QStringLiteral(", ")));
}

void SettingsState::load() {
    loadThresholds();

    customPrompts_ =
        loadJson<CustomPrompts>(
            *store_, kCustomPromptsKey,
            QLatin1StringView("[Settings] Failed to decode customPrompts, keeping those that decode: "),
            decodeCustomPrompts, unreadStoredValue_[Prompts], undecodable_, dropped_.prompts)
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
            decodeAIConnections, unreadStoredValue_[Connections], undecodable_, dropped_.aiConnections)
            .value_or(AIConnectionList{});

    aiModelContextOverrides_ =
        loadJson<ModelContextOverrides>(
            *store_, kAIModelContextOverridesKey,
            QLatin1StringView(
                "[Settings] Failed to decode aiModelContextOverrides, keeping those that decode: "),
            decodeModelContextOverrides, unreadStoredValue_[Overrides], undecodable_, dropped_.contextSizes)
            .value_or(ModelContextOverrides{});

    // The trusted certificates are the server connection's, read and changed
    // there; a stored list of them that cannot be read in full would be
    // replaced by a shorter one at the next "Trust", so it is named and the
    // file copied like any value of ours that does not decode.
    const QVariant storedPins = store_->value(TrustedHostStore::defaultsKey);
    const QString pins = TrustedHostStore::storedValueProblem(storedPins);
    if (!pins.isEmpty()) {
        printLine(QLatin1StringView("[Settings] Failed to decode the trusted certificates: ") + pins);
        undecodable_.append(TrustedHostStore::defaultsKey);
        const int held = storedElementCount(storedPins);
        dropped_.trustedServers =
            held < 0
                ? -1
                : std::max(0, held - static_cast<int>(TrustedHostStore::storedEntries(storedPins).size()));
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
    const std::optional<QJsonValue> json = storedJson(store_->value(kThresholdsKey), error, unread);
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
    dropped_.thresholds = !errors.isEmpty();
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

void SettingsState::writeValue(Setting setting, QLatin1StringView key, const QVariant& value,
                               NotKeptText what, std::function<void(const SettingsWriteOutcome&)> done) {
    unreadStoredValue_[setting] = false;
    file_->write(key, value, std::move(what), this, std::move(done));
}

void SettingsState::changeValue(Setting setting, QLatin1StringView key, SettingsFile::Change change,
                                const QVariant& inForce, NotKeptText what,
                                std::function<void(const SettingsWriteOutcome&)> done) {
    unreadStoredValue_[setting] = false;
    ++writesUnderWay_[setting];
    file_->change(key, std::move(change), inForce, std::move(what), this, std::move(done));
}

void SettingsState::flushWrites() {
    file_->flush();
}

// Each setter puts the value in force and hands it to the writer before it
// notifies, so an observer that assigns again from its handler leaves its own
// value in the store, not the older one.

// A threshold set is a record without equality for its observers: every
// assignment is written and announced, an equal one included (and so is an
// assignment over a stored value this build could not read). A write that
// fails is announced as well.
bool SettingsState::setThresholds(const DetectionThresholds& value) {
    thresholds_ = value;
    // The values in use are the user's own now, not stored ones at a bound.
    clampedThresholds_.clear();
    QString error;
    const bool handed = persistThresholds(error);
    emit thresholdsChanged();
    if (!handed) emit thresholdsSaveFailed(error);
    return handed;
}

void SettingsState::setCustomPrompts(const CustomPrompts& value) {
    const bool changed = value != customPrompts_;
    if (!mayWrite(Prompts, changed)) return;
    const CustomPrompts before = customPrompts_;
    customPrompts_ = value;
    changeValue(
        Prompts, kCustomPromptsKey,
        [before, value](const QVariant& stored) -> std::optional<QVariant> {
            return encodeMap(
                applyMapChange(before, value, restoredJson<CustomPrompts>(stored, decodeCustomPrompts)));
        },
        encodeMap(value), {tr("Your AI prompts are in use until you quit, but could not be saved."), {}},
        [this](const SettingsWriteOutcome& outcome) {
            // The prompts as stored: another instance's with this one's changes.
            // What could not be stored leaves the prompts in force as they are.
            if (!latestWrite(Prompts) || outcome.failure) return;
            CustomPrompts merged = restoredJson<CustomPrompts>(outcome.value, decodeCustomPrompts);
            if (merged == customPrompts_) return;
            customPrompts_ = std::move(merged);
            emit customPromptsChanged();
        });
    if (changed) emit customPromptsChanged();
}

void SettingsState::setDiagnosticUnknownsEnabled(bool value) {
    const bool changed = value != diagnosticUnknownsEnabled_;
    diagnosticUnknownsEnabled_ = value;
    if (mayWrite(Diagnostics, changed))
        writeValue(Diagnostics, kDiagnosticUnknownsEnabledKey, value,
                   {value ? tr("“Capture parser unknowns” is on until you quit, but could not be saved.")
                          : tr("“Capture parser unknowns” is off until you quit, but could not be saved."),
                    {}});
    if (changed) emit diagnosticUnknownsEnabledChanged();
}

namespace {

// Names the connections a change of the list touches: added, changed or removed.
QSet<QUuid> touchedConnections(const AIConnectionList& before, const AIConnectionList& after) {
    QSet<QUuid> ids;
    for (const AIConnection& c : after) {
        const auto was =
            std::find_if(before.cbegin(), before.cend(), [&](const AIConnection& b) { return b.id == c.id; });
        if (was == before.cend() || !(*was == c)) ids.insert(c.id);
    }
    for (const AIConnection& c : before)
        if (std::none_of(after.cbegin(), after.cend(), [&](const AIConnection& a) { return a.id == c.id; }))
            ids.insert(c.id);
    return ids;
}

QByteArray encodeConnections(const AIConnectionList& connections) {
    QJsonArray array;
    for (const AIConnection& connection : connections)
        array.append(encodeAIConnection(connection));
    return compactJson(array);
}

QString connectionName(const AIConnection& connection) {
    return connection.name.isEmpty() ? SettingsState::tr("Untitled") : connection.name;
}

} // namespace

void SettingsState::setAIConnections(const AIConnectionList& value) {
    setAIConnections(value, {});
}

void SettingsState::setAIConnections(const AIConnectionList& value,
                                     std::function<void(const SettingsWriteOutcome&)> written,
                                     const std::optional<QUuid>& subject) {
    const bool changed = value != aiConnections_;
    if (!mayWrite(Connections, changed)) {
        if (written) written(SettingsWriteOutcome{});
        return;
    }
    const AIConnectionList before = aiConnections_;
    QSet<QUuid> touched = touchedConnections(before, value);
    if (subject) touched = {*subject};
    // What the user is told if it cannot be written: the one connection
    // added, changed or removed, or the list.
    NotKeptText what{tr("Your AI connections are in use until you quit, but could not be saved."), {}};
    if (touched.size() == 1) {
        const QUuid id = *touched.begin();
        const auto in = [&](const AIConnectionList& list) {
            return std::find_if(list.cbegin(), list.cend(),
                                [&](const AIConnection& c) { return c.id == id; });
        };
        if (const auto now = in(value); now != value.cend())
            what = {tr("AI connection \u201c%1\u201d is in use until you quit, but could not be saved."),
                    {connectionName(*now)}};
        else if (const auto was = in(before); was != before.cend())
            what = {tr("AI connection \u201c%1\u201d is removed until you quit, but its removal could not be "
                       "saved."),
                    {connectionName(*was)}};
    }
    aiConnections_ = value;
    changeValue(
        Connections, kAIConnectionsKey,
        [before, value](const QVariant& stored) -> std::optional<QVariant> {
            return encodeConnections(
                applyListChange(before, value, restoredJson<AIConnectionList>(stored, decodeAIConnections)));
        },
        encodeConnections(value), std::move(what),
        [this, touched, written = std::move(written)](const SettingsWriteOutcome& outcome) {
            // A write that succeeds clears them all (SettingsFile::written).
            if (outcome.failure) unsavedConnections_.unite(touched);
            // What could not be stored leaves the connections in force as they are.
            if (latestWrite(Connections) && !outcome.failure) {
                // The connections as stored: another instance's with this one's changes.
                AIConnectionList merged = restoredJson<AIConnectionList>(outcome.value, decodeAIConnections);
                if (!(merged == aiConnections_)) {
                    aiConnections_ = std::move(merged);
                    emit aiConnectionsChanged();
                }
            }
            if (written) written(outcome);
            emit aiConnectionsSavedChanged();
        });
    if (changed) emit aiConnectionsChanged();
}

void SettingsState::setAIModelContextOverrides(const ModelContextOverrides& value) {
    const bool changed = value != aiModelContextOverrides_;
    if (!mayWrite(Overrides, changed)) return;
    const ModelContextOverrides before = aiModelContextOverrides_;
    aiModelContextOverrides_ = value;
    changeValue(
        Overrides, kAIModelContextOverridesKey,
        [before, value](const QVariant& stored) -> std::optional<QVariant> {
            return encodeMap(applyMapChange(
                before, value, restoredJson<ModelContextOverrides>(stored, decodeModelContextOverrides)));
        },
        encodeMap(value),
        {tr("The context window sizes you set are in use until you quit, but could not be saved."), {}},
        [this](const SettingsWriteOutcome& outcome) {
            if (!latestWrite(Overrides) || outcome.failure) return;
            ModelContextOverrides merged =
                restoredJson<ModelContextOverrides>(outcome.value, decodeModelContextOverrides);
            if (merged == aiModelContextOverrides_) return;
            aiModelContextOverrides_ = std::move(merged);
            emit aiModelContextOverridesChanged();
        });
    if (changed) emit aiModelContextOverridesChanged();
}

void SettingsState::setAppleLanguages(const QStringList& value) {
    const bool changed = value != appleLanguages_;
    if (changed) appleLanguages_ = value;
    if (mayWrite(Languages, changed))
        writeValue(Languages, kAppleLanguagesKey, value.isEmpty() ? QVariant() : QVariant(value),
                   {tr("The interface language you chose could not be saved, so Quorvane starts in the "
                       "language it had before."),
                    {}});
    if (changed) emit appleLanguagesChanged();
}

bool SettingsState::persistThresholds(QString& error) {
    const std::optional<QJsonObject> json = encodeDetectionThresholds(thresholds_, error);
    if (!json) {
        // The stored thresholds stay as they were; the new value stays in memory.
        printLine(QLatin1StringView("[Settings] Failed to persist thresholds: ") + error);
        return false;
    }
    writeValue(Thresholds, kThresholdsKey, compactJson(*json),
               {tr("The detection thresholds are in use until you quit, but could not be saved."), {}},
               [this](const SettingsWriteOutcome& outcome) {
                   if (outcome.failure)
                       emit thresholdsSaveFailed(settingsWriteFailureText(
                           *outcome.failure, [](const QString& path) { return path; }));
               });
    return true;
}

} // namespace quorvane
