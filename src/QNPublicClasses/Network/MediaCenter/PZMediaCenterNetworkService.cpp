/*
 * Sends a watermark request to the media centre and passes the outcome to one of two callbacks.
 * Each call first makes sure the business has a server registered, since the request itself names
 * only the business key and a path. The body is built separately, with defaults filled in, so the
 * masked key in the log is the one really sent.
 */
#include "PZMediaCenterNetworkService.h"

#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "QNConfig.h"
#include "QNLog.h"

#include <QJsonObject>
#include <QVariantList>

namespace {
void registerMediaCenterDomains()
{
    auto &domains = PZNetworkDomainManager::sharedManager();
    const QString business = QString::fromLatin1(PZMediaCenterNetworkService::kBusiness);
    // An existing registration is left alone, which makes this cheap to repeat before each
    // request.
    if (domains.getDomainsForBusiness(business))
        return;
    QString host = QNConfig::sharedQNConfig().updataFileServerAddress();
    // The request path starts with a slash, so trailing ones are removed from the host to avoid
    // doubling it.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    // Nothing is registered for an empty address, so a later call can still do it once the setting
    // is filled.
    if (host.isEmpty())
        return;
    domains.setNetworkBusiness(business, {PZNetworkDomainModel::modelTitle(QStringLiteral("mediacenter"), host)});
}
} // namespace

QString PZMediaCenterNetworkService::maskedAccessKey(const QString &key)
{
    // Keys of one or two characters are masked whole, since showing the last two would reveal
    // them: "12" gives "**", "12345" gives "***45".
    if (key.size() <= 2)
        return QString(key.size(), QLatin1Char('*'));
    return QString(key.size() - 2, QLatin1Char('*')) + key.right(2);
}

QVariantMap PZMediaCenterNetworkService::watermarkBody(const QString &watermarkUrl, const QString &imageUrl,
                                                       const QVariant &accessKey, const QPointF &location)
{
    QVariant key = accessKey;
    // A key given as 0 is kept, as its text is not empty. The configured key is sent as a number,
    // and a setting that does not parse becomes 0.
    if (!key.isValid() || key.isNull() || key.toString().isEmpty())
        key = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    QVariantMap item{{QStringLiteral("url"), watermarkUrl.isEmpty() ? QString::fromLatin1(kDefaultWatermarkImageUrl)
                                                                    : watermarkUrl},
                     {QStringLiteral("dx"), location.x()},
                     {QStringLiteral("dy"), location.y()}};
    QVariantMap body{{QStringLiteral("accessKey"), key},
                     {QStringLiteral("imageItemList"), QVariantList{item}}};
    // Without an image address the field is left out rather than sent empty.
    if (!imageUrl.isEmpty())
        body.insert(QStringLiteral("url"), imageUrl);
    return body;
}

void PZMediaCenterNetworkService::addWatermark(const QString &watermarkUrl, const QString &imageUrl,
                                               const QVariant &accessKey, const QPointF &location, Success success,
                                               Failure failure)
{
    registerMediaCenterDomains();
    const QVariantMap body = watermarkBody(watermarkUrl, imageUrl, accessKey, location);
    qCDebug(qnLog) << "media centre watermark, access key" << maskedAccessKey(body.value(QStringLiteral("accessKey")).toString());
    PZNetworkServiceManager::requestBusiness(
        QString::fromLatin1(kBusiness), 1, QString::fromLatin1(kImageCiWatermarkUrlPath), QString(),
        QJsonObject::fromVariantMap(body), QJsonObject(), false, false, 0,
        [success, failure](bool ok, const PZNetworkResponseModel &response) {
            // Both the transfer and the server's answer must succeed. Either callback may be empty
            // and is tested first, because calling an empty std::function throws.
            if (ok && response.succeed()) {
                if (success)
                    success(response.data.toVariant());
            } else if (failure) {
                failure(response.message.isEmpty() ? QStringLiteral("服务出错，请稍后重试") : response.message);
            }
        });
}
