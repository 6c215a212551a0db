#include "PZPDomainCheck.h"

#include "PZPAppApi.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>

namespace {
bool domainIsLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool domainMatches(const QUrl &url, const QString &entry)
{
    const QString trimmed = entry.trimmed();
    if (trimmed.isEmpty())
        return false;
    // "ok.com" and "https://ok.com:8443" both name a domain; only the second holds the
    // address to a scheme and port.
    const bool hasScheme = trimmed.contains(QLatin1String("://"));
    const QUrl domain = QUrl(hasScheme ? trimmed : QStringLiteral("domain://") + trimmed, QUrl::StrictMode);
    const QString host = domain.host().toLower();
    if (!domain.isValid() || host.isEmpty())
        return false;
    if (hasScheme && domain.scheme().toLower() != url.scheme().toLower())
        return false;
    if (domain.port() != -1 && domain.port() != url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80))
        return false;
    const QString target = url.host().toLower();
    return target == host || target.endsWith(QLatin1Char('.') + host);
}
} // namespace

QUrl PZPDomainCheck::parse(const QString &address)
{
    // Tolerant: escapes already in the address stay as they are, other characters are
    // escaped once.
    QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {};
    return url;
}

bool PZPDomainCheck::allows(const QUrl &url, const QJsonValue &domains, const char *kind)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && domainIsLoopback(url.host())))
        return false;
    // A user name and password in the address could hide the host from a reader.
    if (!url.userInfo().isEmpty())
        return false;
    QJsonArray list;
    if (domains.isArray())
        list = domains.toArray();
    else if (domains.isObject())
        list = domains.toObject().value(QLatin1String(kind)).toArray();
    for (const QJsonValue &entry : list) {
        if (entry.isString() && domainMatches(url, entry.toString()))
            return true;
    }
    return false;
}

bool PZPDomainCheck::allowsForCurrentApp(const QUrl &url, const char *kind)
{
    // The list of the app whose page called.
    const PZPAppManager &manager = PZPAppManager::sharedManager();
    const std::optional<QString> calling = PZPAppApi::CallingApp::appId();
    const PZPAppPtr app = calling ? manager.runningApp(*calling) : manager.currentApp();
    if (!app)
        return false;
    return allowsForApp(url, app->appInfo.appId, kind);
}

bool PZPDomainCheck::allowsForApp(const QUrl &url, const QString &appId, const char *kind)
{
    if (appId.isEmpty())
        return false;
    return allows(url, PZPAppGlobal::sharedPZPAppGlobal().domainList.value(appId), kind);
}

QString PZPDomainCheck::appIdOfPage(const QObject *page)
{
    // A page of one mini program covered by another's: its own list, not the one on screen.
    const QVariant own = page ? page->property(kPageAppIdProperty) : QVariant();
    if (own.isValid())
        return own.toString();
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
    return app ? app->appInfo.appId : QString();
}
