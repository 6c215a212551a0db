/*
 * Guards the payment record's reading: the shape of the JSON is checked before a value is mapped
 * or trusted. takeTradeStatus changes a payment only after that check, while readsPayment just
 * answers yes or no.
 */
#include "ECSettlementPayStatusAnswer.h"

#include "ECSettlementPayResultModel.h"
#include "PZNetworkResponseModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>

namespace ECSettlementPayStatusAnswer {
namespace {
const QString kTradeStatus = QStringLiteral("tradeStatus");
const QString kPaymentStatus = QStringLiteral("paymentStatus");
} // namespace

bool takeTradeStatus(const PZNetworkResponseModel &response, ECSettlementPayResultModel &payInfo)
{
    if (!QNModelShape::readable<ECSettlementPayResultModel>(response.data, {{kTradeStatus}, {kTradeStatus}, {}}))
        return false;
    const auto answer = QNModelMapper::map<ECSettlementPayResultModel>(response.data.toObject());
    // Only the trade status is copied; its setter also moves the result, so 0 gives Waiting and 5
    // gives Succeeded, and the other fields stay.
    payInfo.setTradeStatus(answer.tradeStatus());
    return true;
}

bool readsPayment(const QJsonValue &data)
{
    if (!QNModelShape::readable<ECSettlementPayResultModel>(data, {{}, {kTradeStatus}, {kPaymentStatus}}))
        return false;
    const QJsonObject record = data.toObject();
    const QJsonValue trade = record.value(kTradeStatus);
    const QJsonValue payment = record.value(kPaymentStatus);
    // A JSON null counts as absent, like a missing key; one present status is enough.
    return !(trade.isUndefined() || trade.isNull()) || !(payment.isUndefined() || payment.isNull());
}

QString failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    return error.isNull() ? response.message : QString();
}
} // namespace ECSettlementPayStatusAnswer
