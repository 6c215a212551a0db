#include "ECRightsDetailSignViewModel.h"

#include "ECService.h"

#include <QPointer>

ECRightsDetailSignViewModel::ECRightsDetailSignViewModel(QObject *parent)
    : ECPublicDetailSignViewModel(parent)
{
}

void ECRightsDetailSignViewModel::requestWithSignIconId(qint64 iconId, const QString &signContent,
                                                        std::function<void()> successBlock,
                                                        std::function<void(const QString &)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("id"), rightsId},
                             {QStringLiteral("flagRank"), iconId},
                             {QStringLiteral("flagContent"), signContent.isNull() ? QString(QLatin1String("")) : signContent}};
    QPointer<ECRightsDetailSignViewModel> self(this);
    ECChangeRequest::postWithUrl(
        AddFlagPath, requestVCName(), params,
        [self, successBlock](const PZNetworkResponseModel &) {
            if (self && successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECRightsDetailSignViewModel.cpp"
