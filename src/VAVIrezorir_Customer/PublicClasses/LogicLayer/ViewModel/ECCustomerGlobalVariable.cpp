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
    // The store of the moment answers the stored "wid" for a guide and "" otherwise.
    return ECStoreContext::current().guideWid;
}

bool ECCustomerGlobalVariable::isGuiderStatistics() const
{
    return ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.guiderstatistics#all"));
}

bool ECCustomerGlobalVariable::isStoreStatistics() const
{
    return ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.statistics#all"));
}
