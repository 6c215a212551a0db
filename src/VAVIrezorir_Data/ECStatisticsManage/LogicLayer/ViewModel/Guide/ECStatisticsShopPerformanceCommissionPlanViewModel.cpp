#include "ECStatisticsShopPerformanceCommissionPlanViewModel.h"

#include "ECService.h"

#include <QPointer>

ECStatisticsShopPerformanceCommissionPlanViewModel::ECStatisticsShopPerformanceCommissionPlanViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECStatisticsShopPerformanceCommissionPlanViewModel::commissionPlanDetailSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &)> errorBlock)
{
    QPointer<ECStatisticsShopPerformanceCommissionPlanViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(RoyaltyPath), requestVCName(), QVariantMap(),
        [self, successBlock](const QNResponse &response) {
            if (!self)
                return;
            self->commissionPlanModel = ECStatisticsShopPerformanceCommissionPlanModel::modelWithJson(response.data);
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopPerformanceCommissionPlanViewModel.cpp"
