#pragma once
// Where the auto-track package hands over its events: each event with its properties becomes a
// monitoring record of row type 3 — "ios.click" for a tap, "ios.load"/"ios.appear"/
// "ios.disappear" for a page view by its lifecycle step, "ios.stay" for a page leave — mapped
// one at a time, in arrival order, on the instance's own serial thread. Keeps nothing itself.
//
// PZAutoTrack is the package as far as this app uses it: its options, its page-view, page-
// leave and tap trackers (switched off until the monitoring manager starts the package, when
// the first strategy allows upload) and its period identifier for page ids. GUI thread.

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <functional>

class QObject;
class QThread;

struct PZAutoTrackOptions
{
    enum EventType : qint64 { AppStart = 1, AppEnd = 2, AppClick = 4, AppViewScreen = 8 };
    qint64 autoTrackEventType = 0;
    bool enableTrackAppCrash = false;
    bool enableTrackPageLeave = false;
    bool enableAutoTrackChildViewScreen = false;
    bool enableLog = false;
    bool disableSDK = false;
};

class PZAnalyticsSDK
{
public:
    // The package's event names.
    static constexpr const char *kClickEvent = "$AppClick";
    static constexpr const char *kViewScreenEvent = "$AppViewScreen";
    static constexpr const char *kPageLeaveEvent = "$AppPageLeave";

    static void startWithConfigOptions(const PZAutoTrackOptions &options);
    // None before start.
    static PZAnalyticsSDK *sharedInstance();

    void asyncTrackEventObject(const QString &event, const QVariantMap &properties);
    // The record of one event (mapped on the caller's thread) and its hand-over to the store.
    static QJsonObject recordFor(const QString &event, const QVariantMap &properties);
    void trackEventObject(const QString &event, const QVariantMap &properties);
    void track(const QString &name, const QVariantMap &properties = {});
    PZAutoTrackOptions configOptions() const;

    static quint64 getCurrentTime();
    // Tests: waits until the serial thread has mapped everything queued so far.
    void drainForTesting();

private:
    explicit PZAnalyticsSDK(const PZAutoTrackOptions &options);
    PZAutoTrackOptions m_options;
    QThread *m_queue = nullptr;
    QObject *m_queueContext = nullptr;
};

class PZAutoTrack
{
public:
    // Starts the trackers with `options` and the glue above. Once per process.
    static void start(const PZAutoTrackOptions &options);
    static bool isStarted();

    // Trackers, called by the page hooks and the tap watcher; each does nothing before start.
    static void trackViewScreen(QObject *page);
    static void trackPageEnter(QObject *page);
    static void trackPageLeave(QObject *page);
    static void trackClick(const QVariantMap &elementProperties);

    // The page's properties: "screen_name", "title", "trace_id", "life_cycle".
    static QVariantMap pageProperties(QObject *page);
    // The page's title: the content of its bar's title view (its text, else its parts' texts),
    // else the page's own title; empty when neither has one.
    static QString pageTitle(QObject *page);
    // The page's trace id, made on first request from the period identifier.
    static QString pageId(QObject *page);
    static void setLifecycle(QObject *page, const QString &step);
    // "<uuid>_<ms>": one UUID per 30-second period.
    static QString periodUUID();

    static void resetForTesting();
};
