#include "ECOrderSendGoodsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"

#include <QVariantList>

ECOrderSendGoodsViewModel::ECOrderSendGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderSendGoodsViewModel::sendGoodsSuccess(std::function<void(const QString &message)> successBlock,
                                                 std::function<void(const QString &message)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo},
                             {QStringLiteral("isSplitPackage"), false},
                             {QStringLiteral("isNeedLogistics"), false},
                             {QStringLiteral("deliveryOrderItemList"), QVariantList()}};
    ECService::postWithUrl(
        QString::fromLatin1(DeliveryOrderPath), requestVCName(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (ECOrderOpReply::refused(response)) {
                // The network layer only shows failures it recognises itself.
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("发货失败，请稍后重试"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("发货成功"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}
