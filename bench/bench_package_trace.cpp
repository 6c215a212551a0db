// A ship detail of 50 packages and a 300-step trace: what the package and trace pages do with
// them after the parse, against one JSON parse of the same answers. After the parse the pages map
// the ship detail (ECOrderBeatchSendModel, with every package's permission filter), keep each
// package tab's operations, merge its rows and build its bar buttons (ECSinglePackageInfoViewModel),
// merge the single trace page's rows (ECSingleViewLogistcsViewModel), take the trace in with its
// delivery rows (ECLoadLogisticsViewModel) and find the phone numbers each step's text links (the
// link label's patterns). All the app's own code.
// The two sides run in interleaved rounds (QNBenchRatio); the ratio compares one pass of each.
// Target: at most 5x the parse.

#include "ECLoadLogisticsViewModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECSinglePackageInfoViewModel.h"
#include "ECSingleViewLogistcsViewModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "XXLinkLabelPatterns.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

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

struct TraceBenchDocuments
{
    QJsonDocument detail;
    QJsonDocument trace;
};

TraceBenchDocuments traceBenchParse(const QByteArray &detail, const QByteArray &trace)
{
    return {QJsonDocument::fromJson(detail), QJsonDocument::fromJson(trace)};
}

// The pages' work on the parsed answers. Answers a size so nothing is optimised away.
qsizetype traceBenchTakeIn(const TraceBenchDocuments &documents)
{
    ECOrderBeatchSendModel detail =
        QNModelMapper::map<ECOrderBeatchSendModel>(documents.detail.object().value(QStringLiteral("data")).toObject());
    qsizetype shown = 0;
    for (const ECOrderBeatchLogisticsOrderModel &package : detail.logisticsOrderList) {
        ECSinglePackageInfoViewModel tab;
        tab.singlePackageInfoType = ECSinglePackageInfoViewModel::ExpressPage;
        tab.setPackInfo(package);
        tab.mergeReceiveKeyValue(detail.keyValues, package.keyValues);
        shown += tab.operationList().size() + tab.keyValues.size() + tab.loadOpBtnsModel().size();
    }
    if (!detail.logisticsOrderList.isEmpty()) {
        ECSingleViewLogistcsViewModel single;
        single.mergeReceiveKeyValue(detail.keyValues, detail.logisticsOrderList.constFirst().keyValues);
        shown += single.keyValues.size();
    }

    ECLoadLogisticsViewModel trace;
    trace.showDelivery = true;
    trace.deliveryNo = QStringLiteral("SF1000000000");
    trace.deliveryCompanyName = QStringLiteral("顺丰速运");
    trace.takeExpressData(documents.trace.object().value(QStringLiteral("data")).toObject());
    const QStringList phone = XXLinkLabelPatterns::patternsForMask(XXLinkLabelPatterns::PhoneNumber);
    for (int row = 0; row < trace.dataList().size(); ++row) {
        const std::shared_ptr<ECLogisticsModel> step = trace.stepAt(row);
        shown += XXLinkLabelPatterns::matches(step->content, phone).size();
    }
    return shown + trace.keyValues.size();
}

qnbench::RatioRun g_traceRatios;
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

static void BM_PackageTraceTakeIn(benchmark::State &state)
{
    const TraceBenchDocuments documents = traceBenchParse(traceBenchShipDetail(), traceBenchTrace());
    for (auto _ : state)
        benchmark::DoNotOptimize(traceBenchTakeIn(documents));
}
BENCHMARK(BM_PackageTraceTakeIn)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    // Rows measure their key texts, which needs the GUI's fonts.
    QApplication app(argc, argv);
    // The packages' permission filter reads the signed-in user's codes, as in the app.
    QTemporaryDir home;
    qnbench::signIn(home, QStringLiteral("App#work;zoDud#work.order#all"));

    const QByteArray detail = traceBenchShipDetail();
    const QByteArray trace = traceBenchTrace();
    const TraceBenchDocuments parsed = traceBenchParse(detail, trace);
    if (traceBenchTakeIn(parsed) <= kTraceSteps + kTracePackages) {
        std::fprintf(stderr, "the ship detail and the trace did not map into %d packages and %d steps\n",
                     kTracePackages, kTraceSteps);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_traceRatios = qnbench::interleaveCallsRun(
        kTraceRounds, [&] { benchmark::DoNotOptimize(traceBenchTakeIn(parsed)); },
        [&] { benchmark::DoNotOptimize(traceBenchParse(detail, trace)); });
    std::printf("bench_package_trace: answers of %lld and %lld bytes, %d packages, %d steps\n",
                static_cast<long long>(detail.size()), static_cast<long long>(trace.size()), kTracePackages, kTraceSteps);
    qnbench::printRatio("kept operations, merged rows and linked steps vs parse " + std::to_string(kTracePackages)
                            + " packages " + std::to_string(kTraceSteps) + " steps",
                        g_traceRatios, "<=", 5);
    const qnbench::RatioSummary summary = qnbench::summarise(g_traceRatios.ratios);
    return summary.valid && summary.median <= 5 ? 0 : 1;
}
