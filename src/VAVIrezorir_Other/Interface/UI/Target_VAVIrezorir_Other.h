#pragma once
// The task record module's face to the mediator (target name "VAVIrezorir_Other"): opens the
// task record centre from the page named "superController", and from the workbench's native
// routes. Keeps no state. GUI thread.

#include <QObject>
#include <QVariantMap>

class Target_VAVIrezorir_Other : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Other() = default;

    // Pushes "ECTaskRecordCenterController" from params' "superController", handing the
    // dictionary on as the page's parameters; nothing without a page to push from.
    Q_INVOKABLE void Action_TaskRecordCenter(const QVariantMap &params);
    // A native route ("routerUrl") on "navigationController"; only the centre is reachable.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);
};
