#include "ECGroupBuyUpdateAttentionViewModel.h"

#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

namespace {
QString groupBuyAttentionFailure(const QString &message)
{
    return message.trimmed().isEmpty() ? QStringLiteral("设置失败，请稍后重试") : message;
}
} // namespace

ECGroupBuyUpdateAttentionViewModel::ECGroupBuyUpdateAttentionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECGroupBuyUpdateAttentionViewModel::body() const
{
    QVariantMap params{{QStringLiteral("status"), status}};
    if (!activityId.isEmpty())
        params.insert(QStringLiteral("activityId"), activityId);
    if (!grouponId.isEmpty())
        params.insert(QStringLiteral("grouponId"), grouponId);
    return params;
}

bool ECGroupBuyUpdateAttentionViewModel::isSucceed(const QJsonValue &data)
{
    // Presence alone is no success: a reply that says false did not change anything.
    const QJsonValue flag = data.toObject().value(QStringLiteral("isSucceed"));
    return flag.isBool() ? flag.toBool() : (flag.isString() && flag.toString() == QLatin1String("true"));
}

void ECGroupBuyUpdateAttentionViewModel::requestUpdateAttentionSuccessBlock(
    std::function<void(const QString &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    const bool following = status;
    ECChangeRequest::postWithLumexorUrl(
        AttentionApi, requestVCName(), body(), false,
        [following, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!isSucceed(response.data)) {
                if (errorBlock)
                    errorBlock(groupBuyAttentionFailure(response.message));
                return;
            }
            if (successBlock)
                successBlock(following ? QStringLiteral("设置成功，将在活动开始前3分钟提醒您") : QStringLiteral("已经取消提醒"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(groupBuyAttentionFailure(response.message));
        });
}

#include "moc_ECGroupBuyUpdateAttentionViewModel.cpp"
