#pragma once
// The media-centre SDK's configuration for the life of the process: the app's access key, the
// server addresses of the five environments, the storage region and the temporary storage
// credentials of the latest pre-upload. Nothing here is written to disk or logged.

#include "PZMediaCenterStorage.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>

class PZMediaCenterConfig
{
public:
    static constexpr const char *kBusiness = "MCNetworkDomainManager_MediaCenter";
    static constexpr const char *kDefaultRegion = "ap-guangzhou";

    static PZMediaCenterConfig &sharedInstance();

    // The access key, then the environment index (0 development ... 4 ad hoc; outside → 3).
    void configWithAccessKey(qint64 accessKey, qint64 currentNetworkEnvironment);
    void configWithAccessKey(qint64 accessKey);
    void registerDefaultCOSConfig();
    void setMediaCenterDomain();
    void updateRegion(const QString &region);
    void updateCOSConfig();
    void setSecretId(const QString &secretId, const QString &secretKey, const QString &sessionToken);

    // The built-in default (a build setting) until one is configured.
    qint64 accessKey();
    // "ap-guangzhou" while unset.
    QString region();
    PZMediaCenterCredentials credentials() const;
    // The transfer manager of the current region.
    std::shared_ptr<const PZMediaCenterTransferManager> currentTransferManager();
    // How many regions have a transfer manager (each is registered once).
    int registeredRegionCount() const;

    // The storage endpoint ({bucket}, {region} filled in); a build setting unless set.
    void setStorageEndpoint(const QString &endpointTemplate);

    // Tests: back to the state of a new process.
    void reset();

private:
    PZMediaCenterConfig();
    mutable QMutex m_mutex; // the credentials are one unit
    std::optional<qint64> m_accessKey;
    QString m_region;
    PZMediaCenterCredentials m_credentials;
    QString m_endpoint;
    std::shared_ptr<const PZMediaCenterTransferManager> m_default;
    QHash<QString, std::shared_ptr<const PZMediaCenterTransferManager>> m_managers;
};
