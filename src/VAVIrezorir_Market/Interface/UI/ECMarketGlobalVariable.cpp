#include "ECMarketGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "ECStoreContext.h"
#include "QNUserAuthViewModel.h"

ECMarketGlobalVariable &ECMarketGlobalVariable::sharedECMarketGlobalVariable()
{
    static ECMarketGlobalVariable instance;
    return instance;
}

QString ECMarketGlobalVariable::guideWid() const
{
    // The store of the moment answers the stored "wid" for a guide; "" (never a null text)
    // otherwise.
    const QString wid = ECStoreContext::current().guideWid;
    return wid.isNull() ? QStringLiteral("") : wid;
}

bool ECMarketGlobalVariable::isGuiderStatistics() const
{
    return QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("zoDud#work.guiderstatistics#all"));
}

bool ECMarketGlobalVariable::isStoreStatistics() const
{
    return QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("zoDud#work.statistics#all"));
}
