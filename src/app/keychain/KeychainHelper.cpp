#include "app/keychain/KeychainHelper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>
#include <qt6keychain/keychain.h>
#include <type_traits>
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

// What a finished job tells its caller.
struct JobResult {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QByteArray data; // what a read found
};

// The thread every keychain job is made and run on. QtKeychain runs its jobs
// one after another on the thread of its first job, and the Secret Service's
// first use connects to the session bus (which may start a bus first) before
// it answers: none of it happens on the GUI thread. Stopped when the
// application object goes.
QObject*& keychainHome() {
    static QObject* home = nullptr; // lives on that thread; the pointer is the GUI thread's
    return home;
}

void stopKeychainThread() {
    QObject* home = std::exchange(keychainHome(), nullptr);
    if (!home) return;
    QThread* thread = home->thread();
    QMetaObject::invokeMethod(home, [home] {
        delete home;
        QThread::currentThread()->quit();
    });
    // A job caught in a blocking bus call keeps its thread (which is then let be).
    if (thread->wait(QDeadlineTimer(5000))) delete thread;
}

QObject* keychainThread() {
    QObject*& home = keychainHome();
    if (!home) {
        auto* thread = new QThread();
        thread->setObjectName(QStringLiteral("Keychain"));
        home = new QObject();
        home->moveToThread(thread);
        thread->start();
        qAddPostRoutine(stopKeychainThread);
    }
    return home;
}

// Hands a job's result to `done` on the thread that started the job, unless
// the caller's context has gone by then (a call without one always hears).
// Made on that thread, deleted there once it has delivered, or with the
// application object (after the keychain thread has stopped).
class Delivery : public QObject {
public:
    Delivery(QObject* context, std::function<void(JobResult)> done)
        : context_(context)
        , hasContext_(context != nullptr)
        , done_(std::move(done)) {
        if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() == thread())
            setParent(app);
    }

    // From the keychain thread.
    void post(JobResult result) {
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                if (!hasContext_ || context_) done_(std::move(result));
                deleteLater();
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QObject> context_;
    bool hasContext_;
    std::function<void(JobResult)> done_;
};

// Makes a job on the keychain thread, lets `setup` fill it in and starts it;
// its result reaches `done` as Delivery hands it over.
template <typename JobType>
void run(const QString& service, std::function<void(JobType&)> setup, QObject* context,
         std::function<void(JobResult)> done) {
    auto* delivery = new Delivery(context, std::move(done));
    QMetaObject::invokeMethod(
        keychainThread(),
        [service, setup = std::move(setup), delivery] {
            auto* job = new JobType(service);
            job->setAutoDelete(true);
            // A secret goes to the keychain or nowhere, never into a plain settings file.
            job->setInsecureFallback(false);
            setup(*job);
            // The job deletes itself after `finished`.
            QObject::connect(job, &QKeychain::Job::finished, job, [delivery](QKeychain::Job* finished) {
                JobResult result{finished->error(), finished->errorString(), {}};
                if constexpr (std::is_same_v<JobType, QKeychain::ReadPasswordJob>)
                    result.data = static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData();
                delivery->post(std::move(result));
            });
            job->start();
        },
        Qt::QueuedConnection);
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
    run<QKeychain::ReadPasswordJob>(
        service, [key](QKeychain::ReadPasswordJob& job) { job.setKey(key); }, context,
        [done = std::move(done)](const JobResult& finished) {
            // A missing item and an unreadable keychain both read as nothing.
            if (finished.error != QKeychain::NoError) return done(std::nullopt);
            done(strictUtf8(finished.data));
        });
}

void writeItem(const QString& service, const QString& key, const QString& text, QObject* context,
               KeychainHelper::OutcomeCallback done) {
    // Replaces an existing item with the same service and key in place.
    run<QKeychain::WritePasswordJob>(
        service,
        [key, text](QKeychain::WritePasswordJob& job) {
            job.setKey(key);
            job.setTextData(text);
        },
        context,
        [done = std::move(done)](const JobResult& finished) {
            if (finished.error == QKeychain::NoError) return done(std::nullopt);
            done(KeychainError{KeychainError::Kind::saveFailed, finished.error, finished.errorString});
        });
}

void deleteItem(const QString& service, const QString& key, QObject* context,
                KeychainHelper::OutcomeCallback done) {
    run<QKeychain::DeletePasswordJob>(
        service, [key](QKeychain::DeletePasswordJob& job) { job.setKey(key); }, context,
        [done = std::move(done)](const JobResult& finished) {
            if (finished.error == QKeychain::NoError || finished.error == QKeychain::EntryNotFound)
                return done(std::nullopt);
            done(KeychainError{KeychainError::Kind::deleteFailed, finished.error, finished.errorString});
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

void KeychainHelper::onKeychainThread(std::function<void()> work) {
    QMetaObject::invokeMethod(keychainThread(), std::move(work), Qt::QueuedConnection);
}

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
