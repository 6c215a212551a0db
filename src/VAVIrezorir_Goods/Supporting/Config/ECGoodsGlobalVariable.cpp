#include "ECGoodsGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "ECStoreContext.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
// Whole codes of the stored text (a longer code never grants or restricts a shorter one);
// nothing stored holds no code. These only gate the interface: the gateway enforces the rights.
bool codesContain(const char *code)
{
    const std::optional<QString> codes = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return codes && QNPermissionCodes::holds(*codes, QLatin1String(code));
}
} // namespace

ECGoodsGlobalVariable &ECGoodsGlobalVariable::sharedECGoodsGlobalVariable()
{
    static ECGoodsGlobalVariable instance;
    return instance;
}

bool ECGoodsGlobalVariable::hasAddNewGoods() const
{
    return codesContain("zoDud#work.goods#new");
}

bool ECGoodsGlobalVariable::hasGoodsFilleter() const
{
    return !codesContain("zoDud#work.goods#fillter");
}

bool ECGoodsGlobalVariable::hasGoodsShare() const
{
    return !codesContain("zoDud#work.goods#share");
}

bool ECGoodsGlobalVariable::isGuiderStatistics() const
{
    return codesContain("zoDud#work.guiderstatistics#all");
}

bool ECGoodsGlobalVariable::isStoreStatistics() const
{
    return codesContain("zoDud#work.statistics#all");
}

QString ECGoodsGlobalVariable::guideWid() const
{
    // The store of the moment answers the stored "wid" for a guide and "" otherwise.
    return ECStoreContext::current().guideWid;
}
