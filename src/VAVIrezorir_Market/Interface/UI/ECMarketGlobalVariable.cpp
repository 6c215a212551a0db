#include "ECMarketGlobalVariable.h"

#include "ECGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"

ECMarketGlobalVariable &ECMarketGlobalVariable::sharedECMarketGlobalVariable()
{
    static ECMarketGlobalVariable instance;
    return instance;
}

QString ECMarketGlobalVariable::guideWid() const
{
    if (!ECGlobalVariable::sharedECGlobalVariable().isGuide())
        return QStringLiteral("");
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!user)
        return QStringLiteral("");
    const QString wid = QNModelMapper::textOf(user->value(QStringLiteral("wid")));
    return wid.isNull() ? QStringLiteral("") : wid;
}

bool ECMarketGlobalVariable::isGuiderStatistics() const
{
    return QNUserAuthViewModel::jurisdictionKeys().contains(QLatin1String("zoDud#work.guiderstatistics#all"));
}

bool ECMarketGlobalVariable::isStoreStatistics() const
{
    return QNUserAuthViewModel::jurisdictionKeys().contains(QLatin1String("zoDud#work.statistics#all"));
}
