#include "VAVIrezorir_PublicModule.h"

#include "ECDeviceManagerViewController.h"
#include "ECPrintSettingController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Public.h"

void VAVIrezorir_PublicModule::registerModule()
{
    QNClassRegistry::instance().registerClass<Target_VAVIrezorir_Public>();
    // The printing pages are opened by class name (the account centre, the print prompt).
    QNClassRegistry::instance().registerClass<ECPrintSettingController>();
    QNClassRegistry::instance().registerClass<ECDeviceManagerViewController>();
}
