#include "PZNetworkDomainModel.h"

#include "QNGatewayAddress.h"

PZNetworkDomainModel PZNetworkDomainModel::modelTitle(const QString &title, const QString &networkDomain)
{
    return modelTitle(title, networkDomain, QString(), QString(), QString());
}

PZNetworkDomainModel PZNetworkDomainModel::modelTitle(const QString &title, const QString &networkDomain,
                                                      const QString &securedDomain, const QString &netWorkH5Domain,
                                                      const QString &securedH5Domain)
{
    // Every business registers its servers here: a sandbox gateway moved for this run
    // (QN_GATEWAY_PORT) is followed by all of them.
    using QNGatewayAddress::atRunTime;
    return PZNetworkDomainModel{title, atRunTime(networkDomain), atRunTime(securedDomain), atRunTime(netWorkH5Domain),
                                atRunTime(securedH5Domain)};
}
