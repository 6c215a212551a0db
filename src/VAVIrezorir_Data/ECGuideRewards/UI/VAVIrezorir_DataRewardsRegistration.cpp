#include "VAVIrezorir_DataRewardsRegistration.h"

#include "ECGuidePayMethodPopCell.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideSettlementAccountViewController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_Data {

void registerRewards()
{
    auto &registry = QNClassRegistry::instance();
    // The reward pages the data module's router and the workbench push by class name.
    registry.registerClass<ECGuideRewardDetailViewController>();
    registry.registerClass<ECGuideSettlementAccountViewController>();
    registry.registerClass<ECGuideRewardRecordPageController>();
    // The settle-type sheet makes its rows by class name.
    registry.registerClass<ECGuidePayMethodPopCell>();
}

} // namespace VAVIrezorir_Data
