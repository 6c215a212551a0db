#include "VAVIrezorir_DataModule.h"

#include "ECStatisticsCustomerGroupController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();

    // Customer groups: the hub's tab page, made by class name.
    registry.registerClass<ECStatisticsCustomerGroupController>();
}
