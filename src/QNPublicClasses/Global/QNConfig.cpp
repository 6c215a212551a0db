#include "QNConfig.h"

#include "QNPersistedKeys.h"

#include <optional>

#include "QNBuildSettings.h"
#include "QNDevToolsBuild.h"
#include "QNGatewayAddress.h"
#include "QNUserDefaults.h"

namespace {
// Addresses of the sandbox gateway follow it when this run moved it; other values pass as they are.
QString s(const char *value) { return QNGatewayAddress::atRunTime(value); }
} // namespace

QNConfig::QNConfig() { load(); }

QNConfig &QNConfig::sharedQNConfig()
{
    static QNConfig config;
    return config;
}

namespace {
std::optional<qint64> &bundledOverride()
{
    static std::optional<qint64> value;
    return value;
}
} // namespace

qint64 QNConfig::bundledServerType() { return bundledOverride().value_or(QNBuildSettings::QNConfigServer); }

void QNConfig::setBundledServerTypeForTesting(std::optional<qint64> type) { bundledOverride() = type; }

void QNConfig::reloadForTesting()
{
    auto &config = sharedQNConfig();
    config.m_serverHtmlAddress.clear();
    config.m_serverAddress.clear();
    config.m_statisticsAddress.clear();
    config.m_updataFileServerAddress.clear();
    config.m_updataFileAccessKey.clear();
    config.m_locationKey.clear();
    config.m_crashReportAppId.clear();
    config.m_hemAppKey.clear();
    config.m_MCNetworkMode = 0;
    config.m_wxAppId.clear();
    config.m_wxUniversalLink.clear();
    config.m_appConfigSDKKey.clear();
    config.m_appConfigSDKSecret.clear();
    config.m_vantorSDKKey.clear();
    config.m_vantorSDKSecret.clear();
    config.m_apmAppKey.clear();
    config.load();
}

void QNConfig::load()
{
    const QVariant stored = QNUserDefaults::idForKey(QString::fromLatin1(PZEnvironmentConfigurationKey));
    const qint64 bundled = bundledServerType();
    // The environment switch is a developer tool: a release or ad-hoc build never lets a stored
    // choice move it to another server.
    const bool overridable = QN_DEV_TOOLS && bundled != 2 && bundled != 3;
    qint64 type;
    if (overridable && stored.isValid() && !stored.isNull())
        type = stored.toMap().value(QStringLiteral("environmentType")).toLongLong();
    else
        type = bundledServerType();
    m_serverType = type;
    configServer(type);
}

void QNConfig::configServer(qint64 type)
{
    using namespace QNBuildSettings;
    const bool groupA = type == -1 || type == 0; // development and test share keys
    auto assignCommon = [&](const QString &appHost, bool releaseLayout) {
        m_serverAddress = releaseLayout ? appHost : appHost + QStringLiteral("manageapp/");
        m_serverHtmlAddress = releaseLayout ? appHost + QStringLiteral("resources/")
                                            : appHost + QStringLiteral("manageapp/resources/");
        m_updataFileAccessKey = s(QNFileAccessKey);
    };

    switch (type) {
    case -1:
        assignCommon(s(QNDevAppHost), false);
        m_statisticsAddress = s(QNDevStatisticsHost);
        m_updataFileServerAddress = s(QNDevFileHost);
        m_locationKey = s(QNLocationKeyA);
        m_crashReportAppId = s(QNCrashReportAppIdA);
        m_hemAppKey = QStringLiteral("saasApp-DEV");
        m_apmAppKey = s(QNApmAppKeyA);
        break;
    case 0:
        assignCommon(s(QNTestAppHost), false);
        m_statisticsAddress = s(QNTestStatisticsHost);
        m_updataFileServerAddress = s(QNTestFileHost);
        m_locationKey = s(QNLocationKeyA);
        m_crashReportAppId = s(QNCrashReportAppIdA);
        m_hemAppKey = QStringLiteral("saasApp-QA");
        m_wxAppId = s(QNWxAppIdA);
        m_wxUniversalLink = s(QNUniversalLinkBase);
        m_apmAppKey = s(QNApmAppKeyA);
        break;
    case 1:
        assignCommon(s(QNPreAppHost), false);
        m_statisticsAddress = s(QNReleaseStatisticsHost);
        m_updataFileServerAddress = s(QNPreFileHost);
        m_locationKey = s(QNLocationKeyA);
        m_crashReportAppId = s(QNCrashReportAppIdA);
        m_hemAppKey = QStringLiteral("saasApp-PL");
        m_wxAppId = s(QNWxAppIdA);
        m_wxUniversalLink = s(QNUniversalLinkBase);
        m_apmAppKey = s(QNApmAppKeyB);
        break;
    case 2:
    case 3:
        assignCommon(s(QNReleaseAppHost), true);
        m_statisticsAddress = s(QNReleaseStatisticsHost);
        m_updataFileServerAddress = s(QNReleaseFileHost);
        m_locationKey = type == 2 ? s(QNLocationKeyB) : s(QNLocationKeyA);
        m_crashReportAppId = s(QNCrashReportAppIdB);
        m_hemAppKey = QStringLiteral("saasApp");
        if (type == 2) {
            m_wxAppId = s(QNWxAppIdB);
            m_wxUniversalLink = s(QNUniversalLinkBase);
        }
        m_apmAppKey = s(QNApmAppKeyB);
        break;
    default:
        return; // unknown environment: nothing assigned, network mode stays 0
    }
    m_MCNetworkMode = type + 1;
    m_appConfigSDKKey = groupA ? s(QNAppConfigSDKKeyA) : s(QNAppConfigSDKKeyB);
    m_appConfigSDKSecret = groupA ? s(QNAppConfigSDKSecretA) : s(QNAppConfigSDKSecretB);
    m_vantorSDKKey = groupA ? s(QNVantorSDKKeyA) : s(QNVantorSDKKeyB);
    m_vantorSDKSecret = groupA ? s(QNVantorSDKSecretA) : s(QNVantorSDKSecretB);
}

QString QNConfig::getLumexorURL()
{
    const auto type = sharedQNConfig().serverType();
    using namespace QNBuildSettings;
    switch (type) {
    case -1:
        return s(QNDevAppHost) + QStringLiteral("lumexor/lumexorProcess/getResultByLumexor");
    case 0:
        return s(QNTestAppHost) + QStringLiteral("lumexor/lumexorProcess/getResultByLumexor");
    case 1:
        return s(QNPreAppHost) + QStringLiteral("lumexor/lumexorProcess/getResultByLumexor");
    default:
        return s(QNReleaseGatewayHost) + QStringLiteral("lumexorProcess/getResultByLumexor");
    }
}

bool QNConfig::isOverPowerLoginOn() const
{
    // A stored developer switch must not open a back door in builds that reach customers.
    if (!QN_DEV_TOOLS || m_serverType == 2 || m_serverType == 3)
        return false;
    return QNUserDefaults::boolForKey(QString::fromLatin1(QNOverPowerSwitchKey));
}
