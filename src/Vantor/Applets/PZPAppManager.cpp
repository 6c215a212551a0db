/*
 * Keeps two lists of shared app pointers: the stack of running apps, whose last entry is the
 * current one, and the pre-downloads. Starting an app puts it on top of the stack and clears a
 * pre-download of its appId; removing it triggers the unpacking. Lookups scan the lists and give
 * null when nothing matches.
 */
#include "PZPAppManager.h"

#include "PZPAppGlobal.h"

PZPAppManager &PZPAppManager::sharedManager()
{
    static PZPAppManager manager;
    return manager;
}

void PZPAppManager::addApp(const PZPAppPtr &app)
{
    if (!app)
        return;
    // An app without a start path is never taken for another.
    if (!app->appInfo.appPath.isEmpty()) {
        // The old entry goes and the new one lands at the end: restarting A on the stack A, B
        // gives B, A.
        for (qsizetype i = 0; i < apps.size(); ++i) {
            if (apps.at(i)->appInfo.appPath == app->appInfo.appPath) {
                apps.removeAt(i);
                break;
            }
        }
    }
    // Only the start path replaces: the same app started again without one stands twice, and
    // its removal takes every entry.
    apps.append(app);
    removePreDownloadApp(app);
}

void PZPAppManager::addPreDownloadApp(const PZPAppPtr &app)
{
    if (app)
        preDownloadApps.append(app);
}

void PZPAppManager::removeApp(const PZPAppPtr &app)
{
    if (!app)
        return;
    apps.removeAll(app);
    // No block is passed, so the caller does not learn the outcome.
    app->unzipWithCompletion();
}

void PZPAppManager::removePreDownloadApp(const PZPAppPtr &app)
{
    if (!app)
        return;
    // Matched by appId, not identity, and one entry per call: of two pre-downloads with the same
    // id the later stays.
    for (qsizetype i = 0; i < preDownloadApps.size(); ++i) {
        if (preDownloadApps.at(i)->appInfo.appId == app->appInfo.appId) {
            preDownloadApps.removeAt(i);
            return;
        }
    }
}

PZPAppPtr PZPAppManager::currentApp() const
{
    return apps.isEmpty() ? PZPAppPtr() : apps.last();
}

PZPAppPtr PZPAppManager::runningApp(const QString &appId) const
{
    if (appId.isEmpty())
        return {};
    for (auto it = apps.crbegin(); it != apps.crend(); ++it) {
        if ((*it)->appInfo.appId == appId)
            return *it;
    }
    return {};
}

PZPAppPtr PZPAppManager::getAppByPath(const QString &path) const
{
    if (path.isEmpty())
        return {};
    // Running apps come first, so a path present in both lists gives the running one.
    for (const PZPAppPtr &app : apps) {
        if (app->appInfo.appPath == path)
            return app;
    }
    for (const PZPAppPtr &app : preDownloadApps) {
        if (app->appInfo.appPath == path)
            return app;
    }
    return {};
}

bool PZPAppManager::isAppRunning(const QString &appId) const
{
    for (const PZPAppPtr &app : apps) {
        if (app->appInfo.appId == appId)
            return true;
    }
    return false;
}

void PZPAppManager::resetForTesting()
{
    apps.clear();
    preDownloadApps.clear();
}

// Declared with the container's globals, which cannot see the running-app stack.
QVariantMap PZPAppGlobal::getToMiniProgramExtraData() const
{
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
    return getToMiniProgramExtraData(app ? app->appInfo.appId : QString());
}
