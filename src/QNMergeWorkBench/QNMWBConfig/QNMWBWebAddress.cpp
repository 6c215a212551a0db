#include "QNMWBWebAddress.h"

#include "QNBuildSettings.h"

namespace {

QStringList &tokenHostOverride()
{
    static QStringList hosts;
    return hosts;
}

QStringList tokenHosts()
{
    if (!tokenHostOverride().isEmpty())
        return tokenHostOverride();
    QStringList hosts;
    for (const QString &host : QString::fromUtf8(QNBuildSettings::QNTokenWebHosts).split(QLatin1Char(',')))
        if (!host.trimmed().isEmpty())
            hosts.append(host.trimmed().toLower());
    return hosts;
}

} // namespace

bool QNMWBWebAddress::isTokenHost(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString &entry : tokenHosts()) {
        if (entry.startsWith(QLatin1Char('.'))) {
            if (host == entry.mid(1) || host.endsWith(entry))
                return true;
        } else if (host == entry) {
            return true;
        }
    }
    return false;
}

void QNMWBWebAddress::setTokenHostsForTesting(const QStringList &hosts)
{
    tokenHostOverride() = hosts;
}

QUrl QNMWBWebAddress::webAddressForItem(const QString &parsedPath, const QVariantMap &useParams, const QString &token)
{
    const QUrl base(parsedPath, QUrl::StrictMode);
    if (parsedPath.isEmpty() || !base.isValid() || base.scheme().isEmpty())
        return QUrl();
    // Keys and values are encoded whole: a value holding "&" or "=" cannot add a parameter.
    QStringList pairs;
    auto append = [&pairs](const QString &key, const QString &value) {
        pairs.append(key + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    // The session token goes only to the platform's own https pages.
    if (isTokenHost(base) && !token.isEmpty())
        append(QStringLiteral("token"), token);
    static const char *const keys[] = {"menuId", "productId", "productVersionId", "productInstanceId",
                                       "merchantId", "vidType", "vid", "comeFromType", "wid", "bosId", "authCode"};
    for (const char *key : keys) {
        const QVariant value = useParams.value(QString::fromLatin1(key));
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            append(QString::fromLatin1(key), value.toString());
    }
    if (pairs.isEmpty())
        return base;
    const QString separator = parsedPath.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?");
    QUrl url(parsedPath + separator + pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}
