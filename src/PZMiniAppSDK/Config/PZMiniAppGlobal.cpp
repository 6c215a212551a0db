/*
 * Holds the process-wide state in one instance, whose extension table registerExtensionAPI edits.
 */
#include "PZMiniAppGlobal.h"

PZMiniAppGlobal &PZMiniAppGlobal::sharedPZMiniAppGlobal()
{
    static PZMiniAppGlobal global;
    return global;
}

// The extension table and the last page's parameters outlive this call.
void PZMiniAppGlobal::clean()
{
    appKey.clear();
    userData.clear();
}

void PZMiniAppExtension::registerExtensionAPI(const QString &apiKey, const QString &className)
{
    if (apiKey.isEmpty())
        return;
    auto &table = PZMiniAppGlobal::sharedPZMiniAppGlobal().extensionApiDic;
    if (className.isEmpty())
        table.remove(apiKey);
    else
        table.insert(apiKey, className);
}
