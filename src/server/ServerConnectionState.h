#pragma once

// What the application knows about the live FileMaker Server: the connection's
// status, the server's facts from the last snapshot, the certificate question
// waiting for the user and the credentials of the latest attempt. The store
// owns one for the life of the process. GUI thread only.
//
// Notification: the plain properties announce a write only when the value
// changes; the record properties announce every write (records have no
// equality), through `recordChanged` with the record that was written.

#include "model/ServerConnection.h"
#include "server/AdminApiRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace quorvane {

struct ConnectionStatus {
    enum class Kind { error, disconnected, connecting, connected };
    Kind kind = Kind::disconnected;
    QString errorMessage; // for Kind::error

    static ConnectionStatus error(QString message) { return {Kind::error, std::move(message)}; }
    friend bool operator==(const ConnectionStatus&, const ConnectionStatus&) = default;
};

// The 19 server records, in the order a snapshot writes them.
enum class ServerRecord {
    serverMetadata,
    serverStatus,
    serverConfig,
    databases,
    clients,
    schedules,
    dataAPIUsage,
    proGoTimeout,
    webDirectTimeout,
    fmseQueuing,
    licenseInfo,
    backupPath,
    parallelBackup,
    plugins,
    xdbcConfig,
    dataAPIConfig,
    odataConfig,
    webDirectConfig,
    certificateInfo,
};
inline constexpr int kServerRecordCount = 19;

class ServerConnectionState : public ServerConnection {
    Q_OBJECT
public:
    explicit ServerConnectionState(QObject* parent = nullptr);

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

    // The latest connection attempt's input, kept for the retry after a
    // certificate decision (the password in memory only).
    const std::optional<QString>& storedHost() const { return storedHost_; }
    const std::optional<QString>& storedUsername() const { return storedUsername_; }
    const std::optional<QString>& storedPassword() const { return storedPassword_; }
    bool storedSaveToKeychain() const { return storedSaveToKeychain_; }

    // Ends the connection and clears the records. There is no client session
    // to log out yet, so the reset happens at once.
    void startDisconnect() override;
    // Closes the prompt and ends the attempt in an error.
    void cancelPendingTrust() override;
    // Without a pending host nothing happens.
    void trustPendingHostAndRetry() override;

    // Copies the snapshot's records (each write announced), then its fetch time.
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

protected:
    void setStatus(ConnectionStatus status);
    void setConnectedHost(std::optional<QString> host);
    void setLastFetchTime(std::optional<QDateTime> time);
    void setStoredCredentials(std::optional<QString> host, std::optional<QString> username,
                              std::optional<QString> password, bool saveToKeychain);

private:
    template <class T> void writeRecord(std::optional<T>& slot, std::optional<T> value, ServerRecord record) {
        slot = std::move(value);
        emit recordChanged(record);
    }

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
    std::optional<QString> storedHost_;
    std::optional<QString> storedUsername_;
    std::optional<QString> storedPassword_;
    bool storedSaveToKeychain_ = false;
};

} // namespace quorvane
