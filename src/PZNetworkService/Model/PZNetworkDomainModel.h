#pragma once
// One environment's domains of one business key.

#include <QString>

struct PZNetworkDomainModel
{
    QString networkTitle;
    QString networkDomain;   // with scheme, without a trailing "/"
    QString securedDomain;
    QString netWorkH5Domain;
    QString securedH5Domain;

    static PZNetworkDomainModel modelTitle(const QString &title, const QString &networkDomain);
    static PZNetworkDomainModel modelTitle(const QString &title, const QString &networkDomain,
                                           const QString &securedDomain, const QString &netWorkH5Domain,
                                           const QString &securedH5Domain);
};
