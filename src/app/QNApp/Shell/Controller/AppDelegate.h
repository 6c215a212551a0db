#pragma once
// The shell's application delegate: the launch sequence (window, store and product-module
// restore, the module delegate chain, every service in a fixed order, the root scene, the
// window shown) and the application events that reach the inner end of the delegate chain.
// Each launch step is recorded by name in launchSteps(), in the order it ran; a step that stands
// for a platform service this build does not have is also listed in launchNoOpSteps().
// Lives for the process and owns the window; GUI thread.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class QNMainWindow;
class QWidget;

class AppDelegate : public QObject
{
    Q_OBJECT
public:
    AppDelegate();
    ~AppDelegate() override;

    // Runs the launch; answers true.
    Q_INVOKABLE bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions);
    void initWithApplication(QObject *application, const QVariantMap &launchOptions);
    void addMarginViewWindow(qint64 environment);
    void reSeaveStoreId();
    void reSaveBizSignStaticLibraryName();
    void cancelAllLocalNotification();

    Q_INVOKABLE bool applicationOpenURLOptions(QObject *application, const QUrl &url, const QVariantMap &options);
    bool shareHandleOpenURL(QObject *application, const QUrl &url);
    Q_INVOKABLE bool applicationContinueUserActivityRestorationHandler(QObject *application, const QVariant &activity,
                                                                      const QVariant &restorationHandler);
    Q_INVOKABLE void applicationDidBecomeActive(QObject *application);
    Q_INVOKABLE void applicationWillResignActive(QObject *application);
    Q_INVOKABLE void applicationDidRegisterForRemoteNotificationsWithDeviceToken(QObject *application,
                                                                                const QByteArray &deviceToken);
    Q_INVOKABLE void applicationDidFailToRegisterForRemoteNotificationsWithError(QObject *application,
                                                                                const QString &error);
    Q_INVOKABLE QWidget *window() const;

    QNMainWindow *mainWindow() const { return m_window.get(); }
    QWidget *marginViewWindow() const { return m_marginViewWindow.get(); }
    QStringList launchSteps() const { return m_steps; }
    QStringList launchNoOpSteps() const { return m_noOpSteps; }

    // The BI pages' SDK sits above this layer; the app hands in how to start it (called with
    // the environment right after the app-configuration SDK).
    static void setDataBIStarter(std::function<void(int environment)> starter);

private:
    void step(const QString &name) { m_steps.append(name); }
    // Keeps the step's place in the order while doing nothing, on purpose.
    void noOpStep(const QString &name)
    {
        m_steps.append(name);
        m_noOpSteps.append(name);
    }

    std::unique_ptr<QNMainWindow> m_window;
    std::unique_ptr<QWidget> m_marginViewWindow;
    QStringList m_steps;
    QStringList m_noOpSteps;
};
