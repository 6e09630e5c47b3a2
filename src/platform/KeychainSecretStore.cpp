#include "platform/KeychainSecretStore.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

/// On Linux the keyring lives on the session bus. Asking without one would load its libraries and try to start a bus.
bool keyringMayExist()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
#else
    return true;
#endif
}

/// One call of `read`, which ends with its last answer or when the patience runs out.
struct Reading {
    std::function<void(const SecretStore::Secrets &)> done;
    qsizetype unanswered = 0;
    SecretStore::Secrets found;

    void finish()
    {
        if (done) {
            std::exchange(done, nullptr)(found);
        }
    }
};

/// Jobs run one after another and delete themselves. They have no parent on purpose:
/// the keyring's library calls back into a job whenever it answers, however late.
void start(QKeychain::Job *job, const QString &name)
{
    job->setInsecureFallback(false);
    job->setKey(name);
    job->start();
}

QKeychain::Job *createWriteJob(const QString &service, const QString &value)
{
    if (value.isEmpty()) {
        return new QKeychain::DeletePasswordJob(service);
    }
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setTextData(value);
    return job;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds patience)
    : m_service(std::move(service))
    , m_patience(patience)
{
}

KeychainSecretStore::~KeychainSecretStore()
{
    if (m_pendingWrites > 0) {
        QEventLoop loop;
        connect(this, &KeychainSecretStore::writesFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(m_patience, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void KeychainSecretStore::read(const QStringList &names, std::function<void(const Secrets &)> done)
{
    if (names.isEmpty() || !keyringMayExist()) {
        done({});
        return;
    }
    const auto reading = std::make_shared<Reading>(Reading{.done = std::move(done), .unanswered = names.size()});
    QTimer::singleShot(m_patience, this, [reading] { reading->finish(); });
    for (const QString &name : names) {
        auto *job = new QKeychain::ReadPasswordJob(m_service);
        connect(job, &QKeychain::Job::finished, this, [reading, job] {
            if (job->error() == QKeychain::NoError) {
                reading->found.insert(job->key(), job->textData());
            }
            if (--reading->unanswered == 0) {
                reading->finish();
            }
        });
        start(job, name);
    }
}

void KeychainSecretStore::write(const QString &name, const QString &value)
{
    if (!keyringMayExist()) {
        return;
    }
    QKeychain::Job *job = createWriteJob(m_service, value);
    ++m_pendingWrites;
    connect(job, &QKeychain::Job::finished, this, [this] {
        if (--m_pendingWrites == 0) {
            Q_EMIT writesFinished();
        }
    });
    start(job, name);
}
