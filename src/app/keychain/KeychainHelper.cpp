#include "app/keychain/KeychainHelper.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <qt6keychain/keychain.h>
#include <utility>

namespace quorvane {

const QString KeychainHelper::secretsService = QStringLiteral("com.halvadore.secrets");
const QString KeychainHelper::adminApiService = QStringLiteral("com.halvadore.admin-api");

namespace {

using KeychainError = KeychainHelper::KeychainError;
using Outcome = KeychainHelper::Outcome;
using AdminCredentials = KeychainHelper::AdminCredentials;

constexpr QLatin1StringView kAccountMember("account");
constexpr QLatin1StringView kPasswordMember("password");

template <typename JobType> JobType* newJob(const QString& service) {
    auto* job = new JobType(service);
    job->setAutoDelete(true);
    // A secret goes to the keychain or nowhere, never into a plain settings file.
    job->setInsecureFallback(false);
    return job;
}

// Calls `handler` with the finished job on `context`'s thread, or not at all when
// `context` is gone by then. The job deletes itself after `finished`.
template <typename JobType, typename Handler> void start(JobType* job, QObject* context, Handler handler) {
    QObject::connect(job, &QKeychain::Job::finished, context ? context : job,
                     [handler = std::move(handler)](QKeychain::Job* finished) {
                         handler(*static_cast<JobType*>(finished));
                     });
    job->start();
}

// Only well-formed UTF-8 is text; bytes are taken as they are (a leading byte
// order mark stays part of the value).
std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

void readItem(const QString& service, const QString& key, QObject* context,
              std::function<void(std::optional<QString>)> done) {
    auto* job = newJob<QKeychain::ReadPasswordJob>(service);
    job->setKey(key);
    start(job, context, [done = std::move(done)](QKeychain::ReadPasswordJob& finished) {
        // A missing item and an unreadable keychain both read as nothing.
        if (finished.error() != QKeychain::NoError) return done(std::nullopt);
        done(strictUtf8(finished.binaryData()));
    });
}

void writeItem(const QString& service, const QString& key, const QString& text, QObject* context,
               KeychainHelper::OutcomeCallback done) {
    // Replaces an existing item with the same service and key in place.
    auto* job = newJob<QKeychain::WritePasswordJob>(service);
    job->setKey(key);
    job->setTextData(text);
    start(job, context, [done = std::move(done)](QKeychain::WritePasswordJob& finished) {
        if (finished.error() == QKeychain::NoError) return done(std::nullopt);
        done(KeychainError{KeychainError::Kind::saveFailed, finished.error(), finished.errorString()});
    });
}

void deleteItem(const QString& service, const QString& key, QObject* context,
                KeychainHelper::OutcomeCallback done) {
    auto* job = newJob<QKeychain::DeletePasswordJob>(service);
    job->setKey(key);
    start(job, context, [done = std::move(done)](QKeychain::DeletePasswordJob& finished) {
        const QKeychain::Error error = finished.error();
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) return done(std::nullopt);
        done(KeychainError{KeychainError::Kind::deleteFailed, error, finished.errorString()});
    });
}

// One credentials item per server: its value holds both halves of the pair.
QString encodeCredentials(const QString& username, const QString& password) {
    QJsonObject object;
    object.insert(kAccountMember, username);
    object.insert(kPasswordMember, password);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<AdminCredentials> decodeCredentials(const QString& stored) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue account = object.value(kAccountMember);
    const QJsonValue password = object.value(kPasswordMember);
    if (!account.isString() || !password.isString()) return std::nullopt;
    return AdminCredentials{account.toString(), password.toString()};
}

// Runs one asynchronous operation to its end in a local event loop. The loop is
// also the callback's context, so the callback cannot outlive it.
template <typename Result, typename Begin> Result waitFor(Begin begin) {
    QEventLoop loop;
    std::optional<Result> result;
    begin(&loop, [&](Result value) {
        result = std::move(value);
        loop.quit();
    });
    // Input waits, as it would for any blocking call, so the user cannot start a
    // second keychain action from inside this one; painting and timers go on.
    while (!result)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return std::move(*result);
}

} // namespace

QString KeychainHelper::KeychainError::errorDescription() const {
    switch (kind) {
    case Kind::saveFailed:
        return QCoreApplication::translate("KeychainHelper", "Failed to save credentials (error %1).")
            .arg(status);
    case Kind::deleteFailed:
        return QCoreApplication::translate("KeychainHelper", "Failed to delete credentials (error %1).")
            .arg(status);
    }
    return {};
}

void KeychainHelper::loadSecretAsync(const QString& keyName, QObject* context, SecretCallback done) {
    readItem(secretsService, keyName, context, std::move(done));
}

void KeychainHelper::saveSecretAsync(const QString& value, const QString& keyName, QObject* context,
                                     OutcomeCallback done) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) return deleteItem(secretsService, keyName, context, std::move(done));
    writeItem(secretsService, keyName, trimmed, context, std::move(done));
}

void KeychainHelper::deleteSecretAsync(const QString& keyName, QObject* context, OutcomeCallback done) {
    deleteItem(secretsService, keyName, context, std::move(done));
}

void KeychainHelper::loadAdminCredentialsAsync(const QString& server, QObject* context,
                                               CredentialsCallback done) {
    readItem(adminApiService, server, context, [done = std::move(done)](std::optional<QString> stored) {
        done(stored ? decodeCredentials(*stored) : std::nullopt);
    });
}

void KeychainHelper::saveAdminCredentialsAsync(const QString& server, const QString& username,
                                               const QString& password, QObject* context,
                                               OutcomeCallback done) {
    writeItem(adminApiService, server, encodeCredentials(username, password), context, std::move(done));
}

void KeychainHelper::deleteAdminCredentialsAsync(const QString& server, QObject* context,
                                                 OutcomeCallback done) {
    deleteItem(adminApiService, server, context, std::move(done));
}

std::optional<QString> KeychainHelper::loadSecret(const QString& keyName) {
    return waitFor<std::optional<QString>>(
        [&](QObject* context, SecretCallback done) { loadSecretAsync(keyName, context, std::move(done)); });
}

KeychainHelper::Outcome KeychainHelper::saveSecret(const QString& value, const QString& keyName) {
    return waitFor<Outcome>([&](QObject* context, OutcomeCallback done) {
        saveSecretAsync(value, keyName, context, std::move(done));
    });
}

KeychainHelper::Outcome KeychainHelper::deleteSecret(const QString& keyName) {
    return waitFor<Outcome>([&](QObject* context, OutcomeCallback done) {
        deleteSecretAsync(keyName, context, std::move(done));
    });
}

std::optional<KeychainHelper::AdminCredentials> KeychainHelper::loadAdminCredentials(const QString& server) {
    return waitFor<std::optional<AdminCredentials>>([&](QObject* context, CredentialsCallback done) {
        loadAdminCredentialsAsync(server, context, std::move(done));
    });
}

KeychainHelper::Outcome KeychainHelper::saveAdminCredentials(const QString& server, const QString& username,
                                                             const QString& password) {
    return waitFor<Outcome>([&](QObject* context, OutcomeCallback done) {
        saveAdminCredentialsAsync(server, username, password, context, std::move(done));
    });
}

KeychainHelper::Outcome KeychainHelper::deleteAdminCredentials(const QString& server) {
    return waitFor<Outcome>([&](QObject* context, OutcomeCallback done) {
        deleteAdminCredentialsAsync(server, context, std::move(done));
    });
}

} // namespace quorvane
