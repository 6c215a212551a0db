#include "VAVIrezorir_PublicPrintingRegistration.h"

#include "ECDeviceManagerViewController.h"
#include "ECPrintSettingController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Public::registerPrinting()
{
    auto &registry = QNClassRegistry::instance();
    // The printing pages are opened by class name (the account centre, the print prompt).
    registry.registerClass<ECPrintSettingController>();
    registry.registerClass<ECDeviceManagerViewController>();
}
