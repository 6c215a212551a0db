// A counter-billing confirm-order answer of 50 goods lines and 40 coupons on the real settlement
// page, from the answer to the painted frame, against one JSON parse of the same body. The page
// runs on the in-process sandbox gateway (its first update goes through it); a round is what
// every settlement edit's answer brings: the body parsed and mapped, the page's view model taking
// it in (the device-kept fields carried over, the delivery type, the next request with its
// backup copy), the seven modules redrawn from it and the window painting. The two sides
// alternate which goes first round by round (QNBenchRatio's interleave). Target: at most 5x the
// parse.

#include "ECCurrencySetting.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
constexpr int kConfirmRounds = 41;

// Index i alone decides the varied fields, so a given index gives the same coupon on each call.
// For i = 30 with valid false: the name ends in 15 (5 + 30 % 20), type is 1, activityType is 6 (30
// % 4 is 2), and isSelected stays false although 30 % 10 is 0, because valid is tested first.
QJsonObject benchConfirmCoupon(int i, bool valid)
{
    // expDate needs its LL suffix: the value does not fit a 32-bit int, and as a plain long on
    // 64-bit Linux it would match no QJsonValue constructor exactly and leave the call ambiguous.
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
    // A reason is attached to refused coupons alone, so the mapping meets objects both with and
    // without this key.
    if (!valid)
        coupon.insert("reasonList", QJsonArray{QStringLiteral("未满足使用门槛")});
    return coupon;
}

// Builds the same bytes on each call, with no clock or random input, so the library's benchmark
// and the ratio rounds parse equal bodies.
QByteArray benchConfirmBody()
{
    QJsonArray commodity;
    // The ids run from 80000 and 800000 upwards, so no two lines share a goodsId or skuId; buyNum
    // cycles through 1, 2, 3 and goodsRightConfig through 0 to 3.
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
    // Indexes 0 to 29 go to the valid list and 30 to 39 to the invalid one.
    for (int i = 0; i < 40; ++i) {
        (i < 30 ? valid : invalid).append(benchConfirmCoupon(i, i < 30));
        // Picks 0, 10 and 20, the same indexes that benchConfirmCoupon marks as selected, so the
        // input list agrees with the valid list. The i < 30 test keeps 30 out.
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
    // Compact output has no indentation, so neither side spends time skipping whitespace.
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// The page's work on an update's answer, up to the painted window; answers the seconds it took,
// or -1 when the answer did not map.
double confirmAnswerToFrame(const QByteArray &body, ECOpenBillSettlementViewController &page, QWidget &window)
{
    // The clock starts before the parse, so this side contains the very work the other side
    // measures. A target of 5 therefore leaves roughly four parses' worth of time for mapping,
    // view model, redraw and painting.
    QElapsedTimer timer;
    timer.start();
    std::optional<ECOBSettlementTotalModel> answer =
        ECOBSettlementTotalModel::fromData(QJsonDocument::fromJson(body).object().value(QStringLiteral("data")));
    if (!answer)
        return -1;
    // The view model must take the answer before the callback below, which redraws from what the
    // view model holds; the other way round the modules would be drawn from the previous answer.
    page.viewModel()->handleSuccessRequestWithResult(*answer, {}, {});
    // An edit that changes nothing the server prices: the modules are redrawn from the answer kept.
    page.operationCallback(QVariantMap{{QStringLiteral("type"), QStringLiteral("customField")}});
    // Delivers the layout and update requests the redraw has posted, so that their cost falls
    // inside the timing and the repaint works on settled geometry.
    QCoreApplication::sendPostedEvents();
    // repaint() paints before it returns, whereas update() would merely queue the painting and let
    // it slip past the clock.
    window.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}
} // namespace

static void BM_ConfirmOrderParse(benchmark::State &state)
{
    const QByteArray body = benchConfirmBody();
    // DoNotOptimize makes the parsed document count as used, so the compiler cannot drop the
    // parse.
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    // Total bytes over the run, from which the library reports a throughput beside the time.
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_ConfirmOrderParse)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    // Silences debug output in general and every level of the categories under qn, since log
    // writing would be counted in the timed rounds.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    // Declared before the harness, so it is destroyed after it and the directory outlasts whatever
    // the harness keeps there.
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    VAVIrezorir_TransactionModule::registerModule();
    ECTestStore::actAsCounter(*harness.gateway());
    ECOpenBillGoodsSingleton::clearInstance();
    ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));

    // Takes the library's own flags out of argc and argv. The parse benchmark runs here, before
    // the settlement page exists.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray body = benchConfirmBody();
    const QJsonObject envelope = QJsonDocument::fromJson(body).object();
    // Set before the page opens, because the page's first update is answered from it; the page
    // then starts from the same data the rounds feed it.
    harness.gateway()->setFixture(QStringLiteral("ZODud.billing.updateGuideConfirmOrder"), envelope);
    std::optional<ECOBSettlementTotalModel> opener = ECOBSettlementTotalModel::fromData(envelope.value(QStringLiteral("data")));
    if (!opener) {
        std::fprintf(stderr, "the confirm-order answer did not map\n");
        return 1;
    }
    QNBaseViewController *root = harness.push(new QNBaseViewController);
    ECOpenBillSettlementViewController::open(root, {*opener, nullptr}, false);
    QNNavigationViewController *nav = harness.navigation();
    ECOpenBillSettlementViewController *page = nullptr;
    // Polls for up to 30 seconds. The cast gives null while another page is on top, so page is
    // tested before it is used.
    const bool shown = QTest::qWaitFor([&] {
        page = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
        return !nav->isTransitionRunning() && page && !page->isRequesting() && !page->isFirstLoad();
    }, 30000);
    QWidget *window = harness.window();
    // The order matters: when the wait failed, page may be null and the short circuit keeps it
    // from being dereferenced. The extra pass checks that the body maps and takes first-time costs
    // before the measured rounds.
    if (!shown || confirmAnswerToFrame(body, *page, *window) < 0) {
        std::fprintf(stderr, "the settlement page did not take its first update\n");
        return 1;
    }
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kConfirmRounds, [&] { return confirmAnswerToFrame(body, *page, *window); },
        [&] {
            // Same clock and same bytes as the page's side, with the parse alone between start and
            // reading.
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qnbench::printRatio("settlement page answer to painted frame vs parse 50 lines 40 coupons", run, "<=", 5);
    harness.finish();
    // The exit code tells whether any ratio was measured; the target of 5 is passed to the printed
    // line and does not decide it.
    return run.ratios.empty() ? 1 : 0;
}
