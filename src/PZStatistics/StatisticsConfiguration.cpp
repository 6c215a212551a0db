/*
 * Builds each default service on first request and keeps it, so the returned raw pointers stay
 * owned by the configuration and last until it is destroyed or another service is installed.
 */
#include "StatisticsConfiguration.h"

#include "StatisticNetwork.h"
#include "StatisticsDAO.h"

#include <QUuid>

namespace {
// Where the reachability of the upload network is judged when nobody sets a host.
constexpr char kDefaultReachabilityDomain[] = "www.baidu.com";
} // namespace

StatisticsConfiguration::StatisticsConfiguration()
    : networkReachabilityDomain(QString::fromLatin1(kDefaultReachabilityDomain))
{
}

StatisticsConfiguration::~StatisticsConfiguration() = default;

IStatisticsCache *StatisticsConfiguration::cache()
{
    // The folder is read only at this moment; changing cacheFolder afterwards doesn't move a store
    // already made.
    if (!m_cache)
        m_cache = std::make_shared<StatisticsDAO>(cacheFolder);
    return m_cache.get();
}

INetwork *StatisticsConfiguration::network()
{
    // The gzip setting is likewise copied once, at the first call.
    if (!m_network)
        m_network = std::make_shared<StatisticNetwork>(requestBodyGZiped);
    return m_network.get();
}

IKeyGenerator *StatisticsConfiguration::keyGenerator()
{
    if (!m_keyGenerator)
        m_keyGenerator = std::make_shared<StatisticsUUIDKeyGenerator>();
    return m_keyGenerator.get();
}

QString StatisticsUUIDKeyGenerator::generate() { return uuidString(); }

QString StatisticsUUIDKeyGenerator::uuidString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
