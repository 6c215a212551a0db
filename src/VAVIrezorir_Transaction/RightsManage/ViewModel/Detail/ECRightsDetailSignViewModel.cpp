#include "ECRightsDetailSignViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "PZNetworkServiceManager.h"
#include "QNSVP.h"

#include <QJsonObject>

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
    const QString vcName = requestVCName();
    const QString requestId = ECChangeRequest::pendingId(vcName, AddFlagPath, params);
    ECChangeRequest::postWithUrl(
        AddFlagPath, vcName, requestId, params,
        [self, vcName, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            ECChangeRequest::settlePending(AddFlagPath, vcName);
            if (!self)
                return;
            if (ECOrderOpReply::refused(response)) {
                // The network layer shows none of an answer that says no: its reason is shown here.
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("标记失败，请稍后重试"));
                QNSVP::showSVPWithType(2, text, 2.0, true, nullptr);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock();
        },
        [self, vcName, params, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(AddFlagPath, vcName);
            if (!self)
                return;
            // A lost answer: the case read again tells whether it carries the flag as sent.
            ECChangeRequest::recover(
                self, response,
                [self, vcName, params](ECChangeRequest::FoundBlock found) {
                    ECService::postWithUrl(
                        QString::fromLatin1(RightsDetailPath), vcName, true, false,
                        {{QStringLiteral("id"), params.value(QStringLiteral("id"))}},
                        [params, found](const PZNetworkResponseModel &read) {
                            // The flag as the case holds it: its rank a number, its note as
                            // written; anything less tells nothing.
                            static const QNModelShape::Needs needs{{QStringLiteral("flagRank")},
                                                                   {QStringLiteral("flagRank")},
                                                                   {QStringLiteral("flagContent")}};
                            const QJsonObject data = read.data.toObject();
                            if (!QNModelShape::meets(data, needs)) {
                                found(ECChangeRequest::Found::Unknown);
                                return;
                            }
                            const bool made =
                                data.value(QStringLiteral("flagRank")).toVariant().toLongLong()
                                    == params.value(QStringLiteral("flagRank")).toLongLong()
                                && data.value(QStringLiteral("flagContent")).toString()
                                       == params.value(QStringLiteral("flagContent")).toString();
                            found(made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
                        },
                        [found](const PZNetworkResponseModel &, const PZNetworkError &) {
                            found(ECChangeRequest::Found::Unknown);
                        });
                },
                [vcName, successBlock] {
                    ECChangeRequest::settlePending(AddFlagPath, vcName);
                    if (successBlock)
                        successBlock();
                },
                [errorBlock, response](const QString &lostText) {
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2.0, true, nullptr);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

#include "moc_ECRightsDetailSignViewModel.cpp"
