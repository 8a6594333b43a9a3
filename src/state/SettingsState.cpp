#include "state/SettingsState.h"

#include "model/settings/DamagedLines.h"
#include "model/settings/StoredValue.h"
#include "server/TrustedHostStore.h"
#include "state/SettingsJson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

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
        printSettingsLine(QLatin1StringView("[Settings] Dropped from the settings file: ") +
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
        printSettingsLine(QLatin1StringView("[Settings] Failed to decode the trusted certificates: ") + pins);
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
        printSettingsLine(
            QLatin1StringView("[Settings] Failed to decode thresholds, falling back to defaults: ") +
            errors.join(QStringLiteral("; ")));
    if (!clampedThresholds_.empty()) {
        QStringList fields;
        for (const ClampedThreshold& c : clampedThresholds_)
            fields.append(clampedThresholdText(c));
        printSettingsLine(
            QLatin1StringView("[Settings] Thresholds outside their range, used at the nearest bound: ") +
            fields.join(QStringLiteral("; ")));
    }
}

bool SettingsState::mayWrite(Setting setting, bool changed) const {
    return changed || !unreadStoredValue_[setting];
}

void SettingsState::writeValue(Setting setting, QLatin1StringView key, const QVariant& value,
                               NotKeptText what, std::function<void(const SettingsWriteOutcome&)> done,
                               QObject* context, bool takeBack) {
    unreadStoredValue_[setting] = false;
    if (takeBack)
        file_->writeOrTakeBack(key, value, std::move(what), context ? context : this, std::move(done));
    else
        file_->write(key, value, std::move(what), context ? context : this, std::move(done));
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
        // The notice of one connection follows it through renames.
        const QString about = QLatin1StringView(kAIConnectionsKey) + u'/' + id.toString(QUuid::WithoutBraces);
        if (const auto now = in(value); now != value.cend())
            what = {tr("AI connection \u201c%1\u201d is in use until you quit, but could not be saved."),
                    {connectionName(*now)},
                    about};
        else if (const auto was = in(before); was != before.cend())
            what = {tr("AI connection \u201c%1\u201d is removed until you quit, but its removal could not be "
                       "saved."),
                    {connectionName(*was)},
                    about};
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
    setAppleLanguages(value, this, {});
}

void SettingsState::setAppleLanguages(const QStringList& value, QObject* context,
                                      std::function<void(const SettingsWriteOutcome&)> written) {
    const bool changed = value != appleLanguages_;
    if (changed) appleLanguages_ = value;
    if (mayWrite(Languages, changed)) {
        const QPointer<QObject> caller = context;
        writeValue(
            Languages, kAppleLanguagesKey, value.isEmpty() ? QVariant() : QVariant(value),
            {languageNotSavedText(), {}},
            [this, value, caller, hasCaller = context != nullptr,
             written = std::move(written)](const SettingsWriteOutcome& outcome) {
                // Taken back, unless another language was chosen since.
                if (outcome.failure && appleLanguages_ == value) {
                    appleLanguages_ = storedLanguages(outcome.value).value_or(QStringList{});
                    if (appleLanguages_ != value) emit appleLanguagesChanged();
                }
                if (written && (!hasCaller || caller)) written(outcome);
            },
            this, true);
    } else if (written) {
        written(SettingsWriteOutcome{});
    }
    if (changed) emit appleLanguagesChanged();
}

QString SettingsState::languageNotSavedText() {
    return tr("The interface language you chose could not be saved, so Quorvane starts in the language it "
              "had before.");
}

bool SettingsState::persistThresholds(QString& error) {
    const std::optional<QJsonObject> json = encodeDetectionThresholds(thresholds_, error);
    if (!json) {
        // The stored thresholds stay as they were; the new value stays in memory.
        printSettingsLine(QLatin1StringView("[Settings] Failed to persist thresholds: ") + error);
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
