#include "PZAppConfigSDK.h"

#include "Reachability.h"

#include <QCoreApplication>

PZAppConfigClass &PZAppConfigSDK::initWithSDKKey(const QString &sdkKey, const QString &sdkSecret, bool isDebug,
                                                 int env)
{
    auto &config = PZAppConfigClass::sharedInstance();
    config.sdkKey = sdkKey;
    config.sdkSecret = sdkSecret;
    config.isDebug = isDebug;
    config.setEnvType(env);
    config.isPrintInsideLog = true;
    // The desktop app's identity at the server is its application name.
    config.bundleId = QCoreApplication::applicationName();
    return config;
}

void PZAppConfigSDK::followReachability()
{
    // Only an answer reads the status, and every answer follows a request: the reachability
    // backend (network plugins, a system bus connection) starts with the first request, not
    // with the launch.
    static bool following = false;
    if (following)
        return;
    following = true;
    auto &reachability = platform::Reachability::instance();
    PZAppConfigClass::sharedInstance().networkStatus = reachability.status();
    QObject::connect(&reachability, &platform::Reachability::statusChanged, &reachability,
                     [](int status) { PZAppConfigClass::sharedInstance().networkStatus = status; });
}

void PZAppConfigSDK::setWid(const QString &wid)
{
    PZAppConfigClass::sharedInstance().wid = wid;
}
