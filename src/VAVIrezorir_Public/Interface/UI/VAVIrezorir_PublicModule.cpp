/*
 * Registers the router target with the class registry, then lets the printing and goods share
 * features add their own pages.
 */
#include "VAVIrezorir_PublicModule.h"

#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Public.h"
#include "VAVIrezorir_PublicGoodsShareRegistration.h"
#include "VAVIrezorir_PublicPrintingRegistration.h"

void VAVIrezorir_PublicModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Public>();
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Public::registerPrinting();
    VAVIrezorir_Public::registerGoodsShare();
}
