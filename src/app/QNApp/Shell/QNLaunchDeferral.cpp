#include "QNLaunchDeferral.h"

#include "PZStatistics.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>

namespace {
bool g_launchDeferring = false;
} // namespace

void QNLaunchDeferral::begin()
{
    if (g_launchDeferring)
        return;
    g_launchDeferring = true;
    QNUserDefaults::deferWrites();
    PZStatistics::sharedManager()->holdRecording();
    if (auto *app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &QNLaunchDeferral::applicationWillTerminate,
                         Qt::UniqueConnection);
    }
}

void QNLaunchDeferral::firstSceneShown()
{
    if (!g_launchDeferring)
        return;
    g_launchDeferring = false;
    QNUserDefaults::commitDeferredWrites();
    PZStatistics::sharedManager()->resumeRecording();
}

void QNLaunchDeferral::applicationWillTerminate()
{
    // Settings only: events not yet recorded have nowhere to go once the loop has stopped.
    g_launchDeferring = false;
    QNUserDefaults::commitDeferredWrites();
}

bool QNLaunchDeferral::isDeferring() { return g_launchDeferring; }
