/*
 * Registers just the module's router target with the class registry.
 */
#include "VAVIrezorir_PublicModule.h"

#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Public.h"

void VAVIrezorir_PublicModule::registerModule()
{
    QNClassRegistry::instance().registerClass<Target_VAVIrezorir_Public>();
}
