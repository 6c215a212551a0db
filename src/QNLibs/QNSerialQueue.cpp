#include "QNSerialQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <tuple>

#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int kBackgroundNice = 10;

// The queues placed on the shared thread, and whether it has been ended. Never destroyed: queues
// live for the process and may be reached while its statics go.
struct SharedQueues
{
    QMutex lock;
    QList<QNSerialQueue *> queues;
    bool finished = false;
};
SharedQueues &sharedQueues()
{
    static auto *queues = new SharedQueues;
    return *queues;
}

std::pair<QThread *, QObject *> startThread(const QString &name)
{
    auto *thread = new QThread;
    thread->setObjectName(name);
    auto *context = new QObject;
    context->moveToThread(thread);
    thread->start();
    return {thread, context};
}
} // namespace

QNSerialQueue::QNSerialQueue(const QString &name, Placement placement)
{
    if (placement == Placement::SharedThread) {
        static const std::pair<QThread *, QObject *> shared = [] {
            const auto started = startThread(QStringLiteral("qn.serial.shared"));
            QMetaObject::invokeMethod(started.second, [] { yieldToAppThreads(); }, Qt::QueuedConnection);
            return started;
        }();
        std::tie(m_thread, m_context) = shared;
        m_shared = true;
        const QMutexLocker locker(&sharedQueues().lock);
        sharedQueues().queues.append(this);
        return;
    }
    std::tie(m_thread, m_context) = startThread(name);
}

void QNSerialQueue::async(std::function<void()> task)
{
    if (m_shared && sharedThreadFinished()) {
        // The thread has ended: the task runs here, one at a time (a task may queue another).
        static QRecursiveMutex inlineRuns;
        const QMutexLocker locker(&inlineRuns);
        task();
        return;
    }
    bool wake = false;
    {
        const QMutexLocker locker(&m_lock);
        m_pending.append(std::move(task));
        wake = !std::exchange(m_woken, true);
    }
    if (wake)
        QMetaObject::invokeMethod(m_context, [this] { drain(); }, Qt::QueuedConnection);
}

void QNSerialQueue::drain()
{
    for (;;) {
        QList<std::function<void()>> batch;
        {
            const QMutexLocker locker(&m_lock);
            if (m_pending.isEmpty()) {
                m_woken = false;
                return;
            }
            batch.swap(m_pending);
        }
        for (const std::function<void()> &task : std::as_const(batch))
            task();
    }
}

bool QNSerialQueue::sharedThreadFinished()
{
    const QMutexLocker locker(&sharedQueues().lock);
    return sharedQueues().finished;
}

void QNSerialQueue::finishSharedThread()
{
    QList<QNSerialQueue *> queues;
    {
        const QMutexLocker locker(&sharedQueues().lock);
        if (sharedQueues().finished)
            return;
        queues = sharedQueues().queues;
    }
    // Twice: a task of one queue may have queued a task on another.
    for (int pass = 0; pass < 2; ++pass) {
        for (QNSerialQueue *queue : std::as_const(queues))
            queue->waitForQueued();
    }
    {
        const QMutexLocker locker(&sharedQueues().lock);
        sharedQueues().finished = true;
    }
    if (queues.isEmpty())
        return;
    QThread *thread = queues.first()->m_thread;
    thread->quit();
    thread->wait();
    // What was queued between the last wait and the end runs here.
    for (QNSerialQueue *queue : std::as_const(queues))
        queue->drain();
}

void QNSerialQueue::waitForQueued()
{
    if (m_shared && sharedThreadFinished())
        return;
    QSemaphore done;
    async([&done] { done.release(); });
    done.acquire();
}

bool QNSerialQueue::isCurrent() const { return QThread::currentThread() == m_thread; }

void QNSerialQueue::yieldToAppThreads()
{
    // A nice value is the calling thread's own on Linux, and raising it needs no right. Counted
    // from the main thread's (its id is the process's), so a process started nice keeps its
    // recorders below its other threads, and a thread that inherited the value keeps it.
    static const int target = std::min(getpriority(PRIO_PROCESS, id_t(getpid())) + kBackgroundNice, 19);
    setpriority(PRIO_PROCESS, 0, target);
}
