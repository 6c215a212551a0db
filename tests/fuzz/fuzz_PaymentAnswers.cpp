// The payment answers: any body becomes the response envelope and then, by the first byte,
// one of the answers of a collection as the payment code reads it: the methods offered, the
// committed order (its switches, check token and the scan page's parameters), the renewed
// trade ids, the pay result (with the result page's parameters), the payment status, and the
// result page's finish information rows. A refusal always carries a text to show.
#include "FuzzAnswer.h"
#include "FuzzSupport.h"

#include "ECOrderOpReply.h"
#include "ECSettlementJsonForm.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementPayOperationModule.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementRecivablesModule.h"
#include "ECSettlementResultViewModel.h"
#include "PZNetworkResponseModel.h"
#include "QNCommonCellModel.h"
#include "QNModelMapper.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The order the sale commits: two methods, so renewals have something to match.
ECSettlementOrderModel paymentFuzzOrder()
{
    ECSettlementOrderModel order;
    order.ecBizWid = QStringLiteral("5001001");
    order.tradeTrackId = QStringLiteral("TRACK000001");
    order.orderInfo.parentOrderNo = 7001000001;
    order.paymentInfo.paymentAmount = QStringLiteral("59.90");
    ECSettlementPaymentMethodModel cash;
    cash.setProductCode(ECSettlementPaymentMethodModel::kCodeCash);
    cash.tradeId = QStringLiteral("T-CASH");
    ECSettlementPaymentMethodModel code;
    code.setProductCode(ECSettlementPaymentMethodModel::kCodePayCode);
    code.tradeId = QStringLiteral("T-CODE");
    order.paymentInfo.paymentMethodList = {cash, code};
    return order;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray body = input.rest();
    const PZNetworkResponseModel response = qnfuzz::answerOf(body);
    const QJsonObject answer = response.data.toObject();
    const bool refused = ECOrderOpReply::refused(response);
    if (ECOrderOpReply::failureText(response, QStringLiteral("支付失败")).isEmpty())
        abort();

    ECSettlementRecivablesModule collection;
    ECSettlementPayOperationModule pay;
    pay.orderModel = paymentFuzzOrder();
    switch (mode % 6) {
    case 0: { // the methods offered
        QList<ECSettlementPaymentMethodModel> methods;
        if (!refused)
            methods = QNModelMapper::mapList<ECSettlementPaymentMethodModel>(answer.value(QStringLiteral("paymentAbilityList")).toArray());
        for (const ECSettlementPaymentMethodModel &method : methods) {
            (void)method.shareInfoList();
            pay.createCashResultModelWithCodeType(method.productCode(), QString());
            (void)pay.payRequestBody(mode & 8);
        }
        break;
    }
    case 1: { // the committed order
        if (refused || !response.data.isObject())
            break;
        ECSettlementOrderModel order = ECSettlementOrderModel::fromJson(answer);
        (void)order.commitOrderSwitches.unableCommitReason.size();
        (void)order.validBizResult.validBizInfo.checkToken.size();
        collection.orderParamsModel.sourceType = mode >> 4;
        (void)collection.argsForScanWithOrder(order);
        pay.orderModel = order;
        pay.createCashResultModelWithCodeType(ECSettlementPaymentMethodModel::kCodePayCode, QStringLiteral("134567890123456789"));
        (void)pay.payRequestBody(mode & 8);
        (void)pay.updatePaymentListBody();
        (void)ECSettlementJsonForm::toJson(pay.orderModel);
        break;
    }
    case 2: { // the renewed trade ids, matched by product code
        if (refused)
            break;
        const QList<ECSettlementPaymentMethodModel> fresh =
            QNModelMapper::mapList<ECSettlementPaymentMethodModel>(answer.value(QStringLiteral("paymentMethodList")).toArray());
        for (ECSettlementPaymentMethodModel &method : pay.orderModel.paymentInfo.paymentMethodList)
            for (const ECSettlementPaymentMethodModel &renewed : fresh)
                if (renewed.productCode() == method.productCode())
                    method.tradeId = renewed.tradeId;
        pay.createCashResultModelWithCodeType(ECSettlementPaymentMethodModel::kCodeCash, QString());
        (void)pay.updatePaymentListBody();
        break;
    }
    case 3: { // the pay result
        ECSettlementPayResultModel result = QNModelMapper::map<ECSettlementPayResultModel>(answer);
        (void)result.paymentStatus();
        (void)result.tradeStatus();
        (void)collection.paramsForPushResultWithResultInfo(result);
        ECSettlementResultViewModel page;
        page.setPayInfo(result);
        (void)page.finishInfoParams();
        (void)page.paymentStatusParams();
        break;
    }
    case 4: { // the payment status
        const std::optional<qint64> status = ECSettlementJsonForm::integerValue(answer.value(QStringLiteral("tradeStatus")).toVariant());
        (void)status;
        const auto status2 = QNModelMapper::map<ECSettlementPayResultModel>(answer);
        ECSettlementResultViewModel page;
        page.payInfo().setTradeStatus(status2.tradeStatus());
        (void)page.payInfo().payResultStatus;
        (void)page.payInfo().paymentStatus();
        break;
    }
    default: { // the result page's rows
        QList<QNCommonCellModelPtr> rows;
        for (const QJsonValue &value : answer.value(QStringLiteral("keyValues")).toArray())
            if (value.isObject())
                rows.append(QNCommonCellModel::fromVariant(value.toObject().toVariantMap()));
        for (const QNCommonCellModelPtr &row : rows)
            (void)row->key().size();
        break;
    }
    }
    qnfuzz::drainEvents();
    return 0;
}
