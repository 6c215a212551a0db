/*
 * Serves the guide's identity from two sources: account and organisation ids are forwarded from
 * the session at each call, while product ids live in the single instance. paramsExtent combines
 * both into route parameters, with the session and this state overriding what the caller passed.
 * Null means "unset" throughout, so an empty but non-null string counts as a value.
 */
#include "Guide_CommonGlobalVariable.h"

#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"

Guide_CommonGlobalVariable &Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable()
{
    // Built on the first call and kept until the process ends, so references to it can be held.
    static Guide_CommonGlobalVariable instance;
    return instance;
}

QString Guide_CommonGlobalVariable::pid() const { return QNNetworkGlobal::sharedInstance().pid(); }
QString Guide_CommonGlobalVariable::wid() const { return QNNetworkGlobal::sharedInstance().wid(); }
QString Guide_CommonGlobalVariable::vid() const { return QNNetworkGlobal::sharedInstance().vid(); }
QString Guide_CommonGlobalVariable::vidType() const { return QNNetworkGlobal::sharedInstance().vidType(); }
QString Guide_CommonGlobalVariable::bosId() const { return QNNetworkGlobal::sharedInstance().bosId(); }
QString Guide_CommonGlobalVariable::merchantId() const { return QNNetworkGlobal::sharedInstance().merchantId(); }
QString Guide_CommonGlobalVariable::vidName() const { return QNNetworkGlobal::sharedInstance().vidName(); }

QVariantMap Guide_CommonGlobalVariable::paramsExtent(const QVariantMap &params)
{
    const auto &self = sharedGuide_CommonGlobalVariable();
    QVariantMap result = params;
    // The session is the authority for the identity: a value it does not hold removes a
    // same-named key of the caller, so a route can never carry a stale or forged identity.
    QNSessionParams::enforceOn(result, QNSessionParams::Wid | QNSessionParams::Vid | QNSessionParams::VidType
                                           | QNSessionParams::VidName | QNSessionParams::BosId | QNSessionParams::MerchantId);
    // Unlike GCService::paramsExtent, which skips null ids, this removes them: a caller's
    // "productId" of "old" disappears while the shared productId is null.
    const auto assign = [&result](const char *key, const QString &value) {
        if (value.isNull())
            result.remove(QLatin1String(key));
        else
            result.insert(QLatin1String(key), value);
    };
    assign("productId", self.productId);
    assign("productInstanceId", self.productInstanceId);
    assign("productVersionId", self.productVersionId);
    return result;
}

void Guide_CommonGlobalVariable::resetForTesting()
{
    // Each field is listed by hand, so a new one must be added here or its value leaks from one
    // test into the next. The session's ids are not touched.
    for (QString *field : {&aId, &aName, &name, &cId, &bId, &loginAccount, &ID, &communityId, &communityName, &siteId,
                           &storeId, &plug_storeId, &guideWid, &productId, &productInstanceId, &productVersionId,
                           &guiderId})
        *field = QString();
    for (bool *flag : {&isECCharger, &isWPAccount, &isECSafeguardLegalRights, &isECScan, &isECMember, &isECOrder,
                       &isGuide, &isPlug_in})
        *flag = false;
}
