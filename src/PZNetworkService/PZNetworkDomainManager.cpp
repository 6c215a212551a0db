/*
 * Keeps a list of domains per business key and answers two questions for requests: which domain a
 * business uses now, and whether an address lies under a registered domain. The first applies the
 * shared environment index to the business's list; the second looks through the lists of all
 * businesses and ignores the index. Changes to the lists therefore raise m_domainsChanges, which
 * outdates the kept answers, while a switch of environment leaves it alone. The index is read from
 * the user defaults at construction and written back whenever it is set.
 */
#include "PZNetworkDomainManager.h"

#include "PZNetworkServiceAlertController.h"
#include "QNUserDefaults.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace {
const QString kIndexKey = QStringLiteral("currentNetworkDomainIndex");

PZNetworkDomainModel entryAt(const QList<PZNetworkDomainModel> &list, qint64 index)
{
    // The list must not be empty and the index not negative; with two entries, index 3 gives the
    // second.
    return index < list.size() ? list.at(index) : list.last();
}

// A registered domain taken apart once: every request with credentials asks whether its address
// is under one of them, and parsing each domain's address again for every request cost more
// than the rest of the check.
struct ParsedDomain
{
    QString scheme;
    QString host;
    int port = -1;
    QString path; // without a trailing '/'
};

ParsedDomain parsedDomain(const QString &domain)
{
    // The table is shared between threads, unlike the last answer kept in isRegisteredDomainUrl,
    // hence the lock. Entries are returned as copies, so a later clear() does not touch them.
    static QMutex mutex;
    static QHash<QString, ParsedDomain> parsed;
    QMutexLocker lock(&mutex);
    const auto it = parsed.constFind(domain);
    if (it != parsed.cend())
        return *it;
    const QUrl base(domain);
    ParsedDomain entry{base.scheme(), base.host(), base.port(-1), base.path()};
    // A domain path of "/" becomes empty, which underDomain takes as covering the whole host.
    if (entry.path.endsWith(QLatin1Char('/')))
        entry.path.chop(1);
    // Domains come from the build's tables and the environment switcher: a handful.
    if (parsed.size() > 256)
        parsed.clear();
    parsed.insert(domain, entry);
    return entry;
}

// Same scheme, host and port, and the address's path continues the domain's path.
bool underDomain(const QUrl &url, const QString &domain)
{
    if (domain.isEmpty())
        return false;
    const ParsedDomain base = parsedDomain(domain);
    // port(-1) gives -1 when no port is written, so an address with an explicit ":443" does not
    // match a domain without one.
    if (url.scheme() != base.scheme || url.host() != base.host || url.port(-1) != base.port)
        return false;
    const QString path = url.path();
    // With the base path "/api", the paths "/api" and "/api/x" match but "/apix" does not: the
    // character after the prefix has to be a slash.
    return base.path.isEmpty() || path == base.path
        || (path.startsWith(base.path) && path.size() > base.path.size() && path.at(base.path.size()) == QLatin1Char('/'));
}
} // namespace

PZNetworkDomainManager::PZNetworkDomainManager()
{
    // Going through the setter corrects a stored index that is out of range.
    setCurrentNetworkEnvironment(QNUserDefaults::integerForKey(kIndexKey));
}

PZNetworkDomainManager &PZNetworkDomainManager::sharedManager()
{
    static PZNetworkDomainManager manager;
    return manager;
}

void PZNetworkDomainManager::setNetworkBusiness(const QString &business, const QList<PZNetworkDomainModel> &domains)
{
    // An empty list is ignored and an earlier registration stays, so entryAt finds at least one
    // entry in a registered list.
    if (domains.isEmpty())
        return;
    m_domainsGroup.insert(business, domains);
    m_domainsChanges.fetch_add(1, std::memory_order_release);
}

void PZNetworkDomainManager::setCurrentNetworkEnvironment(qint64 index)
{
    // Indexes 0 to 4 are accepted; others, such as -1 or 5, become 3.
    if (index < 0 || index > 4)
        index = 3;
    m_current = index;
    QNUserDefaults::setObject(QVariant::fromValue<qint64>(index), kIndexKey);
}

std::optional<QList<PZNetworkDomainModel>> PZNetworkDomainManager::getDomainsForBusiness(const QString &business) const
{
    const auto it = m_domainsGroup.constFind(business);
    if (it == m_domainsGroup.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<PZNetworkDomainModel> PZNetworkDomainManager::currentDomainForBusiness(const QString &business) const
{
    // The alert is for a registry with nothing in it; an unknown business gets a quiet nullopt,
    // and its request ends with an empty url().
    if (m_domainsGroup.isEmpty()) {
        PZNetworkServiceAlertController::alertWithMessage(
            QStringLiteral("请先调用\n[[PZNetworkDomainManager manager]setNetworkDomainKey:@domains:@[]]\n函数设置网络域名"),
            nullptr);
        return std::nullopt;
    }
    const auto list = getDomainsForBusiness(business);
    if (!list || list->isEmpty())
        return std::nullopt;
    return entryAt(*list, m_current);
}

bool PZNetworkDomainManager::isRegisteredDomainUrl(const QString &address) const
{
    // Asked for every request with credentials, mostly for the same few addresses: the last
    // answer is kept (per thread) until the domains change, so the address is not parsed again.
    struct LastAnswer
    {
        const PZNetworkDomainManager *manager = nullptr;
        quint64 changes = 0;
        QString address;
        bool registered = false;
    };
    thread_local LastAnswer last;
    // Read before the lists are walked, so the kept answer carries the count it was worked out
    // under.
    const quint64 changes = m_domainsChanges.load(std::memory_order_acquire);
    if (last.manager == this && last.changes == changes && last.address == address)
        return last.registered;
    bool registered = false;
    const QUrl url(address);
    if (url.isValid()) {
        // Since all environments count, a record that kept its address across a switch is still
        // recognised.
        for (const auto &list : m_domainsGroup) {
            for (const auto &entry : list) {
                if (underDomain(url, entry.networkDomain) || underDomain(url, entry.securedDomain)) {
                    registered = true;
                    break;
                }
            }
            if (registered)
                break;
        }
    }
    last = {this, changes, address, registered};
    return registered;
}

void PZNetworkDomainManager::switchNetworkEnvironmentFinish(std::function<void(qint64)> finish)
{
    if (m_domainsGroup.isEmpty())
        return;
    // The titles come from the first key in map order, but the chosen index applies to every
    // business, so the lists must hold their environments in the same order.
    const auto list = m_domainsGroup.first();
    QStringList titles;
    for (const auto &entry : list)
        titles << entry.networkTitle;
    const QString title = QStringLiteral("当前 %1 环境").arg(entryAt(list, m_current).networkTitle);
    PZNetworkServiceAlertController::sheetWithTitle(title, QString(), titles, [this, finish](qint64 index) {
        if (index < 0)
            return;
        setCurrentNetworkEnvironment(index);
        // Passes the index in force, which can differ from the chosen one: a sixth title has index
        // 5 and becomes 3.
        if (finish)
            finish(m_current);
    });
}

void PZNetworkDomainManager::setDomainsGroup(const QMap<QString, QList<PZNetworkDomainModel>> &group)
{
    m_domainsGroup.clear();
    // Counted here too, because an empty group would otherwise clear the lists without outdating
    // the kept answers.
    m_domainsChanges.fetch_add(1, std::memory_order_release);
    for (auto it = group.cbegin(); it != group.cend(); ++it)
        setNetworkBusiness(it.key(), it.value());
}

void PZNetworkDomainManager::resetForTesting()
{
    m_domainsGroup.clear();
    m_domainsChanges.fetch_add(1, std::memory_order_release);
    setCurrentNetworkEnvironment(QNUserDefaults::integerForKey(kIndexKey));
}
