// The settlement (confirm-order) answer: any body becomes the response envelope and the
// counter-billing confirm-order record (or the consume record), the settlement page takes it
// over as it does after each pricing (delivery type, custom fields, self pick-up, ID card, the
// refusal text, refused coupons dropped), builds the next request with its backup copy and
// update body, and every settlement module rebuilds its rows and height from it.
#include "FuzzAnswer.h"
#include "FuzzSupport.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "ECSettlementConsumeAmountViewModel.h"
#include "ECSettlementDeductionInfoViewModel.h"
#include "ECSettlementNotesViewModel.h"
#include "ECSettlementReceivablesViewModel.h"
#include "ECSettlementTotalDiscountViewModel.h"
#include "ECSettlementTotalGoodsInfoViewModel.h"
#include "PZNetworkResponseModel.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void settlementFuzzRows(const ECSettlementSubData &answer)
{
    ECSettlementReceivablesViewModel amount;
    ECSettlementTotalGoodsInfoViewModel goods;
    ECSettlementNotesViewModel notes;
    ECSettlementDeductionInfoViewModel deduction;
    ECSettlementTotalDiscountViewModel discount;
    ECSettlementConsumeAmountViewModel consume;
    for (ECSettlementBaseSubViewModel *module : std::initializer_list<ECSettlementBaseSubViewModel *>{
             &amount, &goods, &notes, &deduction, &discount, &consume}) {
        module->setSettlementSubData(answer);
        (void)module->viewHeight();
        // A reload builds the rows afresh, never on top of the last ones.
        const qsizetype rows = module->dataList().size();
        module->setSettlementSubData(answer);
        if (module->dataList().size() != rows)
            abort();
    }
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

    if (mode & 1) {
        std::optional<ECConsumeSettlementResponseModel> consume = ECConsumeSettlementResponseModel::fromData(response.data);
        if (consume)
            settlementFuzzRows(ECSettlementSubData(&*consume));
        qnfuzz::drainEvents();
        return 0;
    }

    std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(response.data);
    if (!answer)
        return 0;
    // What the page does with each answer it takes.
    answer->selectedDeliveryType = answer->selectedDeliveryTypeFromList();
    const qint64 deliveryType = answer->selectedDeliveryType ? answer->selectedDeliveryType->deliveryType : 0;
    answer->customFieldArray = answer->customFieldMap.fieldsOfDeliveryType(deliveryType);
    if (deliveryType == 3 && answer->selectedDeliveryType)
        answer->selfPickUpInfo = answer->selectedDeliveryType->selfPickUpVo;
    (void)answer->paymentInfo.discountActivityValidResult.validBizInfoText();
    (void)answer->commitOrderSwitches.unableCommitReason();
    (void)answer->startPriceText();
    (void)answer->totalGoodsList();

    const QVariantList cartGoods{QVariantMap{{"goodsId", 80000}, {"skuId", 800000}, {"buyNum", 1}, {"storeId", 7001}}};
    ECOpenBillSettlementRequestModel request = ECOpenBillSettlementRequestModel::requestWithResponse(*answer, cartGoods, mode & 2);
    request.applyCoupons(answer->paymentInfo.inputCouponList);
    request.takeIdCardFromResponse(*answer);
    if (mode & 4)
        request.dropRefusedCoupons();
    const ECOpenBillSettlementRequestModel backup = request.cycleDeepCopy();
    answer->requestParams = request.cycleDeepCopy();
    const QJsonObject update = request.updateBody(*answer);
    // The request survives its own round trip.
    const std::optional<ECOpenBillSettlementRequestModel> again = ECOpenBillSettlementRequestModel::fromJson(backup.toJson());
    if (!again)
        abort();
    (void)update.size();
    settlementFuzzRows(ECSettlementSubData(&*answer));
    qnfuzz::drainEvents();
    return 0;
}
