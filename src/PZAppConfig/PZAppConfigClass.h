#pragma once
// Settings of the app-configuration client: who we are at the configuration server (key,
// secret, bundle id, user id), which server (environment) and the last reachability status.
// One instance for the process, main thread only. The secret stays in memory and only ever
// enters the authorisation signature.

#include <QString>

class PZAppConfigClass
{
public:
    static PZAppConfigClass &sharedInstance();
    static QString sdkVersion(); // "0.1.48"

    QString wid;
    QString sdkKey;
    QString sdkSecret;
    bool isDebug = false;
    bool isPrintInsideLog = false;
    QString bundleId;
    // -1 unknown, 0 not reachable, 1 cellular, 2 Wi-Fi.
    qint64 networkStatus = -1;

    int envType() const { return m_envType; }
    // -1 and 0 choose the test server, 1 to 3 the production server; other numbers change
    // nothing but the stored number.
    void setEnvType(int envType);
    QString serverAddress() const { return m_serverAddress; }

    // The two server addresses come from the build settings; tests point them at a loopback
    // gateway. Takes effect at the next setEnvType.
    static void setServerAddresses(const QString &testServer, const QString &productionServer);

    PZAppConfigClass(const PZAppConfigClass &) = delete;
    PZAppConfigClass &operator=(const PZAppConfigClass &) = delete;

private:
    PZAppConfigClass() = default;
    int m_envType = 0;
    QString m_serverAddress;
};
