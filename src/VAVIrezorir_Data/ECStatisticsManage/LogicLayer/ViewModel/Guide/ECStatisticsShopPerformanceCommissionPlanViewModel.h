#pragma once
// The store's commission plan: the request (only the common parameters name the store) and the
// last answer. Owned by the plan sheet; main thread; blocks run on the main thread.

#include "ECStatisticsShopGuidePlanModels.h"
#include "QNBaseViewModel.h"

#include <functional>

class ECStatisticsShopPerformanceCommissionPlanViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *RoyaltyPath = "ec/guideData/queryGuideRoyaltyInfo";

    Q_INVOKABLE explicit ECStatisticsShopPerformanceCommissionPlanViewModel(QObject *parent = nullptr);

    ECStatisticsShopPerformanceCommissionPlanModelPtr commissionPlanModel;

    void commissionPlanDetailSuccessBlock(std::function<void()> successBlock, std::function<void(const QString &)> errorBlock);
};
