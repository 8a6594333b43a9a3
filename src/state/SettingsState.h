#pragma once

#include "ai/AssistantSettings.h"
#include "ai/providers/AIConnection.h"
#include "analysis/anomaly/DetectionThresholds.h"

#include <QLatin1StringView>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace quorvane {

// The user's persistent settings, one object per process, read and written on
// the GUI thread only. Construction reads every setting and writes nothing;
// every assignment writes its setting at once (JSON settings as UTF-8 JSON
// bytes). Observers hear of an assignment only when the value changes, except
// for the thresholds, whose every assignment is announced.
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
    struct UnreadableFile {
        QString file;
        std::optional<QString> copy;
        bool empty = false;
    };
    // The first time it is asked for, then nothing: the user is told once.
    // Also nothing when a copy kept at an earlier start holds what cannot be
    // read now (the user was told then).
    std::optional<UnreadableFile> takeUnreadableFileNotice();

    // Assigns and writes at once. False when the thresholds could not be
    // stored (a number JSON cannot hold, a settings file that cannot be
    // written): the new value stays in use in memory, the stored one is
    // unchanged, and thresholdsSaveFailed says why.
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
    void setAIModelContextOverrides(const ModelContextOverrides& value) override;
    // An empty list removes the key; any other list is written as it is.
    void setAppleLanguages(const QStringList& value);

signals:
    void thresholdsChanged();
    void thresholdsSaveFailed(const QString& error);
    void customPromptsChanged();
    void diagnosticUnknownsEnabledChanged();
    void aiConnectionsChanged();
    void aiModelContextOverridesChanged();
    void appleLanguagesChanged();

private:
    // One flag per setting: a value is stored under its key that this build
    // could not use, and nothing has replaced it yet.
    enum Setting { Thresholds, Prompts, Diagnostics, Connections, Overrides, Languages, SettingCount };

    void load();
    void keepUnreadableFile();
    void loadThresholds();
    // Writes the setting unless the assignment changed nothing and the stored
    // value is one this build could not read.
    bool mayWrite(Setting setting, bool changed) const;
    void writeJson(Setting setting, QLatin1StringView key, const QByteArray& json);

    bool persistThresholds(QString& error);

    std::unique_ptr<QSettings> store_;
    DetectionThresholds thresholds_;
    std::vector<ClampedThreshold> clampedThresholds_;
    CustomPrompts customPrompts_;
    bool diagnosticUnknownsEnabled_ = true;
    AIConnectionList aiConnections_;
    ModelContextOverrides aiModelContextOverrides_;
    QStringList appleLanguages_;
    bool unreadStoredValue_[SettingCount] = {};
    QStringList undecodable_; // the keys whose stored bytes did not decode
    std::optional<QString> unreadableFile_;
    std::optional<QString> unreadableFileCopy_;
    bool unreadableFileTold_ = false;
    bool emptyFile_ = false;
};

} // namespace quorvane
