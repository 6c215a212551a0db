#include "ECCouponsDetailViewModel.h"

#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

QList<QNCommonCellSection> ECCouponsDetailViewModel::sectionsOfData(const QJsonValue &data)
{
    return QNCommonCellModel::formatArrayWithData(data.toVariant());
}

void ECCouponsDetailViewModel::getCouponTemplateDetailSuccessBlock(
    std::function<void(const PZNetworkResponseModel &response)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    QPointer<ECCouponsDetailViewModel> self(this);
    ECService::postWithUrl(
        kDetailPath, requestVCName(), {{QStringLiteral("cardTemplateId"), cardTemplateId}},
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (self && successBlock)
                successBlock(response);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECCouponsDetailViewModel.cpp"
