/*
 * Records events on the core's own thread: each is completed with common, preset, session and cuid
 * parameters, given an identity, put in the waiting list and the store, and passed to the session
 * once count and network allow. While recording is held, events are kept as closures and replayed
 * in order. Some time after each activation the store is read on a pool thread and rows not
 * already on their way join the waiting list. The identity ties the copies in memory, session and
 * store together. A configuration must be registered before events are recorded, otherwise they
 * are dropped.
 */
#include "PZStatistics.h"

#include "PZODeviceHelper.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNUserDefaults.h"
#include "STLLog.h"
#include "StatisticsAppLifecycle.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>

#include <utility>

namespace {
std::atomic_int g_historyDelayMs{5000};
constexpr qint64 kSessionLifetimeSeconds = 600;

QString uuid() { return StatisticsUUIDKeyGenerator::uuidString(); }
} // namespace

// A negative value brings back the default of 5000 ms.
void PZStatistics::setHistoryDelayMsForTesting(int ms) { g_historyDelayMs.store(ms < 0 ? 5000 : ms); }

PZStatistics *PZStatistics::sharedManager()
{
    static PZStatistics *instance = [] {
        auto *core = new PZStatistics; // lives for the process
        // The first caller may be on another thread, such as the auto-track worker. Moving the
        // core takes its child timer along, so queued calls and timeouts run on the application's
        // thread.
        if (auto *app = QCoreApplication::instance())
            core->moveToThread(app->thread());
        return core;
    }();
    return instance;
}

PZStatistics::PZStatistics()
    : m_historyTimer(new QTimer(this))
{
    m_historyTimer->setSingleShot(true);
    connect(m_historyTimer, &QTimer::timeout, this, &PZStatistics::startHistoryTask);
}

// May be called again: the old session is replaced, while events in the waiting list stay and go
// to the new one. A null configuration changes nothing.
void PZStatistics::registerConfiguration(std::shared_ptr<StatisticsConfiguration> configuration)
{
    if (!configuration)
        return;
    m_configuration = std::move(configuration);
    STLLog::sharedLog()->setEnableLog(m_configuration->enableLog);
    delete m_session;
    m_session = new StatisticsSession(m_configuration, this);
    addNotificationObserver();
}

void PZStatistics::holdRecording() { m_held = true; }

void PZStatistics::resumeRecording()
{
    if (!m_held)
        return;
    m_held = false;
    // The held events are recorded on the next turn, all together and in order. Until then an
    // event already on its way (queued before this call, run after it) joins them at the end:
    // recorded at once, it would be stored before the events held since the launch, and in the
    // very turn of the first paint.
    m_replayPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Hold and resume can both happen twice before this turn comes, which queues two of these
        // calls. The first takes all the work and the second finds nothing pending.
        if (!m_replayPending)
            return;
        m_replayPending = false;
        // Held again meanwhile: the events wait for that hold to end.
        if (m_held)
            return;
        const QList<std::function<void()>> work = std::exchange(m_heldWork, {});
        for (const auto &record : work)
            record();
    }, Qt::QueuedConnection);
}

void PZStatistics::addNotificationObserver()
{
    // Registration can be repeated, but a second connection would run each handler twice per
    // change.
    if (m_observing)
        return;
    m_observing = true;
    StatisticsAppLifecycle *lifecycle = StatisticsAppLifecycle::instance();
    connect(lifecycle, &StatisticsAppLifecycle::becameActive, this, &PZStatistics::appDidBecomeActive);
    connect(lifecycle, &StatisticsAppLifecycle::resignedActive, this, &PZStatistics::appWillResignActive);
}

void PZStatistics::startMonitorNetReachability()
{
    // No backend may be available, so instance() can still be null after loading; the next
    // question then tries again.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation *information = QNetworkInformation::instance();
    if (information && !m_monitoring) {
        m_monitoring = true;
        // A change of reachability only logs; it starts no upload.
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                [this] { STLLOG(QStringLiteral("网络状态改变 %1").arg(int(reachabilityStatus()))); });
    }
}

PZStatistics::ReachabilityStatus PZStatistics::reachabilityStatus() const
{
    if (m_reachabilityOverride)
        return *m_reachabilityOverride;
    // The backend (network plugins, a system bus connection) loads with the first question,
    // not with the launch: the first scene asks none.
    const_cast<PZStatistics *>(this)->startMonitorNetReachability();
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information)
        return ReachabilityStatus::Unknown;
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
        return ReachabilityStatus::Unknown;
    case QNetworkInformation::Reachability::Disconnected:
        return ReachabilityStatus::NotReachable;
    // Local, Site and Online all count as connected; the transport medium below then decides
    // between the two connected states.
    default:
        break;
    }
    // A desktop's wired or wireless link counts as the phone's Wi-Fi.
    return information->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? ReachabilityStatus::ViaWWAN
                                                                                           : ReachabilityStatus::ViaWiFi;
}

// Replaces the whole set and does not merge. Without a configuration the parameters are dropped.
void PZStatistics::updateCommonParams(const QVariantMap &params)
{
    if (m_configuration)
        m_configuration->commonParams = params;
}

void PZStatistics::updatePreset(const StatisticsPreset &preset) { m_preset = preset; }

StatisticsPreset &PZStatistics::statisticsPreset()
{
    if (!m_preset)
        m_preset.emplace();
    return *m_preset;
}

// Usable from any thread: object and names are captured by value and the recording is queued. The
// call returns before anything is stored.
void PZStatistics::addStatistic(const StatisticsObject &object, const QString &et, const QString &en)
{
    QMetaObject::invokeMethod(this, [this, object, et, en] {
        // Held is tested when the queued call runs, not when addStatistic is called, so an event
        // sent just before a hold can still be caught by it.
        if (m_held || m_replayPending) {
            m_heldWork.append([this, object, et, en] { recordStatistic(object, et, en); });
            return;
        }
        recordStatistic(object, et, en);
    }, Qt::QueuedConnection);
}

void PZStatistics::recordStatistic(const StatisticsObject &object, const QString &et, const QString &en)
{
    if (!m_configuration)
        return; // not registered: nowhere to store or send it
    StatisticsObject event = object;
    rebaseStatistic(event, et, en);
    // Set before the event is copied into the list and the store, so handHistory can recognise the
    // stored row as the same event.
    event.setIdentityID(m_configuration->keyGenerator()->generate());
    {
        QMutexLocker lock(&m_waitingLock);
        m_waitingTaskDataArray.append(event);
    }
    if (m_configuration->cache()->insertOneStatistics(event) < 0)
        QNLog(QStringLiteral("statistics event %1 not stored (store unusable, or its folder read-only or full); "
                             "it is sent from memory in this run only")
                  .arg(event.identityID()));
    sendDataToSession();
}

// Later sources win: common parameters, then the event's own, then the preset, then a non-empty et
// and en, then the values set below. Common {a: 1, b: 1} with event {b: 2} gives {a: 1, b: 2}.
void PZStatistics::rebaseStatistic(StatisticsObject &object, const QString &et, const QString &en)
{
    QVariantMap params = object.requestParams();
    if (m_configuration && !m_configuration->commonParams.isEmpty()) {
        QVariantMap merged = m_configuration->commonParams;
        merged.insert(params);
        params = merged;
    }
    params.insert(statisticsPreset().toDictionary());
    if (!et.isEmpty())
        params.insert(QStringLiteral("et"), et);
    if (!en.isEmpty())
        params.insert(QStringLiteral("en"), en);
    params.insert(QStringLiteral("udid"), uuid());

    const qint64 nowMs = QNClock::nowMs();
    const double now = double(nowMs) / 1000.0;
    // A session lasts 600 seconds from its creation, however busy it is, and the id lives in
    // memory only. The creation time is cut to whole seconds: created at 1000.9 it is kept as
    // 1000, so an event at 1600.0 still belongs to it and one at 1600.1 starts a new session.
    if (m_sessionId.isEmpty() || now - double(m_sessionIdCreateTime) > double(kSessionLifetimeSeconds)) {
        m_sessionId = uuid();
        m_sessionIdCreateTime = nowMs / 1000;
    }
    params.insert(QStringLiteral("session_id"), m_sessionId);

    // A missing stored value removes the key, so a cuid that came with the event or the common
    // parameters cannot pass for the stored one.
    auto setOrRemove = [&params](const QString &key, const QVariant &value) {
        if (value.isValid() && !value.isNull())
            params.insert(key, value);
        else
            params.remove(key);
    };
    const QVariantMap stored = getCuidObject();
    if (!stored.isEmpty()) {
        setOrRemove(QStringLiteral("cuid"), stored.value(QStringLiteral("cuid")));
        // The stored object spells the key "cuidtime", the event "cuid_time"; both hold
        // milliseconds.
        setOrRemove(QStringLiteral("cuid_time"), stored.value(QStringLiteral("cuidtime")));
        params.insert(QStringLiteral("is_newly_open"), 0);
    } else {
        const QString cuid = uuid();
        params.insert(QStringLiteral("cuid"), cuid);
        params.insert(QStringLiteral("cuid_time"), nowMs);
        // Only the event that creates the cuid carries 1. It is saved at once, so the next event
        // finds it and carries 0.
        params.insert(QStringLiteral("is_newly_open"), 1);
        saveCuidObject({{QStringLiteral("cuid"), cuid}, {QStringLiteral("cuidtime"), nowMs}});
    }
    params.insert(QStringLiteral("networkType"), networkType());
    object.setRequestParams(params);
    // Called last, when the object already has its complete parameters.
    if (m_configuration && m_configuration->lifeCycleWatcher())
        m_configuration->lifeCycleWatcher()->rebasedStatisticParams(object);
}

void PZStatistics::sendDataToSession()
{
    // The strategy check takes m_waitingLock itself, so it is asked before the lock is taken here.
    if (!m_session || !isSatisfyStrategy())
        return;
    QList<StatisticsObject> taken;
    {
        QMutexLocker lock(&m_waitingLock);
        // The whole list is taken in one step, and the session is called after the lock is
        // released. An event added meanwhile goes into the emptied list.
        taken.swap(m_waitingTaskDataArray);
    }
    if (!taken.isEmpty())
        m_session->addStatistics(taken);
}

bool PZStatistics::isSatisfyStrategy() const { return isSatisfyLimitCountStrategy() && isSatisfyNetStrategy(); }

bool PZStatistics::isSatisfyLimitCountStrategy() const
{
    if (!m_configuration)
        return false;
    QMutexLocker lock(&m_waitingLock);
    // With a limit of 3 the first two events wait and the third sends all three. A limit of 0 is
    // met even by an empty list, which is why sendDataToSession tests for that.
    return quint64(m_waitingTaskDataArray.size()) >= m_configuration->limitCount();
}

// Wi-Fi is enough on its own; every other state, Unknown and NotReachable included, is decided by
// supportGPRS.
bool PZStatistics::isSatisfyNetStrategy() const
{
    if (reachabilityStatus() == ReachabilityStatus::ViaWiFi)
        return true;
    return m_configuration ? m_configuration->supportGPRS : true;
}

QString PZStatistics::networkType() const
{
    switch (reachabilityStatus()) {
    case ReachabilityStatus::ViaWiFi:
        return QStringLiteral("Wifi");
    case ReachabilityStatus::ViaWWAN:
        return getWwanNetworkType();
    default:
        return QStringLiteral("None");
    }
}

QString PZStatistics::getWwanNetworkType() const { return wwanNameForRadioAccessTechnology(m_radioAccessTechnology); }

QString PZStatistics::wwanNameForRadioAccessTechnology(const QString &technology)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("CTRadioAccessTechnologyGPRS"), QStringLiteral("GPRS")},
        {QStringLiteral("CTRadioAccessTechnologyEdge"), QStringLiteral("2.75G EDGE")},
        {QStringLiteral("CTRadioAccessTechnologyWCDMA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyHSDPA"), QStringLiteral("3.5G HSDPA")},
        {QStringLiteral("CTRadioAccessTechnologyHSUPA"), QStringLiteral("3.5G HSUPA")},
        {QStringLiteral("CTRadioAccessTechnologyCDMA1x"), QStringLiteral("2G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORev0"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORevA"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyCDMAEVDORevB"), QStringLiteral("3G")},
        {QStringLiteral("CTRadioAccessTechnologyeHRPD"), QStringLiteral("HRPD")},
        {QStringLiteral("CTRadioAccessTechnologyLTE"), QStringLiteral("4G")},
    };
    // Any name outside the table, an empty one included, is reported as "5G".
    return names.value(technology, QStringLiteral("5G"));
}

// The identifier is part of the key, so each identifier has a cuid of its own in the user
// defaults.
QString PZStatistics::cuidKey() { return QStringLiteral("%1_pz_cuid_key").arg(PZODeviceHelper::shared()->identifier()); }

QVariantMap PZStatistics::getCuidObject() const { return getObjectForKey(cuidKey()).toMap(); }

void PZStatistics::saveCuidObject(const QVariantMap &object) { const_cast<PZStatistics *>(this)->saveObject(object, cuidKey()); }

QVariant PZStatistics::getObjectForKey(const QString &key) const { return QNUserDefaults::idForKey(key); }

void PZStatistics::saveObject(const QVariant &object, const QString &key) { QNUserDefaults::setID(object, key); }

QList<StatisticsObject> PZStatistics::loadStatisticsFromDB()
{
    return m_configuration ? m_configuration->cache()->queryAllStatistics() : QList<StatisticsObject>();
}

QList<StatisticsObject> PZStatistics::waitingTaskDataArray() const
{
    QMutexLocker lock(&m_waitingLock);
    return m_waitingTaskDataArray;
}

void PZStatistics::startHistoryTask()
{
    if (!m_configuration || !isSatisfyNetStrategy())
        return;
    // What is delivered from now on is remembered, so a row read before its delete is not sent again.
    if (m_session)
        m_session->beginHistoryLoad();
    // A later load or a drop makes this ticket outdated, and its result is then ignored.
    const QNLatestRequest::Ticket generation = m_historyRequests.next();
    // The shared pointer keeps the configuration and its store alive during the read, even if
    // another one is registered meanwhile.
    std::shared_ptr<StatisticsConfiguration> configuration = m_configuration;
    QPointer<PZStatistics> self(this);
    QThreadPool::globalInstance()->start([self, configuration, generation] {
        QList<StatisticsObject> objects = configuration->cache()->queryAllStatistics();
        if (!self)
            return;
        // The rows go back to the core's thread, where the session may be used; the pool thread
        // only reads the store.
        QMetaObject::invokeMethod(self.data(), [self, objects, generation] {
            if (self && generation.isLatest())
                self->handHistory(objects);
        }, Qt::QueuedConnection);
    });
}

void PZStatistics::handHistory(const QList<StatisticsObject> &objects)
{
    // The store also holds what is waiting here, in the session or in a running task; sending
    // those again would upload them twice.
    QSet<QString> skip;
    if (m_session) {
        skip = m_session->identitiesWaitingOrInFlight();
        // Has to be read before endHistoryLoad closes the load that these identities were
        // collected for.
        skip.unite(m_session->deliveredSinceMark());
        m_session->endHistoryLoad();
    }
    QList<StatisticsObject> fresh;
    {
        // The lock covers both the comparison and the append, so the list cannot change between
        // them. With C waiting, B in flight and A, B, C in the store, only A is new and the list
        // becomes C, A.
        QMutexLocker lock(&m_waitingLock);
        for (const StatisticsObject &object : std::as_const(m_waitingTaskDataArray))
            skip.insert(object.identityID());
        for (const StatisticsObject &object : objects) {
            if (!skip.contains(object.identityID())) {
                // Adding the identity here also drops a second row with the same one.
                skip.insert(object.identityID());
                fresh.append(object);
            }
        }
        m_waitingTaskDataArray.append(fresh);
    }
    // Loaded rows count towards the limit like new events, so a few of them may go on waiting.
    sendDataToSession();
    Q_EMIT historyLoaded(int(fresh.size()));
}

// Starting a running timer begins the delay anew, so quick repeated activations lead to one load.
void PZStatistics::appDidBecomeActive() { m_historyTimer->start(g_historyDelayMs.load()); }

// Undoes what an activation set going: the delay, a load under way and the session's tasks. Events
// in the waiting list stay there.
void PZStatistics::appWillResignActive()
{
    m_historyTimer->stop();
    m_historyRequests.drop(); // a load already reading is dropped too
    if (m_session) {
        m_session->endHistoryLoad();
        m_session->cancelAllTask();
    }
}

void PZStatistics::resetForTesting()
{
    m_held = false;
    // A replay already queued finds this false and does nothing. The observing and monitoring
    // flags are left alone because their connections still exist; clearing them would connect the
    // handlers twice.
    m_replayPending = false;
    m_heldWork.clear();
    m_historyTimer->stop();
    m_historyRequests.drop();
    delete m_session;
    m_session = nullptr;
    m_configuration.reset();
    m_preset.reset();
    m_sessionId.clear();
    m_sessionIdCreateTime = 0;
    m_reachabilityOverride.reset();
    m_radioAccessTechnology.clear();
    QMutexLocker lock(&m_waitingLock);
    m_waitingTaskDataArray.clear();
}

#include "moc_PZStatistics.cpp"
