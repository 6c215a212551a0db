/*
 * Turns page views, page stays and taps into monitoring records and hands them to PZAPMDBManager.
 * The PZAutoTrack trackers read the page on the GUI thread, collect its properties into a map and
 * post that map to the one PZAnalyticsSDK instance, whose worker thread runs recordFor() and
 * inserts the row. Page state sits in an unlocked static AtState, so the trackers must stay on one
 * thread; the instance pointer and the log switches are atomic because they are read from others.
 * PZAutoTrack::start() has to come first, since it both opens the trackers and creates the
 * instance they post to.
 */
#include "PZAnalyticsSDK.h"
#include "QNLog.h"
#include <QRegularExpression>
#include <QLoggingCategory>
#include <QElapsedTimer>

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "QNClock.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QUuid>

#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcAnalyticsLog, "qn.apm.analytics")
std::atomic<PZAnalyticsSDK *> &atShared()
{
    // Set once by startWithConfigOptions() and not deleted here, which is what lets the queued
    // lambdas hold a bare `this`.
    static std::atomic<PZAnalyticsSDK *> instance{nullptr};
    return instance;
}

QString atText(const QVariantMap &properties, const char *key)
{
    return QNModelMapper::textOf(properties.value(QString::fromLatin1(key)));
}

// Both texts go in with a single arg() call, so a "%2" inside the first text is not taken for a
// placeholder. "Buy" and "row" give "| Buy | row".
QString atPair(const QString &first, const QString &second) { return QStringLiteral("| %1 | %2").arg(first, second); }

// What is remembered about one page between its hooks. A set enteredAt means a stay is open;
// enterProperties is the snapshot taken when it opened and is reported when it closes.
struct AtPageState
{
    QString id;
    QString lifecycle;
    std::optional<qint64> enteredAt;
    QVariantMap enterProperties;
};

struct AtState
{
    bool started = false;
    PZAutoTrackOptions options;
    QString periodUuid;
    qint64 periodStart = 0;
    // Keyed by the page's address, so an entry must go when its page does.
    QHash<const QObject *, AtPageState> pages;
};

AtState &atState()
{
    static AtState state;
    return state;
}

// Finds or creates a page's entry. The reference points into the hash and may dangle once another
// page is added, so use it at once and don't keep it.
AtPageState &atPage(QObject *page)
{
    AtState &state = atState();
    if (!state.pages.contains(page)) {
        // Without this a new page allocated at the same address would inherit the dead page's
        // trace id and open stay. The key is only compared, so removing it during destruction
        // doesn't touch the page; removing an absent key does nothing.
        QObject::connect(page, &QObject::destroyed, QCoreApplication::instance(),
                         [page] { atState().pages.remove(page); });
    }
    return state.pages[page];
}
} // namespace

PZAnalyticsSDK::PZAnalyticsSDK(const PZAutoTrackOptions &options) : m_options(options)
{
    if (!m_options.disableSDK && m_options.enableLog)
        enableLog(true);
    // One thread with one context object gives a serial queue: whatever is posted to
    // m_queueContext runs there, one at a time, in posting order.
    m_queue = new QThread;
    m_queue->setObjectName(QStringLiteral("com.pzapm.serialQueue.%1").arg(quintptr(this), 0, 16));
    m_queueContext = new QObject;
    m_queueContext->moveToThread(m_queue);
    m_queue->start();
}

void PZAnalyticsSDK::startWithConfigOptions(const PZAutoTrackOptions &options)
{
    // The assertion is compiled out of ordinary release builds, so callers have to keep the
    // main-thread rule themselves. The load and the store below are separate steps, and starting
    // from a single thread is what keeps a second instance from being made.
    Q_ASSERT_X(QThread::currentThread() == QCoreApplication::instance()->thread(), "PZAnalyticsSDK",
               "the framework must be initialised on the main thread, or unforeseeable problems follow, such as a lost "
               "application-start event");
    if (atShared().load())
        return;
    atShared().store(new PZAnalyticsSDK(options));
    atShared().load()->addAppLifecycleObservers();
}

PZAnalyticsSDK *PZAnalyticsSDK::sharedInstance()
{
    PZAnalyticsSDK *instance = atShared().load();
    // Reported, not asserted: callers ask before the start to learn whether it has happened.
    if (!instance)
        qCDebug(lcAnalyticsLog).noquote() << QString::fromUtf8(kNotStartedMessage);
    return instance;
}

PZAnalyticsSDK *PZAnalyticsSDK::sdkInstance() { return sharedInstance(); }

// Checks run from the most basic to the most specific and the first hit wins, so an over-long name
// that also has a bad character is reported as 20006, not 20005.
int PZAnalyticsSDK::eventNameFinding(const QVariant &name, QString *description)
{
    const auto tell = [description](int code, const char *text) {
        if (description)
            *description = QString::fromUtf8(text);
        return code;
    };
    if (!name.isValid() || name.isNull())
        return tell(20001, "事件名为空");
    if (name.typeId() != QMetaType::QString)
        return tell(20002, "事件名不是字符串");
    const QString text = name.toString();
    if (text.isEmpty())
        return tell(20003, "事件名为空字符串");
    // Exactly 100 UTF-16 units still pass; 101 do not.
    if (text.size() > 100)
        return tell(20006, "事件名超过100个字符");
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z$][a-zA-Z0-9_$]*$"));
    static const QStringList reserved{QStringLiteral("date"), QStringLiteral("datetime"), QStringLiteral("distinct_id"),
                                      QStringLiteral("event"), QStringLiteral("events"), QStringLiteral("first_id"),
                                      QStringLiteral("id"), QStringLiteral("original_id"), QStringLiteral("properties"),
                                      QStringLiteral("second_id"), QStringLiteral("time"), QStringLiteral("user_id"),
                                      QStringLiteral("users")};
    // "$AppClick" passes; "2fast" fails on its first character, and "Time" fails because reserved
    // words are compared without regard to case.
    if (!allowed.match(text).hasMatch() || reserved.contains(text, Qt::CaseInsensitive))
        return tell(20005, "事件名是保留字或含有不允许的字符");
    return 0;
}

bool PZAnalyticsSDK::checkEventName(const QVariant &name)
{
    QString description;
    const int finding = eventNameFinding(name, &description);
    if (finding != 0)
        packageLog(description);
    // Findings 20005 and 20006 are logged but still accepted: "2fast" returns true, while an empty
    // name (20003) returns false.
    return finding == 0 || finding == 20005 || finding == 20006;
}

void PZAnalyticsSDK::trackEventCallback(std::function<bool(const QString &, QVariantMap &)> callback)
{
    // An empty callback is ignored, so a stored one can be replaced but not cleared this way.
    if (!callback)
        return;
    packageLog(QStringLiteral("SDK have set trackEvent callBack"));
    // The member is written on the worker thread, behind the events already queued, so no lock
    // guards it.
    QMetaObject::invokeMethod(m_queueContext, [this, callback] { m_trackEventCallback = callback; }, Qt::QueuedConnection);
}

void PZAnalyticsSDK::enableLog(bool enabled)
{
    m_options.enableLog = enabled;
    m_logOn = false;
}

void PZAnalyticsSDK::enableLoggers()
{
    m_consoleLogger = true;
    m_logOn = true;
}

void PZAnalyticsSDK::disableSDK()
{
    PZAnalyticsSDK *instance = atShared().load();
    if (!instance || instance->m_options.disableSDK)
        return;
    instance->removeObservers();
    instance->m_options.disableSDK = true;
    instance->m_logOn = false;
}

void PZAnalyticsSDK::enableSDK()
{
    PZAnalyticsSDK *instance = atShared().load();
    if (!instance || !instance->m_options.disableSDK)
        return;
    instance->m_options.disableSDK = false;
    if (instance->m_options.enableLog)
        instance->enableLog(true);
    instance->addAppLifecycleObservers();
}

void PZAnalyticsSDK::addAppLifecycleObservers()
{
    // Asked only: no lifecycle event of the application is observed here.
    if (m_options.disableSDK)
        return;
}

void PZAnalyticsSDK::removeObservers() {}

quint64 PZAnalyticsSDK::getSystemUpTime()
{
    static QElapsedTimer sinceBoot = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // The monotonic clock counts from the system's start on this platform.
    return quint64(sinceBoot.msecsSinceReference());
}

void PZAnalyticsSDK::packageLog(const QString &message)
{
    // Reads the pointer directly instead of through sharedInstance(), so a message sent before the
    // start is dropped without also raising the not-started report.
    PZAnalyticsSDK *instance = atShared().load();
    if (!instance || !instance->m_consoleLogger.load() || !instance->m_logOn.load())
        return;
    QNLog(message);
}

PZAutoTrackOptions PZAnalyticsSDK::configOptions() const { return m_options; }

quint64 PZAnalyticsSDK::getCurrentTime() { return quint64(QNClock::nowMs()); }

void PZAnalyticsSDK::asyncTrackEventObject(const QString &event, const QVariantMap &properties)
{
    // The lambda holds its own copies of the name and the map, so the caller may change or drop
    // its map straight after the call.
    QMetaObject::invokeMethod(m_queueContext, [this, event, properties] { trackEventObject(event, properties); },
                              Qt::QueuedConnection);
}

// Maps and stores on the calling thread; asyncTrackEventObject() is the way to get this done on
// the worker.
void PZAnalyticsSDK::trackEventObject(const QString &event, const QVariantMap &properties)
{
    PZAPMDBManager::insertItem(recordFor(event, properties), PZAPMDBManager::Event);
}

void PZAnalyticsSDK::track(const QString &name, const QVariantMap &properties) { asyncTrackEventObject(name, properties); }

// Builds the row for one event. Names other than the three known ones still give a record, but
// without "type", "name", "resource" or a url.
QJsonObject PZAnalyticsSDK::recordFor(const QString &event, const QVariantMap &properties)
{
    QJsonObject record;
    // Whole seconds, then milliseconds: a stay of 2.789 s counts 2000.
    const qint64 duration = qint64(std::floor(properties.value(QStringLiteral("event_duration")).toDouble())) * 1000;
    // Stays under one second floor to 0 and get no "duration"; the exact value remains in "meta"
    // as event_duration.
    if (duration > 0)
        record.insert(QStringLiteral("duration"), duration);
    if (properties.contains(QStringLiteral("trace_id")))
        record.insert(QStringLiteral("trace_id"), QJsonValue::fromVariant(properties.value(QStringLiteral("trace_id"))));
    // Left unset for unknown events, which is different from an empty text: an unset value leaves
    // its key out of the record.
    std::optional<QString> resource;
    std::optional<QString> url;
    if (event == QLatin1String(kClickEvent)) {
        record.insert(QStringLiteral("type"), QStringLiteral("click"));
        record.insert(QStringLiteral("name"), QStringLiteral("ios.click"));
        // With content "Buy", selector "row" and type "Button", resource is "| Buy | row" and url
        // "| Buy | Button". Without content they are plain "row" and "Button".
        const bool content = !atText(properties, "element_content").isEmpty();
        resource = content ? atPair(atText(properties, "element_content"), atText(properties, "element_selector"))
                           : atText(properties, "element_selector");
        url = content ? atPair(atText(properties, "element_content"), atText(properties, "element_type"))
                      : atText(properties, "element_type");
    } else if (event == QLatin1String(kViewScreenEvent) || event == QLatin1String(kPageLeaveEvent)) {
        const bool view = event == QLatin1String(kViewScreenEvent);
        record.insert(QStringLiteral("type"), view ? QStringLiteral("view") : QStringLiteral("stay"));
        const QString lifecycle = atText(properties, "life_cycle");
        // A view at step "appear" is named "ios.appear"; a view with no lifecycle step gets no
        // "name" at all.
        if (!view)
            record.insert(QStringLiteral("name"), QStringLiteral("ios.stay"));
        else if (!lifecycle.isEmpty())
            record.insert(QStringLiteral("name"), QStringLiteral("ios.%1").arg(lifecycle));
        const QString title = atText(properties, "title");
        resource = title.isEmpty() ? atText(properties, "screen_name") : atPair(title, atText(properties, "screen_name"));
        url = resource;
    }
    if (resource)
        record.insert(QStringLiteral("resource"), *resource);
    QJsonObject http{{QStringLiteral("user"), QJsonObject::fromVariantMap(PZAPMConfig::sharedConfig().thumbUserData())},
                     {QStringLiteral("status_code"), 200}};
    if (url)
        http.insert(QStringLiteral("url"), *url);
    QJsonObject meta = QJsonObject::fromVariantMap(properties);
    // The trace id was already lifted to the top level of the record. "http" is inserted after the
    // properties are copied, so it replaces a property of that name.
    meta.remove(QStringLiteral("trace_id"));
    meta.insert(QStringLiteral("http"), http);
    // Taken when the record is mapped, not when the event happened, so for a stay it lies after
    // the leave. The cast is needed because QJsonValue has no unsigned 64-bit constructor.
    record.insert(QStringLiteral("start"), qint64(getCurrentTime()));
    record.insert(QStringLiteral("meta"), meta);
    record.insert(QStringLiteral("error"), 0);
    return record;
}

void PZAnalyticsSDK::drainForTesting()
{
    QEventLoop loop;
    // The worker doesn't quit the loop directly: it posts the quit back to the loop's own thread,
    // where it can only run once exec() is processing events. A direct quit arriving before exec()
    // would be lost and the wait would not end.
    QMetaObject::invokeMethod(m_queueContext, [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); },
                              Qt::QueuedConnection);
    loop.exec();
}

void PZAutoTrack::start(const PZAutoTrackOptions &options)
{
    AtState &state = atState();
    // A later call is ignored together with its options.
    if (state.started)
        return;
    state.started = true;
    state.options = options;
    PZAnalyticsSDK::startWithConfigOptions(options);
}

bool PZAutoTrack::isStarted() { return atState().started; }

QString PZAutoTrack::periodUUID()
{
    AtState &state = atState();
    const qint64 now = QNClock::nowMs();
    // The period is counted from its first use and is not extended by later ones. With a start at
    // 100000, a call at 129999 shares the UUID and one at 130000 makes a new one; the suffix is
    // the current time in either case.
    if (state.periodUuid.isEmpty() || now - state.periodStart >= 30000) {
        state.periodUuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        state.periodStart = now;
    }
    return QStringLiteral("%1_%2").arg(state.periodUuid).arg(now);
}

QString PZAutoTrack::pageId(QObject *page)
{
    AtPageState &pageState = atPage(page);
    // Kept until the page is destroyed, so the views and stays of one page share a trace id.
    if (pageState.id.isEmpty())
        pageState.id = periodUUID();
    return pageState.id;
}

namespace {
// A view's content as the package reads it: its own text or title, else its children's, in order.
QString atViewContent(const QObject *view)
{
    if (!view)
        return QString();
    // The first non-empty property wins, and the children are then not looked at.
    for (const char *name : {"text", "title", "currentTitle"}) {
        const QString own = view->property(name).toString();
        if (!own.isEmpty())
            return own;
    }
    // Depth first, joined without a separator: children reading "Order" and "12" give "Order12".
    QStringList parts;
    for (const QObject *child : view->children()) {
        const QString part = atViewContent(child);
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QString());
}
} // namespace

QString PZAutoTrack::pageTitle(QObject *page)
{
    if (!page)
        return QString();
    // A page without the property yields a null view, hence empty content and the fallback to
    // windowTitle.
    const QString fromView = atViewContent(page->property("qn_titleView").value<QObject *>());
    return fromView.isEmpty() ? page->property("windowTitle").toString() : fromView;
}

// Call it before the page is tracked: pageProperties() copies the step as it stands at that
// moment.
void PZAutoTrack::setLifecycle(QObject *page, const QString &step) { atPage(page).lifecycle = step; }

// Needs a live page, as it is dereferenced at once. Creates the page's trace id if it has none
// yet.
QVariantMap PZAutoTrack::pageProperties(QObject *page)
{
    QVariantMap properties{{QStringLiteral("screen_name"), QString::fromLatin1(page->metaObject()->className())},
                           {QStringLiteral("trace_id"), pageId(page)},
                           {QStringLiteral("life_cycle"), atPage(page).lifecycle}};
    const QString title = PZAutoTrack::pageTitle(page);
    if (!title.isEmpty())
        properties.insert(QStringLiteral("title"), title);
    return properties;
}

void PZAutoTrack::trackViewScreen(QObject *page)
{
    const AtState &state = atState();
    // autoTrackEventType is a bit mask: 12 (4 + 8) turns on both taps and page views.
    if (!state.started || !(state.options.autoTrackEventType & PZAutoTrackOptions::AppViewScreen))
        return;
    PZAnalyticsSDK::sharedInstance()->asyncTrackEventObject(QString::fromLatin1(PZAnalyticsSDK::kViewScreenEvent),
                                                           pageProperties(page));
}

void PZAutoTrack::trackPageEnter(QObject *page)
{
    const AtState &state = atState();
    if (!state.started || !state.options.enableTrackPageLeave)
        return;
    AtPageState &pageState = atPage(page);
    // A repeated enter without a leave keeps the first moment and snapshot.
    if (pageState.enteredAt)
        return;
    pageState.enteredAt = QNClock::nowMs();
    pageState.enterProperties = pageProperties(page);
}

void PZAutoTrack::trackPageLeave(QObject *page)
{
    const AtState &state = atState();
    if (!state.started || !state.options.enableTrackPageLeave)
        return;
    AtPageState &pageState = atPage(page);
    if (!pageState.enteredAt)
        return;
    // Entered at 10000 and left at 11500 gives 1.5 here, and recordFor() makes that a "duration"
    // of 1000.
    const double seconds = double(QNClock::nowMs() - *pageState.enteredAt) / 1000.0;
    QVariantMap properties = pageState.enterProperties;
    // A stay of a day or more is a clock that jumped, not a stay.
    properties.insert(QStringLiteral("event_duration"), seconds >= 86400 ? 0.0 : std::round(seconds * 1000.0) / 1000.0);
    // Closes the stay, so a second leave reports nothing and the next enter opens a new one.
    pageState.enteredAt.reset();
    PZAnalyticsSDK::sharedInstance()->asyncTrackEventObject(QString::fromLatin1(PZAnalyticsSDK::kPageLeaveEvent), properties);
}

// The map is passed on as given; recordFor() looks for element_content, element_selector and
// element_type in it.
void PZAutoTrack::trackClick(const QVariantMap &elementProperties)
{
    const AtState &state = atState();
    if (!state.started || !(state.options.autoTrackEventType & PZAutoTrackOptions::AppClick))
        return;
    PZAnalyticsSDK::sharedInstance()->asyncTrackEventObject(QString::fromLatin1(PZAnalyticsSDK::kClickEvent), elementProperties);
}

// The PZAnalyticsSDK instance survives this, so a later start() gives the trackers new options
// while the instance keeps its first ones.
void PZAutoTrack::resetForTesting()
{
    AtState &state = atState();
    state.started = false;
    state.options = PZAutoTrackOptions();
    state.periodUuid.clear();
    state.pages.clear();
}
