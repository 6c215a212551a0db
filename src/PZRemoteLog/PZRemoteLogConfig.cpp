/*
 * Turns the environment number into the log server's base address and holds it, with the key and
 * console switches, in one instance built on first use.
 */
#include "PZRemoteLogConfig.h"

#include "PZRemoteLogSettings.h"
#include "QNGatewayAddress.h"

PZRemoteLogConfig *PZRemoteLogConfig::sharedInstance()
{
    static PZRemoteLogConfig instance;
    return &instance;
}

void PZRemoteLogConfig::setEnvType(qint64 envType)
{
    m_envType = envType;
    switch (envType) {
    case -1:
        m_serverAddress = QNGatewayAddress::atRunTime(PZRemoteLogSettings::DevServerAddress);
        break;
    case 0:
        m_serverAddress = QNGatewayAddress::atRunTime(PZRemoteLogSettings::TestServerAddress);
        break;
    case 1:
    case 2:
    case 3:
        m_serverAddress = QNGatewayAddress::atRunTime(PZRemoteLogSettings::ReleaseServerAddress);
        break;
    // After 0 and then 7, envType() returns 7 while the address is still the test server's.
    default:
        break;
    }
}

void PZRemoteLogConfig::resetForTesting()
{
    m_envType = 0;
    m_serverAddress.clear();
    appKey.clear();
    isDebug = false;
    isPrintInsideLog = false;
}
