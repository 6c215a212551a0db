#include "VAVIrezorir_DataPerformanceRegistration.h"

#include "ECPerformanceOrderListController.h"
#include "ECStatisticsShopPerformanceDetailController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECTaskStatisticalViewController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

namespace VAVIrezorir_Data {

void registerPerformance()
{
    auto &registry = QNClassRegistry::instance();
    // The hub's "业绩" tab: the store's guide performance, or the guide's own.
    registry.registerClass<ECStatisticsShoperGuideController>();
    registry.registerClass<ECStatisticsShopStoreGuideController>();
    // A guide's sales detail: the router action, the header's sales figure and the pushes.
    registry.registerClass<ECPerformanceOrderListController>();
    // The guide's task statistics: the router action from the guide task pages.
    registry.registerClass<ECTaskStatisticalViewController>();
    // The guide's detail, opened from a ranking row and the guide's own page.
    QNPageEntry<ECStatisticsShopPerformanceDetailArgs>::install(
        [](QWidget *from, const ECStatisticsShopPerformanceDetailArgs &args, bool) -> QWidget * {
            return ECStatisticsShopPerformanceDetailController::open(from, args);
        });
}

} // namespace VAVIrezorir_Data
