/*
 * Answers questions about the signed-in user by asking the store context and the permission text
 * at each call, so a change of user or rights shows at the next read.
 */
#include "ECGroupBuyGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "ECStoreContext.h"
#include "QNUserAuthViewModel.h"

#include <QRegularExpression>

ECGroupBuyGlobalVariable &ECGroupBuyGlobalVariable::sharedECGroupBuyGlobalVariable()
{
    // Constructed on the first call; the language guarantees that this happens only once.
    static ECGroupBuyGlobalVariable instance;
    return instance;
}

QString ECGroupBuyGlobalVariable::guideWid() const
{
    // The context reads the stored user's "wid" only while the user acts as a guide.
    const ECStoreContext context = ECStoreContext::current();
    // The result is never a null QString: a null wid is replaced by an empty text, as is the wid
    // of a user who is not a guide.
    return context.isGuide && !context.guideWid.isNull() ? context.guideWid : QStringLiteral("");
}

bool ECGroupBuyGlobalVariable::isGuiderStatistics() const
{
    return holdsRight(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("zoDud#work.guiderstatistics#all"));
}

bool ECGroupBuyGlobalVariable::isStoreStatistics() const
{
    return holdsRight(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("zoDud#work.statistics#all"));
}

bool ECGroupBuyGlobalVariable::holdsRight(const QString &rights, const QString &code)
{
    return QNPermissionCodes::holds(rights, code);
}
