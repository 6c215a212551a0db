/*
 * Builds the body of one waybill retry from the view model's public fields, posts it and sorts the
 * answer into one of two blocks. retryParams() reads the fields; retryExpressOrderSuccessBlock()
 * ties that body to m_retryAction, whose request id goes out with the post. An answer from the
 * server settles the action whether it says yes or no. A lost answer leaves it open while the
 * order's ship detail is read again to find out what happened.
 */
#include "ECRetryExpressOrderViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// An empty text leaves its key out of the body altogether, so an unfilled field is absent instead
// of being sent as "".
void retryPutText(QVariantMap &params, const char *key, const QString &value)
{
    if (!value.isEmpty())
        params.insert(QLatin1String(key), value);
}
} // namespace

ECRetryExpressOrderViewModel::ECRetryExpressOrderViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECRetryExpressOrderViewModel::retryParams() const
{
    QVariantMap params;
    retryPutText(params, "orderNo", orderNo);
    // Both flags are inserted even when false, unlike the texts, so the body states them
    // explicitly.
    params.insert(QStringLiteral("isSplitPackage"), isSplitPackage);
    params.insert(QStringLiteral("isNeedLogistics"), isNeedLogistics);
    retryPutText(params, "deliveryId", deliveryId);
    // Without logistics the body ends here with at most four keys. Company, waybill and sender
    // fields still filled from the form are ignored.
    if (!isNeedLogistics)
        return params;

    const ECExpressesModel &company = expressesModel;
    retryPutText(params, "deliveryCompanyCode", company.companyCode);
    retryPutText(params, "deliveryCompanyName", company.companyName);
    // The bill type decides which of two exclusive shapes is sent. With billTypeId 2 the body gets
    // expressExtraInfo, and a deliveryNo left in the form is dropped; with any value other than 2
    // or 3, 0 included, deliveryNo goes in and the extra map is never built.
    if (company.billTypeId == 2 || company.billTypeId == 3) {
        // An electronic waybill: the platform issues the number, so none is sent.
        QVariantMap extra;
        extra.insert(QStringLiteral("billTypeId"), qint64(company.billTypeId));
        extra.insert(QStringLiteral("accountId"), qint64(company.accountId));
        retryPutText(extra, "expressServiceType", serviceModel.selServiceType.expressServiceType);
        retryPutText(extra, "expressServiceTypeName", serviceModel.selServiceType.expressServiceName);
        retryPutText(extra, "expressCashBizId", serviceModel.expressCashBizId);
        // An ID or an address text alone is enough to send a sender; with both empty the
        // logisticsSender key is left out.
        if (!shippAddressModel.ID.isEmpty() || !shippAddressModel.address.isEmpty()) {
            QJsonObject sender = QNModelMapper::toJson(shippAddressModel);
            // The address's own keys only: the list's measured height is no part of it.
            sender.remove(QStringLiteral("ID"));
            sender.remove(QStringLiteral("cellHeight"));
            // The id goes back in under a lower-case key. JSON keys are case-sensitive, so without
            // the removal above the sender would carry both "ID" and "id".
            sender.insert(QStringLiteral("id"), shippAddressModel.ID);
            extra.insert(QStringLiteral("logisticsSender"), sender.toVariantMap());
        }
        params.insert(QStringLiteral("expressExtraInfo"), extra);
    } else {
        retryPutText(params, "deliveryNo", deliveryNo);
    }
    return params;
}

void ECRetryExpressOrderViewModel::retryExpressOrderSuccessBlock(
    std::function<void(const QString &message)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    // Built once and used for both sendsBody() and the post, so the request id belongs to exactly
    // the body that is sent.
    const QVariantMap params = retryParams();
    // A resend of the same retry (a second tap after a lost answer) is the same action.
    m_retryAction.sendsBody(params);
    QPointer<ECRetryExpressOrderViewModel> self(this);
    // Order and package are copied as sent. The fields are public and may change while the request
    // is out, and the later reread has to look for the package of this request.
    const QString order = orderNo;
    const QString package = deliveryId;
    ECChangeRequest::postWithLumexorUrl(
        RetryApi, requestVCName(), m_retryAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (self)
                self->m_retryAction.settle();
            // Only a "success" that says yes means the waybill order went out again: an entry
            // that is false (or no entry at all) is the platform saying it did not.
            const QJsonValue success = response.data.toObject().value(QStringLiteral("success"));
            if (ECOrderOpReply::isTrue(success)) {
                if (successBlock)
                    successBlock(QStringLiteral("重新发单成功"));
                return;
            }
            if (errorBlock)
                errorBlock(QStringLiteral("重新发单失败"));
        },
        [self, order, package, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                         const PZNetworkError &) {
            // With the view model gone there is nothing left to reread through, so even a lost
            // answer ends here with the response's own message.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // A failure the server did answer closes the action. A lost answer keeps it open, so
            // that sending the same body again still counts as the same action.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_retryAction.settle();
            // A lost answer is judged by the package the ship detail lists again: on its way
            // (logistics state 1) and no longer offering the retry, it went out again.
            ECChangeRequest::recover(
                self, response,
                [self, order, package](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    ECOrderReread::shipDetail(
                        *self, order,
                        [package](const QList<ECOrderBeatchLogisticsOrderModel> &packages) {
                            const ECOrderBeatchLogisticsOrderModel *sent = ECOrderReread::packageById(packages, package);
                            // A package missing from the list proves neither outcome, so it is
                            // reported as Unknown and not as NotMade.
                            if (!sent)
                                return ECChangeRequest::Found::Unknown;
                            constexpr qint64 kOnItsWay = 1;
                            constexpr qint64 kRetryOperation = 22;
                            // One operation of type 22 among the package's operations is enough to
                            // set this. State 1 without it gives Made; state 1 with it gives
                            // NotMade, and so does any other state.
                            bool offersRetry = false;
                            for (const ECOrderOpListModel &op : sent->operationList())
                                offersRetry = offersRetry || op.operationType == kRetryOperation;
                            return sent->logisticsStatus == kOnItsWay && !offersRetry ? ECChangeRequest::Found::Made
                                                                                      : ECChangeRequest::Found::NotMade;
                        },
                        std::move(found));
                },
                [self, successBlock] {
                    self->m_retryAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("重新发单成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    // The text handed over by the recovery comes first; when it is empty the
                    // message of the first response is used.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

#include "moc_ECRetryExpressOrderViewModel.cpp"
