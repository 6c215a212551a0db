/*
 * Sends the consume of one code and, when the answer is lost, finds out whether it went through. A
 * consume raises the busy flag, tells the action which code it sends and posts under the action's
 * request id. A known outcome settles the action; a lost answer leaves it open, so that the page
 * can call rereadConsumed and then settle.
 */
#include "ECCouponVerificationViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "ECVerificationHomeViewModel.h"

#include <QPointer>

ECCouponVerificationViewModel::ECCouponVerificationViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECCouponVerificationViewModel::consumeCouponSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    // One consume at a time: a double tap must not verify twice or report twice.
    if (m_consuming)
        return;
    m_consuming = true;
    // Comes before requestId() is read below: whether the id is kept depends on the code being
    // sent.
    m_action.sendsBody(code);
    QPointer<ECCouponVerificationViewModel> self(this);
    ECChangeRequest::postWithUrl(
        kConsumePath, requestVCName(), m_action.requestId(), {{QStringLiteral("code"), code}},
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Cleared before the block runs, so a block may start the next consume.
            self->m_consuming = false;
            self->m_action.settle();
            // A present but false answer is no verification, whatever its message says.
            if (response.data.isBool() && !response.data.toBool()) {
                if (errorBlock)
                    errorBlock(QStringLiteral("核销失败，请重试"));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            self->m_consuming = false;
            // A refusal is a known outcome and closes the action. After a lost answer it stays
            // open, so a retry of the same code carries the same id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_action.settle();
            // Stored before errorBlock runs, because the page reads it inside that block to choose
            // its recovery.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(ECVerificationHomeViewModel::failureMessage(response, error));
        },
        false);
}

void ECCouponVerificationViewModel::rereadConsumed(ECChangeRequest::FoundBlock found)
{
    QPointer<ECCouponVerificationViewModel> self(this);
    // answer unjudged: a code the check still passes was not consumed; nothing of its data is read
    ECService::postWithUrl(
        QString::fromLatin1(ECVerificationHomeViewModel::kCheckPath), requestVCName(), true, false,
        {{QStringLiteral("code"), code}},
        [self, found](const PZNetworkResponseModel &) {
            if (self)
                found(ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self)
                found(PZNetworkServiceManager::isAnswerLost(response) ? ECChangeRequest::Found::Unknown
                                                                      : ECChangeRequest::Found::Made);
        });
}

#include "moc_ECCouponVerificationViewModel.cpp"
