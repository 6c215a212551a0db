#include "PZDataBISDK.h"

#include "PZDataBIConfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>


void PZDataBISDK::initSDKWithEnvType(int envType)
{
    PZDataBIConfig::sharedInstance().setEnvType(envType);
}

QUrl PZDataBISDK::pageUrlWithToken(const QString &token, const QString &pid, const QString &storeId,
                                   const QVariantMap &extraParam)
{
    QUrl url(PZDataBIConfig::sharedInstance().webBaseUrl);
    if (!url.isValid())
        return QUrl();
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QString::fromLatin1(QUrl::toPercentEncoding(pid)) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(storeId));
    url.setPath(path, QUrl::TolerantMode);

    // Values go in already encoded, so "+", "&" and "=" in them can never change the query.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(token)));
    if (!extraParam.isEmpty()) {
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(extraParam)).toJson(QJsonDocument::Indented);
        query.addQueryItem(QStringLiteral("extraParam"), QString::fromLatin1(QUrl::toPercentEncoding(
                                                             QString::fromLatin1(json.toBase64()))));
    }
    url.setQuery(query);
    return url;
}

PZDataBIWebController *PZDataBISDK::openPageWithToken(const QString &token, const QString &pid,
                                                      const QString &storeId, const QVariantMap &extraParam)
{
    const QUrl url = pageUrlWithToken(token, pid, storeId, extraParam);
    QUrl logged = url;
    QUrlQuery maskedQuery(logged);
    if (maskedQuery.hasQueryItem(QStringLiteral("token"))) {
        maskedQuery.removeAllQueryItems(QStringLiteral("token"));
        maskedQuery.addQueryItem(QStringLiteral("token"), QStringLiteral("***"));
        logged.setQuery(maskedQuery);
    }
    PZDataBIConfig::writeDiagnostic(QStringLiteral("请求url=%1").arg(logged.toString()));

    auto *page = new PZDataBIWebController();
    page->url = url.toString(QUrl::FullyEncoded);
    PZDataBIConfig::sharedInstance().webController = page;
    return page;
}

void PZDataBISDK::registerAPIs(const QVariantList &apis)
{
    for (const QVariant &entry : apis) {
        const QVariantMap api = entry.toMap();
        registerAPI(api.value(QStringLiteral("apiKey")).toString(), api.value(QStringLiteral("apiClassName")).toString());
    }
}

void PZDataBISDK::registerAPI(const QString &apiKey, const QString &apiClassName)
{
    if (apiKey.isEmpty() || apiClassName.isEmpty())
        return;
    PZDataBIConfig::sharedInstance().extensionApiDic().insert(apiKey, apiClassName);
}

QString PZDataBISDK::getSDKVersion()
{
    return PZDataBIConfig::getSDKVersion();
}
