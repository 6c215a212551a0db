/*
 * Posts the flag of one order and reduces the possible outcomes to one success or one error
 * callback. An answer is either a refusal or a success; a failed request goes to
 * ECChangeRequest::recover, together with a way to read the order again and compare its flag with
 * the one sent. m_flagAction supplies the request id and stays unsettled only while a lost answer
 * has not been matched by a saved flag.
 */
#include "ECOrderSignViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "PZToastPresenter.h"

#include <QPointer>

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
    // A resend of the same flag (a second tap after a lost answer) is the same action.
    m_flagAction.sendsBody(params);
    QPointer<ECOrderSignViewModel> self(this);
    // Copied now because orderNo is a public member that may change before the answer comes, and
    // the later read must look up the order this flag was sent for.
    const QString order = orderNo;
    ECChangeRequest::postWithUrl(
        UpdateOrderFlagPath, requestVCName(), m_flagAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (self)
                self->m_flagAction.settle();
            // An answer that arrived can still say no, so a refusal is sorted out here and ends in
            // errorBlock.
            if (ECOrderOpReply::refused(response)) {
                // The network layer shows none of an answer that says no: its reason is shown here.
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("标记失败，请稍后重试"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("标记成功"));
        },
        [self, order, iconId, signContent, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                                    const PZNetworkError &) {
            // With the view model gone there is nothing to read the order through, so the failure
            // is passed on with the response's own message and no recovery is tried.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // A lost answer leaves the action open, because the change may already have reached
            // the server.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_flagAction.settle();
            // A lost answer is judged by the order's flag read again.
            ECChangeRequest::recover(
                self, response,
                [self, order, iconId, signContent](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    ECOrderReread::listRow(
                        *self, order,
                        [iconId, signContent](const ECOrderModel &read) {
                            // An empty order number means no usable row was read. That says
                            // nothing about the flag, so the result is Unknown and not NotMade.
                            if (read.orderNo.isEmpty())
                                return ECChangeRequest::Found::Unknown;
                            // Rank and remark must both match: after sending rank 2 with remark
                            // "a", a row that has rank 2 and remark "b" counts as NotMade.
                            return read.flagRank == iconId && read.flagContent == signContent
                                       ? ECChangeRequest::Found::Made
                                       : ECChangeRequest::Found::NotMade;
                        },
                        std::move(found));
                },
                [self, successBlock] {
                    self->m_flagAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("标记成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

#include "moc_ECOrderSignViewModel.cpp"
