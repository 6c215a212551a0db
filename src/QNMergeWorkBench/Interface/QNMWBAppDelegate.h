#pragma once
// The merged workbench's application delegate: each return to the foreground with a
// main-application account refreshes the stored workbench permission codes. Keeps no state.
// The shell forwards application events to it by name. Main thread.

#include <QObject>
#include <QVariantMap>

class QNMWBAppDelegate : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QNMWBAppDelegate() = default;
    ~QNMWBAppDelegate() override;

    Q_INVOKABLE bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions);
    Q_INVOKABLE void applicationDidBecomeActive(QObject *application);
};
