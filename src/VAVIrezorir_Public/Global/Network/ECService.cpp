/*
 * Builds and sends e-commerce requests, and reaches the media services for images. Each pair of
 * post functions ends in one call to PZNetworkServiceManager::POST, with the parameters widened by
 * paramsExtent and the two callbacks folded into one by ecServiceCompletion. Scene, place ids and
 * currency are read from the shared singletons at the moment of sending, so a request carries the
 * state of that moment. Path requests go out under the business key whose hosts
 * ecnetworkServiceConfig registers, so that registration belongs before the first of them.
 */
#include "ECService.h"

#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "PZMediaCenterNetworkService.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "QNBuildSettings.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNUrlPolicy.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

const QString kECServiceStoreId = QStringLiteral("storeId");
const QString kECServiceSiteId = QStringLiteral("siteId");
const QString kECServiceCommunityId = QStringLiteral("communityId");
const QString kECServiceSceneType = QStringLiteral("sceneType");

// A number counts as present even when it is 0, so a caller can send storeId 0 and keep it; an
// invalid or null value and empty text count as missing.
bool ecServiceKeyMissing(const QVariantMap &params, const QString &key)
{
    const auto it = params.constFind(key);
    if (it == params.cend() || !it->isValid() || it->isNull())
        return true;
    return it->typeId() == QMetaType::QString && it->toString().isEmpty();
}

// Changes `params` in place and leaves an id given by the caller alone, which lets paramsExtent
// offer its ids without looking first.
void ecServiceFillMissing(QVariantMap &params, const QString &key, const QString &value)
{
    // No id to give (no store chosen): the key stays absent rather than empty.
    if (!value.isEmpty() && ecServiceKeyMissing(params, key))
        params.insert(key, value);
}

// The integer a caller's "sceneType" stands for; text that is no number counts as 0.
qint64 ecServiceSceneOf(const QVariant &value)
{
    // Whole numbers are read as text first, so " 3 " gives 3. What fails there is tried as a
    // double and cut towards zero: "2.7" gives 2, and "0.4" gives 0, which paramsExtent treats as
    // no scene at all.
    bool ok = false;
    const qint64 scene = value.toString().trimmed().toLongLong(&ok);
    if (ok)
        return scene;
    const double number = value.toDouble(&ok);
    return ok ? qint64(number) : 0;
}


// Both blocks move into the returned closure, so they and whatever they captured live as long as
// the engine holds it. One of the two runs per answer, and the failure block gets the whole
// response beside its error.
PZNetworkServiceManager::FinishBlock ecServiceCompletion(ECService::Success success, ECService::Fail fail)
{
    return [success = std::move(success), fail = std::move(fail)](bool, const PZNetworkResponseModel &response) {
        // The response's own code decides, not the engine's transport flag.
        if (response.succeed()) {
            if (success)
                success(response);
        } else if (fail) {
            fail(response, response.error);
        }
    };
}

// The e-commerce servers are reached over TLS; plain http stays only for the loopback sandbox,
// so a misconfigured build never sends the session's token in clear.
QString ecServiceHost(const char *host, const QString &path)
{
    // Trailing slashes go before the path is joined, so a host ending in "/" plus "/zodud" does
    // not yield a double slash, and an empty path leaves the host without one.
    QString base = QString::fromUtf8(host);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + path);
    // Only the scheme changes: a port written in the address stays, so http on port 8080 becomes
    // https on port 8080.
    if (url.scheme() == QLatin1String("http") && !QNUrlPolicy::isLoopbackHost(url.host()))
        url.setScheme(QStringLiteral("https"));
    return url.toString();
}

// A key that is not a whole number turns into 0 here without any error.
qint64 ecServiceAccessKey()
{
    return QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
}

} // namespace

void ECService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail)
{
    postWithLumexorUrl(apiName, vcName, params, true, std::move(success), std::move(fail));
}

// The shorter form lands here with the error toast switched on. Recycling with the page is fixed
// to true, unlike in the path form, where the caller chooses.
void ECService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail)
{
    // The API name travels in the common parameters, apart from the business ones, and an empty
    // name adds no key.
    QVariantMap common;
    if (!apiName.isEmpty())
        common.insert(QStringLiteral("appApiName"), apiName);
    PZNetworkServiceManager::POST(QString::fromLatin1(LumexorBusiness), QString(QLatin1String("")), vcName,
                                  paramsExtent(params), common, true, isNeedAutoShowErrorMessage, 0,
                                  ecServiceCompletion(std::move(success), std::move(fail)));
}

void ECService::postWithUrl(const QString &path, const QString &vcName, const QVariantMap &params, Success success,
                            Fail fail)
{
    postWithUrl(path, vcName, true, true, params, std::move(success), std::move(fail));
}

// The path itself names the target, so no common parameters are needed; the context keys still go
// into the business parameters, as in the API name form.
void ECService::postWithUrl(const QString &path, const QString &vcName, bool isNeedAutoRecycle,
                            bool isNeedAutoShowErrorMessage, const QVariantMap &params, Success success, Fail fail)
{
    PZNetworkServiceManager::POST(QString::fromLatin1(ZodudBusiness), path, vcName, paramsExtent(params),
                                  QVariantMap(), isNeedAutoRecycle, isNeedAutoShowErrorMessage, 0,
                                  ecServiceCompletion(std::move(success), std::move(fail)));
}

QVariantMap ECService::paramsExtent(const QVariantMap &given)
{
    // Works on a copy, so the caller's map stays as it was and can be reused for a later request.
    QVariantMap params = given;
    const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
    const qint64 scene = global.sceneType();
    const QString workbenchId = global.getWorkbenchId();
    // The app's current scene picks the place keys, not a "sceneType" inside `params`: a caller
    // sending sceneType 4 while the app is in scene 1 still gets storeId filled and no
    // communityId.
    switch (scene) {
    case 1:
    case 2:
    case 6:
        ecServiceFillMissing(params, kECServiceStoreId, workbenchId);
        break;
    case 3:
        // One id serves as both: with workbench id "88" and no ids from the caller, siteId and
        // storeId both become "88".
        ecServiceFillMissing(params, kECServiceSiteId, workbenchId);
        ecServiceFillMissing(params, kECServiceStoreId, workbenchId);
        break;
    case 4:
        // With workbench id "7" and an empty global siteId, communityId becomes "7", siteId stays
        // absent and storeId becomes "0". A storeId given by the caller still wins over that "0".
        ecServiceFillMissing(params, kECServiceCommunityId, workbenchId);
        ecServiceFillMissing(params, kECServiceSiteId, global.siteId);
        ecServiceFillMissing(params, kECServiceStoreId, QStringLiteral("0"));
        break;
    default:
        break;
    }
    params.insert(QStringLiteral("ua"), QStringLiteral("IOS/%1").arg(QCoreApplication::applicationVersion()));
    // A missing, unreadable or zero scene is replaced by the current one; if that is 0 too, 0 is
    // what gets sent.
    if (ecServiceSceneOf(params.value(kECServiceSceneType)) == 0)
        params.insert(kECServiceSceneType, scene);
    auto &currency = ECCurrencySetting::sharedmanager();
    params.insert(QStringLiteral("currencySign"), currency.currencySign());
    params.insert(QStringLiteral("currencyUnit"), currency.currencyName());
    return params;
}

// Builds every address through ecServiceHost, so the https rule holds for both business keys. Each
// call passes the full list of environments for its key.
void ECService::ecnetworkServiceConfig()
{
    using namespace QNBuildSettings;
    // Only dev, qa and pl carry this prefix, and only under the "zodud" key; release and hoc share
    // one address without it.
    const QString path = QStringLiteral("/zodud");
    const QString release = ecServiceHost(QNReleaseAppHost, QString());
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        QString::fromLatin1(ZodudBusiness),
        {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), ecServiceHost(QNDevAppHost, path)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), ecServiceHost(QNTestAppHost, path)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), ecServiceHost(QNPreAppHost, path)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
         PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)});
    // The static-file host of the receipt previews ("ecstatic"): the app hosts stand in for it,
    // so development reads them from the sandbox gateway.
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        QString::fromLatin1(StaticBusiness),
        {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), ecServiceHost(QNDevAppHost, QString())),
         PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), ecServiceHost(QNTestAppHost, QString())),
         PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), ecServiceHost(QNPreAppHost, QString())),
         PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
         PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)});
}

void ECService::uploadImage(const QImage &image, UploadSuccess successBlock, UploadError errorBlock)
{
    // Without stored user information the id is left empty and the upload still starts.
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const QString wid = user ? user->value(QStringLiteral("wid")).toString() : QString();
    QNNetworkService::uploadFileWithFilePath(
        QString(), image, ecServiceAccessKey(), qint64(10), QString(), wid, 1,
        [](float progress) {
            // Progress only reaches the log; callers learn of the end alone, through one of their
            // two blocks.
            QNLog(QStringLiteral("---------------- %1-----------------").arg(double(progress), 0, 'f', 2));
        },
        [successBlock = std::move(successBlock)](const QString &url, const QVariant &) {
            if (successBlock)
                successBlock(url);
        },
        [errorBlock = std::move(errorBlock)](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}

void ECService::requestAddWaterMaskForImageUrl(const QString &imageUrl, const QString &waterMaskIconUrl,
                                               const QPointF &location, UploadSuccess successBlock,
                                               UploadError errorBlock)
{
    // The blocks are copied rather than moved, because errorBlock is needed in both callbacks: for
    // an answer without an address and for a failed request.
    PZMediaCenterNetworkService::addWatermark(
        waterMaskIconUrl, imageUrl, QVariant(ecServiceAccessKey()), location,
        [successBlock, errorBlock](const QVariant &result) {
            // A result that is no map converts to an empty one, so it ends in the failure branch
            // like a map without "url". The type test keeps a number from passing as an address.
            const QVariant url = result.toMap().value(QStringLiteral("url"));
            if (url.typeId() == QMetaType::QString && !url.toString().isEmpty()) {
                if (successBlock)
                    successBlock(url.toString());
            } else if (errorBlock) {
                // An answer without an address would otherwise leave the caller waiting for ever.
                errorBlock(QStringLiteral("添加水印失败"));
            }
        },
        [errorBlock](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}
