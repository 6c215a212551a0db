#pragma once
// Turns automatic events (app start and end, page views and leaves, taps) into statistics
// events for the core. The observing side lives here too: app start/end come from the app's
// foreground changes; page views, leaves and taps are reported by the UI through the track*
// entries. Events are mapped one at a time, in delivery order, on the adapter's own thread.
// One instance, made by the first startWithConfigOptions (main thread); lives for the process.

#include "PZAutoTrackConfigOptions.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QVariantMap>

class PZAutoTrackAnalyticsSDK : public QObject
{
    Q_OBJECT
public:
    static void startWithConfigOptions(const PZAutoTrackConfigOptions &options);
    // None until started.
    static PZAutoTrackAnalyticsSDK *sharedInstance();

    PZAutoTrackConfigOptions configOptions() const { return m_options; }

    // The hook: maps one event now and hands it to the statistics core.
    void trackEventObject(const QString &event, const QVariantMap &properties);
    // Queues the mapping on the adapter's serial thread.
    void asyncTrackEventObject(const QString &event, const QVariantMap &properties);
    // The statistics parameters for one automatic event (pure; `referrer` is used for taps).
    static QVariantMap statisticsParams(const QString &event, const QVariantMap &properties, const QString &referrer);

    // What the UI reports. Each respects the options' mask and switches.
    void trackViewScreen(const QString &screenName, const QString &title, const QString &url,
                         const QVariantMap &pageProperties = {});
    void trackPageLeave(const QVariantMap &viewScreenProperties, double durationSeconds);
    void trackClick(const QVariantMap &elementProperties);
    // The "$url" of the most recent page view.
    QString referrerURL() const;

    // Tests: forget the shared instance so the next start makes a new one.
    static void resetForTesting();

private:
    explicit PZAutoTrackAnalyticsSDK(const PZAutoTrackConfigOptions &options);
    ~PZAutoTrackAnalyticsSDK() override;
    void mapAndHandOver(const QString &event, const QVariantMap &properties, const QString &referrer);
    void onBecameActive();
    void onResignedActive();
    bool wants(qint64 kind) const { return !m_options.disableSDK && (m_options.autoTrackEventType & kind); }

    PZAutoTrackConfigOptions m_options;
    QThread m_queue;
    QObject *m_queueContext = nullptr;
    mutable QMutex m_mutex;
    QString m_referrerURL;
    bool m_wentToBackground = false;
};
