/*
 * Asks the engine service for its profile on every call and caches nothing here.
 */
#include "CustomProcessPool.h"

#include "HeavyModules.h"
#include "WebEngineService.h"

QWebEngineProfile *CustomProcessPool::shareInstance()
{
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    return engine ? engine->sharedProfile() : nullptr;
}
