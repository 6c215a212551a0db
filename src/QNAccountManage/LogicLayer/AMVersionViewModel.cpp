#include "AMVersionViewModel.h"

#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMUserInfoModel.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"

#include <QCryptographicHash>

namespace {
const QString kSceneTypeKey = QString::fromLatin1(ECStoreSceneTypeKey);

std::function<void()> &versionUpdateCheck()
{
    static std::function<void()> check;
    return check;
}

void ignoreAnswer(bool, const PZNetworkResponseModel &) {}
} // namespace

bool AMVersionViewModel::isLogin()
{
    return !QNNetworkGlobal::sharedInstance().token().isEmpty();
}

QVariantMap AMVersionViewModel::checkPermissionParamDic()
{
    QVariantMap params;
    const auto account = AMSelAccountModel::selectedAccountModel();
    const QString bizSign = account ? account->bizSign.trimmed() : QString();
    params.insert(QStringLiteral("bizSign"), bizSign.isEmpty() ? QString::fromLatin1(DefaultBizSign) : account->bizSign);
    const QString sceneType = QNUserDefaults::idForKey(kSceneTypeKey).toString();
    if (!sceneType.isEmpty())
        params.insert(QStringLiteral("extStr"), QStringLiteral("{sceneType:%1}").arg(sceneType));
    const QString storeId = QNGlobalVariable::sharedQNGlobalVariable().storeId();
    if (!storeId.isEmpty())
        params.insert(QStringLiteral("storeId"), storeId);
    const QString keys = QNUserAuthViewModel::jurisdictionKeys();
    if (!keys.isEmpty())
        params.insert(QStringLiteral("authKeySign"),
                      QString::fromLatin1(QCryptographicHash::hash(keys.toUtf8(), QCryptographicHash::Md5).toHex()));
    return params;
}

void AMVersionViewModel::checkVersion()
{
    if (isLogin()) {
        // The answers are not read here: session-ending codes end the session in the network layer.
        if (QNNetworkGlobal::sharedInstance().bosId().isEmpty())
            checkAccountHealth();
        else
            checkBosStatus();
    }
    if (versionUpdateCheck())
        versionUpdateCheck()();
}

void AMVersionViewModel::checkAccountHealth()
{
    // answer unjudged: a report to the server; its answer is not read
    AMNetworkService::checkAccountHealthWithParams(checkPermissionParamDic(), ignoreAnswer);
}

void AMVersionViewModel::checkBosStatus()
{
    // answer unjudged: a report to the server; its answer is not read
    AMNetworkService::checkBosStatusWithFinish(ignoreAnswer);
}

void AMVersionViewModel::setVersionUpdateCheck(std::function<void()> check)
{
    versionUpdateCheck() = std::move(check);
}
