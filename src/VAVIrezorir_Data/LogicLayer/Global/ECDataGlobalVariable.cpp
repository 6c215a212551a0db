#include "ECDataGlobalVariable.h"

#include "ECGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
QString ecDataPermissions()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}
} // namespace

ECDataGlobalVariable &ECDataGlobalVariable::sharedECDataGlobalVariable()
{
    static ECDataGlobalVariable instance;
    return instance;
}

QString ECDataGlobalVariable::guideWid() const
{
    // The e-commerce context already answers the stored "wid" for a guide and "" otherwise.
    return ECGlobalVariable::sharedECGlobalVariable().guideWid();
}

bool ECDataGlobalVariable::isGuiderStatistics() const
{
    return ecDataPermissions().contains(QLatin1String("zoDud#work.guiderstatistics#all"));
}

bool ECDataGlobalVariable::isStoreStatistics() const
{
    return ecDataPermissions().contains(QLatin1String("zoDud#work.statistics#all"));
}
