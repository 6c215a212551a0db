#include "PZMediaCenterConfig.h"

#include "MCNetworkDomainManager.h"
#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"

PZMediaCenterConfig::PZMediaCenterConfig()
    : m_endpoint(QNGatewayAddress::atRunTime(QNBuildSettings::QNMediaCenterStorageEndpoint))
{
}

PZMediaCenterConfig &PZMediaCenterConfig::sharedInstance()
{
    static PZMediaCenterConfig instance;
    return instance;
}

void PZMediaCenterConfig::configWithAccessKey(qint64 accessKey, qint64 currentNetworkEnvironment)
{
    configWithAccessKey(accessKey);
    MCNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(currentNetworkEnvironment);
}

void PZMediaCenterConfig::configWithAccessKey(qint64 accessKey)
{
    m_accessKey = accessKey;
    registerDefaultCOSConfig();
    setMediaCenterDomain();
}

void PZMediaCenterConfig::registerDefaultCOSConfig()
{
    m_default = std::make_shared<PZMediaCenterTransferManager>(region(), m_endpoint);
}

void PZMediaCenterConfig::setMediaCenterDomain()
{
    const QString release = QString::fromUtf8(QNBuildSettings::QNMediaCenterReleaseHost);
    MCNetworkDomainManager::sharedManager().setNetworkBusiness(
        QString::fromLatin1(kBusiness),
        {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), QString::fromUtf8(QNBuildSettings::QNMediaCenterDevHost)),
         MCNetworkDomainModel::modelTitle(QStringLiteral("qa"), QString::fromUtf8(QNBuildSettings::QNMediaCenterTestHost)),
         MCNetworkDomainModel::modelTitle(QStringLiteral("pl"), QString::fromUtf8(QNBuildSettings::QNMediaCenterPreHost)),
         MCNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
         MCNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)});
}

void PZMediaCenterConfig::updateRegion(const QString &region)
{
    m_region = region;
    updateCOSConfig();
}

void PZMediaCenterConfig::updateCOSConfig()
{
    const QString key = region();
    if (m_managers.contains(key))
        return;
    m_managers.insert(key, std::make_shared<PZMediaCenterTransferManager>(key, m_endpoint));
}

void PZMediaCenterConfig::setSecretId(const QString &secretId, const QString &secretKey, const QString &sessionToken)
{
    QMutexLocker lock(&m_mutex);
    m_credentials = {secretId, secretKey, sessionToken};
}

qint64 PZMediaCenterConfig::accessKey()
{
    if (!m_accessKey)
        m_accessKey = QByteArray(QNBuildSettings::QNMediaCenterDefaultAccessKey).toLongLong();
    return *m_accessKey;
}

QString PZMediaCenterConfig::region()
{
    if (m_region.isEmpty())
        m_region = QString::fromLatin1(kDefaultRegion);
    return m_region;
}

PZMediaCenterCredentials PZMediaCenterConfig::credentials() const
{
    QMutexLocker lock(&m_mutex);
    return m_credentials;
}

std::shared_ptr<const PZMediaCenterTransferManager> PZMediaCenterConfig::currentTransferManager()
{
    updateCOSConfig();
    return m_managers.value(region());
}

int PZMediaCenterConfig::registeredRegionCount() const
{
    return int(m_managers.size());
}

void PZMediaCenterConfig::setStorageEndpoint(const QString &endpointTemplate)
{
    m_endpoint = endpointTemplate;
    m_managers.clear();
    registerDefaultCOSConfig();
}

void PZMediaCenterConfig::reset()
{
    m_accessKey.reset();
    m_region.clear();
    setSecretId(QString(), QString(), QString());
    m_endpoint = QNGatewayAddress::atRunTime(QNBuildSettings::QNMediaCenterStorageEndpoint);
    m_managers.clear();
    m_default.reset();
}
