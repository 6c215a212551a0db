#include "QNSerialQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <tuple>
#include <utility>

namespace {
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
        static const std::pair<QThread *, QObject *> shared = startThread(QStringLiteral("qn.serial.shared"));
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
