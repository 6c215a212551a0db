/*
 * Keeps the process's settings in one object and derives the server address from the environment
 * value. The constructor and the tests share resetForTesting() as the single place that sets the
 * starting values.
 */
#include "PZPAppConfig.h"

#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"

PZPAppConfig &PZPAppConfig::sharedConfig()
{
    static PZPAppConfig config;
    return config;
}

PZPAppConfig::PZPAppConfig()
{
    resetForTesting();
}

void PZPAppConfig::resetForTesting()
{
    m_enableLog = logAllowedInThisBuild();
    m_envType = 0;
    m_serverAddress = productionServer();
}

bool PZPAppConfig::logAllowedInThisBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void PZPAppConfig::setEnableLog(bool enable)
{
    // With NDEBUG defined the right side is false, so even setEnableLog(true) leaves the log off.
    m_enableLog = enable && logAllowedInThisBuild();
}

void PZPAppConfig::setEnvType(qint64 envType)
{
    m_envType = envType;
    configServer(envType);
}

void PZPAppConfig::configServer(qint64 envType)
{
    // This overwrites an address given earlier through setServerAddress().
    m_serverAddress = envType == -1 ? developmentServer() : productionServer();
}

QString PZPAppConfig::developmentServer()
{
    return QNGatewayAddress::atRunTime(QNBuildSettings::QNVantorServerDev);
}

QString PZPAppConfig::productionServer()
{
    return QNGatewayAddress::atRunTime(QNBuildSettings::QNVantorServerRelease);
}
