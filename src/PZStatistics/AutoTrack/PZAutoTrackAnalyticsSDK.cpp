/*
 * Filters what the UI and the app's foreground changes report by the options, then queues each
 * event to a worker thread, where it becomes statistics parameters and goes to the core. The tap
 * referrer is shared state: each page view sets it under a mutex, and every queued event carries
 * the value it had when queued. Start comes first, since the shared pointer is null until then.
 */
#include "PZAutoTrackAnalyticsSDK.h"

#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "STLLog.h"
#include "StatisticsAppLifecycle.h"
#include "StatisticsConstants.h"
#include "StatisticsObject.h"

#include <QCoreApplication>
#include <QDebug>
#include <cmath>

namespace {
PZAutoTrackAnalyticsSDK *g_shared = nullptr;
constexpr char kLaunchedKey[] = "PZAutoTrackHasLaunched";
} // namespace

void PZAutoTrackAnalyticsSDK::startWithConfigOptions(const PZAutoTrackConfigOptions &options)
{
    // Options given to a later start are ignored; the first instance keeps its own.
    if (g_shared)
        return;
    g_shared = new PZAutoTrackAnalyticsSDK(options);
    if (g_shared->wants(PZAutoTrackConfigOptions::AppStart)) {
        // The flag is read before it is written, otherwise no launch would count as the first. It
        // is touched only when AppStart is wanted, so the first launch with that kind switched on
        // reports true.
        const bool first = !QNUserDefaults::boolForKey(QString::fromLatin1(kLaunchedKey));
        QNUserDefaults::setBool(true, QString::fromLatin1(kLaunchedKey));
        g_shared->asyncTrackEventObject(QStringLiteral("$AppStart"),
                                        {{QStringLiteral("$is_first_time"), first},
                                         {QStringLiteral("$resume_from_background"), false}});
    }
}

PZAutoTrackAnalyticsSDK *PZAutoTrackAnalyticsSDK::sharedInstance() { return g_shared; }

// Deleting joins the worker thread. The launched flag stays in the user defaults, so the next
// start reports "$is_first_time" as false unless the flag is cleared too.
void PZAutoTrackAnalyticsSDK::resetForTesting()
{
    delete g_shared;
    g_shared = nullptr;
}

PZAutoTrackAnalyticsSDK::PZAutoTrackAnalyticsSDK(const PZAutoTrackConfigOptions &options)
    : m_options(options)
{
    m_queue.setObjectName(QStringLiteral("PZAutoTrackQueue"));
    // The adapter itself stays on the thread that created it; this plain object lives on the
    // worker, so calls queued to it run there one after another. It has no parent because an
    // object with a parent cannot be moved to another thread.
    m_queueContext = new QObject;
    m_queueContext->moveToThread(&m_queue);
    // The context belongs to the worker thread, so it is deleted as that thread finishes and not
    // by the destructor.
    connect(&m_queue, &QThread::finished, m_queueContext, &QObject::deleteLater);
    m_queue.start();
    StatisticsAppLifecycle *lifecycle = StatisticsAppLifecycle::instance();
    connect(lifecycle, &StatisticsAppLifecycle::becameActive, this, &PZAutoTrackAnalyticsSDK::onBecameActive);
    connect(lifecycle, &StatisticsAppLifecycle::resignedActive, this, &PZAutoTrackAnalyticsSDK::onResignedActive);
}

PZAutoTrackAnalyticsSDK::~PZAutoTrackAnalyticsSDK()
{
    m_queue.quit();
    // Queued mappings use this object, so the destructor may not return while one of them is still
    // running.
    m_queue.wait();
}

void PZAutoTrackAnalyticsSDK::onBecameActive()
{
    // The first showing of the window is the launch itself, reported at start.
    if (!m_wentToBackground || !wants(PZAutoTrackConfigOptions::AppStart))
        return;
    asyncTrackEventObject(QStringLiteral("$AppStart"),
                          {{QStringLiteral("$is_first_time"), false}, {QStringLiteral("$resume_from_background"), true}});
}

void PZAutoTrackAnalyticsSDK::onResignedActive()
{
    // Set before the mask is checked, so a return to the foreground is reported even when AppEnd
    // is off.
    m_wentToBackground = true;
    if (wants(PZAutoTrackConfigOptions::AppEnd))
        asyncTrackEventObject(QStringLiteral("$AppEnd"), {});
}

void PZAutoTrackAnalyticsSDK::asyncTrackEventObject(const QString &event, const QVariantMap &properties)
{
    // The referrer is the one at delivery: a page view that follows a tap must not become the
    // tap's referrer while the tap waits on the queue.
    const QString referrer = referrerURL();
    QMetaObject::invokeMethod(m_queueContext, [this, event, properties, referrer] {
        mapAndHandOver(event, properties, referrer);
    }, Qt::QueuedConnection);
}

QString PZAutoTrackAnalyticsSDK::referrerURL() const
{
    QMutexLocker lock(&m_mutex);
    return m_referrerURL;
}

// Runs on the caller's thread and skips the queue, so it can overtake events queued earlier.
void PZAutoTrackAnalyticsSDK::trackEventObject(const QString &event, const QVariantMap &properties)
{
    mapAndHandOver(event, properties, referrerURL());
}

void PZAutoTrackAnalyticsSDK::mapAndHandOver(const QString &event, const QVariantMap &properties, const QString &referrer)
{
    const QVariantMap params = statisticsParams(event, properties, referrer);
    // An event name outside the known ones has an "et" but no "en" of its own; it is logged and
    // still handed over.
    if (!params.contains(QStringLiteral("en")))
        STLLOG(QStringLiteral("+++"));
    PZStatistics::sharedManager()->addStatistic(StatisticsObject::makeObjectWithParams(params));
}

QVariantMap PZAutoTrackAnalyticsSDK::statisticsParams(const QString &event, const QVariantMap &properties,
                                                      const QString &referrer)
{
    // All incoming properties travel on beside the mapped keys; "et" is inserted afterwards and so
    // replaces one the caller gave.
    QVariantMap params = properties;
    params.insert(QStringLiteral("et"), QString::fromLatin1(StatisticsEt_AUTOTRACK));
    const double duration = properties.value(QStringLiteral("event_duration")).toDouble();
    // Whole seconds only, given in milliseconds: 12.7 becomes 12 and then 12000, while 0.9 becomes
    // 0 and adds no "pg_duration_time". NaN and infinity count as 0, because converting them to an
    // integer is undefined.
    const qint64 milliseconds = qint64(std::trunc(std::isfinite(duration) ? duration : 0.0)) * 1000;
    if (milliseconds > 0)
        params.insert(QStringLiteral("pg_duration_time"), milliseconds);
    if (event == QLatin1String("$AppClick")) {
        params.insert(QStringLiteral("en"), QString::fromLatin1(StatisticsEn_TAP));
        // Only taps take the referrer from here; a page view already got its "$referrer" in
        // trackViewScreen.
        if (!referrer.isEmpty())
            params.insert(QStringLiteral("$referrer"), referrer);
    } else if (event == QLatin1String("$AppStart")) {
        const bool resumed = properties.value(QStringLiteral("$resume_from_background")).toBool();
        params.insert(QStringLiteral("en"),
                      QString::fromLatin1(resumed ? StatisticsEn_FOREGROUND : StatisticsEn_LAUNCH));
    } else if (event == QLatin1String("$AppEnd")) {
        params.insert(QStringLiteral("en"), QString::fromLatin1(StatisticsEn_BACKGROUD));
    } else if (event == QLatin1String("$AppViewScreen") || event == QLatin1String("$AppPageLeave")) {
        params.insert(QStringLiteral("en"), QStringLiteral("sdk_pv"));
    }
    return params;
}

void PZAutoTrackAnalyticsSDK::trackViewScreen(const QString &screenName, const QString &title, const QString &url,
                                              const QVariantMap &pageProperties)
{
    if (!wants(PZAutoTrackConfigOptions::AppViewScreen))
        return;
    QVariantMap properties = pageProperties;
    // Inserted after the page's own properties, so these keys win over equal ones in
    // pageProperties.
    properties.insert(QStringLiteral("$screen_name"), screenName);
    properties.insert(QStringLiteral("$title"), title);
    const QString pageUrl = url.isEmpty() ? screenName : url;
    properties.insert(QStringLiteral("$url"), pageUrl);
    {
        // Reading the old referrer and storing the new one is a single step under the lock. After
        // page A, a view of B carries "$referrer" A, and taps queued from then on carry B. The
        // first view has no "$referrer".
        QMutexLocker lock(&m_mutex);
        if (!m_referrerURL.isEmpty())
            properties.insert(QStringLiteral("$referrer"), m_referrerURL);
        m_referrerURL = pageUrl;
    }
    asyncTrackEventObject(QStringLiteral("$AppViewScreen"), properties);
}

void PZAutoTrackAnalyticsSDK::trackPageLeave(const QVariantMap &viewScreenProperties, double durationSeconds)
{
    if (!m_options.enableTrackPageLeave || m_options.disableSDK)
        return;
    QVariantMap properties = viewScreenProperties;
    // A stay of a day (86400 s) or longer is reported as 0; others are rounded to milliseconds, so
    // 12.3456 becomes 12.346.
    const double duration = durationSeconds >= 86400.0 ? 0.0 : std::round(durationSeconds * 1000.0) / 1000.0;
    properties.insert(QStringLiteral("event_duration"), duration);
    asyncTrackEventObject(QStringLiteral("$AppPageLeave"), properties);
}

void PZAutoTrackAnalyticsSDK::trackClick(const QVariantMap &elementProperties)
{
    if (!wants(PZAutoTrackConfigOptions::AppClick))
        return;
    asyncTrackEventObject(QStringLiteral("$AppClick"), elementProperties);
}

#include "moc_PZAutoTrackAnalyticsSDK.cpp"
