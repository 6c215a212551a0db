#pragma once
// Takes the money for a committed order and turns the answers into a payment result: pays with
// the customer's pay code or in cash, cancels the order, and renews the trade ids of the order's
// methods before a new attempt. Owned by the scan-to-collect page; its requests run under that
// page's request name and are cancelled with it. The pay code lives only in the current
// attempt's parameters: it is never logged or kept beyond the next attempt. The pay request is a
// change done once (ECChangeRequest): an attempt sent again keeps its request id, and a lost
// answer is judged by the order's payment status read again. GUI thread.

#include "ECCartSession.h"
#include "ECChangeRequest.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementPayParamModel.h"
#include "ECSettlementPayResultModel.h"
#include "QNBaseViewModel.h"

#include <QJsonObject>
#include <functional>
#include <optional>
#include <memory>

class ECSettlementPayOperationModule : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementPayOperationModule(QObject *parent = nullptr);

    ECSettlementOrderModel orderModel;
    // The billing the order was settled in (none for a consume, a recharge or a membership): the
    // renewal names its store.
    std::shared_ptr<ECCartSession> cartSession;
    ECSettlementPayParamModel cashInfo;
    ECSettlementPayResultModel payResultInfo;

    // Builds cashInfo for the way the money is taken (the order's code for a pay code, 888 for
    // cash) and the customer's pay code (empty for cash). No request.
    void createCashResultModelWithCodeType(qint64 codeType, const QString &authCode);
    // Sends the pay request for cashInfo; `isResultFromPush` for recharge and membership orders.
    void requestPayActionWithIsResultFromPush(bool isResultFromPush, std::function<void(bool)> completionBlock);
    // Cancels the order; true only when the server says it did.
    void requestCancelPayWithCompletionBlock(std::function<void(bool)> completionBlock);
    // Renews the trade ids of the order's methods (cashInfo must come from an earlier attempt).
    void requestUpdatePaymentListWithCompletionBlock(std::function<void(bool)> completionBlock);

    // The request bodies, as sent.
    QJsonObject payRequestBody(bool isResultFromPush) const;
    QJsonObject updatePaymentListBody() const;

    // After a lost answer: the order's payment status ("ZODud.billing.getPaymentStatusInfo").
    // Made when the trade is finished, NotMade when it is not, Unknown when it is not read (the
    // payment is then left open, not failed).
    void rereadPayment(ECChangeRequest::FoundBlock found);

private:
    ECChangeAction m_payAction;
    ECSettlementPayResultModel m_rereadStatus; // the status record of the last re-read
    // Set when the last re-read found nothing (no answer, or none with a readable status): what
    // the cashier is told.
    std::optional<QString> m_rereadUnknown;

    // An attempt whose outcome cannot be read: the payment is kept open and `told` shown.
    void takeUnreadPayment(const std::function<void(ECSettlementPayResultModel &)> &decorate, const QString &told);
};
