#pragma once
// The server environment of this process (-1 development, 0 test, 1 pre-release, 2 release,
// 3 ad hoc) and the per-environment addresses, keys and identifiers handed to each service at
// launch. Read once, on first use: the stored "PZEnvironmentConfiguration" wins over the
// build's configured server. Keys and secrets come from the build settings and are never
// printed. Main thread.

#include <QString>
#include <optional>

class QNConfig
{
public:
    static QNConfig &sharedQNConfig();

    QString serverHtmlAddress() const { return m_serverHtmlAddress; }
    QString serverAddress() const { return m_serverAddress; }
    QString statisticsAddress() const { return m_statisticsAddress; }
    QString updataFileServerAddress() const { return m_updataFileServerAddress; }
    QString updataFileAccessKey() const { return m_updataFileAccessKey; }
    QString locationKey() const { return m_locationKey; }
    QString crashReportAppId() const { return m_crashReportAppId; }
    QString hemAppKey() const { return m_hemAppKey; }
    qint64 MCNetworkMode() const { return m_MCNetworkMode; }
    QString wxAppId() const { return m_wxAppId; }
    QString wxUniversalLink() const { return m_wxUniversalLink; }
    QString appConfigSDKKey() const { return m_appConfigSDKKey; }
    QString appConfigSDKSecret() const { return m_appConfigSDKSecret; }
    QString vantorSDKKey() const { return m_vantorSDKKey; }
    QString vantorSDKSecret() const { return m_vantorSDKSecret; }
    qint64 serverType() const { return m_serverType; }
    // The staff override sign-in: the stored developer switch, never in builds that reach
    // customers (environments 2 and 3).
    bool isOverPowerLoginOn() const;
    QString apmAppKey() const { return m_apmAppKey; }

    void setServerAddress(const QString &address) { m_serverAddress = address; }
    void setServerType(qint64 type) { m_serverType = type; }
    void configServer(qint64 type);

    static QString getLumexorURL();

    // The configured environment when nothing is stored (the build's "Config" server entry).
    static qint64 bundledServerType();
    // Tests: the build's configured environment (nullopt: the real one). Takes effect at the
    // next load (reloadForTesting).
    static void setBundledServerTypeForTesting(std::optional<qint64> type);
    // Tests: read the environment again as a new process would.
    static void reloadForTesting();

private:
    QNConfig();
    void load();

    QString m_serverHtmlAddress;
    QString m_serverAddress;
    QString m_statisticsAddress;
    QString m_updataFileServerAddress;
    QString m_updataFileAccessKey;
    QString m_locationKey;
    QString m_crashReportAppId;
    QString m_hemAppKey;
    qint64 m_MCNetworkMode = 0;
    QString m_wxAppId;
    QString m_wxUniversalLink;
    QString m_appConfigSDKKey;
    QString m_appConfigSDKSecret;
    QString m_vantorSDKKey;
    QString m_vantorSDKSecret;
    qint64 m_serverType = 0;
    QString m_apmAppKey;
};
