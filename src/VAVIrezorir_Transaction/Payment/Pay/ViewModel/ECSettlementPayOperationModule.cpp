#include "ECSettlementPayOperationModule.h"
#include "ECChangeRequest.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECSettlementPayStatusAnswer.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "ECSettlementJsonForm.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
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
    const QNChangeRoute api = isResultFromPush ? QNChangeRoute{"ZODud.recharge.payOrder"}
                                         : QNChangeRoute{"ec/guideOpenBill/payOperate"};
    const QJsonObject json = payRequestBody(isResultFromPush);
    const QVariantMap body = json.toVariantMap();
    // One action per body: the same attempt sent again (the same code, the same trade) keeps
    // its request id. Only a digest of the body is kept, never the pay code itself.
    const QByteArray key = QCryptographicHash::hash(QJsonDocument(json).toJson(QJsonDocument::Compact),
                                                    QCryptographicHash::Sha256);
    m_payAction.sendsBody(key);
    m_rereadUnknown.reset();
    // The pay code is good for this attempt only: it is not kept once sent.
    cashInfo.authCode.clear();
    QPointer<ECSettlementPayOperationModule> self(this);
    // What the result pages need besides the status record.
    auto decorate = [self, isResultFromPush](ECSettlementPayResultModel &result) {
        if (isResultFromPush) {
            result.tradeId = self->cashInfo.tradeId;
            result.parentOrderNo = self->orderModel.orderInfo.parentOrderNo;
            result.orderList = QNModelMapper::toJsonArray(self->orderModel.orderInfo.orderList).toVariantList();
            result.ecBizWid = self->orderModel.ecBizWid;
        } else {
            result.ecBizWid = self->orderModel.ecBizWid;
            result.tradeTrackId = self->orderModel.tradeTrackId;
        }
    };
    auto succeeded = [self, completionBlock, decorate](const PZNetworkResponseModel &response) {
        if (!self)
            return;
        self->m_payAction.settle();
        if (ECOrderOpReply::refused(response)) {
            ECSettlementPayResultModel failed;
            failed.payResultStatus = ECSettlementPayResultModel::Failed;
            failed.failReason = ECOrderOpReply::failureText(response, QStringLiteral("支付失败"));
            self->payResultInfo = failed;
            if (completionBlock)
                completionBlock(false);
            return;
        }
        if (!ECSettlementPayStatusAnswer::readsPayment(response.data)) {
            self->takeUnreadPayment(decorate, QString::fromUtf8(ECSettlementPayStatusAnswer::kUnreadableMessage));
            if (completionBlock)
                completionBlock(false);
            return;
        }
        ECSettlementPayResultModel result = QNModelMapper::map<ECSettlementPayResultModel>(response.data.toObject());
        decorate(result);
        self->payResultInfo = result;
        if (completionBlock)
            completionBlock(true);
    };
    auto failed = [self, completionBlock, decorate](const PZNetworkResponseModel &response, const PZNetworkError &error) {
        if (!self)
            return;
        const bool lost = PZNetworkServiceManager::isAnswerLost(response);
        if (!lost)
            self->m_payAction.settle();
        const QString told = response.message.isEmpty() ? error.localizedDescription : response.message;
        // A lost answer is judged by the order's payment status read again: paid, the result
        // page shows the payment made; not paid, the failure as any other (a resend of the same
        // attempt keeps its request id).
        ECChangeRequest::recover(
            self, response,
            [self](ECChangeRequest::FoundBlock found) {
                if (self)
                    self->rereadPayment(std::move(found));
            },
            [self, completionBlock, decorate] {
                self->m_payAction.settle();
                ECSettlementPayResultModel result = self->m_rereadStatus;
                decorate(result);
                self->payResultInfo = result;
                if (completionBlock)
                    completionBlock(true);
            },
            [self, completionBlock, told, decorate](const QString &lostText) {
                if (self->m_rereadUnknown) {
                    self->takeUnreadPayment(decorate, *self->m_rereadUnknown);
                    if (completionBlock)
                        completionBlock(false);
                    return;
                }
                ECSettlementPayResultModel result;
                result.payResultStatus = ECSettlementPayResultModel::Failed;
                result.failReason = lostText.isEmpty() ? told : lostText;
                self->payResultInfo = result;
                if (completionBlock)
                    completionBlock(false);
            });
    };
    const QString requestId = m_payAction.requestId();
    // The result page shows a failure: no toast on top of it.
    if (isResultFromPush)
        ECChangeRequest::postWithLumexorUrl(api, requestVCName(), requestId, body, succeeded, failed, false);
    else
        ECChangeRequest::postWithUrl(api, requestVCName(), requestId, body, succeeded, failed, false);
}

void ECSettlementPayOperationModule::takeUnreadPayment(const std::function<void(ECSettlementPayResultModel &)> &decorate,
                                                       const QString &told)
{
    // The attempt may have gone through but its outcome cannot be read: the money may be taken,
    // so the payment is neither paid nor failed (which would offer to collect again). It stays
    // open with what the result page needs to ask for its status by hand.
    ECSettlementPayResultModel result;
    result.payResultStatus = ECSettlementPayResultModel::Waiting;
    result.tradeId = cashInfo.tradeId;
    result.parentOrderNo = orderModel.orderInfo.parentOrderNo;
    decorate(result);
    payResultInfo = result;
    if (!told.isEmpty())
        PZToastPresenter::makeToastWithMessage(told);
}

void ECSettlementPayOperationModule::rereadPayment(ECChangeRequest::FoundBlock found)
{
    QVariantMap params{{QStringLiteral("bizLineType"), orderModel.bizLineType},
                       {QStringLiteral("parentOrderNo"), orderModel.orderInfo.parentOrderNo}};
    if (!cashInfo.tradeId.isEmpty())
        params.insert(QStringLiteral("tradeId"), cashInfo.tradeId);
    QPointer<ECSettlementPayOperationModule> self(this);
    // answer unjudged: here; ECSettlementPayStatusAnswer::takeTradeStatus judges it with the answer check
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.billing.getPaymentStatusInfo"), requestVCName(), params, false,
        [self, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            ECSettlementPayResultModel status;
            self->m_rereadUnknown.reset();
            if (!ECSettlementPayStatusAnswer::takeTradeStatus(response, status)) {
                self->m_rereadUnknown = QString::fromUtf8(ECSettlementPayStatusAnswer::kUnreadableMessage);
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // Trade status 0 is no payment taken (yet): only a finished trade is a payment made.
            self->m_rereadStatus = status;
            found(status.tradeStatus() != 0 ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            self->m_rereadUnknown = response.message.isEmpty() ? error.localizedDescription : response.message;
            found(ECChangeRequest::Found::Unknown);
        });
}

void ECSettlementPayOperationModule::requestCancelPayWithCompletionBlock(std::function<void(bool)> completionBlock)
{
    const qint64 orderNo = orderModel.orderInfo.orderList.value(0).orderNo;
    QPointer<ECSettlementPayOperationModule> self(this);
    ECChangeRequest::postWithUrl(
        QNChangeRoute{"ec/order/cancelOrder"}, requestVCName(), {{QStringLiteral("orderNo"), orderNo}},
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
            // The methods' trade ids are paid with as they come: methods of another kind, or
            // ids with markup in them, are no list to pay by.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("paymentMethodList.tradeId")}};
            const QJsonValue methods = response.data.toObject().value(QStringLiteral("paymentMethodList"));
            if (ECOrderOpReply::refused(response) || !response.data.isObject()
                || !QNModelShape::meets(response.data.toObject(), needs)
                || (!methods.isUndefined() && !methods.isNull()
                    && !QNModelShape::rowsFit(methods, ECSettlementPaymentMethodModel::staticMetaObject))) {
                if (completionBlock)
                    completionBlock(false);
                return;
            }
            const QList<ECSettlementPaymentMethodModel> fresh =
                QNModelMapper::mapList<ECSettlementPaymentMethodModel>(methods.toArray());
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

#include "moc_ECSettlementPayOperationModule.cpp"
