/*
 * Collects session and device data into one map and answers it as JSON. The call checks the
 * caller, runs the inherited callApiWithParams, waits at the refresh gate and only then builds the
 * answer, so the token is read after a refresh has ended. userInfo layers its sources in a fixed
 * order, later ones replacing equal keys of earlier ones. When the gate reports failure, a logout
 * notification takes the place of the answer.
 */
#include "QNPZGetUserInfoApi.h"

#include "PZIphoneAdaptation.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNContainerRefreshGate.h"
#include "QNMiniAppCallerPolicy.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNRequestResponseRefactor.h"
#include "QNSessionParams.h"
#include "QNSVP.h"

#include <QJsonObject>

namespace {
// A map that cannot be encoded yields an empty string.
QString jsonText(const QVariantMap &answer)
{
    return PZNetworkTool::jsonStringEncodedWithDic(QJsonValue(QJsonObject::fromVariantMap(answer))).value_or(QString());
}

// Leaves the key out for an empty value; a value already stored under it stays.
void insertPresent(QVariantMap &answer, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        answer.insert(key, value);
}
} // namespace

QVariantMap QNPZGetUserInfoApi::userInfo(bool withToken)
{
    QNMiniAppService *container = QNMiniAppService::shared();
    // The container's own copy is the base layer, so its values survive only where no later source
    // writes the same key.
    QVariantMap answer = container->userData();
    insertPresent(answer, QStringLiteral("sdkVersion"), container->sdkVersion());
    const QVariantMap common = QNRequestResponseRefactor::baseCommonParams().toVariantMap();
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        answer.insert(it.key(), it.value());
    answer.insert(QStringLiteral("isPhoneX"), PZIphoneAdaptation::isIPhoneX());
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QNSessionParams::insertInto(answer, QNSessionParams::Wid | QNSessionParams::Pid | QNSessionParams::Organisation
                                            | QNSessionParams::MerchantId);
    // The page counts environments one lower than the domain manager: 1 there is 0 here.
    answer.insert(QStringLiteral("serveType"), PZNetworkDomainManager::sharedManager().currentNetworkEnvironment() - 1);
    answer.insert(QStringLiteral("isOpenLog"), true);
    if (withToken)
        insertPresent(answer, QStringLiteral("token"), session.token());
    // The signing salt stays in the app: the container signs its requests natively.
    answer.remove(QStringLiteral("salt"));
    // The removal comes after the merging, so it catches a salt from whichever source brought it.
    return answer;
}

void QNPZGetUserInfoApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // Session data goes to in-house mini-apps only.
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        if (completionHandler)
            completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    callApiWithParams(params, completionHandler);
    auto &engine = PZNetworkServiceManager::sharedManager();
    // Read before the gate, because once the callback runs the refresh may be over and no longer
    // show as running or due.
    const bool refreshDue = engine.isRefreshRunning() || engine.hooks().isExecuteRefreshToken();
    // A refresh that is due (or already running) is waited for through the engine's gate,
    // so the container never starts a second refresh beside the engine's.
    QNContainerRefreshGate::passGate(this, [completionHandler, refreshDue](bool fresh, const PZNetworkResponseModel &response) {
        // Shows the engine's message, then posts the same notification as PZLogoutApi with the
        // engine's errcode, so observers handle both alike.
        if (!fresh) {
            QNSVP::showSVPWithType(2, response.message, 2.0, true, {});
            QNNotificationCenter::defaultCenter().postNotificationName(
                QNAccountLogoutNotificationName, QStringLiteral("登录凭证失效，请重新登录!"),
                {{QStringLiteral("errcode"), response.errcode}});
            return;
        }
        const QVariantMap answer = userInfo(true);
        if (refreshDue) // the container's copy is replaced only after a refresh
            QNMiniAppService::shared()->setUserInfo(answer);
        if (completionHandler)
            completionHandler(jsonText(answer), QVariant());
    });
}

#include "moc_QNPZGetUserInfoApi.cpp"
