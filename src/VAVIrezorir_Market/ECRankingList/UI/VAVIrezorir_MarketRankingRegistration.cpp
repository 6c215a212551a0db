#include "VAVIrezorir_MarketRankingRegistration.h"

#include "ECActivityCenterController.h"
#include "ECActivityDetailViewController.h"
#include "ECGroupActivityDetailController.h"
#include "ECGroupActivityDetailWebController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerRanking()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGroupActivityDetailController>();
    registry.registerClass<ECActivityCenterController>();
    registry.registerClass<ECActivityDetailViewController>();
    registry.registerClass<ECGroupActivityDetailWebController>();
}
