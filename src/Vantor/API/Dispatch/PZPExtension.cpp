/*
 * Puts one host API name and its class name into the container's shared extension table.
 */
#include "PZPExtension.h"

#include "PZPAppGlobal.h"

void PZPExtension::registerExtensionAPI(const QString &apiKey, const QString &className)
{
    if (apiKey.isEmpty() || className.isEmpty())
        return;
    PZPAppGlobal::sharedPZPAppGlobal().extensionApiDic.insert(apiKey, className);
}
