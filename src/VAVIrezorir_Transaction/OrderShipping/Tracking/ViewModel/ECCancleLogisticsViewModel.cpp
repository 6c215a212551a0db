#include "ECCancleLogisticsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>

ECCancleLogisticsViewModel::ECCancleLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECCancleLogisticsViewModel::params() const
{
    QVariantMap body;
    const auto put = [&body](const char *key, const QString &value) {
        if (!value.isEmpty())
            body.insert(QString::fromLatin1(key), value);
    };
    put("orderNo", orderNo);
    put("deliveryId", deliveryId);
    put("deliveryNo", deliveryNo);
    put("referId", referId);
    return body;
}

void ECCancleLogisticsViewModel::cancelLogisticsOrderSuccessBlock(
    std::function<void(const QString &message)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    ECChangeRequest::postWithLumexorUrl(
        ApiName, requestVCName(), params(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only an explicit yes cancels: an answer without the flag has not said so.
            const QJsonObject data = response.data.toObject();
            if (ECOrderOpReply::isTrue(data.value(QStringLiteral("success")))) {
                if (successBlock)
                    successBlock(QStringLiteral("取消成功"));
                return;
            }
            const QString reason = QNModelMapper::textOf(data.value(QStringLiteral("failReason")));
            const QString text = reason.trimmed().isEmpty() ? QStringLiteral("取消失败") : reason;
            if (errorBlock)
                errorBlock(text);
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECCancleLogisticsViewModel.cpp"
