#include "server/ServerConnectionState.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

template <class T, class Signal>
void writeIfChanged(ServerConnectionState* self, T& slot, T value, Signal changed) {
    if (slot == value) return;
    slot = std::move(value);
    emit(self->*changed)();
}

} // namespace

ServerConnectionState::ServerConnectionState(QObject* parent)
    : ServerConnection(parent) {}

void ServerConnectionState::setStatus(ConnectionStatus status) {
    writeIfChanged(this, status_, std::move(status), &ServerConnectionState::statusChanged);
}

void ServerConnectionState::setConnectedHost(std::optional<QString> host) {
    writeIfChanged(this, connectedHost_, std::move(host), &ServerConnectionState::connectedHostChanged);
}

void ServerConnectionState::setLastFetchTime(std::optional<QDateTime> time) {
    writeIfChanged(this, lastFetchTime_, std::move(time), &ServerConnectionState::lastFetchTimeChanged);
}

void ServerConnectionState::setStoredCredentials(std::optional<QString> host, std::optional<QString> username,
                                                 std::optional<QString> password, bool saveToKeychain) {
    writeIfChanged(this, storedHost_, std::move(host), &ServerConnectionState::storedHostChanged);
    writeIfChanged(this, storedUsername_, std::move(username), &ServerConnectionState::storedUsernameChanged);
    writeIfChanged(this, storedPassword_, std::move(password), &ServerConnectionState::storedPasswordChanged);
    writeIfChanged(this, storedSaveToKeychain_, saveToKeychain,
                   &ServerConnectionState::storedSaveToKeychainChanged);
}

void ServerConnectionState::applySnapshot(const ServerSnapshot& s) {
    writeRecord(serverMetadata_, s.metadata, ServerRecord::serverMetadata);
    writeRecord(serverStatus_, s.status, ServerRecord::serverStatus);
    writeRecord(serverConfig_, s.config, ServerRecord::serverConfig);
    writeRecord(databases_, std::optional(s.databases), ServerRecord::databases);
    writeRecord(clients_, std::optional(s.clients), ServerRecord::clients);
    writeRecord(schedules_, std::optional(s.schedules), ServerRecord::schedules);
    writeRecord(dataAPIUsage_, s.dataAPIUsage, ServerRecord::dataAPIUsage);
    writeRecord(proGoTimeout_, s.proGoTimeout, ServerRecord::proGoTimeout);
    writeRecord(webDirectTimeout_, s.webDirectTimeout, ServerRecord::webDirectTimeout);
    writeRecord(fmseQueuing_, s.fmseQueuing, ServerRecord::fmseQueuing);
    writeRecord(licenseInfo_, s.licenseInfo, ServerRecord::licenseInfo);
    writeRecord(backupPath_, s.backupPath, ServerRecord::backupPath);
    writeRecord(parallelBackup_, s.parallelBackup, ServerRecord::parallelBackup);
    writeRecord(plugins_, std::optional(s.plugins), ServerRecord::plugins);
    writeRecord(xdbcConfig_, s.xdbcConfig, ServerRecord::xdbcConfig);
    writeRecord(dataAPIConfig_, s.dataAPIConfig, ServerRecord::dataAPIConfig);
    writeRecord(odataConfig_, s.odataConfig, ServerRecord::odataConfig);
    writeRecord(webDirectConfig_, s.webDirectConfig, ServerRecord::webDirectConfig);
    writeRecord(certificateInfo_, s.certificateInfo, ServerRecord::certificateInfo);
    setLastFetchTime(s.fetchTime);
}

void ServerConnectionState::clearServerData() {
    writeRecord(serverMetadata_, {}, ServerRecord::serverMetadata);
    writeRecord(serverStatus_, {}, ServerRecord::serverStatus);
    writeRecord(serverConfig_, {}, ServerRecord::serverConfig);
    writeRecord(databases_, {}, ServerRecord::databases);
    writeRecord(clients_, {}, ServerRecord::clients);
    writeRecord(schedules_, {}, ServerRecord::schedules);
    writeRecord(dataAPIUsage_, {}, ServerRecord::dataAPIUsage);
    writeRecord(proGoTimeout_, {}, ServerRecord::proGoTimeout);
    writeRecord(webDirectTimeout_, {}, ServerRecord::webDirectTimeout);
    writeRecord(fmseQueuing_, {}, ServerRecord::fmseQueuing);
    writeRecord(licenseInfo_, {}, ServerRecord::licenseInfo);
    writeRecord(backupPath_, {}, ServerRecord::backupPath);
    writeRecord(parallelBackup_, {}, ServerRecord::parallelBackup);
    writeRecord(plugins_, {}, ServerRecord::plugins);
    writeRecord(xdbcConfig_, {}, ServerRecord::xdbcConfig);
    writeRecord(dataAPIConfig_, {}, ServerRecord::dataAPIConfig);
    writeRecord(odataConfig_, {}, ServerRecord::odataConfig);
    writeRecord(webDirectConfig_, {}, ServerRecord::webDirectConfig);
    writeRecord(certificateInfo_, {}, ServerRecord::certificateInfo);
    setLastFetchTime(std::nullopt);
}

void ServerConnectionState::startDisconnect() {
    // The stored credentials and the certificate question stay as they are.
    setStatus(ConnectionStatus{});
    setConnectedHost(std::nullopt);
    clearServerData();
}

void ServerConnectionState::cancelPendingTrust() {
    if (showSSLTrustPrompt() || pendingSSLHost()) setTrustPrompt(false, std::nullopt);
    setStatus(ConnectionStatus::error(QCoreApplication::translate(
        "ServerConnectionState", "Connection cancelled — certificate not trusted.")));
}

void ServerConnectionState::trustPendingHostAndRetry() {
    if (!pendingSSLHost()) return;
    // Trusting the host and the new attempt come with the Admin API client;
    // the question itself is answered here.
    setTrustPrompt(false, std::nullopt);
}

} // namespace quorvane
