#pragma once
// The upload session: a waiting list of events and at most maxConcurrentOperationCount running
// tasks of up to 50 events each. Its serial queue is the main thread: every operation that
// touches the lists runs there (directly when called there, else queued), which is also where
// the HTTP callbacks and resend timers of its tasks arrive. Lives as long as the core.

#include "StatisticsConfiguration.h"
#include "StatisticsTask.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

class StatisticsSession : public QObject, public StatisticsTaskDelegate
{
    Q_OBJECT
public:
    static constexpr int BatchSize = 50;

    explicit StatisticsSession(std::shared_ptr<StatisticsConfiguration> configuration, QObject *parent = nullptr);
    ~StatisticsSession() override;

    StatisticsConfiguration *configuration() const override { return m_configuration.get(); }

    void addStatistics(const QList<StatisticsObject> &objects);
    void addTaskDataToArray(const StatisticsObject &object);
    void startTaskMore();
    void waitingTimeout();
    qint64 sendingCount() const;
    bool isExist(const StatisticsObject &object) const;
    void removeTask(StatisticsTask *task);
    void cancelAllTask();
    void clearTaskForMemoryWarning();

    void taskSuccess(StatisticsTask *task) override;
    void taskFailOne(StatisticsTask *task, const QString &error) override;
    void taskFail(StatisticsTask *task) override;
    void taskWillResend(StatisticsTask *task) override;

    // Main thread: what is waiting here or travels in a task, and what was delivered (and so
    // deleted) since the last mark. A history load uses them so nothing is uploaded twice.
    QSet<QString> identitiesWaitingOrInFlight() const;
    // Delivered identities are remembered only while a history load is reading.
    void beginHistoryLoad()
    {
        m_deliveredSinceMark.clear();
        m_trackDelivered = true;
    }
    void endHistoryLoad()
    {
        m_deliveredSinceMark.clear();
        m_trackDelivered = false;
    }
    const QSet<QString> &deliveredSinceMark() const { return m_deliveredSinceMark; }

    QList<StatisticsObject> waitingTaskDataArray() const { return m_waitingTaskDataArray; }
    QList<StatisticsTask *> taskArray() const { return m_taskArray; }

    // Delay of the single-event entry's timer; tests shorten it.
    static void setWaitingIntervalMsForTesting(int ms);

private:
    void onQueue(std::function<void()> fn);

    std::shared_ptr<StatisticsConfiguration> m_configuration;
    QList<StatisticsObject> m_waitingTaskDataArray;
    QList<StatisticsTask *> m_taskArray;
    QSet<QString> m_deliveredSinceMark;
    bool m_trackDelivered = false;
    QTimer m_waitingTimer;
};
