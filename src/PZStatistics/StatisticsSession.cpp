/*
 * Moves events from a waiting list into upload tasks and settles each task's outcome with the
 * cache. Events enter in bulk or one at a time; startTaskMore fills the free slots, and the task
 * callbacks remove or update cache rows before calling it again. The lists have no lock, so
 * changes to them go through onQueue. Callbacks look a task up in m_taskArray before using it,
 * because it may have been removed by the time a queued call runs.
 */
#include "StatisticsSession.h"

#include "PZSOJSONUtil.h"
#include "STLLog.h"

#include <QThread>
#include <algorithm>
#include <atomic>

namespace {
std::atomic_int g_waitingIntervalMs{1000};

QString paramsText(const StatisticsTask *task)
{
    return PZSOJSONUtil::jsonString(task->params()).value_or(QString());
}
} // namespace

// A negative value restores the default of 1000 ms. A timer already running keeps its old delay.
void StatisticsSession::setWaitingIntervalMsForTesting(int ms) { g_waitingIntervalMs.store(ms < 0 ? 1000 : ms); }

StatisticsSession::StatisticsSession(std::shared_ptr<StatisticsConfiguration> configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
{
    m_waitingTimer.setSingleShot(true);
    connect(&m_waitingTimer, &QTimer::timeout, this, &StatisticsSession::waitingTimeout);
}

// Deletes the tasks still listed; those handed to deleteLater have already left the list, so none
// is deleted twice here.
StatisticsSession::~StatisticsSession() { qDeleteAll(m_taskArray); }

// On the session's own thread fn runs before this returns; from another thread it has only been
// queued, so the caller can't count on its effect yet.
void StatisticsSession::onQueue(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void StatisticsSession::addStatistics(const QList<StatisticsObject> &objects)
{
    onQueue([this, objects] {
        m_waitingTaskDataArray.append(objects);
        startTaskMore();
    });
}

void StatisticsSession::addTaskDataToArray(const StatisticsObject &object)
{
    onQueue([this, object] {
        // Events with an identity join the end unless a task already carries them. Those without
        // one go to the front and leave first.
        if (!object.identityID().isEmpty()) {
            if (!isExist(object))
                m_waitingTaskDataArray.append(object);
        } else {
            m_waitingTaskDataArray.prepend(object);
        }
        // A full batch of 50 starts at once. Otherwise the running timer is left alone, so a
        // steady trickle can't postpone it: at 1000 ms, events arriving at 0 and 900 ms are both
        // handled at 1000 ms.
        if (m_waitingTaskDataArray.size() >= BatchSize)
            startTaskMore();
        else if (!m_waitingTimer.isActive())
            m_waitingTimer.start(g_waitingIntervalMs.load());
    });
}

void StatisticsSession::waitingTimeout() { startTaskMore(); }

// Tasks waiting for a resend don't count, so they hold no slot and m_taskArray can be longer than
// the maximum.
qint64 StatisticsSession::sendingCount() const
{
    const qint64 count = std::count_if(m_taskArray.cbegin(), m_taskArray.cend(),
                                       [](const StatisticsTask *task) { return task->state() == StatisticsTask::Sending; });
    STLLOG(QStringLiteral("正在运行的任务个数 %1").arg(count));
    return count;
}

// Existing idle tasks get free slots before new ones are made. With a maximum of 3, one task
// sending, none idle and 120 events waiting, two tasks of 50 start and 20 events stay.
void StatisticsSession::startTaskMore()
{
    onQueue([this] {
        const qint64 maximum = qint64(m_configuration->maxConcurrentOperationCount);
        const qint64 running = sendingCount();
        if (running >= maximum)
            return;
        qint64 free = maximum - running;
        // Copy: starting a task may report synchronously and change the list.
        const QList<StatisticsTask *> tasks = m_taskArray;
        for (StatisticsTask *task : tasks) {
            if (free <= 0)
                break;
            // A task is left Idle when its resend came due with no slot free, or when it was
            // stopped while waiting for one.
            if (task->state() != StatisticsTask::Idle)
                continue;
            task->setDelegate(this);
            task->start();
            --free;
        }
        while (free > 0 && !m_waitingTaskDataArray.isEmpty()) {
            const qsizetype take = std::min<qsizetype>(BatchSize, m_waitingTaskDataArray.size());
            const QList<StatisticsObject> slice = m_waitingTaskDataArray.mid(0, take);
            if (slice.isEmpty()) {
                STLLOG(QStringLiteral("从waitingarray生成task出现错误"));
                break;
            }
            // The events leave the waiting list and the task joins m_taskArray before start(),
            // because a synchronous report re-enters this method and the callbacks ignore unlisted
            // tasks.
            m_waitingTaskDataArray.remove(0, take);
            auto *task = new StatisticsTask(slice, this);
            task->setDelegate(this);
            m_taskArray.append(task);
            STLLOG(QStringLiteral("从waitingarray生成task,并启动"));
            task->start();
            --free;
        }
    });
}

// Searches the tasks only, not the waiting list.
bool StatisticsSession::isExist(const StatisticsObject &object) const
{
    for (const StatisticsTask *task : m_taskArray) {
        const auto datas = task->taskDatas();
        for (const StatisticsObject &data : datas) {
            if (data.identityID() == object.identityID())
                return true;
        }
    }
    return false;
}

QSet<QString> StatisticsSession::identitiesWaitingOrInFlight() const
{
    QSet<QString> ids;
    for (const StatisticsObject &object : m_waitingTaskDataArray)
        ids.insert(object.identityID());
    for (const StatisticsTask *task : m_taskArray) {
        const auto datas = task->taskDatas();
        for (const StatisticsObject &data : datas)
            ids.insert(data.identityID());
    }
    // Events without an identity all add the same empty string, which identifies none of them.
    ids.remove(QString());
    return ids;
}

void StatisticsSession::removeTask(StatisticsTask *task)
{
    if (m_taskArray.removeOne(task)) {
        // Without a delegate, a late report from the task reaches nobody while it awaits deletion.
        task->setDelegate(nullptr);
        task->deleteLater(); // may be inside its own callback
    }
}

void StatisticsSession::cancelAllTask()
{
    onQueue([this] {
        // Iterates over a copy, since the failure reported by a stopped request can remove its
        // task from the list. Waiting events are not touched.
        const QList<StatisticsTask *> tasks = m_taskArray;
        for (StatisticsTask *task : tasks)
            task->stop();
    });
}

void StatisticsSession::clearTaskForMemoryWarning()
{
    onQueue([this] {
        // Drops the waiting events whose identity is a key into the cache. Those without one stay,
        // as do events already in tasks.
        m_waitingTaskDataArray.removeIf([](const StatisticsObject &object) { return !object.identityID().isEmpty(); });
    });
}

void StatisticsSession::taskSuccess(StatisticsTask *task)
{
    onQueue([this, task] {
        if (!m_taskArray.contains(task))
            return;
        STLLOG(QStringLiteral("任务成功, url %1, params %2").arg(task->url(), paramsText(task)));
        QStringList ids;
        const auto datas = task->taskDatas();
        for (const StatisticsObject &object : datas) {
            if (!object.identityID().isEmpty())
                ids.append(object.identityID());
        }
        m_configuration->cache()->removeStatistics(ids);
        // A history load may have read these rows before they were removed, so their identities
        // are kept for it to compare.
        if (m_trackDelivered) {
            for (const QString &id : std::as_const(ids))
                m_deliveredSinceMark.insert(id);
        }
        removeTask(task);
        startTaskMore();
    });
}

void StatisticsSession::taskFailOne(StatisticsTask *task, const QString &)
{
    onQueue([this, task] {
        if (m_taskArray.contains(task))
            STLLOG(QStringLiteral("任务失败一次 url %1, param %2").arg(task->url(), paramsText(task)));
        startTaskMore();
    });
}

void StatisticsSession::taskFail(StatisticsTask *task)
{
    onQueue([this, task] {
        if (!m_taskArray.contains(task))
            return;
        STLLOG(QStringLiteral("任务所有重试都失败 url %1, params %2").arg(task->url(), paramsText(task)));
        // The task has already raised the counts in its copies; this stores them. The rows stay in
        // the cache, where StatisticsDAO returns those with fewer failures first.
        m_configuration->cache()->updateStatisticsDataFailCount(task->taskDatas());
        removeTask(task);
        startTaskMore();
    });
}

void StatisticsSession::taskWillResend(StatisticsTask *task)
{
    onQueue([this, task] {
        if (!m_taskArray.contains(task))
            return;
        // The state is checked again because startTaskMore may have started the task before a
        // queued call runs. With no free slot it stays Idle for startTaskMore to find.
        if (sendingCount() < qint64(m_configuration->maxConcurrentOperationCount)
            && task->state() == StatisticsTask::Idle) {
            task->setDelegate(this);
            task->start();
        }
    });
}

#include "moc_StatisticsSession.cpp"
