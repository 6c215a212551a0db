#pragma once
// The domain registry: for every business key its list of domains, one per server environment,
// and the index of the environment in use (persisted as "currentNetworkDomainIndex").
// Main thread.

#include "PZNetworkDomainModel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class PZNetworkDomainManager
{
public:
    static PZNetworkDomainManager &sharedManager();

    void setNetworkBusiness(const QString &business, const QList<PZNetworkDomainModel> &domains);
    void setCurrentNetworkEnvironment(qint64 index);
    qint64 currentNetworkEnvironment() const { return m_current; }

    // The list registered for the business; none for a key nobody registered, so a request
    // can never travel, token and sign included, to another business's server.
    std::optional<QList<PZNetworkDomainModel>> getDomainsForBusiness(const QString &business) const;
    // A copy of the current environment's entry (the last one when the list is shorter).
    // With an empty registry the missing-configuration alert is shown.
    std::optional<PZNetworkDomainModel> currentDomainForBusiness(const QString &business) const;
    // Whether the address lies under a registered domain of any business and environment;
    // the session's token and sign are only ever sent to such addresses.
    bool isRegisteredDomainUrl(const QString &url) const;

    void switchNetworkEnvironmentFinish(std::function<void(qint64 index)> finish);

    QMap<QString, QList<PZNetworkDomainModel>> domainsGroup() const { return m_domainsGroup; }
    void setDomainsGroup(const QMap<QString, QList<PZNetworkDomainModel>> &group);

    // Tests: forget everything and read the stored index again.
    void resetForTesting();

private:
    PZNetworkDomainManager();
    qint64 m_current = 0;
    QMap<QString, QList<PZNetworkDomainModel>> m_domainsGroup;
    // Counts changes of the domain lists: the answer for the last address checked is kept until then.
    std::atomic<quint64> m_domainsChanges{0};
};
