/*
 * Shows a guide web page, filters its navigations and offers a share button on request. The params
 * map must be set before viewDidLoad, which decides about the button from it; a press hands the
 * map as it then stands to one handler shared by all pages. Each navigation is checked against
 * hosts collected from the registered server domains, and refused ones are logged and remembered.
 * Parameters handed over by name are offered to this class first and then to the base page.
 */
#include "GCMainWebViewController.h"

#include "PZNetworkDomainManager.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "QNUrlPolicy.h"
#include "UIBarButtonItem_Extension.h"

#include <QSet>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// A static inside the function is made on first use, so the handler can be installed before any
// page exists.
GCMainWebViewController::ShareHandler &gcWebShareHandler()
{
    static GCMainWebViewController::ShareHandler handler;
    return handler;
}

// "1", 1, true, "true" ask for the share button; "0", 0, false or a missing key do not.
bool gcWebWantsShare(const QVariantMap &params)
{
    const QVariant value = params.value(QStringLiteral("isShare"));
    if (!value.isValid() || value.isNull())
        return false;
    // Text needs its own rule because QVariant's toBool takes nearly any non-empty string as true,
    // even "no". Here " TRUE ", "yes" and "2" ask for the button, while "no" and "abc" convert to
    // 0 and do not.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("yes") || text.toLongLong() != 0;
    }
    return value.toBool();
}
} // namespace

GCMainWebViewController::GCMainWebViewController(QWidget *parent) : QNBaseWebViewController(parent) {}

GCMainWebViewController::~GCMainWebViewController() = default;

void GCMainWebViewController::viewDidLoad()
{
    QNBaseWebViewController::viewDidLoad();
    if (gcWebWantsShare(m_params)) {
        // The button's callback may outlive the page; the guarded pointer turns a late press into
        // nothing.
        QPointer<GCMainWebViewController> self(this);
        QNNavigationViewController::setRightBarButtonItem(
            this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("GCShare_share_icon"),
                                                               QStringLiteral("GCShare_share_icon"),
                                                               [self](QAbstractButton *) {
                                                                   if (self)
                                                                       self->shareGoods();
                                                               }));
    }
}

// Rebuilt from the domain manager on each call, so a change to the registered domains counts from
// the next navigation on.
QStringList GCMainWebViewController::configuredHosts()
{
    QSet<QString> hosts;
    const auto groups = PZNetworkDomainManager::sharedManager().domainsGroup();
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        for (const PZNetworkDomainModel &domain : it.value()) {
            for (const QString &address :
                 {domain.networkDomain, domain.securedDomain, domain.netWorkH5Domain, domain.securedH5Domain}) {
                // QUrl finds a host only in an address with a scheme or leading slashes; a bare
                // name gives an empty host and is left out. Lower case here matches the lower case
                // used in the navigation check.
                const QString host = QUrl(address).host().toLower();
                if (!host.isEmpty())
                    hosts.insert(host);
            }
        }
    }
    // A set has no fixed order, so sorting gives callers the same list every time; duplicates are
    // already gone.
    QStringList list(hosts.cbegin(), hosts.cend());
    list.sort();
    return list;
}

bool GCMainWebViewController::isNavigationAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (host.isEmpty() || !url.userInfo().isEmpty())
        return false; // user info in a web address only ever serves to disguise the host
    const bool secure = scheme == QLatin1String("https");
    // Loopback only relaxes the scheme: the host must still be among the configured ones, as the
    // last line requires.
    const bool sandbox = scheme == QLatin1String("http") && QNUrlPolicy::isLoopbackHost(host);
    if (!secure && !sandbox)
        return false;
    // Hosts are compared whole, so a subdomain of a configured host is refused unless it is
    // registered itself.
    return configuredHosts().contains(host);
}

bool GCMainWebViewController::decidePolicyForNavigation(const QUrl &url)
{
    // The engine's own blank page precedes every load.
    if (url == QUrl(QStringLiteral("about:blank")))
        return true;
    if (isNavigationAllowed(url))
        return true;
    // The log line leaves out query and user info, while the remembered address is kept complete.
    QNLog(QStringLiteral("refused navigation to %1").arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    m_refused.append(url);
    return false;
}

void GCMainWebViewController::didReceiveScriptMessage(const QString &name, const QJsonValue &, const QUrl &)
{
    // No native bridge on this page: documents from outside reach no native code.
    QNLog(QStringLiteral("script message ignored: %1").arg(name));
}

void GCMainWebViewController::shareGoods()
{
    // Without an installed handler a press does nothing; calling an empty std::function would
    // throw.
    if (gcWebShareHandler())
        gcWebShareHandler()(m_params);
}

void GCMainWebViewController::setShareHandler(ShareHandler handler)
{
    // A later handler replaces the earlier one for all pages, open ones included; an empty one
    // switches sharing off.
    gcWebShareHandler() = std::move(handler);
}

GCMainWebViewController::Args GCMainWebViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("params", args.params);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList GCMainWebViewController::handOffParameters(const QVariantMap &params)
{
    // Own keys before the base's: the order a by-name open has always set them in.
    QStringList taken = qnHandOffParameters(this, params);
    // The base receives the full map too, not just what this class left over.
    taken += QNBaseWebViewController::handOffParameters(params);
    return taken;
}

void GCMainWebViewController::setArgs(const Args &args)
{
    // An empty optional leaves the current map alone, whereas a given but empty map replaces it.
    if (args.params)
        setParams(*args.params);
}

#include "moc_GCMainWebViewController.cpp"
