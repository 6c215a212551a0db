#include "ECCustomerGlobalVariable.h"

#include "ECCustomerPermissionsViewModel.h"
#include "ECStoreContext.h"

ECCustomerGlobalVariable &ECCustomerGlobalVariable::sharedECCustomerGlobalVariable()
{
    static ECCustomerGlobalVariable instance;
    return instance;
}

QString ECCustomerGlobalVariable::guideWid() const
{
    // The store of the moment answers the stored "wid" for a guide; "" (never a null text)
    // otherwise.
    const QString wid = ECStoreContext::current().guideWid;
    return wid.isNull() ? QStringLiteral("") : wid;
}

bool ECCustomerGlobalVariable::isGuiderStatistics() const
{
    return ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.guiderstatistics#all"));
}

bool ECCustomerGlobalVariable::isStoreStatistics() const
{
    return ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.statistics#all"));
}
