// A ship detail of 50 packages and a 300-step trace on the real pages, from the answers to the
// painted frames, against one JSON parse of the same answers. The package page ("包裹管理") runs
// on the in-process sandbox gateway (its first read of the detail goes through it); the trace
// page is embedded in a host window as its hosts do. A round is what follows both answers'
// arrival: the ship detail parsed and read as the page's view model reads it (every package's
// permission filter), the package page rebuilding its 50 tabs (each keeping its operations,
// merging its rows, building its bar buttons) and the window painting; the trace parsed and
// taken in with its delivery rows, the trace page reloading (every step's height, its linked
// phone numbers) and its host painting. The two sides alternate which goes first round by round
// (QNBenchRatio's interleave). Target: at most 5x the parse.

#include "ECLoadLogisticsViewModel.h"
#include "ECLogisticsTraceTableController.h"
#include "ECOrderBeatchSendModel.h"
#include "ECPackageManagePageController.h"
#include "ECQueryDeliveryDetailViewModel.h"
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
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {
constexpr int kTracePackages = 50;
constexpr int kTraceSteps = 300;
constexpr int kTraceRounds = 41;

QJsonObject traceBenchLine(int i)
{
    return QJsonObject{{"id", QStringLiteral("90071992547%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {"goodsId", 80000 + i},
                       {"itemId", QStringLiteral("7000000%1").arg(i, 5, 10, QLatin1Char('0'))},
                       {"goodsTitle", QStringLiteral("纯棉圆领短袖 T 恤 %1").arg(i)},
                       {"imageUrl", QStringLiteral("https://img.example.com/goods/%1.png").arg(i)},
                       {"skuName", "白色;XL"},
                       {"skuNum", QString::number(1 + i % 3)},
                       {"price", "59.90"},
                       {"deliverySkuNum", 1 + i % 3},
                       {"rightsStatus", i % 17 == 0 ? 1 : 0},
                       {"goodsSourceType", i % 25 == 24 ? 2 : 1}};
}

QJsonArray traceBenchRows(const QString &waybill)
{
    return QJsonArray{QJsonObject{{"key", "物流公司"}, {"value", "顺丰速运"}},
                      QJsonObject{{"key", "物流单号"}, {"value", waybill}, {"style", -13}},
                      QJsonObject{{"key", "发货时间"}, {"value", "2026.12.18 10:00"}}};
}

QByteArray traceBenchShipDetail()
{
    QJsonArray packages;
    for (int p = 0; p < kTracePackages; ++p) {
        QJsonArray items;
        for (int k = 0; k < 4; ++k)
            items.append(traceBenchLine(p * 4 + k));
        const QString waybill = QStringLiteral("SF10000%1").arg(p, 5, 10, QLatin1Char('0'));
        packages.append(QJsonObject{
            {"id", QStringLiteral("D2026121800%1").arg(p, 3, 10, QLatin1Char('0'))},
            {"deliveryCompanyName", "顺丰速运"},
            {"deliveryCompanyCode", "SF"},
            {"deliveryMethod", 1},
            {"deliveryNo", waybill},
            {"packageNum", p + 1},
            {"packageStatus", 2},
            {"logisticsStatus", p % 10 == 0 ? 2 : 1},
            {"itemList", items},
            {"keyValues", traceBenchRows(waybill)},
            {"operationList",
             QJsonArray{QJsonObject{{"operationType", 5}, {"name", "修改物流"}, {"permissionCode", "zoDud#work.order#all"}},
                        QJsonObject{{"operationType", 21}, {"name", "取消物流"}, {"permissionCode", "zoDud#work.order#all"}},
                        QJsonObject{{"operationType", 22}, {"name", "重新发单"}, {"permissionCode", "zoDud#work.order#retry"}}}}});
    }
    const QJsonObject data{{"orderNo", "2026121800000099"},
                           {"receiverName", "王小明"},
                           {"receiverMobile", "13800000009"},
                           {"logisticsOrderList", packages},
                           {"keyValues", QJsonArray{QJsonObject{{"key", "订单编号"}, {"value", "2026121800000099"}},
                                                    QJsonObject{{"key", "收货人"}, {"value", "王小明"}},
                                                    QJsonObject{{"key", "收货地址"}, {"value", "浙江省杭州市西湖区文三路 1 号"}}}}};
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QByteArray traceBenchTrace()
{
    QJsonArray steps;
    for (int i = 0; i < kTraceSteps; ++i) {
        QString text = QStringLiteral("【杭州市】快件到达【杭州西湖文三路营业点%1】，正在分拣").arg(i);
        if (i % 3 == 0)
            text += QStringLiteral("，快递员电话 1380013%1，客服 95338").arg(i % 10000, 4, 10, QLatin1Char('0'));
        if (i % 7 == 0)
            text += QStringLiteral("，网点电话 0571-8888%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
        steps.append(QJsonObject{{"content", text},
                                 {"time", "2026-12-18 09:00:00"},
                                 {"actionTime", QString::number(1766030400 + i * 60)}});
    }
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"itemList", steps}}}})
        .toJson(QJsonDocument::Compact);
}

size_t traceBenchParse(const QByteArray &detail, const QByteArray &trace)
{
    return (QJsonDocument::fromJson(detail).isObject() ? 1 : 0) + (QJsonDocument::fromJson(trace).isObject() ? 1 : 0);
}

// The seconds of each round's package page, the rest being the trace page's.
std::vector<double> g_tracePackageSeconds;

// Both pages' work on the answers, up to their painted windows; answers the seconds it took.
double traceBenchToFrames(const QByteArray &detail, const QByteArray &trace, ECPackageManagePageController &packages,
                          QWidget &window, ECLogisticsTraceTableController &steps, QWidget &host)
{
    QElapsedTimer timer;
    timer.start();
    packages.deliveryDetailViewModel()->takeDeliveryDetail(
        QJsonDocument::fromJson(detail).object().value(QStringLiteral("data")).toObject());
    packages.loadRequestDataUpToUI();
    QCoreApplication::sendPostedEvents();
    window.repaint();
    g_tracePackageSeconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    steps.viewModel()->takeExpressData(QJsonDocument::fromJson(trace).object().value(QStringLiteral("data")).toObject());
    steps.reloadDataBlock();
    QCoreApplication::sendPostedEvents();
    host.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The pages' queued work (deferred deletes of the old tabs) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}
} // namespace

static void BM_PackageTraceParse(benchmark::State &state)
{
    const QByteArray detail = traceBenchShipDetail();
    const QByteArray trace = traceBenchTrace();
    for (auto _ : state)
        benchmark::DoNotOptimize(traceBenchParse(detail, trace));
    state.SetBytesProcessed(qint64(state.iterations()) * (detail.size() + trace.size()));
}
BENCHMARK(BM_PackageTraceParse)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    // Rows measure their key texts, which needs the GUI's fonts.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    // The packages' permission filter reads the signed-in user's codes, as in the app.
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all"), QString::fromLatin1(AMJurisdictionKeys));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QByteArray detail = traceBenchShipDetail();
    const QByteArray trace = traceBenchTrace();
    harness.gateway()->setFixture(QStringLiteral("/zodud/ec/order/queryDeliveryDetail"),
                                  QJsonDocument::fromJson(detail).object());
    auto *packages = new ECPackageManagePageController;
    packages->setArgs({.orderNo = QStringLiteral("2026121800000099")});
    harness.push(packages);
    const bool shown = QTest::qWaitFor([&] { return packages->subViewControllersArray.size() == kTracePackages; }, 30000);
    if (!shown) {
        std::fprintf(stderr, "the package page did not show its %d packages (%d shown)\n", kTracePackages,
                     int(packages->subViewControllersArray.size()));
        return 1;
    }
    QWidget *window = harness.window();
    // The trace page embedded as its hosts embed it, in a phone-sized window of its own.
    QWidget host;
    host.resize(375, 812);
    auto *steps = new ECLogisticsTraceTableController(&host);
    steps->setTraceArgs({.deliveryNo = QStringLiteral("SF1000000000"), .deliveryCompanyCode = QStringLiteral("SF"),
                         .deliveryCompanyName = QStringLiteral("顺丰速运"), .showDelivery = true});
    steps->setGeometry(0, 0, 375, 812);
    host.show();
    QCoreApplication::processEvents();
    // The tabs' and steps' first build is the open's, not a round's.
    traceBenchToFrames(detail, trace, *packages, *window, *steps, host);
    if (packages->subViewControllersArray.size() != kTracePackages || steps->viewModel()->dataList().size() != kTraceSteps
        || steps->tableView()->numberOfRowsInSection(1) != kTraceSteps) {
        std::fprintf(stderr, "the pages did not show %d packages and %d steps\n", kTracePackages, kTraceSteps);
        return 1;
    }
    g_tracePackageSeconds.clear();
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kTraceRounds, [&] { return traceBenchToFrames(detail, trace, *packages, *window, *steps, host); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(traceBenchParse(detail, trace));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    std::printf("bench_package_trace: answers of %lld and %lld bytes, %d packages, %d steps\n",
                static_cast<long long>(detail.size()), static_cast<long long>(trace.size()), kTracePackages, kTraceSteps);
    std::printf("bench_package_trace: median round %.2f ms (package page %.2f)\n", qnbench::medianOf(run.subjectSeconds) * 1e3,
                qnbench::medianOf(g_tracePackageSeconds) * 1e3);
    qnbench::printRatio("package tabs and trace answers to painted frames vs parse " + std::to_string(kTracePackages)
                            + " packages " + std::to_string(kTraceSteps) + " steps",
                        run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
