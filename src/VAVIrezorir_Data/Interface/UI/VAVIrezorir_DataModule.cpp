#include "VAVIrezorir_DataModule.h"

#include "ECStatisticsBusinessController.h"
#include "ECStatisticsDataOverviewController.h"
#include "ECStatisticsPassengerFlowController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();

    // Trade analysis and passenger flow: the hub's tab pages created by class name.
    registry.registerClass<ECStatisticsBusinessController>();
    registry.registerClass<ECStatisticsPassengerFlowController>();

    // Store data overview: the hub's data overview tab, created by class name.
    registry.registerClass<ECStatisticsDataOverviewController>();
}
