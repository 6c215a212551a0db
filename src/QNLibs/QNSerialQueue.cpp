#include "QNSerialQueue.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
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
    // Read on every task given to a shared queue: a flag, not the lock.
    std::atomic<bool> finished{false};
    // Set when the work left at quit outran its time: what has not started is dropped.
    std::atomic<bool> discarding{false};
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
        if (sharedQueues().discarding)
            return;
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
        for (const std::function<void()> &task : std::as_const(batch)) {
            if (m_shared && sharedQueues().discarding) {
                const QMutexLocker locker(&m_lock);
                m_pending.clear();
                m_woken = false;
                return;
            }
            task();
        }
    }
}

bool QNSerialQueue::sharedThreadFinished() { return sharedQueues().finished; }

void QNSerialQueue::finishSharedThread(int budgetMs)
{
    QList<QNSerialQueue *> queues;
    {
        const QMutexLocker locker(&sharedQueues().lock);
        if (sharedQueues().finished)
            return;
        queues = sharedQueues().queues;
    }
    // Twice: a task of one queue may have queued a task on another. A quit does not wait long:
    // past the time given, what has not started is dropped (a log's record of an answer of
    // megabytes takes seconds to mask).
    const QDeadlineTimer deadline(budgetMs);
    bool inTime = true;
    for (int pass = 0; pass < 2 && inTime; ++pass) {
        for (QNSerialQueue *queue : std::as_const(queues)) {
            const auto done = std::make_shared<QSemaphore>();
            queue->async([done] { done->release(); });
            if (!done->tryAcquire(1, int(std::max<qint64>(0, deadline.remainingTime())))) {
                inTime = false;
                break;
            }
        }
    }
    sharedQueues().discarding = !inTime;
    sharedQueues().finished = true;
    if (queues.isEmpty())
        return;
    // The task running now ends; nothing runs there after it.
    QThread *thread = queues.first()->m_thread;
    thread->quit();
    thread->wait();
    // What was queued between the last wait and the end runs here, when there was time for it.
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
