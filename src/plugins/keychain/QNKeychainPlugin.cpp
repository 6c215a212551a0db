#include "QNKeychainPlugin.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <functional>
#include <memory>

#include <qt6keychain/keychain.h>

using platform::KeychainAnswer;
using platform::KeychainError;

namespace {

// Runs a job in a local loop for at most timeoutMs. A job that does not finish in time (a locked
// keyring waiting for a prompt) is left to delete itself whenever it ends.
KeychainError runJob(QKeychain::Job *job, int timeoutMs, const std::function<void(QKeychain::Job *)> &onDone)
{
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return KeychainError::TimedOut;
    }
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoError && onDone)
        onDone(job);
    delete job;
    if (error == QKeychain::NoError)
        return KeychainError::NoError;
    if (error == QKeychain::EntryNotFound)
        return KeychainError::EntryNotFound;
    return KeychainError::Failed;
}

// A job asked for from another thread, run on the service's thread.
struct Pending
{
    QMutex mutex;
    QWaitCondition changed;
    bool started = false;
    bool abandoned = false;
    bool done = false;
    KeychainAnswer answer;
};

} // namespace

// qtkeychain keeps one job queue for the process, on the thread of its first job; a job made on
// another thread races that queue (it may touch the job after its thread deleted it). So a call
// from another thread runs its job here, on the GUI thread, while the caller waits; a call on the
// GUI thread runs in place, in its local loop. A job the GUI thread does not start within the
// time-out is dropped unstarted, so nothing is written after the caller was told it failed.
KeychainAnswer QNKeychainPlugin::onServiceThread(const std::function<KeychainAnswer()> &job, int timeoutMs)
{
    if (QThread::currentThread() == thread())
        return job();
    auto pending = std::make_shared<Pending>();
    QMetaObject::invokeMethod(
        this,
        [pending, job] {
            {
                QMutexLocker lock(&pending->mutex);
                if (pending->abandoned)
                    return;
                pending->started = true;
                pending->changed.wakeAll();
            }
            KeychainAnswer answer = job();
            QMutexLocker lock(&pending->mutex);
            pending->answer = std::move(answer);
            pending->done = true;
            pending->changed.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&pending->mutex);
    const QDeadlineTimer deadline(timeoutMs);
    while (!pending->started && pending->changed.wait(&pending->mutex, deadline)) {
    }
    if (!pending->started) {
        pending->abandoned = true;
        return {KeychainError::TimedOut, QString()};
    }
    // A started job ends within its own time-out.
    while (!pending->done)
        pending->changed.wait(&pending->mutex);
    return std::move(pending->answer);
}

KeychainAnswer QNKeychainPlugin::readPassword(const QString &service, const QString &key, int timeoutMs)
{
    return onServiceThread([&service, &key, timeoutMs] {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        KeychainAnswer answer;
        answer.error = runJob(job, timeoutMs, [&answer](QKeychain::Job *done) {
            answer.value = static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
        });
        return answer;
    }, timeoutMs);
}

KeychainAnswer QNKeychainPlugin::writePassword(const QString &service, const QString &key, const QString &value,
                                               int timeoutMs)
{
    return onServiceThread([&service, &key, &value, timeoutMs] {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        return KeychainAnswer{runJob(job, timeoutMs, {}), QString()};
    }, timeoutMs);
}

KeychainAnswer QNKeychainPlugin::deletePassword(const QString &service, const QString &key, int timeoutMs)
{
    return onServiceThread([&service, &key, timeoutMs] {
        auto *job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return KeychainAnswer{runJob(job, timeoutMs, {}), QString()};
    }, timeoutMs);
}

#include "moc_QNKeychainPlugin.cpp"
