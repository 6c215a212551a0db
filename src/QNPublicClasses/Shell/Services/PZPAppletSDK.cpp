#include "PZPAppletSDK.h"

namespace {
struct AppletState
{
    QString key;
    QString secret;
    bool registered = false;
};

AppletState &appletState()
{
    static AppletState value;
    return value;
}
} // namespace

void PZPAppletSDK::registerSDKWithKey(const QString &key, const QString &sdkSecret)
{
    appletState().key = key;
    appletState().secret = sdkSecret;
    appletState().registered = true;
}

bool PZPAppletSDK::isRegistered() { return appletState().registered; }
QString PZPAppletSDK::sdkKey() { return appletState().key; }
void PZPAppletSDK::resetForTesting() { appletState() = AppletState(); }
