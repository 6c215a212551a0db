/*
 * Sends e-commerce requests through PZNetworkServiceManager::POST after completing their
 * parameters. The short overload forwards to the long one, which puts the API name into the common
 * parameters and the result of paramsExtent into the business ones. paramsExtent reads the stored
 * scene and the current store id anew on each call, so a change of store affects the next request
 * without any reset here.
 */
#include "ECService.h"

#include "PZNetworkServiceManager.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>

namespace {

const QString kECServiceStoreId = QStringLiteral("storeId");
const QString kECServiceSiteId = QStringLiteral("siteId");
const QString kECServiceCommunityId = QStringLiteral("communityId");
const QString kECServiceSceneType = QStringLiteral("sceneType");

// The scene the chosen store works in (store, site, community...); 0 when none was stored.
qint64 ecServiceStoredScene()
{
    bool ok = false;
    // Text that is not a whole number fails the conversion and counts as scene 0, for which no
    // place id is filled in.
    const qint64 scene = QNUserDefaults::idForKey(QString::fromLatin1(ECStoreSceneTypeKey)).toString().toLongLong(&ok);
    return ok ? scene : 0;
}

// Only absent, invalid or null values and empty text are missing; a number 0 or the text "0"
// counts as given and is kept.
bool ecServiceKeyMissing(const QVariantMap &params, const QString &key)
{
    const auto it = params.constFind(key);
    if (it == params.cend() || !it->isValid() || it->isNull())
        return true;
    return it->typeId() == QMetaType::QString && it->toString().isEmpty();
}

void ecServiceFillMissing(QVariantMap &params, const QString &key, const QString &value)
{
    // No id to give (no store chosen): the key stays absent rather than empty.
    if (!value.isEmpty() && ecServiceKeyMissing(params, key))
        params.insert(key, value);
}

} // namespace

void ECService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail)
{
    postWithLumexorUrl(apiName, vcName, params, true, std::move(success), std::move(fail));
}

void ECService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail)
{
    QVariantMap common;
    if (!apiName.isEmpty())
        common.insert(QStringLiteral("appApiName"), apiName);
    PZNetworkServiceManager::POST(
        QString::fromLatin1(LumexorBusiness), QString(QLatin1String("")), vcName, paramsExtent(params), common, true,
        isNeedAutoShowErrorMessage, 0,
        [success = std::move(success), fail = std::move(fail)](bool, const PZNetworkResponseModel &response) {
            // The response's own code decides, not the engine's transport flag.
            if (response.succeed()) {
                if (success)
                    success(response);
            } else if (fail) {
                fail(response, response.error);
            }
        });
}

QVariantMap ECService::paramsExtent(const QVariantMap &given)
{
    QVariantMap params = given;
    const qint64 scene = ecServiceStoredScene();
    const QString workbenchId = QNGlobalVariable::sharedQNGlobalVariable().storeId();
    // The stored scene picks the keys, not a "sceneType" passed by the caller. In scene 4 with
    // workbench id "77", a request without place ids gets communityId "77" and storeId "0".
    switch (scene) {
    case 1:
    case 2:
    case 6:
        ecServiceFillMissing(params, kECServiceStoreId, workbenchId);
        break;
    case 3:
        ecServiceFillMissing(params, kECServiceSiteId, workbenchId);
        ecServiceFillMissing(params, kECServiceStoreId, workbenchId);
        break;
    case 4:
        ecServiceFillMissing(params, kECServiceCommunityId, workbenchId);
        ecServiceFillMissing(params, kECServiceStoreId, QStringLiteral("0"));
        break;
    default:
        break;
    }
    params.insert(QStringLiteral("ua"), QStringLiteral("IOS/%1").arg(QCoreApplication::applicationVersion()));
    // An absent value or text such as "abc" also converts to 0 and is replaced by the stored
    // scene, which may itself be 0.
    if (params.value(kECServiceSceneType).toString().toLongLong() == 0)
        params.insert(kECServiceSceneType, scene);
    const auto &currency = QNGlobalVariable::sharedQNGlobalVariable().currencyVar;
    // Sign and unit fall back separately, so a currency with a sign but no name keeps its sign and
    // takes only the default unit.
    const QString sign = currency && !currency->currencySign.isEmpty() ? currency->currencySign : QStringLiteral("￥");
    const QString unit = currency && !currency->currencyName.isEmpty() ? currency->currencyName : QStringLiteral("元");
    params.insert(QStringLiteral("currencySign"), sign);
    params.insert(QStringLiteral("currencyUnit"), unit);
    return params;
}
