#include "ECTransactionGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "ECStoreContext.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
// A plain substring test, as the permission codes have always been read: no word boundaries.
bool ecTransactionHoldsCode(const char *code)
{
    const QString permissions =
        QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    return QNPermissionCodes::holds(permissions, QLatin1String(code));
}
} // namespace

ECTransactionGlobalVariable &ECTransactionGlobalVariable::sharedECTransactionGlobalVariable()
{
    static ECTransactionGlobalVariable instance;
    return instance;
}

bool ECTransactionGlobalVariable::hasOrderfillter() const
{
    return !ecTransactionHoldsCode("zoDud#work.order#fillter");
}

bool ECTransactionGlobalVariable::rightagreescheckaddress() const
{
    return !ecTransactionHoldsCode("zoDud#work.right#agreescheckaddress");
}

bool ECTransactionGlobalVariable::hasRightOfflinetransfer() const
{
    return !ecTransactionHoldsCode("zoDud#work.rights#offlinetransfer");
}

bool ECTransactionGlobalVariable::isGuiderStatistics() const
{
    return ecTransactionHoldsCode("zoDud#work.guiderstatistics#all");
}

bool ECTransactionGlobalVariable::isStoreStatistics() const
{
    return ecTransactionHoldsCode("zoDud#work.statistics#all");
}

QString ECTransactionGlobalVariable::guideWid() const
{
    // The store of the moment answers the stored "wid" for a guide and "" otherwise.
    return ECStoreContext::current().guideWid;
}
