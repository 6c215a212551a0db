#include "ECSettlementPayOperationModule.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECSettlementJsonForm.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QPointer>

namespace {
constexpr qint64 kPayVirtualGoodsLine = 11;
} // namespace

ECSettlementPayOperationModule::ECSettlementPayOperationModule(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSettlementPayOperationModule::createCashResultModelWithCodeType(qint64 codeType, const QString &authCode)
{
    ECSettlementPayParamModel params;
    params.tradeTrackId = orderModel.tradeTrackId;
    params.channelType = QStringLiteral("9");
    params.ecBizWid = orderModel.ecBizWid.trimmed().toLongLong();
    params.parentOrderNo = orderModel.orderInfo.parentOrderNo;
    params.payAmount = ECSettlementJsonForm::twoDecimals(orderModel.paymentInfo.paymentAmount);
    if (!authCode.isEmpty())
        params.authCode = authCode;
    params.productNo = codeType;
    for (const ECSettlementPaymentMethodModel &method : orderModel.paymentInfo.paymentMethodList) {
        if (method.productCode() != codeType)
            continue;
        params.partnerMode = method.partnerMode;
        params.tradeId = method.tradeId;
        params.paymentId = method.paymentId;
    }
    cashInfo = params;
}

QJsonObject ECSettlementPayOperationModule::payRequestBody(bool isResultFromPush) const
{
    QJsonObject body = ECSettlementJsonForm::toJson(cashInfo);
    if (isResultFromPush || orderModel.bizLineType == kPayVirtualGoodsLine)
        body.insert(QStringLiteral("bizLineType"), orderModel.bizLineType);
    return body;
}

void ECSettlementPayOperationModule::requestPayActionWithIsResultFromPush(bool isResultFromPush,
                                                                         std::function<void(bool)> completionBlock)
{
    const QString api = isResultFromPush ? QStringLiteral("ZODud.recharge.payOrder")
                                         : QStringLiteral("ec/guideOpenBill/payOperate");
    const QVariantMap body = payRequestBody(isResultFromPush).toVariantMap();
    // The pay code is good for this attempt only: it is not kept once sent.
    cashInfo.authCode.clear();
    QPointer<ECSettlementPayOperationModule> self(this);
    auto succeeded = [self, completionBlock, isResultFromPush](const PZNetworkResponseModel &response) {
        if (!self)
            return;
        if (ECOrderOpReply::refused(response)) {
            ECSettlementPayResultModel failed;
            failed.payResultStatus = ECSettlementPayResultModel::Failed;
            failed.failReason = ECOrderOpReply::failureText(response, QStringLiteral("支付失败"));
            self->payResultInfo = failed;
            if (completionBlock)
                completionBlock(false);
            return;
        }
        ECSettlementPayResultModel result = QNModelMapper::map<ECSettlementPayResultModel>(response.data.toObject());
        if (isResultFromPush) {
            result.tradeId = self->cashInfo.tradeId;
            result.parentOrderNo = self->orderModel.orderInfo.parentOrderNo;
            result.orderList = QNModelMapper::toJsonArray(self->orderModel.orderInfo.orderList).toVariantList();
            result.ecBizWid = self->orderModel.ecBizWid;
        } else {
            result.ecBizWid = self->orderModel.ecBizWid;
            result.tradeTrackId = self->orderModel.tradeTrackId;
        }
        self->payResultInfo = result;
        if (completionBlock)
            completionBlock(true);
    };
    auto failed = [self, completionBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
        if (!self)
            return;
        ECSettlementPayResultModel result;
        result.payResultStatus = ECSettlementPayResultModel::Failed;
        result.failReason = response.message.isEmpty() ? error.localizedDescription : response.message;
        self->payResultInfo = result;
        if (completionBlock)
            completionBlock(false);
    };
    // The result page shows a failure: no toast on top of it.
    if (isResultFromPush)
        ECService::postWithLumexorUrl(api, requestVCName(), body, false, succeeded, failed);
    else
        ECService::postWithUrl(api, requestVCName(), true, false, body, succeeded, failed);
}

void ECSettlementPayOperationModule::requestCancelPayWithCompletionBlock(std::function<void(bool)> completionBlock)
{
    const qint64 orderNo = orderModel.orderInfo.orderList.value(0).orderNo;
    QPointer<ECSettlementPayOperationModule> self(this);
    ECService::postWithUrl(
        QStringLiteral("ec/order/cancelOrder"), requestVCName(), {{QStringLiteral("orderNo"), orderNo}},
        [self, completionBlock](const PZNetworkResponseModel &response) {
            if (self && completionBlock)
                completionBlock(ECOrderOpReply::isTrue(response.data.toObject().value(QStringLiteral("success"))));
        },
        [self, completionBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completionBlock)
                completionBlock(false);
        });
}

QJsonObject ECSettlementPayOperationModule::updatePaymentListBody() const
{
    const qint64 pid =
        QNUserDefaults::strForKey(QString::fromLatin1(AMAccountPid)).value_or(QString()).trimmed().toLongLong();
    QJsonArray storeIds;
    const QString storeId = ECCartSession::storeIdOf(cartSession.get());
    if (!storeId.isEmpty())
        storeIds.append(storeId);
    QJsonObject body{
        // The order's own business line: a recharge or consume order is not the cart's.
        {QStringLiteral("bizLineType"), QString::number(orderModel.bizLineType)},
        {QStringLiteral("channelType"), QStringLiteral("9")},
        {QStringLiteral("ecBizWid"), cashInfo.ecBizWid},
        {QStringLiteral("parentOrderNo"), cashInfo.parentOrderNo},
        {QStringLiteral("merchantVoList"),
         QJsonArray{QJsonObject{{QStringLiteral("pid"), pid}, {QStringLiteral("storeIdList"), storeIds}}}},
        {QStringLiteral("sceneSource"), QStringLiteral("2")},
    };
    if (const auto amount = ECSettlementJsonForm::decimalValue(cashInfo.payAmount))
        body.insert(QStringLiteral("paymentAmount"), *amount);
    if (!orderModel.financePaymentMode.isEmpty())
        body.insert(QStringLiteral("financePaymentMode"), orderModel.financePaymentMode);
    return body;
}

void ECSettlementPayOperationModule::requestUpdatePaymentListWithCompletionBlock(std::function<void(bool)> completionBlock)
{
    QPointer<ECSettlementPayOperationModule> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.billing.queryPaymentMethodList"), requestVCName(), updatePaymentListBody().toVariantMap(),
        [self, completionBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (ECOrderOpReply::refused(response)) {
                if (completionBlock)
                    completionBlock(false);
                return;
            }
            const QList<ECSettlementPaymentMethodModel> fresh = QNModelMapper::mapList<ECSettlementPaymentMethodModel>(
                response.data.toObject().value(QStringLiteral("paymentMethodList")).toArray());
            // Methods are matched by product code, never by position.
            for (ECSettlementPaymentMethodModel &method : self->orderModel.paymentInfo.paymentMethodList) {
                for (const ECSettlementPaymentMethodModel &renewed : fresh) {
                    if (renewed.productCode() == method.productCode())
                        method.tradeId = renewed.tradeId;
                }
            }
            if (completionBlock)
                completionBlock(true);
        },
        [self, completionBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completionBlock)
                completionBlock(false);
        });
}
