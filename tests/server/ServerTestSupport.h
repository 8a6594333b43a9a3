#pragma once

// Helpers of the live-connection tests: the Admin API emulator on 127.0.0.1
// and ways to wait for a client's callbacks.

#include "AdminApiEmulator.h"
#include "server/FMAdminAPIClient.h"
#include "server/TrustedHostStore.h"
#include "support/TestSupport.h"

#include <QSslCertificate>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane::test {

inline const QString kUser = QStringLiteral("admin");
inline const QString kPassword = QStringLiteral("s3cret pass:word");

// One certificate per test process: generating takes a moment.
inline const GeneratedCertificate& localCertificate() {
    static const GeneratedCertificate certificate = [] {
        QString error;
        auto generated = generateSelfSignedCertificate({}, &error);
        if (!generated) ADD_FAILURE() << error.toStdString();
        return generated ? *generated : GeneratedCertificate{QSslCertificate(), QSslKey()};
    }();
    return certificate;
}

inline std::unique_ptr<AdminApiEmulator> startEmulator(AdminApiEmulator::Options options = {},
                                                       std::optional<GeneratedCertificate> certificate = {}) {
    if (options.password.isEmpty()) options.password = kPassword;
    auto emulator = std::make_unique<AdminApiEmulator>(options);
    if (options.tls) emulator->useCertificate(certificate ? *certificate : localCertificate());
    QString error;
    EXPECT_TRUE(emulator->start(0, &error)) << error.toStdString();
    return emulator;
}

// The emulator stopped and started again on the same port with a certificate
// of its own, as a restarted server makes a new one.
inline void restartWithNewCertificate(std::unique_ptr<AdminApiEmulator>& emulator) {
    const quint16 port = emulator->port();
    emulator.reset();
    AdminApiEmulator::Options options;
    options.password = kPassword;
    emulator = std::make_unique<AdminApiEmulator>(options);
    const std::optional<GeneratedCertificate> fresh = generateSelfSignedCertificate({});
    ASSERT_TRUE(fresh);
    emulator->useCertificate(*fresh);
    QString error;
    ASSERT_TRUE(emulator->start(port, &error)) << error.toStdString();
}

// A certificate trusted for the emulator's address.
inline ServerCertificate certificateOf(const AdminApiEmulator& emulator) {
    ServerCertificate c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = emulator.port();
    c.sha256 = emulator.certificate().digest(QCryptographicHash::Sha256);
    return c;
}

// Runs the event loop until the callback handed to `start` has run.
template <class Result> Result await(const std::function<void(std::function<void(Result)>)>& start) {
    std::optional<Result> result;
    start([&](Result r) { result = std::move(r); });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 60000)) << "no answer";
    return result ? std::move(*result) : Result{};
}

inline std::optional<FMAdminAPIError> awaitLogin(FMAdminAPIClient& client, const QString& user = kUser,
                                                 const QString& password = kPassword) {
    return await<std::optional<FMAdminAPIError>>(
        [&](auto done) { client.login(user, password, std::move(done)); });
}

template <class T> AdminApiResult<T> awaitRequest(FMAdminAPIClient& client, const QString& path) {
    return await<AdminApiResult<T>>([&](auto done) { client.request<T>(path, std::move(done)); });
}

struct SnapshotOutcome {
    ServerSnapshot snapshot;
    std::optional<FMAdminAPIError> failure;
};

inline SnapshotOutcome awaitSnapshotOutcome(FMAdminAPIClient& client) {
    return await<SnapshotOutcome>([&](auto done) {
        client.fetchSnapshot([done](ServerSnapshot snapshot, std::optional<FMAdminAPIError> failure) {
            done(SnapshotOutcome{std::move(snapshot), std::move(failure)});
        });
    });
}

inline ServerSnapshot awaitSnapshot(FMAdminAPIClient& client) {
    return awaitSnapshotOutcome(client).snapshot;
}

} // namespace quorvane::test
