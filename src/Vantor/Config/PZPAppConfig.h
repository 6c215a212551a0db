#pragma once
// The container's configuration: the debug log switch, the environment, the address of the
// container's server and its version texts. One instance for the process, made on first use
// and pointed at the production server; main thread only, not locked.
//
// The debug log is a development aid: a release build keeps it off whatever the host asks,
// so nothing the container does reaches standard output in the field.

#include <QString>

class PZPAppConfig
{
public:
    static PZPAppConfig &sharedConfig();

    bool enableLog() const { return m_enableLog; }
    void setEnableLog(bool enable);

    qint64 envType() const { return m_envType; }
    // Stores the value, then points the server as configServer() does.
    void setEnvType(qint64 envType);
    // -1 selects the development server, every other value the production one.
    void configServer(qint64 envType);

    // Base address of the container's server, ending in "/"; paths are appended as they are.
    QString serverAddress() const { return m_serverAddress; }
    void setServerAddress(const QString &address) { m_serverAddress = address; }

    QString envVersion() const { return QStringLiteral("develop"); }
    QString sdkVersion() const { return QStringLiteral("1.0.1"); }

    // The two servers of the build settings (the sandbox's port as this run sees it).
    static QString developmentServer();
    static QString productionServer();
    // Whether this build may write the debug log at all.
    static bool logAllowedInThisBuild();

    // Back to a fresh configuration (tests).
    void resetForTesting();

private:
    PZPAppConfig();
    bool m_enableLog = false;
    qint64 m_envType = 0;
    QString m_serverAddress;
};
