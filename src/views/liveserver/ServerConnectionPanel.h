#pragma once

// The small form that connects the application, read-only, to a FileMaker
// Server: host, user name, password, "Save to Keychain", the status dot and
// label, the Connect button and, after a failure, the error row. While the
// connection is up it shows the server banner instead. The typed values live
// as long as the panel (the password is forgotten when the session ends);
// leaving the host field or pressing Return in it fills in credentials saved
// for that server. Connecting and reporting are the connection state's work.
// GUI thread.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quorvane {

class ServerConnectionState;
class ServerInfoBanner;
class StatusDot;
struct ConnectionStatus;

// "Disconnected", "Connecting...", "Connected" or "Error".
QString connectionStatusText(const ConnectionStatus& status);

// The line saying that the password of the connection was not kept in the
// keychain, hidden; its owner shows it while the state says so, beside the
// connection it is about.
QLabel* credentialsNotSavedLabel(QWidget* parent);

class ServerConnectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit ServerConnectionPanel(ServerConnectionState& state, QWidget* parent = nullptr);

    QLineEdit* hostField() const { return host_; }
    QLineEdit* usernameField() const { return username_; }
    QLineEdit* passwordField() const { return password_; }
    QCheckBox* saveToKeychainBox() const { return save_; }
    QPushButton* connectButton() const { return connect_; }
    QWidget* form() const { return form_; }
    QWidget* errorRow() const { return errorRow_; }
    ServerInfoBanner* banner() const { return banner_; }
    QString statusText() const;
    QColor statusColor() const;
    QString errorText() const;
    // The line saying the credentials were not saved; empty while hidden.
    QString notSavedText() const;

    // Fills in the user name and password saved for the server `host` names,
    // when there are any.
    void loadSavedCredentials(const QString& host);
    // Fills in the host, user name and keychain choice of the last connection
    // and its password while the state still holds it (during a certificate
    // question), else the one the keychain holds for it, so that the user can
    // connect again after the connection ended without them.
    void fillInLastConnection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followStatus();
    void updateConnectButton();

    ServerConnectionState& state_;
    QWidget* form_ = nullptr;
    QLineEdit* host_ = nullptr;
    QLineEdit* username_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* save_ = nullptr;
    StatusDot* dot_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* connect_ = nullptr;
    QWidget* busyLayer_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* notSaved_ = nullptr;
    ServerInfoBanner* banner_ = nullptr;
};

} // namespace quorvane
