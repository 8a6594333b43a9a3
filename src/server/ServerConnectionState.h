#pragma once

// What the application knows about the live FileMaker Server: the connection's
// status, the server's facts from the last snapshot, the certificate question
// waiting for the user and the credentials of the latest attempt. The store
// owns one for the life of the process. GUI thread only.
//
// Notification: the plain properties announce a write only when the value
// changes; the record properties announce every write (records have no
// equality), through `recordChanged` with the record that was written.
//
// Operations start network work and return at once; every outcome lands in
// the properties. Only the latest attempt counts: a connect, refresh or login
// that finishes after a later connect or a disconnect is dropped (its client
// logged out), so nothing reappears after "Clear All". A connect or refresh
// that fails ends its session on the server at once (after a certificate
// question, once the user answered it). The password is kept
// in memory only while it may still be needed: it is forgotten on disconnect,
// when the attempt fails and when the user declines the certificate.

#include "model/ServerConnection.h"
#include "server/AdminApiRecords.h"
#include "server/FMAdminAPIClient.h"
#include "server/FMAdminAPIError.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace quorvane {

class AdminCredentialStore;
struct FMAdminAPIError;
class TrustedHostStore;

// The one normalisation of a typed server address: blanks and line breaks at
// both ends go, "https://" is put before a text that begins neither with
// "https://" nor with "http://" (letter case counts), and trailing "/" go.
// The result keys the saved credentials and is the base of every request.
QString normalizeServerURL(const QString& text);

// The base URL of a normalised address, or the message that refuses it:
// "Invalid server URL." when it forms no http(s) URL with a host, a message of
// its own for an address with a user name or password in it, and one for an
// http:// address of a host other than this computer (credentials travel over
// HTTPS only).
std::variant<QUrl, QString> serverBaseURL(const QString& normalized);

// The live client of a log user: the first client whose user name equals the
// name, else whose computer name does, else that has a file open under that
// account name; each compared ignoring letter case. None without clients.
const ClientInfo* matchingClient(const std::optional<QList<ClientInfo>>& clients, const QString& name);

struct ConnectionStatus {
    enum class Kind { error, disconnected, connecting, connected };
    Kind kind = Kind::disconnected;
    QString errorMessage; // for Kind::error

    static ConnectionStatus error(QString message) { return {Kind::error, std::move(message)}; }
    friend bool operator==(const ConnectionStatus&, const ConnectionStatus&) = default;
};

class ServerConnectionState : public ServerConnection {
    Q_OBJECT
public:
    // Trusted certificates from the application's user defaults.
    explicit ServerConnectionState(QObject* parent = nullptr);
    explicit ServerConnectionState(std::unique_ptr<TrustedHostStore> trustedHosts, QObject* parent = nullptr);
    ~ServerConnectionState() override;

    // The process's one list of trusted certificates, handed to every client.
    TrustedHostStore& trustedHosts() const { return *trustedHosts_; }
    // Where credentials are saved after a login when asked (none: never saved).
    void setCredentialStore(std::shared_ptr<AdminCredentialStore> store) {
        credentialStore_ = std::move(store);
    }
    AdminCredentialStore* credentialStore() const { return credentialStore_.get(); }
    // Runs on every client this object creates, before its login (tests set
    // the client's clock here).
    void setClientSetup(std::function<void(FMAdminAPIClient&)> setup) { clientSetup_ = std::move(setup); }

    // The client of the latest connection attempt.
    FMAdminAPIClient* apiClient() const { return apiClient_; }

    const ConnectionStatus& status() const { return status_; }
    // Normalised base URL of the last successful connection.
    const std::optional<QString>& connectedHost() const { return connectedHost_; }

    // Records: absent until a snapshot is applied (lists included).
    const std::optional<ServerMetadata>& serverMetadata() const { return serverMetadata_; }
    const std::optional<ServerStatus>& serverStatus() const { return serverStatus_; }
    const std::optional<ServerConfig>& serverConfig() const { return serverConfig_; }
    const std::optional<QList<DatabaseInfo>>& databases() const { return databases_; }
    const std::optional<QList<ClientInfo>>& clients() const { return clients_; }
    const std::optional<QList<ScheduleInfo>>& schedules() const { return schedules_; }
    const std::optional<DataAPIUsage>& dataAPIUsage() const { return dataAPIUsage_; }
    const std::optional<ProGoSessionTimeout>& proGoTimeout() const { return proGoTimeout_; }
    const std::optional<WebDirectSessionTimeout>& webDirectTimeout() const { return webDirectTimeout_; }
    const std::optional<FMSEQueuingConfig>& fmseQueuing() const { return fmseQueuing_; }
    const std::optional<LicenseInfo>& licenseInfo() const { return licenseInfo_; }
    const std::optional<BackupPathInfo>& backupPath() const { return backupPath_; }
    const std::optional<ParallelBackupConfig>& parallelBackup() const { return parallelBackup_; }
    const std::optional<QList<PluginInfo>>& plugins() const { return plugins_; }
    const std::optional<XDBCConfig>& xdbcConfig() const { return xdbcConfig_; }
    const std::optional<DataAPIConfig>& dataAPIConfig() const { return dataAPIConfig_; }
    const std::optional<ODataConfig>& odataConfig() const { return odataConfig_; }
    const std::optional<WebDirectConfig>& webDirectConfig() const { return webDirectConfig_; }
    const std::optional<CertificateInfo>& certificateInfo() const { return certificateInfo_; }
    const std::optional<QDateTime>& lastFetchTime() const { return lastFetchTime_; }
    // Why the record's read failed in the snapshot last applied (the error's
    // message), or nothing when it was read or no snapshot is applied. Set
    // before the record's own write is announced.
    const std::optional<QString>& readFailure(ServerRecord record) const {
        return readFailures_[static_cast<std::size_t>(record)];
    }

    // What ended the latest connect or refresh, when it failed: a network
    // failure, replies that did not decode, the server's own error, or a
    // certificate that is not the one trusted (also once the user declined
    // it). Nothing while connecting, connected or disconnected by the user.
    const std::optional<FMAdminAPIError::Kind>& lastFailure() const { return lastFailure_; }

    // The latest connection attempt's input, kept for the retry after a
    // certificate decision (the password in memory only).
    const std::optional<QString>& storedHost() const { return storedHost_; }
    const std::optional<QString>& storedUsername() const { return storedUsername_; }
    const std::optional<QString>& storedPassword() const { return storedPassword_; }
    bool storedSaveToKeychain() const { return storedSaveToKeychain_; }
    // The latest connection was asked to save its credentials and the store
    // did not (a refusal, or a keychain prompt the user cancelled); cleared
    // by the next connection attempt.
    bool credentialsNotSaved() const { return credentialsNotSaved_; }

    // Connects: normalises the host, logs in, saves the credentials when asked
    // (after the login succeeded), reads one snapshot and applies it. When not
    // one read of the snapshot succeeded, the attempt ends in the first read's
    // error instead; a read that met a certificate not trusted asks about it.
    void startConnect(const QString& host, const QString& username, const QString& password,
                      bool saveToKeychain);
    // Ends the connection at once: drops the client (logging it out in the
    // background), clears the records and forgets the password.
    void startDisconnect() override;
    // Disconnects and waits, without blocking, for the logout of every client
    // still ending its session (the current one and any an earlier attempt
    // left), `limit` at most: the application's quit and the close of its
    // last window end the session on the server this way.
    void disconnectWithin(std::chrono::milliseconds limit, std::function<void()> ended) override;
    // Reads a new snapshot while connected; otherwise nothing happens. When not
    // one read succeeded, the status becomes the first read's error and the
    // facts of the last snapshot stay with their time; a read that met a
    // certificate not trusted (or another than the one trusted) asks about it
    // as a connect does, and the facts stay as well.
    void startRefresh();
    // Closes the prompt and ends the attempt in an error.
    void cancelPendingTrust() override;
    // Trusts the pending certificate for its host and port and connects again
    // with the latest attempt's input. Without a pending host nothing happens.
    void trustPendingHostAndRetry() override;

    // `matchingClient` over the current clients.
    const ClientInfo* matchingClient(const QString& name) const;

    // Copies the snapshot's records (each write announced; a record or list
    // whose read failed is absent, with its reason), then its fetch time.
    void applySnapshot(const ServerSnapshot& snapshot);
    // Writes absent to every record (each write announced), then to the fetch time.
    void clearServerData();

signals:
    void statusChanged();
    void connectedHostChanged();
    void recordChanged(quorvane::ServerRecord record);
    void lastFetchTimeChanged();
    void storedHostChanged();
    void storedUsernameChanged();
    void storedPasswordChanged();
    void storedSaveToKeychainChanged();
    void credentialsNotSavedChanged();
    void apiClientChanged();
    // A disconnect ended the session: forms forget the password typed for it.
    void sessionEnded();

protected:
    void setStatus(ConnectionStatus status);
    void setConnectedHost(std::optional<QString> host);
    void setLastFetchTime(std::optional<QDateTime> time);
    void setStoredCredentials(std::optional<QString> host, std::optional<QString> username,
                              std::optional<QString> password, bool saveToKeychain);

private:
    // Replaces the client; the one replaced is logged out, then deleted.
    void setApiClient(FMAdminAPIClient* client);
    void handleConnectionError(const FMAdminAPIError& error);
    void forgetPassword();
    void setCredentialsNotSaved(bool notSaved);

    template <class T> void writeRecord(std::optional<T>& slot, std::optional<T> value, ServerRecord record) {
        slot = std::move(value);
        emit recordChanged(record);
    }

    std::unique_ptr<TrustedHostStore> trustedHosts_;
    std::shared_ptr<AdminCredentialStore> credentialStore_;
    std::function<void(FMAdminAPIClient&)> clientSetup_;
    QPointer<FMAdminAPIClient> apiClient_;
    quint64 attempt_ = 0; // counts connects and disconnects; later results of an older one are dropped

    ConnectionStatus status_;
    std::optional<QString> connectedHost_;
    std::optional<ServerMetadata> serverMetadata_;
    std::optional<ServerStatus> serverStatus_;
    std::optional<ServerConfig> serverConfig_;
    std::optional<QList<DatabaseInfo>> databases_;
    std::optional<QList<ClientInfo>> clients_;
    std::optional<QList<ScheduleInfo>> schedules_;
    std::optional<DataAPIUsage> dataAPIUsage_;
    std::optional<ProGoSessionTimeout> proGoTimeout_;
    std::optional<WebDirectSessionTimeout> webDirectTimeout_;
    std::optional<FMSEQueuingConfig> fmseQueuing_;
    std::optional<LicenseInfo> licenseInfo_;
    std::optional<BackupPathInfo> backupPath_;
    std::optional<ParallelBackupConfig> parallelBackup_;
    std::optional<QList<PluginInfo>> plugins_;
    std::optional<XDBCConfig> xdbcConfig_;
    std::optional<DataAPIConfig> dataAPIConfig_;
    std::optional<ODataConfig> odataConfig_;
    std::optional<WebDirectConfig> webDirectConfig_;
    std::optional<CertificateInfo> certificateInfo_;
    std::optional<QDateTime> lastFetchTime_;
    std::array<std::optional<QString>, kServerRecordCount> readFailures_;
    std::optional<QString> storedHost_;
    std::optional<QString> storedUsername_;
    std::optional<QString> storedPassword_;
    bool storedSaveToKeychain_ = false;
    bool credentialsNotSaved_ = false;
    std::optional<FMAdminAPIError::Kind> lastFailure_;
};

} // namespace quorvane
