/*
 * Posts the order and delivery numbers to the verification API and turns the reply into exactly
 * one of two outcomes. A failed call comes through the failure handler, while a refusal inside a
 * successful reply is caught in the success handler; both end in errorBlock with the same text.
 */
#include "ECSweepCodeBuyViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"

ECSweepCodeBuyViewModel::ECSweepCodeBuyViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSweepCodeBuyViewModel::orderVericationOrderNo(const QString &orderNo, const QString &deliveryNo,
                                                     const QString &deliveryOrderId,
                                                     std::function<void(const QString &message)> successBlock,
                                                     std::function<void(const QString &message)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo},
                             {QStringLiteral("deliveryNo"), deliveryNo},
                             {QStringLiteral("deliveryOrderId"), deliveryOrderId}};
    const QString failed = QStringLiteral("扫码购核销失败");
    // The handlers capture copies and not the view model, so a reply that comes after it is gone
    // touches nothing of it.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params,
        [successBlock, errorBlock, failed](const PZNetworkResponseModel &response) {
            if (ECOrderOpReply::refused(response)) {
                // A refusal inside a successful envelope: show the server's reason as the network
                // layer does for refused calls.
                PZToastPresenter::makeToastWithMessage(ECOrderOpReply::failureText(response, failed));
                if (errorBlock)
                    errorBlock(failed);
                return;
            }
            // Either block may be left empty by the caller; calling an empty std::function would
            // throw.
            if (successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [errorBlock, failed](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(failed);
        });
}
