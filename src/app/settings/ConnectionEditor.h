#pragma once

// The sheet in which one custom model connection is added or changed: name,
// base URL (or one of eight common endpoints), the API key for the system
// keychain, a warning when the endpoint is not on this computer, and a test of
// the endpoint before it is saved. It never touches the settings: a saved
// record goes out through `saved`, after the key decision is in the keychain.
//
// Safety: the stored key is offered to the save-time test only while the
// endpoint's scheme, host and port are those it was saved for; saving a
// connection that moved to another server without a new key removes the old
// key, so it never travels to the new server. A keychain failure keeps the
// sheet open with the failure shown, and nothing is saved. Closing the sheet
// abandons a running test: it can no longer save anything.

#include "ai/providers/AIConnection.h"
#include "app/keychain/ConnectionKeychain.h"

#include <QDialog>
#include <QUrl>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane {

class BusySpinner;
class ToggleSwitch;

class ConnectionEditor : public QDialog {
    Q_OBJECT
public:
    struct Preset {
        QString name;
        QString baseURL;
    };
    // The eight common endpoints, in picker order.
    static const QList<Preset>& presets();

    ConnectionEditor(const AIConnection& original, ConnectionKeychain keychain, QWidget* parent = nullptr);
    ~ConnectionEditor() override;

    // The trimmed base URL is a usable http or https address with a host.
    bool hasValidURL() const;
    // The endpoint being typed is not on this computer.
    bool endpointIsRemote() const;
    bool isTesting() const { return testing_; }
    // The message of the last failed test, validation or keychain call.
    const std::optional<QString>& testError() const { return testError_; }

    // A key the last save stored in the keychain, with the key it replaced
    // there (none when there was none): the connections screen puts the old
    // state back when the record itself cannot be saved.
    struct StoredKey {
        QString key;
        std::optional<QString> previous;
    };
    const std::optional<StoredKey>& storedKey() const { return storedKey_; }

    // The default button: tests the endpoint, saves when it answers.
    void testAndSave();
    // "Save Without Testing": the key decision, then `saved`, then the sheet closes.
    void saveAndClose();

    QLineEdit* nameField() const { return name_; }
    QComboBox* presetPicker() const { return preset_; }
    QLineEdit* baseURLField() const { return baseURL_; }
    QLineEdit* keyField() const { return key_; }
    ToggleSwitch* removeKeyToggle() const { return removeKey_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* saveWithoutTestingButton() const { return saveUntested_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* titleLabel() const { return title_; }
    QWidget* remoteWarning() const { return remoteWarning_; }
    QWidget* errorRow() const { return errorRow_; }

signals:
    void saved(const quorvane::AIConnection& connection);

public slots:
    void done(int result) override;

private:
    void refresh();
    void syncPreset();
    void choosePreset(int index);
    void setTestError(std::optional<QString> message);
    void runTest(const QUrl& url, const std::optional<QString>& key);
    void finishSave(AIConnection record);
    // The key was saved for another server than the one now typed.
    bool endpointMoved() const;
    void keychainFailed(const KeychainHelper::KeychainError& error, const QString& what);

    AIConnection original_;
    ConnectionKeychain keychain_;
    bool hadKey_;
    bool testing_ = false;
    bool writingKey_ = false;
    std::optional<QString> testError_;
    std::optional<StoredKey> storedKey_;
    // Parent of the running test's calls; deleted when the sheet closes.
    QObject* work_ = nullptr;

    QLabel* title_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* preset_ = nullptr;
    QLineEdit* baseURL_ = nullptr;
    QLabel* urlProblem_ = nullptr;
    QLineEdit* key_ = nullptr;
    ToggleSwitch* removeKey_ = nullptr;
    QLabel* keyNote_ = nullptr;
    QWidget* remoteWarning_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveUntested_ = nullptr;
    QPushButton* save_ = nullptr;
    BusySpinner* spinner_ = nullptr;
};

} // namespace quorvane
