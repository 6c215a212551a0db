/*
 * Sends the cancellation of one package's logistics order and reduces each outcome to a success or
 * an error callback with a text to show. The body from params() is registered with m_cancelAction
 * before the request id is read, so a repeated tap goes out under the same id. An answer that
 * arrives is judged by its flag, while a failed request goes through the recovery step, which can
 * read the order again and look for the package.
 */
#include "ECCancleLogisticsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECCancleLogisticsViewModel::ECCancleLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECCancleLogisticsViewModel::params() const
{
    QVariantMap body;
    // Null and "" are both left out: with only orderNo and deliveryId filled, the body has two
    // keys.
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
    const QVariantMap body = params();
    // A resend of the same cancellation (a second tap after a lost answer) is the same action.
    m_cancelAction.sendsBody(body);
    QPointer<ECCancleLogisticsViewModel> self(this);
    // Copies, because the public fields may be refilled for another package before the answer
    // comes; the reread must look for the package that was sent.
    const QString order = orderNo;
    const QString package = deliveryId;
    ECChangeRequest::postWithLumexorUrl(
        ApiName, requestVCName(), m_cancelAction.requestId(), body,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A refusal closes the action as well, so the next try is a new one. The blocks below
            // use only captured values and run even when the view model has gone.
            if (self)
                self->m_cancelAction.settle();
            // Only an explicit yes cancels: an answer without the flag has not said so.
            const QJsonObject data = response.data.toObject();
            if (ECOrderOpReply::isTrue(data.value(QStringLiteral("success")))) {
                if (successBlock)
                    successBlock(QStringLiteral("取消成功"));
                return;
            }
            // Trimming serves the test alone: a reason of blanks becomes the fallback text, any
            // other keeps its spaces.
            const QString reason = QNModelMapper::textOf(data.value(QStringLiteral("failReason")));
            const QString text = reason.trimmed().isEmpty() ? QStringLiteral("取消失败") : reason;
            if (errorBlock)
                errorBlock(text);
        },
        [self, order, package, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                         const PZNetworkError &) {
            // The reread runs through the view model, so without it the failure is reported as it
            // came.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // After a lost answer the cancellation may already have been made, so the action stays
            // open and a resend keeps its id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_cancelAction.settle();
            // A lost answer is judged by the order's packages read again: the package gone is
            // the cancellation made; still listed, the engine's failure is handed on.
            ECChangeRequest::recover(
                self, response,
                [self, order, package](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECOrderReread::detail(*self, order, ECOrderReread::packageGone(package), std::move(found));
                },
                [self, successBlock] {
                    self->m_cancelAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("取消成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

#include "moc_ECCancleLogisticsViewModel.cpp"
