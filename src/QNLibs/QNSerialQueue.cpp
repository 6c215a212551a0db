#include "QNSerialQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <tuple>

#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int kBackgroundNice = 10;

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
        return;
    }
    std::tie(m_thread, m_context) = startThread(name);
}

void QNSerialQueue::async(std::function<void()> task)
{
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

void QNSerialQueue::waitForQueued()
{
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
