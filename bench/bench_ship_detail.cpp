// A ship detail of 200 lines and 50 packages on the real ship page ("商品发货"), from the answer
// to the painted frame, against one JSON parse of the same answer. The page runs on the
// in-process sandbox gateway (its first read of the detail goes through it); a round is what
// follows the answer's arrival: the body parsed, mapped into the page's ship-detail record (as
// its detail reader does), the page filling its goods list, form and rows, the window painting.
// The two sides alternate which goes first (QNBenchRatio's interleave). Target: at most 3x the
// parse. The micro-benchmarks beside it time the mapping, goods rows and ship body alone.

#include "ECOrderBeatchSendModel.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECOrdersGoodsListController.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipDetailRead.h"
#include "ECShipGoodsChoice.h"
#include "ECShipGoodsRowTexts.h"
#include "ECStoreContext.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {
// The generated answer and the page check both use this count, so changing it here is enough. Keep
// it at 1000 or below: the packages' items are numbered from 1000, and a larger count would give
// two lines the same id.
constexpr int kShipDetailLines = 200;
constexpr int kShipDetailPackages = 50;
constexpr int kShipDetailRounds = 41;

// Every varying field derives from i, so each run builds the same line. With `shipped` false, i =
// 5 gives skuNum "4" (3 + 5 % 4), 2 pieces undelivered and 0 delivered. With it true, i = 1005
// gives skuNum "4", 0 undelivered and 1 delivered (1 + 1005 % 3). Ids are padded to five digits,
// and every 25th line (24, 49, ...) has goodsSourceType 2.
QJsonObject shipDetailLine(int i, bool shipped)
{
    return QJsonObject{{"id", QStringLiteral("90071992547%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {"goodsId", 80000 + i},
                       {"itemId", QStringLiteral("7000000%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {"skuId", QStringLiteral("6000000%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {"goodsTitle", QStringLiteral("纯棉圆领短袖 T 恤 %1").arg(i)},
                       {"imageUrl", QStringLiteral("https://img.example.com/goods/%1.png").arg(i)},
                       {"skuName", "白色;XL"},
                       {"skuCode", QStringLiteral("SKU%1").arg(i)},
                       {"skuNum", QString::number(3 + i % 4)},
                       {"price", "59.90"},
                       {"skuAmount", 179.7},
                       {"paymentAmount", "179.70"},
                       {"unDeliverySkuNum", shipped ? 0 : 1 + i % 4},
                       {"deliverySkuNum", shipped ? 1 + i % 3 : 0},
                       {"rightsStatus", 0},
                       {"goodsSourceType", i % 25 == 24 ? 2 : 1},
                       {"warehouseName", "杭州一号仓"},
                       {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#FF4444"}}}}}}};
}

// `prefix` becomes the waybill row's value: each package passes its own number, the order itself
// passes "--". The other rows are the same for both.
QJsonArray shipDetailRows(const QString &prefix)
{
    return QJsonArray{QJsonObject{{"key", "物流公司"}, {"value", "顺丰速运"}},
                      QJsonObject{{"key", "运单号"}, {"value", prefix}, {"type", "copy"}},
                      QJsonObject{{"key", "发货时间"}, {"value", "2026.12.18 10:00"}},
                      QJsonObject{{"key", "收货人"}, {"value", "王小明"}, {"upSpacing", 10}}};
}

// Holds 400 line objects in all: 200 undelivered ones plus four in each of the 50 packages.
// Nothing in it depends on time or chance, so both sides of the ratio and every run work on
// identical bytes.
QByteArray shipDetailBody()
{
    QJsonArray lines;
    for (int i = 0; i < kShipDetailLines; ++i)
        lines.append(shipDetailLine(i, false));
    QJsonArray packages;
    for (int p = 0; p < kShipDetailPackages; ++p) {
        QJsonArray items;
        // Numbers run on across packages without a gap or repeat: package 0 holds 1000 to 1003,
        // package 49 holds 1196 to 1199.
        for (int k = 0; k < 4; ++k)
            items.append(shipDetailLine(1000 + p * 4 + k, true));
        const QString waybill = QStringLiteral("SF10000%1").arg(p, 5, 10, QLatin1Char('0'));
        // Packages 0, 10, 20, 30 and 40 carry logisticsStatus 2 with a message, the others status
        // 1 and an empty one. Of the two operations, only the first has a permission code among
        // those main stores for the user, so the packages carry both a held and an unheld code.
        packages.append(QJsonObject{
            {"id", QStringLiteral("D2026121800%1").arg(p, 3, 10, QLatin1Char('0'))},
            {"referId", QStringLiteral("R%1").arg(p)},
            {"deliveryCompanyName", "顺丰速运"},
            {"deliveryCompanyCode", "SF"},
            {"deliveryMethod", 1},
            {"deliveryType", 1},
            {"deliveryNo", waybill},
            {"isSplitPackage", true},
            {"packageNum", p + 1},
            {"packageStatus", 2},
            {"deliveryTime", "1766023200000"},
            {"packageName", QStringLiteral("包裹%1").arg(p + 1)},
            {"logisticsStatus", p % 10 == 0 ? 2 : 1},
            {"logisticsMessage", p % 10 == 0 ? "面单获取失败" : ""},
            {"billType", "2"},
            {"expressServiceType", "1"},
            {"senderAddress", "浙江省杭州市西湖区文三路 100 号"},
            {"itemList", items},
            {"keyValues", shipDetailRows(waybill)},
            {"operationList", QJsonArray{QJsonObject{{"operationType", 12}, {"name", "查看物流"}, {"permissionCode", "zoDud#work.order#all"}},
                                         QJsonObject{{"operationType", 22}, {"name", "重新发货"}, {"permissionCode", "zoDud#work.order#retry"}}}},
            {"logisticsSender", QJsonObject{{"id", "501"}, {"address", "浙江省杭州市西湖区文三路 100 号"}, {"province", "浙江省"},
                                            {"city", "杭州市"}, {"area", "西湖区"}, {"county", "西湖区"}, {"mobile", "13900000001"},
                                            {"name", "王发货"}, {"postCode", "310012"}, {"isDefaultReleaseGoods", true}}}});
    }
    const QJsonObject data{{"orderNo", "2026121800000099"},
                           {"orderSource", 1},
                           {"canSplitPackage", true},
                           {"expectDeliveryTime", "2026-12-20 18:00"},
                           {"receiverName", "王小明"},
                           {"receiverAddress", "浙江省杭州市西湖区文三路 1 号"},
                           {"receiverMobile", "13800000009"},
                           {"unDeliveryGoodsList", lines},
                           {"logisticsOrderList", packages},
                           {"keyValues", shipDetailRows(QStringLiteral("--"))}};
    // The detail sits under "data"; both the micro-benchmark and the page rounds unwrap that key
    // before mapping, so the envelope must keep it.
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QJsonDocument shipDetailParse(const QByteArray &body)
{
    return QJsonDocument::fromJson(body);
}

// The page's work on a parsed answer: map, goods rows, ship body. Answers a size so nothing is
// optimised away.
qsizetype shipDetailTakeIn(const QJsonDocument &document)
{
    const ECOrderBeatchSendModel detail = ECShipDetailRead::detail(document.object().value(QStringLiteral("data")).toObject());
    ECShipGoodsChoice goods;
    goods.setCanSplitPackage(detail.canSplitPackage);
    goods.setItemList(detail.unDeliveryGoodsList);
    qsizetype shown = 0;
    const qint64 bisSignType = ECStoreContext::current().bisSignType; // as the page is handed it
    // Walks both sections of the goods choice. The row index stays below that section's rowCount,
    // which is what allows the result of lineAt to be dereferenced directly.
    for (int section = 0; section < 2; ++section) {
        for (int row = 0; row < goods.rowCount(section); ++row) {
            const ECShipGoodsRowTexts texts = ECShipGoodsRowTexts::of(*goods.lineAt(section, row), bisSignType);
            // Each row adds the length of its quantity text and its height cut to a whole number,
            // so both results are used and neither computation can be dropped.
            shown += texts.quantity.size() + qsizetype(goods.rowHeight(section, row));
        }
    }
    // Stands in for the choices made on the form: courier, bill type, account and service are
    // fixed values, while order number, sender and goods come from the mapped detail.
    ECOrderSendGoodsViewModel request;
    request.orderNo = detail.orderNo;
    request.isSplitPackage = true;
    request.isNeedLogistics = true;
    request.expressesModel.companyCode = QStringLiteral("SF");
    request.expressesModel.companyName = QStringLiteral("顺丰速运");
    request.expressesModel.billTypeId = 2;
    request.expressesModel.accountId = 1001;
    request.serviceModel.expressCashBizId = QStringLiteral("SF-BIZ-1001");
    request.serviceModel.selServiceType.expressServiceType = QStringLiteral("1");
    request.serviceModel.selServiceType.expressServiceName = QStringLiteral("顺丰标快");
    // The sender is taken from the first package. constFirst may not be called on an empty list,
    // so a detail without packages gets a default address instead.
    request.shippAddressModel = detail.logisticsOrderList.isEmpty() ? ECShippAddressModel()
                                                                   : detail.logisticsOrderList.constFirst().logisticsSender;
    request.deliveryOrderItemList = goods.selectGoodsArray();
    // sendGoodsParams may answer nothing; the body then counts as zero bytes instead of being
    // dereferenced.
    const std::optional<QVariantMap> body = request.sendGoodsParams();
    const QByteArray sent = body ? QJsonDocument(QJsonObject::fromVariantMap(*body)).toJson(QJsonDocument::Compact) : QByteArray();
    return shown + sent.size() + detail.logisticsOrderList.size();
}

// The ship page opened on the detail read through the gateway, then the rounds.
qnbench::RatioRun shipDetailPageRounds(QNPageHarness &harness, const QByteArray &body)
{
    // Starts empty, and an empty run is the failure signal: main turns it into exit code 1.
    qnbench::RatioRun run;
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    // Must be set before the page is pushed, since opening the page sends the request this fixture
    // answers.
    harness.gateway()->setFixture(QStringLiteral("/") + QString::fromLatin1(ECQueryDeliveryDetailViewModel::QueryDeliveryDetailPath),
                                  answer);
    ECOrderSendGoodsSingleController::Args args;
    args.orderNo = QStringLiteral("2026121800000099");
    auto *page = new ECOrderSendGoodsSingleController;
    page->setArgs(args);
    harness.push(page);
    // Runs the event loop until the detail has arrived and the goods list holds all 200 lines, or
    // 30 seconds pass. Waiting for the detail alone could start the rounds before the list is
    // filled.
    const bool shown = QTest::qWaitFor([&] {
        return page->deliveryDetailViewModel()->hasDeliveryDetail()
               && page->goodsListController()->itemList().size() == kShipDetailLines;
    }, 30000);
    if (!shown) {
        std::fprintf(stderr, "the ship page did not show its %d lines (%d shown)\n", kShipDetailLines,
                     int(page->goodsListController()->itemList().size()));
        // Lists the requests that reached the gateway, which tells a detail that was never asked
        // for from one that was asked for but not shown.
        for (const SandboxGateway::Received &request : harness.gateway()->received())
            std::fprintf(stderr, "  asked %s\n", qPrintable(request.routeKey));
        return run;
    }
    QWidget *window = harness.window();
    // Drains what opening the page left queued, so that it isn't charged to the first measured
    // call.
    QCoreApplication::processEvents();
    // Skips the gateway and starts from the bytes, so no network time enters the figure. It
    // includes its own parse of the body: a ratio of 3 leaves about two parses' worth of time for
    // mapping, filling and painting.
    const auto answerToFrame = [&] {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        page->deliveryDetailViewModel()->deliveryDetailModel =
            ECShipDetailRead::detail(document.object().value(QStringLiteral("data")).toObject());
        // Both view models get this round's data before upDataAndUI refreshes the page from them.
        page->viewModel()->deliveryOrderItemList = page->deliveryDetailViewModel()->deliveryDetailModel.unDeliveryGoodsList;
        page->upDataAndUI();
        // Delivers posted events, such as layout requests, inside the timing; otherwise that work
        // would fall after the clock is read.
        QCoreApplication::sendPostedEvents();
        // repaint paints before it returns, whereas update would only schedule a paint outside the
        // measured span.
        window->repaint();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // The page's queued work (deferred deletes) ends outside the timing.
        QCoreApplication::processEvents();
        return seconds;
    };
    // Answers seconds like answerToFrame, as the two are divided by each other. The temporary
    // document is freed before the clock is read, so its release counts as part of the parse.
    const auto parse = [&] {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(shipDetailParse(body));
        return double(timer.nsecsElapsed()) / 1e9;
    };
    answerToFrame(); // the rows' first build is the open's, not a round's
    run = qnbench::interleaveRun(kShipDetailRounds, answerToFrame, parse);
    // Checks that the repeated refreshes neither dropped nor doubled lines; ratios from a page
    // with another line count would be discarded.
    if (page->goodsListController()->itemList().size() != kShipDetailLines) {
        std::fprintf(stderr, "the ship page lost its lines\n");
        return {};
    }
    return run;
}
} // namespace

static void BM_ShipDetailParse(benchmark::State &state)
{
    const QByteArray body = shipDetailBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(shipDetailParse(body));
    // Total bytes over all iterations, from which the library reports throughput beside the time.
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_ShipDetailParse)->Unit(benchmark::kMicrosecond);

static void BM_ShipDetailMapRowsAndBody(benchmark::State &state)
{
    // Parsed once outside the loop, so the figure covers only mapping, row texts and the ship
    // body.
    const QJsonDocument document = shipDetailParse(shipDetailBody());
    for (auto _ : state)
        benchmark::DoNotOptimize(shipDetailTakeIn(document));
}
BENCHMARK(BM_ShipDetailMapRowsAndBody)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Comes before the QApplication because Qt chooses its platform plugin while constructing it.
    qnbench::prepareOffscreen();
    // Rows measure their key texts, which needs the GUI's fonts.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    // Declared before the harness so that it is destroyed after it: the folder outlives what was
    // started on it.
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"));
    // The packages' permission filter reads the signed-in user's codes, as in the app.
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all"), QString::fromLatin1(AMJurisdictionKeys));

    const QByteArray body = shipDetailBody();
    const QJsonDocument parsed = shipDetailParse(body);
    if (shipDetailTakeIn(parsed) <= kShipDetailLines) {
        std::fprintf(stderr, "the ship detail did not map into %d lines\n", kShipDetailLines);
        return 1;
    }
    // Initialize takes the library's own flags out of argv. A benchmark filter given there narrows
    // only the micro-benchmarks; the page rounds below run regardless.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios = shipDetailPageRounds(harness, body);
    std::printf("bench_ship_detail: answer of %lld bytes, %d lines, %d packages\n", static_cast<long long>(body.size()),
                kShipDetailLines, kShipDetailPackages);
    qnbench::printRatio("ship page answer to painted frame vs parse " + std::to_string(kShipDetailLines) + " lines "
                            + std::to_string(kShipDetailPackages) + " packages",
                        ratios, "<=", 3);
    harness.finish();
    // The exit code reports whether rounds were measured, not whether the target of 3 was met;
    // that is left to the printed result line.
    return ratios.ratios.empty() ? 1 : 0;
}
