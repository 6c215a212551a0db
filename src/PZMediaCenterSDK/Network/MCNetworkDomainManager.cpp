/*
 * Keeps a list of server addresses per business and picks one by the current environment index.
 * Lists are registered first; lookups then find the business, fall back to the first registered
 * one, and take the entry at the index. The switching sheet feeds the chosen row back as the new
 * index, so list order and environment numbers must agree. Nothing here takes a lock.
 */
#include "MCNetworkDomainManager.h"

#include "QNGatewayAddress.h"
#include "QNLog.h"
#include "QNUserDefaults.h"

MCNetworkDomainModel MCNetworkDomainModel::modelTitle(const QString &title, const QString &domain)
{
    MCNetworkDomainModel model;
    model.networkTitle = title;
    model.networkDomain = QNGatewayAddress::atRunTime(domain); // a moved sandbox gateway is followed
    return model;
}

bool MCNetworkDomainModel::operator==(const MCNetworkDomainModel &o) const
{
    return networkTitle == o.networkTitle && networkDomain == o.networkDomain && securedDomain == o.securedDomain
        && netWorkH5Domain == o.netWorkH5Domain && securedH5Domain == o.securedH5Domain;
}

MCNetworkDomainManager &MCNetworkDomainManager::sharedManager()
{
    static MCNetworkDomainManager manager;
    return manager;
}

// An empty list is ignored and leaves an earlier registration in place. Replacing happens in
// position, which keeps the order of businesses: the first one registered serves as the fallback
// in getDomainsForBusiness().
void MCNetworkDomainManager::setNetworkBusiness(const QString &business, const QList<MCNetworkDomainModel> &domains)
{
    if (domains.isEmpty())
        return;
    const QString key = business.isEmpty() ? QString::fromLatin1(kMainBusiness) : business;
    for (auto &entry : m_domainsGroup) {
        if (entry.first == key) {
            entry.second = domains;
            return;
        }
    }
    m_domainsGroup.append({key, domains});
}

void MCNetworkDomainManager::setCurrentNetworkEnvironment(qint64 environment)
{
    // The index is corrected before it is stored, so 7 or -1 is both saved and used as 3.
    if (environment < 0 || environment > 4)
        environment = 3;
    QNUserDefaults::setObject(QVariant::fromValue<qint64>(environment), QString::fromLatin1(kIndexKey));
    m_current = environment;
}

std::optional<QList<MCNetworkDomainModel>> MCNetworkDomainManager::getDomainsForBusiness(const QString &business) const
{
    for (const auto &entry : m_domainsGroup) {
        if (entry.first == business)
            return entry.second;
    }
    // An unregistered business gets the first registered list; there is no result only while
    // nothing is registered at all.
    if (m_domainsGroup.isEmpty())
        return std::nullopt;
    return m_domainsGroup.constFirst().second;
}

std::optional<MCNetworkDomainModel> MCNetworkDomainManager::currentDomainForBusiness(const QString &business) const
{
    const auto list = getDomainsForBusiness(business);
    if (!list || list->isEmpty()) {
        // Developer message: the configuration has not registered the addresses.
        QNLog(missingDomainsMessage());
        if (m_alert)
            m_alert(missingDomainsMessage());
        return std::nullopt;
    }
    // A list shorter than the index yields its last entry: environment 4 with three addresses uses
    // the third.
    return m_current < list->size() ? list->at(m_current) : list->constLast();
}

std::optional<MCNetworkDomainModel> MCNetworkDomainManager::currentDomain()
{
    // A found entry is kept, so register the addresses and set the environment before the first
    // call; later changes show here only after reset(). currentDomainForBusiness() reads the index
    // anew each time.
    if (!m_currentDomain)
        m_currentDomain = currentDomainForBusiness(QString::fromLatin1(kMainBusiness));
    return *m_currentDomain;
}

QStringList MCNetworkDomainManager::switchNetworkDomainTitles() const
{
    QStringList titles;
    if (const auto list = getDomainsForBusiness(QString::fromLatin1(kMainBusiness))) {
        // Titles follow list order, so a row in the sheet equals its environment index.
        for (const auto &domain : *list)
            titles << domain.networkTitle;
    }
    return titles;
}

void MCNetworkDomainManager::chooseNetworkDomain(int index)
{
    // A negative index leaves the environment alone. Without this check the setter would turn -1
    // into 3.
    if (index >= 0)
        setCurrentNetworkEnvironment(index);
}

// Clears only the state in memory: the index saved in the user defaults and the two presenters
// remain.
void MCNetworkDomainManager::reset()
{
    m_domainsGroup.clear();
    m_currentDomain.reset();
    m_current = 0;
}

QString MCNetworkDomainManager::missingDomainsMessage()
{
    return QStringLiteral("请先调用\n[[MCNetworkDomainManager manager]setNetworkDomainKey:@domains:@[]]\n函数设置网络域名");
}

void MCNetworkDomainManager::setPresenters(AlertPresenter alert, SheetPresenter sheet)
{
    m_alert = std::move(alert);
    m_sheet = std::move(sheet);
}

void MCNetworkDomainManager::switchNetworkDomain()
{
    const QString main = QString::fromLatin1(kMainBusiness);
    const auto current = currentDomainForBusiness(main);
    const QString title = QStringLiteral("当前 %1 环境").arg(current ? current->networkTitle : QString());
    // The callback goes through the shared instance and captures nothing, so it can run long after
    // this call has returned.
    if (m_sheet)
        m_sheet(title, switchNetworkDomainTitles(), [](int index) { sharedManager().chooseNetworkDomain(index); });
}
