#include "ECGuideWithdrawalViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

ECGuideWithdrawalViewModel::ECGuideWithdrawalViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGuideWithdrawalViewModel::requestWithDrawAccountDetailSuccessBlock(
    std::function<void(const ECGuideWithdrawalModel &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGuideWithdrawalViewModel> self(this);
    const QVariantMap params{{QStringLiteral("merchantFid"), merchantFid},
                             {QStringLiteral("withdrawStoreId"), withdrawStoreId}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kAccountApi), requestVCName(), params,
        [self, ticket, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            // The account's kind says which of its fields name it, and the amount bounds the
            // withdrawal: without them the page would ask for an account that exists.
            static const QNModelShape::Needs needs{
                {QStringLiteral("withDrawAccountDetail.withDrawalType"),
                 QStringLiteral("withDrawAccountDetail.withDrawalTotalAmount")},
                {QStringLiteral("withDrawAccountDetail.withDrawalType"),
                 QStringLiteral("withDrawAccountDetail.withDrawalTotalAmount")},
                {QStringLiteral("withDrawAccountDetail.bankNum"), QStringLiteral("withDrawAccountDetail.aliAccount"),
                 QStringLiteral("withDrawAccountDetail.aliName"), QStringLiteral("withDrawAccountDetail.weChatNickName"),
                 QStringLiteral("withDrawAccountDetail.weChatRealName")}};
            if (!QNModelShape::readable<ECGuideWithdrawalModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, malformedAnswerText(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            const auto model = QNModelMapper::map<ECGuideWithdrawalModel>(response.data.toObject());
            self->m_account = model.withDrawAccountDetail;
            self->m_loaded = true;
            if (successBlock)
                successBlock(model);
        },
        [self, ticket, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

void ECGuideWithdrawalViewModel::requestWithdrawApplyAmount(const QString &amount, std::function<void()> successBlock,
                                                            std::function<void(const QString &)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("merchantFid"), merchantFid},
                             {QStringLiteral("withdrawStoreId"), withdrawStoreId},
                             {QStringLiteral("withDrawalType"), m_account.withDrawalType},
                             {QStringLiteral("amount"), amount}};
    QPointer<ECGuideWithdrawalViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kApplyApi, requestVCName(), m_apply.requestId(), params,
        [self, successBlock](const PZNetworkResponseModel &) {
            if (!self)
                return;
            self->m_apply.settle();
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal the server gave ends the action; a lost answer keeps its id for the resend.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_apply.settle();
            if (errorBlock)
                errorBlock(response.message);
        },
        // No page reads a withdrawal back, so a lost answer is asked again under the same id: the
        // gateway answers with the application it made (or makes it now), never a second one; lost
        // again, the road tells it and the id stays for the guide's next tap.
        true, ECChangeRequest::OnLostAnswer::AskAgain);
}

#include "moc_ECGuideWithdrawalViewModel.cpp"
