#include "ECOrderSignViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

#include <QVariantList>

ECOrderSignViewModel::ECOrderSignViewModel(QObject *parent)
    : ECPublicDetailSignViewModel(parent)
{
}

void ECOrderSignViewModel::requestWithSignIconId(qint64 iconId, const QString &signContent,
                                                 std::function<void(const QString &)> successBlock,
                                                 std::function<void(const QString &)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("orderNoList"), QVariantList{orderNo}},
                             {QStringLiteral("flagRank"), iconId},
                             {QStringLiteral("flagContent"), signContent}};
    ECChangeRequest::postWithUrl(
        UpdateOrderFlagPath, requestVCName(), params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("标记失败，请稍后重试")));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("标记成功"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECOrderSignViewModel.cpp"
