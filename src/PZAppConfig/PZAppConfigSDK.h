#pragma once
// Entry of the app-configuration client: the launch sequence starts it with the environment's
// key pair; the workbench sets the user id before it deploys the route table. Main thread.

#include "PZAppConfigClass.h"

class PZAppConfigSDK
{
public:
    static PZAppConfigClass &initWithSDKKey(const QString &sdkKey, const QString &sdkSecret, bool isDebug, int env);
    static void setWid(const QString &wid);
    // Keeps PZAppConfigClass::networkStatus up to date from then on; called by every request.
    static void followReachability();
};
