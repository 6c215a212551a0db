#pragma once
// The running-app stack (the last app is the one on screen) and the apps fetched ahead of
// time. One instance for the process, made on first use; main thread, not locked. Apps are
// compared by identity, except where an operation names a field.

#include "PZPApp.h"

#include <QList>

class PZPAppManager
{
public:
    static PZPAppManager &sharedManager();

    QList<PZPAppPtr> apps;
    QList<PZPAppPtr> preDownloadApps;

    // Replaces the first running app of the same (non-empty) start path, appends the app,
    // then drops a pre-download of the same appId.
    void addApp(const PZPAppPtr &app);
    void addPreDownloadApp(const PZPAppPtr &app);
    // Takes the app off the stack, then unpacks an update that arrived while it ran.
    void removeApp(const PZPAppPtr &app);
    void removePreDownloadApp(const PZPAppPtr &app);
    PZPAppPtr currentApp() const;
    // The running app of `appId` (the latest started when several are); null when none runs.
    PZPAppPtr runningApp(const QString &appId) const;
    PZPAppPtr getAppByPath(const QString &path) const;
    bool isAppRunning(const QString &appId) const;

    void resetForTesting();

private:
    PZPAppManager() = default;
};
