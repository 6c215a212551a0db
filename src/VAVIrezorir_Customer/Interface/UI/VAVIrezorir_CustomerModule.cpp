#include "VAVIrezorir_CustomerModule.h"

#include "ECQueryMemberViewController.h"
#include "ECSelectScanViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECSelectScanViewController>();
    registry.registerClass<ECQueryMemberViewController>();
}
