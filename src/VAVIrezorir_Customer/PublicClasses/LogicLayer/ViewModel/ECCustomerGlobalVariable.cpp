#include "ECCustomerGlobalVariable.h"

#include "ECCustomerPermissionsViewModel.h"
#include "ECGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

ECCustomerGlobalVariable &ECCustomerGlobalVariable::sharedECCustomerGlobalVariable()
{
    static ECCustomerGlobalVariable instance;
    return instance;
}

QString ECCustomerGlobalVariable::guideWid() const
{
    if (!ECGlobalVariable::sharedECGlobalVariable().isGuide())
        return QStringLiteral("");
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!user)
        return QStringLiteral("");
    const QString wid = QNModelMapper::textOf(user->value(QStringLiteral("wid")));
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
