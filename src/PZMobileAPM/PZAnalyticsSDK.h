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

#include <atomic>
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
    // None before start; asked then, the misuse is reported ("请先使用 startWithConfigOptions:
    // 初始化 SDK") in the package's log.
    static PZAnalyticsSDK *sharedInstance();
    static PZAnalyticsSDK *sdkInstance();
    static constexpr const char *kNotStartedMessage = "请先使用 startWithConfigOptions: 初始化 SDK";

    // Whether an event name may be used: any text but the empty one (a reserved word, a name of
    // other characters or one past 100 characters is only reported). The finding, if any, goes
    // to the package's log.
    static bool checkEventName(const QVariant &name);
    // The validator's finding for a name: 0 none, 20001 none given, 20002 not text, 20003 empty,
    // 20005 reserved or of other characters, 20006 longer than 100 characters.
    static int eventNameFinding(const QVariant &name, QString *description = nullptr);
    // Stored only (on the serial thread); the mapping does not use it.
    void trackEventCallback(std::function<bool(const QString &event, QVariantMap &properties)> callback);
    // Stores the flag in the options and switches the package's log off.
    void enableLog(bool enabled);
    // Makes the console logger once and lets the package's log write through it.
    void enableLoggers();
    static void disableSDK();
    static void enableSDK();
    // Registers nothing: no application lifecycle event is tracked in this app.
    void addAppLifecycleObservers();
    void removeObservers();
    static quint64 getSystemUpTime();
    // The package's log: written (masked, through the app's log) once a console logger exists
    // and the log is on.
    static void packageLog(const QString &message);
    bool hasConsoleLogger() const { return m_consoleLogger.load(); }
    bool isLogOn() const { return m_logOn.load(); }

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
    std::function<bool(const QString &, QVariantMap &)> m_trackEventCallback;
    std::atomic<bool> m_consoleLogger{false};
    std::atomic<bool> m_logOn{false};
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
