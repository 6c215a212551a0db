// Codes the camera reads (or the cashier types) as the scan pages hand them on: a coupon or
// coupon code scanned on the settlement pages goes into the next pricing request (counter
// billing and consume), a customer's pay code into the pay request, and the aggregated scan's
// failure code decides between an alert and a toast. A code travels as it was read.
#include "FuzzSupport.h"

#include "ECConsumeSettlementViewModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECSettlementPayOperationModule.h"
#include "QNMWBScanViewModel.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A priced order with a coupon offered and one typed before, so a code meets both lists.
ECOBSettlementTotalModel scanFuzzAnswer()
{
    const QByteArray text = R"({"confirmOrderKey": "CONFIRM000001", "tradeTrackId": "TRACK000001",
        "orderAmount": "59.90", "goodsAmount": "59.90",
        "commodity": [{"goodsId": 80000, "skuId": 800000, "buyNum": 1, "salePrice": "59.90", "isValid": true}],
        "paymentInfo": {"paymentAmount": "59.90", "discountCombinationInfo": {
            "validCouponList": [{"code": "CP1000", "isSelected": true, "isValid": true, "activityType": 6}],
            "inputCouponList": [{"code": "CP2000", "isValid": true}]}}})";
    return ECOBSettlementTotalModel::fromData(QJsonDocument::fromJson(text).object()).value_or(ECOBSettlementTotalModel());
}

// The code as the pricing request carries it (the last coupon or code record of the body).
bool scanFuzzCarries(const QJsonValue &value, const QString &code)
{
    if (value.isString())
        return value.toString() == code;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            if (scanFuzzCarries(element, code))
                return true;
    }
    if (value.isObject()) {
        for (const QJsonValue &element : value.toObject())
            if (scanFuzzCarries(element, code))
                return true;
    }
    return false;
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
    const QString code = QString::fromUtf8(input.rest());
    const QString kind = (mode & 1) ? QStringLiteral("coupon") : QStringLiteral("code");

    // The counter-billing settlement page: the scan hands {"type", "obj"} back.
    static const ECOBSettlementTotalModel answer = scanFuzzAnswer();
    ECOpenBillSettlementViewModel settlement;
    settlement.setResponseModel(answer);
    settlement.setRequestModel(ECOpenBillSettlementRequestModel::requestWithResponse(answer, {}, false));
    (void)settlement.handleSubVcBackOperationParams({{QStringLiteral("type"), kind}, {QStringLiteral("obj"), code}});
    const QJsonObject pricing = settlement.requestModel().updateBody(settlement.responseModel());
    if (!code.isEmpty() && !scanFuzzCarries(pricing, code))
        abort();

    // The consume settlement page takes the same hand-back.
    ECConsumeSettlementViewModel consume;
    (void)consume.handleSubVcBackOperationParams({{QStringLiteral("type"), kind}, {QStringLiteral("obj"), code}});
    (void)consume.requestModel();

    // Scan to collect: the pay code goes into the pay request unchanged, and is not kept once sent.
    ECSettlementPayOperationModule pay;
    pay.createCashResultModelWithCodeType(mode >> 1, code);
    const QJsonObject payBody = pay.payRequestBody(mode & 0x80);
    if (!code.isEmpty() && payBody.value(QStringLiteral("authCode")).toString() != code)
        abort();

    (void)QNMWBScanViewModel::judgingShowAlert(code);
    qnfuzz::drainEvents();
    return 0;
}
