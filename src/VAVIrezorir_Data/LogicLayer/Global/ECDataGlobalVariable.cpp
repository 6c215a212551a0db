/*
 * Answers which guide is current and which statistics permissions are held by asking the store
 * context and the stored permission text. The class keeps no copy of either, so each call asks
 * again.
 */
#include "ECDataGlobalVariable.h"
#include "QNPermissionCodes.h"

#include "ECStoreContext.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
QString ecDataPermissions()
{
    // With no value to return, the result is an empty text, and the permission checks run on that.
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}
} // namespace

ECDataGlobalVariable &ECDataGlobalVariable::sharedECDataGlobalVariable()
{
    // Constructed on the first call; the language makes that initialisation happen once even with
    // concurrent callers.
    static ECDataGlobalVariable instance;
    return instance;
}

QString ECDataGlobalVariable::guideWid() const
{
    // The store of the moment already answers the stored "wid" for a guide and "" otherwise.
    return ECStoreContext::current().guideWid;
}

bool ECDataGlobalVariable::isGuiderStatistics() const
{
    return QNPermissionCodes::holds(ecDataPermissions(), QStringLiteral("zoDud#work.guiderstatistics#all"));
}

bool ECDataGlobalVariable::isStoreStatistics() const
{
    return QNPermissionCodes::holds(ecDataPermissions(), QStringLiteral("zoDud#work.statistics#all"));
}
