#include "QNLaunchDeferral.h"

#include "PZAPMNetWorkManager.h"
#include "PZNetworkServiceManager.h"
#include "PZStatistics.h"
#include "QNUserDefaults.h"
#include "Reachability.h"
#include "SystemPermissions.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
bool g_launchDeferring = false;
bool g_quitHooked = false;
} // namespace

void QNLaunchDeferral::begin()
{
    if (g_launchDeferring)
        return;
    g_launchDeferring = true;
    QNUserDefaults::deferWrites();
    PZStatistics::sharedManager()->holdRecording();
    platform::Reachability::holdBackend();
    platform::SystemPermissions::holdProbes();
    PZAPMNetWorkManager::holdSending();
    PZNetworkServiceManager::holdTransfers();
    // Once per process: a unique connection cannot be asked for with a plain function (Qt refuses
    // it, and the quit would then save nothing).
    auto *app = QCoreApplication::instance();
    if (app && !g_quitHooked) {
        g_quitHooked = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &QNLaunchDeferral::applicationWillTerminate);
    }
}

void QNLaunchDeferral::firstSceneShown()
{
    if (!g_launchDeferring)
        return;
    g_launchDeferring = false;
    QNUserDefaults::commitDeferredWrites();
    PZStatistics::sharedManager()->resumeRecording();
    // Not data, so nothing is lost when the app quits first: on a later turn, once the scene
    // is on screen.
    const auto release = [] {
        platform::Reachability::releaseBackend();
        platform::SystemPermissions::releaseProbes();
        PZAPMNetWorkManager::releaseSending();
        PZNetworkServiceManager::releaseTransfers();
    };
    if (auto *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, release);
    else
        release();
}

void QNLaunchDeferral::applicationWillTerminate()
{
    // Settings only: events not yet recorded have nowhere to go once the loop has stopped.
    g_launchDeferring = false;
    QNUserDefaults::commitDeferredWrites();
}

bool QNLaunchDeferral::isDeferring() { return g_launchDeferring; }
