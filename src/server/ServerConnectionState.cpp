#include "server/ServerConnectionState.h"

#include "server/AdminCredentialStore.h"
#include "server/FMAdminAPIClient.h"
#include "server/TrustedHostStore.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>
#include <QUrl>

namespace quorvane {

namespace {

template <class T, class Signal>
void writeIfChanged(ServerConnectionState* self, T& slot, T value, Signal changed) {
    if (slot == value) return;
    slot = std::move(value);
    emit(self->*changed)();
}

struct ConnectionStateText {
    Q_DECLARE_TR_FUNCTIONS(ServerConnectionState)
};

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString normalizeServerURL(const QString& text) {
    QString out = text.trimmed();
    if (!out.startsWith(QLatin1String("https://")) && !out.startsWith(QLatin1String("http://")))
        out.prepend(QLatin1String("https://"));
    while (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

std::variant<QUrl, QString> serverBaseURL(const QString& normalized) {
    const QUrl url(normalized, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return ConnectionStateText::tr("Invalid server URL.");
    // The account goes in its own fields: a name or password in the address
    // would be kept with the host and travel in every request.
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return ConnectionStateText::tr(
            "Remove the user name and password from the address; enter them in their own fields.");
    // The password never travels unencrypted beyond this computer.
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        return ConnectionStateText::tr(
            "Credentials are only sent over HTTPS. Use an https:// address for this server.");
    return url;
}

const ClientInfo* matchingClient(const std::optional<QList<ClientInfo>>& clients, const QString& name) {
    if (!clients) return nullptr;
    const QString wanted = name.toLower();
    const auto equals = [&](const std::optional<QString>& text) { return text && text->toLower() == wanted; };
    for (const ClientInfo& c : *clients)
        if (equals(c.userName)) return &c;
    for (const ClientInfo& c : *clients)
        if (equals(c.computerName)) return &c;
    for (const ClientInfo& c : *clients) {
        if (!c.guestFiles) continue;
        for (const GuestFile& f : *c.guestFiles)
            if (equals(f.accountName)) return &c;
    }
    return nullptr;
}

ServerConnectionState::ServerConnectionState(QObject* parent)
    : ServerConnectionState(std::make_unique<TrustedHostStore>(), parent) {}

ServerConnectionState::ServerConnectionState(std::unique_ptr<TrustedHostStore> trustedHosts, QObject* parent)
    : ServerConnection(parent)
    , trustedHosts_(std::move(trustedHosts)) {}

ServerConnectionState::~ServerConnectionState() = default;

const ClientInfo* ServerConnectionState::matchingClient(const QString& name) const {
    return quorvane::matchingClient(clients_, name);
}

void ServerConnectionState::setApiClient(FMAdminAPIClient* client) {
    FMAdminAPIClient* previous = apiClient_;
    if (previous == client) return;
    apiClient_ = client;
    emit apiClientChanged();
    // The session of an earlier attempt ends before the client goes.
    if (previous) previous->shutDown();
}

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
    readFailures_.fill(std::nullopt);
    for (const FailedRead& failed : s.failedReads)
        readFailures_[static_cast<std::size_t>(failed.record)] = failed.message;
    // A list whose read failed is unknown, not empty.
    const auto list = [&s](const auto& items, ServerRecord record) {
        using List = std::decay_t<decltype(items)>;
        return s.readFailed(record) ? std::optional<List>() : std::optional<List>(items);
    };
    writeRecord(serverMetadata_, s.metadata, ServerRecord::serverMetadata);
    writeRecord(serverStatus_, s.status, ServerRecord::serverStatus);
    writeRecord(serverConfig_, s.config, ServerRecord::serverConfig);
    writeRecord(databases_, list(s.databases, ServerRecord::databases), ServerRecord::databases);
    writeRecord(clients_, list(s.clients, ServerRecord::clients), ServerRecord::clients);
    writeRecord(schedules_, list(s.schedules, ServerRecord::schedules), ServerRecord::schedules);
    writeRecord(dataAPIUsage_, s.dataAPIUsage, ServerRecord::dataAPIUsage);
    writeRecord(proGoTimeout_, s.proGoTimeout, ServerRecord::proGoTimeout);
    writeRecord(webDirectTimeout_, s.webDirectTimeout, ServerRecord::webDirectTimeout);
    writeRecord(fmseQueuing_, s.fmseQueuing, ServerRecord::fmseQueuing);
    writeRecord(licenseInfo_, s.licenseInfo, ServerRecord::licenseInfo);
    writeRecord(backupPath_, s.backupPath, ServerRecord::backupPath);
    writeRecord(parallelBackup_, s.parallelBackup, ServerRecord::parallelBackup);
    writeRecord(plugins_, list(s.plugins, ServerRecord::plugins), ServerRecord::plugins);
    writeRecord(xdbcConfig_, s.xdbcConfig, ServerRecord::xdbcConfig);
    writeRecord(dataAPIConfig_, s.dataAPIConfig, ServerRecord::dataAPIConfig);
    writeRecord(odataConfig_, s.odataConfig, ServerRecord::odataConfig);
    writeRecord(webDirectConfig_, s.webDirectConfig, ServerRecord::webDirectConfig);
    writeRecord(certificateInfo_, s.certificateInfo, ServerRecord::certificateInfo);
    setLastFetchTime(s.fetchTime);
}

void ServerConnectionState::clearServerData() {
    readFailures_.fill(std::nullopt);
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

void ServerConnectionState::setCredentialsNotSaved(bool notSaved) {
    if (credentialsNotSaved_ == notSaved) return;
    credentialsNotSaved_ = notSaved;
    emit credentialsNotSavedChanged();
}

void ServerConnectionState::forgetPassword() {
    writeIfChanged(this, storedPassword_, std::optional<QString>(),
                   &ServerConnectionState::storedPasswordChanged);
}

void ServerConnectionState::startConnect(const QString& host, const QString& username,
                                         const QString& password, bool saveToKeychain) {
    const quint64 attempt = ++attempt_;
    lastFailure_.reset();
    const QString normalized = normalizeServerURL(host);
    setStatus(ConnectionStatus{ConnectionStatus::Kind::connecting, {}});
    setCredentialsNotSaved(false);
    setStoredCredentials(normalized, username, password, saveToKeychain);

    const std::variant<QUrl, QString> url = serverBaseURL(normalized);
    if (const QString* refusal = std::get_if<QString>(&url)) {
        forgetPassword();
        setStatus(ConnectionStatus::error(*refusal));
        return;
    }

    auto* client = new FMAdminAPIClient(std::get<QUrl>(url), *trustedHosts_, this);
    if (clientSetup_) clientSetup_(*client);
    setApiClient(client);
    client->login(
        username, password,
        [this, attempt, client, normalized, username, password,
         saveToKeychain](std::optional<FMAdminAPIError> error) {
            // A later connect or a disconnect took over: the client is shutting down.
            if (attempt != attempt_) return;
            if (error) return handleConnectionError(*error);
            if (saveToKeychain && credentialStore_)
                credentialStore_->save(normalized, username, password, this, [this, attempt](bool saved) {
                    if (attempt == attempt_ && !saved) setCredentialsNotSaved(true);
                });
            client->fetchSnapshot(
                [this, attempt, normalized](ServerSnapshot snapshot, std::optional<FMAdminAPIError> failure) {
                    if (attempt != attempt_) return;
                    // Not one read succeeded (the server went away after the login,
                    // or answered nothing that decodes), or a certificate question
                    // came up: no facts to show.
                    if (failure) return handleConnectionError(*failure);
                    applySnapshot(snapshot);
                    setConnectedHost(normalized);
                    setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
                });
        });
}

void ServerConnectionState::handleConnectionError(const FMAdminAPIError& error) {
    lastFailure_ = error.kind;
    if (error.kind == FMAdminAPIError::Kind::sslTrustRequired) {
        // The attempt's input stays for the retry after the user's decision.
        setTrustPrompt(true, error.host, error.certificate);
        setStatus(ConnectionStatus{});
        return;
    }
    if (error.kind == FMAdminAPIError::Kind::certificateChanged) {
        // Asked again, as the replacement of the certificate trusted before.
        setTrustPrompt(true, error.host, error.certificate, error.trustedSha256);
        setStatus(ConnectionStatus{});
        return;
    }
    // The session the login opened ends now, not at the next connect or at
    // quit. (A certificate question keeps the client until it is answered:
    // only a trusted server may be sent the token to end its session.)
    setApiClient(nullptr);
    // Forgotten before the status is announced: a form made for the error
    // does not fill it in.
    forgetPassword();
    setStatus(ConnectionStatus::error(error.message()));
}

void ServerConnectionState::startDisconnect() {
    ++attempt_; // whatever is still under way lands nowhere
    lastFailure_.reset();
    setApiClient(nullptr);
    // The stored host, user name and keychain choice and the certificate
    // question stay as they are; the password goes.
    setStatus(ConnectionStatus{});
    setConnectedHost(std::nullopt);
    clearServerData();
    forgetPassword();
    // Whether the session's password reached the keychain is no news once it is over.
    setCredentialsNotSaved(false);
    emit sessionEnded();
}

void ServerConnectionState::disconnectWithin(std::chrono::milliseconds limit, std::function<void()> ended) {
    startDisconnect();
    // A client that was let go logs out and then deletes itself: those still
    // here are the sessions not yet ended.
    const QList<FMAdminAPIClient*> ending = findChildren<FMAdminAPIClient*>(Qt::FindDirectChildrenOnly);
    if (ending.isEmpty()) return ended();
    struct Wait {
        qsizetype remaining = 0;
        std::function<void()> ended;
        void finish() {
            if (auto done = std::exchange(ended, {})) done();
        }
    };
    auto wait = std::make_shared<Wait>(Wait{ending.size(), std::move(ended)});
    for (FMAdminAPIClient* client : ending)
        connect(client, &QObject::destroyed, this, [wait] {
            if (--wait->remaining == 0) wait->finish();
        });
    // A server that stopped answering holds no one up for longer.
    QTimer::singleShot(limit, this, [wait] { wait->finish(); });
}

void ServerConnectionState::startRefresh() {
    FMAdminAPIClient* client = apiClient_;
    if (!client || status_.kind != ConnectionStatus::Kind::connected) return;
    const quint64 attempt = attempt_;
    client->fetchSnapshot([this, attempt, client](ServerSnapshot snapshot,
                                                  std::optional<FMAdminAPIError> failure) {
        if (attempt != attempt_ || apiClient_ != client || status_.kind != ConnectionStatus::Kind::connected)
            return;
        // Not one read succeeded: the server is gone or unreadable, not empty;
        // or its certificate is not the one trusted, and the user is asked as
        // at a connect. The facts of the last snapshot stay, with their time.
        if (failure) return handleConnectionError(*failure);
        lastFailure_.reset();
        applySnapshot(snapshot);
    });
}

void ServerConnectionState::cancelPendingTrust() {
    setApiClient(nullptr);
    setTrustPrompt(false, std::nullopt);
    setStatus(
        ConnectionStatus::error(ConnectionStateText::tr("Connection cancelled — certificate not trusted.")));
    forgetPassword();
}

void ServerConnectionState::trustPendingHostAndRetry() {
    if (!pendingSSLHost()) return;
    const std::optional<ServerCertificate> certificate = pendingCertificate();
    if (!certificate) {
        // Nothing to pin: trusting a host without its certificate is not offered.
        cancelPendingTrust();
        return;
    }
    trustedHosts_->trust(*certificate);
    setTrustPrompt(false, std::nullopt);
    if (storedHost_ && storedUsername_ && storedPassword_)
        startConnect(*storedHost_, *storedUsername_, *storedPassword_, storedSaveToKeychain_);
}

} // namespace quorvane
