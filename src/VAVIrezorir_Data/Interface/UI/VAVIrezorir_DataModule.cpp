#include "VAVIrezorir_DataModule.h"

#include "ECGuideRewardGoodsOrdersArgs.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsBusinessController.h"
#include "ECStatisticsCustomerGroupController.h"
#include "ECStatisticsDataOverviewController.h"
#include "ECStatisticsPassengerFlowController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNPageOpen.h"
#include "VAVIrezorir_DataGroupBuyDataRegistration.h"
#include "Target_VAVIrezorir_Data.h"
#include "VAVIrezorir_DataPerformanceRegistration.h"
#include "VAVIrezorir_DataRewardsRegistration.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // The router target and the store data hub (opened by the router).
    registry.registerClass<Target_VAVIrezorir_Data>();
    registry.registerClass<ECStaticTabBarController>();

    // Trade analysis and passenger flow: the hub's tab pages created by class name.
    registry.registerClass<ECStatisticsBusinessController>();
    registry.registerClass<ECStatisticsPassengerFlowController>();

    // Customer groups: the hub's tab page, made by class name.
    registry.registerClass<ECStatisticsCustomerGroupController>();
    // Store data overview: the hub's data overview tab, created by class name.
    registry.registerClass<ECStatisticsDataOverviewController>();

    VAVIrezorir_Data::registerPerformance();
    VAVIrezorir_Data::registerRewards();
    // The reward account's commission goods detail: the performance order list in goods mode,
    // reached by its registered name so the reward pages need none of its headers.
    QNPageEntry<ECGuideRewardGoodsOrdersArgs>::install(
        [](QWidget *from, const ECGuideRewardGoodsOrdersArgs &args, bool animated) {
            return QNJumpVCViewModel::viewController(
                from, QString::fromLatin1(ECGuideRewardGoodsOrdersArgs::kPageName), animated,
                {{QStringLiteral("guiderWid"), args.guiderWid}, {QStringLiteral("performanceType"), args.performanceType}});
        });
    VAVIrezorir_Data::registerGroupBuyData();
}
