#include "VAVIrezorir_DataModule.h"

#include "ECStatisticsBusinessController.h"
#include "ECStatisticsCustomerGroupController.h"
#include "ECStatisticsPassengerFlowController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();

    // Trade analysis and passenger flow: the hub's tab pages created by class name.
    registry.registerClass<ECStatisticsBusinessController>();
    registry.registerClass<ECStatisticsPassengerFlowController>();

    // Customer groups: the hub's tab page, made by class name.
    registry.registerClass<ECStatisticsCustomerGroupController>();
}
