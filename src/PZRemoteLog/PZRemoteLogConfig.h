#pragma once
// Settings of the remote log: environment (and with it the log server's base address), the
// application key and the console switches. One process-wide instance; main thread.

#include <QString>

class PZRemoteLogConfig
{
public:
    static PZRemoteLogConfig *sharedInstance();
    static QString sdkVersion() { return QStringLiteral("0.0.7"); }

    qint64 envType() const { return m_envType; }
    // -1 development, 0 test, 1..3 release server; any other number keeps the address.
    void setEnvType(qint64 envType);
    QString serverAddress() const { return m_serverAddress; }
    void setServerAddressForTesting(const QString &address) { m_serverAddress = address; }

    QString appKey;
    bool isDebug = false;
    bool isPrintInsideLog = false;

    void resetForTesting();

private:
    PZRemoteLogConfig() = default;
    qint64 m_envType = 0;
    QString m_serverAddress;
};
