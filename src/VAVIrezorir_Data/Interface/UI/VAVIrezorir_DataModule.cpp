#include "VAVIrezorir_DataModule.h"

#include "ECStatisticsDataOverviewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();

    // Store data overview: the hub's data overview tab, created by class name.
    registry.registerClass<ECStatisticsDataOverviewController>();
}
