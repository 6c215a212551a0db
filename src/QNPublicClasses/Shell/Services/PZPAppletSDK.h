#pragma once
// The mini-program container's registration as the launch makes it: key and secret kept in
// memory for the container (no bundle-identifier override). Main thread.

#include <QString>

class PZPAppletSDK
{
public:
    static void registerSDKWithKey(const QString &key, const QString &sdkSecret);
    static bool isRegistered();
    static QString sdkKey();
    static void resetForTesting();
};
