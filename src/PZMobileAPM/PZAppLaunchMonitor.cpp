/*
 * Measures how long the app took to launch and how long it then spent in the foreground and in the
 * background, and stores each figure as a launch record. The launch ends at the first event-loop
 * pass after a window is exposed; stampLaunch() records that moment and launchTime() asks for the
 * report, in either order. After launchTime(), application state changes drive becomeActive() and
 * didEnterBackground(), each closing the period the other opened. All of it shares one unlocked
 * static LaunchState, so it belongs on the main thread.
 */
#include "PZAppLaunchMonitor.h"

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAPMLog.h"
#include "ProcessStats.h"
#include "QNClock.h"
#include "QNLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {
// The flags make each step happen once: stamping when the wait for a window has begun,
// reportWanted when launchTime() has asked, reported when the launch row is out, following when
// state changes are connected.
struct LaunchState
{
    std::optional<double> launchMs;      // stamped at the first pass after the first window showed
    bool stamping = false;
    bool reportWanted = false;
    bool reported = false;
    bool following = false;
    std::optional<qint64> activeMoment;
    std::optional<qint64> backgroundMoment;
    // Owner of the window watch and receiver of the timers and the state connection, so deleting
    // it ends them all.
    QPointer<QObject> context;
};

LaunchState &launchState()
{
    static LaunchState state;
    return state;
}

QObject *launchContext()
{
    LaunchState &state = launchState();
    if (!state.context)
        state.context = new QObject(QCoreApplication::instance());
    return state.context;
}

bool launchWindowShown()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        // Visible alone is not enough: a window can be visible before the platform has exposed it
        // for painting.
        if (window->isVisible() && window->isExposed())
            return true;
    }
    return false;
}

void launchReportIfReady()
{
    LaunchState &state = launchState();
    // Called both after the stamp and after the request; whichever comes second finds everything
    // set and sends the one report.
    if (!state.reportWanted || state.reported || !state.launchMs)
        return;
    state.reported = true;
    PZAPMLog::print(QStringLiteral("==========APP启动时间========== %1").arg(*state.launchMs, 0, 'f', 6));
    // -1 marks a figure as not given; recordFor() takes only values above 0.
    PZAppLaunchMonitor::reportWithStartTime(*state.launchMs, -1, -1);
}

// Waits for a window to be exposed: the launch ends at the first pass after that.
class LaunchWindowWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed on the application and sees every event of its thread, so the
        // cheap type test comes before the walk through the windows.
        if ((event->type() == QEvent::Expose || event->type() == QEvent::Show) && watched->isWindowType()
            && launchWindowShown()) {
            // Removed at once so that further expose events don't start a second stamp. The object
            // is still running its own method here, hence deleteLater() and not delete.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            PZAppLaunchMonitor::observerRunloopForRender([](double now) {
                LaunchState &state = launchState();
                state.launchMs = now - PZAppLaunchMonitor::processStartTime();
                launchReportIfReady();
            });
        }
        // The event is only watched; true would keep it from the window.
        return false;
    }
};
} // namespace

void PZAppLaunchMonitor::stampLaunch()
{
    LaunchState &state = launchState();
    // stamping is not lowered again outside resetForTesting(), so the launch is measured once
    // however often this is called.
    if (state.stamping || state.launchMs)
        return;
    state.stamping = true;
    // If a window is already up, no further expose event may come, so the stamp is scheduled
    // directly.
    if (launchWindowShown()) {
        observerRunloopForRender([](double now) {
            launchState().launchMs = now - processStartTime();
            launchReportIfReady();
        });
        return;
    }
    QCoreApplication::instance()->installEventFilter(new LaunchWindowWatch(launchContext()));
}

void PZAppLaunchMonitor::launchTime()
{
    LaunchState &state = launchState();
    if (!state.following) {
        state.following = true;
        // Without a GUI application there are no state changes to follow, and only the launch is
        // measured.
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QObject::connect(gui, &QGuiApplication::applicationStateChanged, launchContext(), [](Qt::ApplicationState s) {
                // The inactive state is passed over: merely losing focus does not count as going
                // to the background.
                if (s == Qt::ApplicationActive)
                    becomeActive();
                else if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
                    didEnterBackground();
            });
        }
    }
    state.reportWanted = true;
    stampLaunch();
    // Covers the case where stampLaunch() finished earlier; otherwise the pending stamp sends the
    // report itself.
    launchReportIfReady();
}

void PZAppLaunchMonitor::observerRunloopForRender(std::function<void(double)> callback)
{
    // A zero timer fires when control is back in the event loop, and the clock is read at that
    // point, not at the call. If the context is deleted first, the callback is dropped.
    QTimer::singleShot(0, launchContext(), [callback] { callback(double(QNClock::nowMs())); });
}

double PZAppLaunchMonitor::processStartTime()
{
    const auto start = platform::ProcessStats::processStartMs();
    if (!start) {
        QNLog(QStringLiteral("无法取得进程的信息"));
        return 0;
    }
    return *start;
}

void PZAppLaunchMonitor::becomeActive()
{
    LaunchState &state = launchState();
    const qint64 now = QNClock::nowMs();
    state.activeMoment = now;
    // The first activation of a run has no background period behind it and only sets the moment.
    if (!state.backgroundMoment)
        return;
    const double seconds = double(now - *state.backgroundMoment) / 1000.0;
    PZAPMLog::print(QStringLiteral("==========后台运行时长==========%1").arg(seconds, 0, 'f', 6));
    reportWithStartTime(-1, -1, seconds);
    // Cleared after the report, because recordFor() still reads it as the period's "start".
    state.backgroundMoment.reset();
}

void PZAppLaunchMonitor::didEnterBackground()
{
    LaunchState &state = launchState();
    const qint64 now = QNClock::nowMs();
    // When hidden is followed by suspended this runs twice; the second run only moves the moment,
    // as activeMoment has been cleared by then.
    state.backgroundMoment = now;
    // A foreground period whose beginning was never seen has no length to tell.
    if (!state.activeMoment)
        return;
    const double seconds = double(now - *state.activeMoment) / 1000.0;
    PZAPMLog::print(QStringLiteral("==========前台运行时长==========%1").arg(seconds, 0, 'f', 6));
    reportWithStartTime(-1, seconds, -1);
    state.activeMoment.reset();
}

// Callers pass one real figure and -1 for the rest. If several were above 0, the top-level
// "duration" would be that of the last block.
QJsonObject PZAppLaunchMonitor::recordFor(double launchMs, double foregroundSeconds, double backgroundSeconds)
{
    LaunchState &state = launchState();
    QJsonObject record{{QStringLiteral("name"), QStringLiteral("app.launch")},
                       {QStringLiteral("resource"), QStringLiteral("app.launch")},
                       {QStringLiteral("type"), QStringLiteral("page")},
                       {QStringLiteral("error"), 0},
                       {QStringLiteral("start"), QNClock::nowMs()}};
    QJsonObject duration;
    if (launchMs > 0) {
        const qint64 total = qint64(std::floor(launchMs));
        duration.insert(QStringLiteral("total"), total);
        record.insert(QStringLiteral("duration"), total);
    }
    if (foregroundSeconds > 0) {
        // The small addition undoes floating-point loss: 1005 ms arrives as 1.005 s, and times
        // 1000 that is slightly below 1005, which floor alone would turn into 1004.
        const qint64 ms = qint64(std::floor(foregroundSeconds * 1000.0 + 1e-6));
        duration.insert(QStringLiteral("foregroundTime"), ms);
        duration.insert(QStringLiteral("start"), state.activeMoment.value_or(0));
        record.insert(QStringLiteral("duration"), ms);
    }
    if (backgroundSeconds > 0) {
        const qint64 ms = qint64(std::floor(backgroundSeconds * 1000.0 + 1e-6));
        duration.insert(QStringLiteral("backgroundTime"), ms);
        duration.insert(QStringLiteral("start"), state.backgroundMoment.value_or(0));
        record.insert(QStringLiteral("duration"), ms);
    }
    record.insert(QStringLiteral("performance"), QJsonObject{{QStringLiteral("duration"), duration}});
    record.insert(QStringLiteral("meta"),
                  QJsonObject{{QStringLiteral("http"),
                               QJsonObject{{QStringLiteral("user"),
                                            QJsonObject::fromVariantMap(PZAPMConfig::sharedConfig().thumbUserData())}}}});
    return record;
}

void PZAppLaunchMonitor::reportWithStartTime(double launchMs, double foregroundSeconds, double backgroundSeconds)
{
    PZAPMDBManager::insertItem(recordFor(launchMs, foregroundSeconds, backgroundSeconds), PZAPMDBManager::Launch);
}

std::optional<double> PZAppLaunchMonitor::stampedLaunchMs() { return launchState().launchMs; }

void PZAppLaunchMonitor::resetForTesting()
{
    LaunchState &state = launchState();
    // Must precede the reset, which would drop the pointer: the deletion takes along the window
    // watch, pending timers and the state connection, so none of them writes into the fresh state.
    delete state.context.data();
    state = LaunchState();
}
