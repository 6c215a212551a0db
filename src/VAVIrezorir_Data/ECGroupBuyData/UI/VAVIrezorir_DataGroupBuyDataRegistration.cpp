#include "VAVIrezorir_DataGroupBuyDataRegistration.h"

#include "ECGroupBuyDataTabBarController.h"
#include "ECGroupBuyPerformancePageController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_Data {

void registerGroupBuyData()
{
    auto &registry = QNClassRegistry::instance();
    // The leader's data area ("DataTabVC") and the ledger ("PerformancePageVC" of the group-buy
    // router, "community_income_settlement" pushes).
    registry.registerClass<ECGroupBuyDataTabBarController>();
    registry.registerClass<ECGroupBuyPerformancePageController>();
}

} // namespace VAVIrezorir_Data
