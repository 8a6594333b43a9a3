#pragma once

#include "ai/AssistantSettings.h"
#include "ai/providers/AIConnection.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "model/settings/SettingsFile.h"

#include <QLatin1StringView>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>

class QSettings;

namespace quorvane {

// The user's persistent settings, one object per process, read and written on
// the GUI thread only. Construction reads every setting and writes nothing;
// every assignment is in force at once and hands its setting to the settings
// file's writer (SettingsFile), which writes it off the GUI thread (JSON
// settings as UTF-8 JSON bytes). Observers hear of an assignment only when the
// value changes, except for the thresholds, whose every assignment is
// announced. A write that fails leaves the value in force for this run; the
// user hears of it through SettingsNotices, the thresholds through
// thresholdsSaveFailed and the connections through isConnectionSaved.
//
// A stored value that cannot be decoded is reported once on standard output;
// what still decodes of it is used (each element of a list and member of an
// object on its own: one damaged AI connection does not take the others with
// it) and the rest is replaced by the default in memory, but the stored value
// stays in the settings file until the user actually changes that setting:
// assigning the default back does not wipe it, so a value written by a newer
// build or repaired by hand is not lost (nor is an API key in the keychain
// left without its connection at start). The
// thresholds are read field by field (a field that cannot be read keeps its
// default, the others their stored values) and stay in the file until they are
// next assigned: every assignment of them is written.
class SettingsState : public QObject, public AssistantSettings {
    Q_OBJECT
    Q_PROPERTY(
        quorvane::DetectionThresholds thresholds READ thresholds WRITE setThresholds NOTIFY thresholdsChanged)
    Q_PROPERTY(quorvane::CustomPrompts customPrompts READ customPrompts WRITE setCustomPrompts NOTIFY
                   customPromptsChanged)
    Q_PROPERTY(bool diagnosticUnknownsEnabled READ diagnosticUnknownsEnabled WRITE
                   setDiagnosticUnknownsEnabled NOTIFY diagnosticUnknownsEnabledChanged)
    Q_PROPERTY(quorvane::AIConnectionList aiConnections READ aiConnections WRITE setAIConnections NOTIFY
                   aiConnectionsChanged)
    Q_PROPERTY(quorvane::ModelContextOverrides aiModelContextOverrides READ aiModelContextOverrides WRITE
                   setAIModelContextOverrides NOTIFY aiModelContextOverridesChanged)
    Q_PROPERTY(
        QStringList appleLanguages READ appleLanguages WRITE setAppleLanguages NOTIFY appleLanguagesChanged)

public:
    // The only keys this object reads or writes.
    static constexpr QLatin1StringView kThresholdsKey{"settings.thresholds"};
    static constexpr QLatin1StringView kCustomPromptsKey{"settings.customPrompts"};
    static constexpr QLatin1StringView kDiagnosticUnknownsEnabledKey{"settings.diagnosticUnknownsEnabled"};
    static constexpr QLatin1StringView kAIConnectionsKey{"settings.aiConnections"};
    static constexpr QLatin1StringView kAIModelContextOverridesKey{"settings.aiModelContextOverrides"};
    // The application's own interface-language preference: a list of language
    // codes, read once at start-up to choose the translation.
    static constexpr QLatin1StringView kAppleLanguagesKey{"AppleLanguages"};

    // The language codes stored under kAppleLanguagesKey; empty when nothing
    // usable is stored (absent, not texts, or an empty list). The INI format
    // cannot tell a one-element list from a text, so a text counts as a list.
    static QStringList readAppleLanguages(const QSettings& store);

    // Over the application's own settings (organisation and application name).
    explicit SettingsState(QObject* parent = nullptr);
    // Over the given store, which it keeps (tests pass an INI file of their own).
    explicit SettingsState(std::unique_ptr<QSettings> store, QObject* parent = nullptr);
    ~SettingsState() override;

    const DetectionThresholds& thresholds() const { return thresholds_; }
    // The stored thresholds that lay outside their range when read and are
    // used at the nearest bound; empty again once thresholds are stored.
    const std::vector<ClampedThreshold>& clampedThresholds() const { return clampedThresholds_; }
    const CustomPrompts& customPrompts() const override { return customPrompts_; }
    bool diagnosticUnknownsEnabled() const { return diagnosticUnknownsEnabled_; }
    const AIConnectionList& aiConnections() const override { return aiConnections_; }
    const ModelContextOverrides& aiModelContextOverrides() const override { return aiModelContextOverrides_; }
    // Empty: no preference of the application's own, the system's languages apply.
    const QStringList& appleLanguages() const { return appleLanguages_; }

    // The settings file could not be read in full (some line of it is neither
    // a `key=value` line nor a group line, a key name in it holds control
    // characters or invalid UTF-8, or a value in it did not decode, the
    // trusted certificates included) or it is empty, so defaults are in use
    // for what could not be read: the path of the copy of the file kept beside
    // it ("<file>.unreadable-<time>"), made before anything writes the file.
    // Nothing is written to the file at start; it holds what could be read
    // once the user changes a setting.
    const std::optional<QString>& unreadableFileCopy() const { return unreadableFileCopy_; }
    // What the user is told: the settings file's path and the copy kept of it;
    // no copy when the path is no regular file (a folder in its place).
    // `empty`: the file held no bytes at all, so every setting is at its default.
    // `dropped`: what the file held that is not in use, kind by kind
    // ("trusted servers: 2", "AI connections: 5"), in the interface language.
    struct UnreadableFile {
        QString file;
        std::optional<QString> copy;
        bool empty = false;
        QStringList dropped;
    };
    // The first time it is asked for, then nothing: the user is told once.
    // Also nothing when a copy kept at an earlier start holds what cannot be
    // read now (the user was told then).
    std::optional<UnreadableFile> takeUnreadableFileNotice();

    // Assigns and writes. False when the thresholds cannot be stored at all
    // (a number JSON cannot hold); a settings file that cannot be written is
    // told later, through thresholdsSaveFailed. Either way the new value
    // stays in use in memory and the stored one is unchanged.
    bool setThresholds(const DetectionThresholds& value);
    // The prompts, the connections and the overrides are changed where they
    // are stored: the stored value is read again and only the difference
    // between the value in force and `value` is applied to it (a prompt or
    // override set or removed, a connection added, replaced or removed by its
    // id), under a lock beside the settings file. Another running instance's
    // changes are kept, and the value in force becomes the merged one.
    void setCustomPrompts(const CustomPrompts& value);
    void setDiagnosticUnknownsEnabled(bool value);
    void setAIConnections(const AIConnectionList& value);
    // As above; `written` hears what became of the write (also once the
    // caller is gone: it must hold what it needs). `subject`, the connection
    // the change is about, is named and marked unsaved when it cannot be
    // written, also when the list did not change (a new key only).
    void setAIConnections(const AIConnectionList& value,
                          std::function<void(const SettingsWriteOutcome&)> written,
                          const std::optional<QUuid>& subject = std::nullopt);
    void setAIModelContextOverrides(const ModelContextOverrides& value) override;
    // An empty list removes the key; any other list is written as it is.
    void setAppleLanguages(const QStringList& value);
    // As above; `written` hears what became of the write (an outcome without
    // a failure when nothing needed writing), unless `context` is gone by then.
    // A language that could not be written is taken back: it would take
    // effect only at a start that cannot read it. The language in force
    // before is in force again (announced), and no later write stores it.
    void setAppleLanguages(const QStringList& value, QObject* context,
                           std::function<void(const SettingsWriteOutcome&)> written);
    // What the user is told when the language could not be saved.
    static QString languageNotSavedText();

    // False while a change of this connection (added, edited or removed)
    // could not be written: it is in force until the application quits.
    bool isConnectionSaved(const QUuid& id) const { return !unsavedConnections_.contains(id); }
    // The file the settings are written to.
    const std::shared_ptr<SettingsFile>& file() const { return file_; }
    // Waits until every setting assigned so far is written (before another
    // instance is started that reads them).
    void flushWrites();

signals:
    void thresholdsChanged();
    // The thresholds could not be written: why, as one sentence in the
    // interface language.
    void thresholdsSaveFailed(const QString& error);
    void customPromptsChanged();
    void diagnosticUnknownsEnabledChanged();
    void aiConnectionsChanged();
    void aiModelContextOverridesChanged();
    void appleLanguagesChanged();
    // Some connection's change was written, or could not be.
    void aiConnectionsSavedChanged();

private:
    // One flag per setting: a value is stored under its key that this build
    // could not use, and nothing has replaced it yet.
    enum Setting { Thresholds, Prompts, Diagnostics, Connections, Overrides, Languages, SettingCount };

    void load();
    void keepUnreadableFile();
    // What was dropped, kind by kind, in the interface language or in English (the log).
    QStringList droppedTexts(bool translated) const;
    // One line on standard output naming what damaged lines of the file cost.
    void printDropped() const;
    void loadThresholds();
    // Writes the setting unless the assignment changed nothing and the stored
    // value is one this build could not read.
    bool mayWrite(Setting setting, bool changed) const;
    // Writes a plain value; `what` names it in a notice of a failure.
    // With `takeBack`, a value that cannot be written is taken back (SettingsFile::writeOrTakeBack).
    void writeValue(Setting setting, QLatin1StringView key, const QVariant& value, NotKeptText what,
                    std::function<void(const SettingsWriteOutcome&)> done = {}, QObject* context = nullptr,
                    bool takeBack = false);
    // Changes a stored list or map where it is stored: `change` gets what is
    // stored now and returns what to store. The value this process holds
    // becomes the one stored once no later change of it is under way, unless
    // the write failed: then it stays as it is.
    // `inForce`: the whole value in force, stored when what is stored cannot be read.
    void changeValue(Setting setting, QLatin1StringView key, SettingsFile::Change change,
                     const QVariant& inForce, NotKeptText what,
                     std::function<void(const SettingsWriteOutcome&)> done);
    bool latestWrite(Setting setting) { return --writesUnderWay_[setting] == 0; }

    bool persistThresholds(QString& error);

    std::unique_ptr<QSettings> store_; // read at construction only
    std::shared_ptr<SettingsFile> file_;
    DetectionThresholds thresholds_;
    std::vector<ClampedThreshold> clampedThresholds_;
    CustomPrompts customPrompts_;
    bool diagnosticUnknownsEnabled_ = true;
    AIConnectionList aiConnections_;
    ModelContextOverrides aiModelContextOverrides_;
    QStringList appleLanguages_;
    bool unreadStoredValue_[SettingCount] = {};
    int writesUnderWay_[SettingCount] = {};
    QSet<QUuid> unsavedConnections_;
    QStringList undecodable_; // the keys whose stored bytes did not decode
    std::optional<QString> unreadableFile_;
    std::optional<QString> unreadableFileCopy_;
    bool unreadableFileTold_ = false;
    bool emptyFile_ = false;
    bool damagedLines_ = false;
    // What the file held that could not be used: how many of each kind (-1:
    // all of them, how many is not known).
    struct Dropped {
        int trustedServers = 0;
        int aiConnections = 0;
        int prompts = 0;
        int contextSizes = 0;
        bool thresholds = false;
    } dropped_;
};

} // namespace quorvane
