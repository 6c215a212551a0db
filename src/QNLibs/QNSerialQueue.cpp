#include "QNSerialQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <utility>

QNSerialQueue::QNSerialQueue(const QString &name)
{
    m_thread = new QThread;
    m_thread->setObjectName(name);
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    m_thread->start();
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
