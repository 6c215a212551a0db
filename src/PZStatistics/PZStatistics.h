#pragma once
// The statistics core: receives every analytics event, completes it into the uploaded record
// (common parameters, preset, session id, client id, network type), stores it and hands it to
// the upload session. Reloads the stored backlog 5 seconds after each activation, leaving out
// what is already waiting or travelling, so no event is uploaded twice. One instance for the
// process; lives on the main thread (recording is always queued there).

#include "StatisticsConfiguration.h"
#include "StatisticsPreset.h"
#include "StatisticsSession.h"
#include "QNLatestRequest.h"

#include <QMutex>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class PZStatistics : public QObject
{
    Q_OBJECT
public:
    enum class ReachabilityStatus { Unknown = -1, NotReachable = 0, ViaWWAN = 1, ViaWiFi = 2 };

    static PZStatistics *sharedManager();

    void registerConfiguration(std::shared_ptr<StatisticsConfiguration> configuration);
    StatisticsConfiguration *configuration() const { return m_configuration.get(); }
    StatisticsSession *session() const { return m_session; }

    void updateCommonParams(const QVariantMap &params);
    void updatePreset(const StatisticsPreset &preset);
    StatisticsPreset &statisticsPreset();

    // Start-up: while held, recorded events wait in memory, in order, and the store, the upload
    // session and the reachability monitor are left alone; resumeRecording() (after the first
    // scene is on screen) ends the hold and records them on the next turn of the loop, in order,
    // as if they had just arrived; an event already queued when recording resumed is recorded
    // after them. Main thread.
    void holdRecording();
    void resumeRecording();
    bool isRecordingHeld() const { return m_held; }

    // Queued to the main thread, also when called there.
    void addStatistic(const StatisticsObject &object, const QString &et, const QString &en);
    void addStatistic(const StatisticsObject &object) { addStatistic(object, QString(), QString()); }
    void rebaseStatistic(StatisticsObject &object, const QString &et, const QString &en);

    void sendDataToSession();
    bool isSatisfyStrategy() const;
    bool isSatisfyLimitCountStrategy() const;
    bool isSatisfyNetStrategy() const;

    QString networkType() const;
    QString getWwanNetworkType() const;
    // Name of a radio access technology (its platform constant's text, e.g. "CTRadioAccessTechnologyLTE").
    static QString wwanNameForRadioAccessTechnology(const QString &technology);

    QVariantMap getCuidObject() const;
    void saveCuidObject(const QVariantMap &object);
    QVariant getObjectForKey(const QString &key) const;
    void saveObject(const QVariant &object, const QString &key);
    static QString cuidKey();

    QList<StatisticsObject> loadStatisticsFromDB();
    void startHistoryTask();
    void appDidBecomeActive();
    void appWillResignActive();
    void appDidReceiveMemoryWarning() {}

    QString sessionId() const { return m_sessionId; }
    qint64 sessionIdCreateTime() const { return m_sessionIdCreateTime; }
    QList<StatisticsObject> waitingTaskDataArray() const;

    ReachabilityStatus reachabilityStatus() const;
    // Tests and the platform layer: the status the strategies and network type read.
    void setReachabilityStatus(std::optional<ReachabilityStatus> status) { m_reachabilityOverride = status; }
    void setRadioAccessTechnology(const QString &technology) { m_radioAccessTechnology = technology; }
    static void setHistoryDelayMsForTesting(int ms);
    // Tests: drops the session, configuration, preset and session id (not the stored cuid).
    void resetForTesting();

Q_SIGNALS:
    // Main thread, after a history load handed its events over (count may be 0).
    void historyLoaded(int count);

private:
    PZStatistics();
    void addNotificationObserver();
    void startMonitorNetReachability();
    void handHistory(const QList<StatisticsObject> &objects);
    // Completes, stores and hands over one event (addStatistic's queued part, not held).
    void recordStatistic(const StatisticsObject &object, const QString &et, const QString &en);

    std::shared_ptr<StatisticsConfiguration> m_configuration;
    StatisticsSession *m_session = nullptr;
    std::optional<StatisticsPreset> m_preset;
    mutable QMutex m_waitingLock;
    QList<StatisticsObject> m_waitingTaskDataArray;
    QString m_sessionId;
    qint64 m_sessionIdCreateTime = 0;
    std::optional<ReachabilityStatus> m_reachabilityOverride;
    QString m_radioAccessTechnology;
    QTimer *m_historyTimer; // a child, so it follows the core to the main thread
    QNLatestRequest m_historyRequests;
    bool m_observing = false;
    bool m_monitoring = false;
    bool m_held = false;
    bool m_replayPending = false; // resumed; the held events are recorded on the next turn
    QList<std::function<void()>> m_heldWork;
};
