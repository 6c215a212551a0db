#include "ECStatisticsShopCalculateDetailViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"

#include <QPointer>

ECStatisticsShopCalculateDetailViewModel::ECStatisticsShopCalculateDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

QVariantMap ECStatisticsShopCalculateDetailViewModel::requestParams() const
{
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    if (!guideWid.isEmpty())
        params.insert(QStringLiteral("guiderWid"), guideWid);
    params.insert(QStringLiteral("commissionType"), commissionType);
    return params;
}

void ECStatisticsShopCalculateDetailViewModel::calculateDetailSuccessBlock(std::function<void()> successBlock,
                                                                           std::function<void(const QString &)> errorBlock)
{
    QPointer<ECStatisticsShopCalculateDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(CalculatePath), requestVCName(), requestParams(),
        [self, successBlock](const QNResponse &response) {
            if (!self)
                return;
            self->calculateDetailModel = ECStatisticsShopCalculateDetailModel::modelWithJson(response.data);
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopCalculateDetailViewModel.cpp"
