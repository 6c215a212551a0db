#pragma once
// The account module's application delegate. At launch it registers the account server,
// starts the install-attribution and carrier one-tap SDKs and hooks the staff override login;
// at its first activation it fetches the privacy-rules version; at every activation (the first
// scene on screen, then each return to the foreground) it runs the merchant check and the
// version check and reports the attribution events. The shell forwards application events to it
// by name. Main thread.

#include "OneTapLogin.h"

#include <QObject>
#include <QVariantMap>
#include <optional>

class AMAppDelegate : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE AMAppDelegate() = default;
    ~AMAppDelegate() override;

    Q_INVOKABLE bool applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions);
    Q_INVOKABLE void applicationDidBecomeActive(QObject *application);
    Q_INVOKABLE void applicationWillResignActive(QObject *) {}
    Q_INVOKABLE void applicationDidEnterBackground(QObject *) {}
    Q_INVOKABLE void applicationWillEnterForeground(QObject *) {}
    Q_INVOKABLE void applicationWillTerminate(QObject *) {}

    void registerOverPowerTool();

    // The carrier SDK's initialisation result; empty until it answers.
    const std::optional<platform::OneTapResult> &completeResult() const { return m_completeResult; }

private:
    std::optional<platform::OneTapResult> m_completeResult;
};
