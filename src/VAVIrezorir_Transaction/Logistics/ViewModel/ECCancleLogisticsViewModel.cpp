/*
 * Sends one cancel request built from the four public fields and turns the reply into a single
 * text for one of two callbacks. A reply that arrives without a clear success flag takes the error
 * path, just as a failed request does.
 */
#include "ECCancleLogisticsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

#include <QJsonObject>

ECCancleLogisticsViewModel::ECCancleLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECCancleLogisticsViewModel::cancelLogisticsOrderSuccessBlock(
    std::function<void(const QString &message)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    // The fields are copied into the request now, so changing them afterwards does not affect a
    // call already under way.
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo},
                             {QStringLiteral("deliveryId"), deliveryId},
                             {QStringLiteral("referId"), referId},
                             {QStringLiteral("deliveryNo"), deliveryNo}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only an explicit yes cancels: an answer without the flag has not said so.
            const QJsonValue flag = response.data.toObject().value(QStringLiteral("success"));
            if (ECOrderOpReply::isTrue(flag)) {
                if (successBlock)
                    successBlock(QStringLiteral("取消成功"));
                return;
            }
            if (errorBlock)
                errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("取消物流失败，请稍后重试")));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}
