/*
 * Each check hands its own permission code and refusal text to one helper, which reads the stored
 * grants, looks for the code and shows the refusal when it is not held. Nothing is cached, so a
 * change to the stored grants counts from the next check on.
 */
#include "ECAuthorizationManager.h"
#include "QNPermissionCodes.h"

#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QString>

namespace {
bool ecAuthorizationHolds(const char *code, const QString &refusal)
{
    // A missing value becomes an empty grant text and goes through the same check.
    const QString granted =
        QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    if (QNPermissionCodes::holds(granted, QLatin1String(code)))
        return true;
    // The toast is part of the check, so a caller just has to stop on false.
    QNSVP::showSVPWithType(2, refusal, 2, true, nullptr);
    return false;
}
} // namespace

bool ECAuthorizationManager::hasAuthorizationForCustomerManager()
{
    return ecAuthorizationHolds("zoDud#work.customermanage", QStringLiteral("您的账号无客户管理权限，请联系店长"));
}

bool ECAuthorizationManager::hasAuthorizationForOpenMember()
{
    return ecAuthorizationHolds("zoDud#work.openmembership", QStringLiteral("您的账号无开通会员权限，请联系店长"));
}

bool ECAuthorizationManager::hasAuthorizationForRecharge()
{
    return ecAuthorizationHolds("zoDud#work.recharge", QStringLiteral("您的账号无充值权限，请联系店长"));
}

bool ECAuthorizationManager::hasAuthorizationForOpenBill()
{
    return ecAuthorizationHolds("zoDud#work.openbilling", QStringLiteral("您的账号无开单权限，请联系店长"));
}

bool ECAuthorizationManager::hasAuthorizationForConsume()
{
    return ecAuthorizationHolds("zoDud#work.consume", QStringLiteral("您的账号无消费权限，请联系店长"));
}
