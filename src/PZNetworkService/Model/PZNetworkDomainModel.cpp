#include "PZNetworkDomainModel.h"

PZNetworkDomainModel PZNetworkDomainModel::modelTitle(const QString &title, const QString &networkDomain)
{
    return modelTitle(title, networkDomain, QString(), QString(), QString());
}

PZNetworkDomainModel PZNetworkDomainModel::modelTitle(const QString &title, const QString &networkDomain,
                                                      const QString &securedDomain, const QString &netWorkH5Domain,
                                                      const QString &securedH5Domain)
{
    return PZNetworkDomainModel{title, networkDomain, securedDomain, netWorkH5Domain, securedH5Domain};
}
