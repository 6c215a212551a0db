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

    auto &reachability = platform::Reachability::instance();
    config.networkStatus = reachability.status();
    static bool connected = false;
    if (!connected) {
        connected = true;
        QObject::connect(&reachability, &platform::Reachability::statusChanged, &reachability,
                         [](int status) { PZAppConfigClass::sharedInstance().networkStatus = status; });
    }
    return config;
}

void PZAppConfigSDK::setWid(const QString &wid)
{
    PZAppConfigClass::sharedInstance().wid = wid;
}
