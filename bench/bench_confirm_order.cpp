// A counter-billing confirm-order answer of 50 goods lines and 40 coupons: what mapping it,
// building the next request with its backup copy and update body, and rebuilding the module
// rows costs against one JSON parse of the same body. Every settlement edit repeats all of it,
// so the target is at most 5x BM_ConfirmOrderParse.

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementReceivablesViewModel.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject benchConfirmCoupon(int i, bool valid)
{
    QJsonObject coupon{{"name", QStringLiteral("满100减%1").arg(5 + i % 20)},
                       {"type", i % 3 == 0 ? 1 : 0},
                       {"code", QStringLiteral("CP%1").arg(1000 + i)},
                       {"startDate", 1767225600},
                       {"expDate", 1798761599000LL},
                       {"cashTicketAmt", "20.00"},
                       {"discount", "9.5"},
                       {"cashTicketCondition", "100.00"},
                       {"isSelected", valid && i % 10 == 0},
                       {"isValid", valid},
                       {"activityType", i % 4 == 0 ? 9 : 6},
                       {"usedType", 1}};
    if (!valid)
        coupon.insert("reasonList", QJsonArray{QStringLiteral("未满足使用门槛")});
    return coupon;
}

QByteArray benchConfirmBody()
{
    QJsonArray commodity;
    for (int i = 0; i < 50; ++i) {
        commodity.append(QJsonObject{
            {"pid", 3006}, {"storeId", 7001}, {"goodsId", 80000 + i}, {"skuId", 800000 + i}, {"buyNum", 1 + i % 3},
            {"availableStockNum", 120}, {"goodsTitle", QStringLiteral("纯棉T恤 %1").arg(i)},
            {"skuImage", "https://img.example.com/sku.png"}, {"salePrice", "59.90"}, {"originSalePrice", "69.00"},
            {"skuAttrInfoStr", "白色;XL"}, {"isValid", true}, {"goodsRightConfig", i % 4},
            {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#FF4444"}}}},
                                    {"activityTag", QJsonArray{QJsonObject{{"text", "满减"}, {"textColor", "#00AA00"}}}}}}});
    }
    QJsonArray valid;
    QJsonArray invalid;
    QJsonArray input;
    for (int i = 0; i < 40; ++i) {
        (i < 30 ? valid : invalid).append(benchConfirmCoupon(i, i < 30));
        if (i < 30 && i % 10 == 0)
            input.append(benchConfirmCoupon(i, true));
    }
    QJsonArray cards;
    for (int i = 0; i < 5; ++i)
        cards.append(QJsonObject{{"giftCardNo", QStringLiteral("SV%1").arg(i)}, {"balance", "50.00"}, {"faceValue", "100"},
                                 {"expireDateType", i == 0 ? 3 : 1}, {"startDate", 1767225600}, {"expDate", 1798761599},
                                 {"isValid", true}, {"enableSelect", true}});
    const QJsonObject data{
        {"confirmOrderKey", "CONFIRM000001"}, {"tradeTrackId", "TRACK000001"}, {"discountAmount", "60.00"},
        {"orderAmount", "5930.00"}, {"goodsAmount", "5990.00"}, {"goodsTotalNum", 100},
        {"buyerInfo", QJsonObject{{"wid", 5001001}, {"nickname", "会员"}, {"phone", "13900000001"}}},
        {"commodity", commodity},
        {"paymentInfo",
         QJsonObject{{"paymentAmount", "5930.00"}, {"orderFreightAmount", "10.00"}, {"maxUsePoints", 5000},
                     {"userPoints", 5000}, {"userBalance", "200.00"}, {"enableUsePoints", true},
                     {"enableUseCoupon", true}, {"totalDiscountAmount", "60.00"},
                     {"discountInfo", QJsonObject{{"couponDiscountAmount", "60.00"},
                                                  {"pointDiscountInfo", QJsonObject{{"usedPoints", 0}}}}},
                     {"discountCombinationInfo",
                      QJsonObject{{"discountActivityValidResult", QJsonObject{{"validSuccess", true}}},
                                  {"validCouponList", valid}, {"invalidCouponList", invalid},
                                  {"inputCouponList", input}, {"storedValueCardList", cards}}}}},
        {"confirmOrderBizInfo",
         QJsonObject{{"enableFreight", true},
                     {"deliveryTypeList", QJsonArray{QJsonObject{{"deliveryType", 1}, {"isSelected", true}},
                                                     QJsonObject{{"deliveryType", 3}}}},
                     {"receiverAddressList", QJsonArray{QJsonObject{{"id", "9001"}, {"provinceName", "上海市"}}}}}},
        {"commitOrderSwitches", QJsonObject{{"enableCommit", true}, {"unableFactorList", QJsonArray()}}}};
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QVariantList benchConfirmCartGoods()
{
    QVariantList goods;
    for (int i = 0; i < 50; ++i)
        goods.append(QVariantMap{{"goodsId", 80000 + i}, {"skuId", 800000 + i}, {"buyNum", 1 + i % 3}, {"storeId", 7001}});
    return goods;
}

} // namespace

static void BM_ConfirmOrderParse(benchmark::State &state)
{
    const QByteArray body = benchConfirmBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_ConfirmOrderParse);

// Mapping the parsed answer, the next request with its backup copy and body, and the rows.
static void BM_ConfirmOrderMapRequestRows(benchmark::State &state)
{
    const QJsonObject data = QJsonDocument::fromJson(benchConfirmBody()).object().value("data").toObject();
    const QVariantList goods = benchConfirmCartGoods();
    ECSettlementReceivablesViewModel receivables;
    for (auto _ : state) {
        auto answer = ECOBSettlementTotalModel::fromData(data);
        answer->selectedDeliveryType = answer->selectedDeliveryTypeFromList();
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(*answer, goods, false);
        request.applyCoupons(answer->paymentInfo.inputCouponList);
        answer->requestParams = request.cycleDeepCopy();
        const ECOpenBillSettlementRequestModel backup = request.cycleDeepCopy();
        benchmark::DoNotOptimize(request.updateBody(*answer));
        benchmark::DoNotOptimize(backup);
        benchmark::DoNotOptimize(answer->totalGoodsList());
        receivables.setSettlementSubData(ECSettlementSubData(&*answer));
        benchmark::DoNotOptimize(receivables.viewHeight());
    }
}
BENCHMARK(BM_ConfirmOrderMapRequestRows);

// The mapping alone, to tell it from the rest.
static void BM_ConfirmOrderMapOnly(benchmark::State &state)
{
    const QJsonObject data = QJsonDocument::fromJson(benchConfirmBody()).object().value("data").toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ECOBSettlementTotalModel::fromData(data));
}
BENCHMARK(BM_ConfirmOrderMapOnly);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray body = benchConfirmBody();
    const QJsonObject data = QJsonDocument::fromJson(body).object().value("data").toObject();
    const QVariantList goods = benchConfirmCartGoods();
    ECSettlementReceivablesViewModel receivables;
    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        21,
        [&] {
            auto answer = ECOBSettlementTotalModel::fromData(data);
            answer->selectedDeliveryType = answer->selectedDeliveryTypeFromList();
            auto request = ECOpenBillSettlementRequestModel::requestWithResponse(*answer, goods, false);
            request.applyCoupons(answer->paymentInfo.inputCouponList);
            answer->requestParams = request.cycleDeepCopy();
            const ECOpenBillSettlementRequestModel backup = request.cycleDeepCopy();
            benchmark::DoNotOptimize(request.updateBody(*answer));
            benchmark::DoNotOptimize(backup);
            benchmark::DoNotOptimize(answer->totalGoodsList());
            receivables.setSettlementSubData(ECSettlementSubData(&*answer));
            benchmark::DoNotOptimize(receivables.viewHeight());
        },
        [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(body)); });
    qnbench::printRatio("confirm-order map, request and rows vs one parse", ratios, "<=", 5);
    return 0;
}
