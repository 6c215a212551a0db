#pragma once
// After launch, a change of environment (posted by the environment switch page) asks the user
// to restart; on "确定" the session ends and the process quits, so the new environment takes
// effect at the next start. Main thread.

#include <QObject>
#include <QVariantMap>
#include <functional>

class QNChangeEnvironmentManager : public QObject
{
    Q_OBJECT
public:
    static void changeEnvironmentWithApplication(QObject *application, const QVariantMap &launchOptions);
    static bool isObserving();
    // Tests: what quitting does (QCoreApplication::exit by default).
    static void setQuitHandler(std::function<void()> handler);
};
