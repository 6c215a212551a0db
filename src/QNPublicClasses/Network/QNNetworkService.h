#pragma once
// The app's front of the request engine: configures it at start (hooks, gateway domains,
// environment, default key) and cancels a page's requests when the page is destroyed.
// Main thread.

#include <QString>

class QNNetworkService
{
public:
    // Installs the app's hooks, registers "lumexor" and "lumexorExcludeToken" for the five
    // environments, sets the environment index (network mode 0..4) and the default key.
    static void configNetworrkServiceWithNetworkEnvironment(qint64 networkMode);
    static void stopNeedAutoRecycleRequestWithVCName(const QString &requestVCName);
    static void stopAllRequest();
};
