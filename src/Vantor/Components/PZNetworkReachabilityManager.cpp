/*
 * Turns platform status codes into a connected flag, a type word and an optional signal value,
 * then hands the first two to the one handler; a second start request is ignored.
 */
#include "PZNetworkReachabilityManager.h"

#include "Reachability.h"

PZNetworkReachabilityManager &PZNetworkReachabilityManager::sharedManager()
{
    static PZNetworkReachabilityManager *manager = new PZNetworkReachabilityManager();
    return *manager;
}

void PZNetworkReachabilityManager::monitorNetworkType()
{
    if (m_monitoring)
        return;
    m_monitoring = true;
    platform::Reachability &reachability = platform::Reachability::instance();
    connect(&reachability, &platform::Reachability::statusChanged, this, &PZNetworkReachabilityManager::report);
    report(reachability.status());
}

void PZNetworkReachabilityManager::report(int status)
{
    // Cleared first, so a change from status 2 to 1 leaves no old signal value behind.
    m_signalStrength.reset();
    m_isConnected = status != 0;
    m_networkType = status == 1 ? getNetType() : platform::Reachability::typeWord(status);
    if (status == 2)
        m_signalStrength = getSignalStrength();
    if (m_onChange)
        m_onChange(m_isConnected, *m_networkType);
}

#include "moc_PZNetworkReachabilityManager.cpp"
