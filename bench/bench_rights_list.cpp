// 50 pages of after-sale list rows, each case offering four operations: what the after-sale list
// does with them after the parse, against one JSON parse of the same pages. After the parse the
// list maps each page's rows (ECRightsModel: the operations filtered by the user's codes, the
// suit kind and the row height derived), appends them as its rows, reads every row's height and,
// once all pages are in, replaces one row by its re-read case. All the app's own code.
// The two sides run in interleaved rounds (QNBenchRatio); the ratio compares one pass of each.
// Target: at most 5x the parse.

#include "ECRightsListViewModel.h"
#include "ECRightsModel.h"
#include "QNModelMapper.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
constexpr int kRlbPages = 50;
constexpr int kRlbPageSize = 10;
constexpr int kRlbRounds = 41;
constexpr qint64 kRlbStatus = 1;

QJsonObject rlbCase(int i)
{
    const QJsonArray operations{
        QJsonObject{{"name", "同意退款"}, {"operationType", 1}, {"permissionCode", "zoDud#work.rights#all"}, {"uiType", 1}},
        QJsonObject{{"name", "拒绝退款"}, {"operationType", 5}, {"permissionCode", "zoDud#work.rights#all"}, {"uiType", 1}},
        QJsonObject{{"name", "重新退款"}, {"operationType", 6}, {"permissionCode", "zoDud#work.rights#refund"}, {"uiType", 1}},
        QJsonObject{{"name", "线下转账"}, {"operationType", 7}, {"permissionCode", ""}, {"uiType", 1}}};
    QJsonArray biz{QJsonObject{{"bizType", 1}, {"subBizType", 0}}};
    if (i % 9 == 0)
        biz.append(QJsonObject{{"bizType", 12}, {"subBizType", 1}});
    QJsonObject row{{"id", QString::number(880000 + i)},
                    {"orderNo", QStringLiteral("2026121800%1").arg(i, 6, 10, QLatin1Char('0'))},
                    {"rightsTypeLabel", i % 2 ? "退货退款" : "仅退款"},
                    {"rightsType", i % 2 ? 1 : 2},
                    {"orderRightsSource", 0},
                    {"refundMethod", i % 3 == 0 ? 1 : 0},
                    {"imageUrl", QStringLiteral("https://img.example.com/goods/%1.png").arg(i)},
                    {"goodTitle", QStringLiteral("纯棉圆领短袖 T 恤 %1").arg(i)},
                    {"skuName", "白色;XL"},
                    {"skuNum", 1 + i % 3},
                    {"refundAmount", "59.90"},
                    {"refundBalance", 0},
                    {"refundPoints", 100},
                    {"rightsStatus", kRlbStatus},
                    {"actualRightsStatus", 1},
                    {"rightsStatusName", "待商家处理"},
                    {"operationList", operations},
                    {"amountReturnFailCode", i % 5 == 0 ? "NOTENOUGH" : ""},
                    {"bizType", 1},
                    {"bizInfoList", biz},
                    {"tagInfo", QJsonObject{{"insteadPrice", i % 4 == 0}, {"insteadPriceDes", "代付价"}}},
                    {"defaultAddressType", 1},
                    {"rightsOuterCustomFieldVo", QJsonObject{{"cloudCustom", i % 6 == 0 ? R"([{"name":"刻字","value":"A"}])" : ""}}},
                    {"showFreightInsuranceInfo", i % 2 == 0}};
    if (i % 8 == 0)
        row.insert("distributionRightsStatusName", "分销商处理中");
    return row;
}

std::vector<QByteArray> rlbPages()
{
    std::vector<QByteArray> pages;
    for (int p = 0; p < kRlbPages; ++p) {
        QJsonArray rows;
        for (int k = 0; k < kRlbPageSize; ++k)
            rows.append(rlbCase(p * kRlbPageSize + k));
        const QJsonObject data{{"pageList", rows}, {"totalCount", kRlbPages * kRlbPageSize}};
        pages.push_back(QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}})
                            .toJson(QJsonDocument::Compact));
    }
    return pages;
}

QByteArray rlbReRead()
{
    QJsonObject row = rlbCase(123);
    row.insert("rightsStatusName", "待买家退货");
    row.insert("operationList", QJsonArray{QJsonObject{{"name", "确认收货"}, {"operationType", 3}, {"permissionCode", ""}}});
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", row}}).toJson(QJsonDocument::Compact);
}

std::vector<QJsonDocument> rlbParse(const std::vector<QByteArray> &pages)
{
    std::vector<QJsonDocument> documents;
    documents.reserve(pages.size());
    for (const QByteArray &page : pages)
        documents.push_back(QJsonDocument::fromJson(page));
    return documents;
}

// The list's work on the parsed pages. Answers a sum so nothing is optimised away.
double rlbTakeIn(const std::vector<QJsonDocument> &pages, const QJsonDocument &reRead)
{
    ECRightsListViewModel list;
    list.status = kRlbStatus;
    double heights = 0;
    bool first = true;
    for (const QJsonDocument &page : pages) {
        const std::optional<ECRightsListViewModel::Page> rows =
            ECRightsListViewModel::pageOfAnswer(page.object().value(QStringLiteral("data")));
        if (!rows)
            return -1;
        list.applyPage(*rows, first);
        first = false;
    }
    for (qsizetype row = 0; row < list.dataList().size(); ++row)
        heights += list.calculatorRowHeightWithIndexPath(QNIndexPath{0, int(row)});
    const ECRightsModel fresh = QNModelMapper::map<ECRightsModel>(reRead.object().value(QStringLiteral("data")).toObject());
    const qsizetype at = list.rowOfRights(fresh.rightsId);
    list.handleRefreshListWithRightsModel(fresh, QNIndexPath{0, int(at)}, [&heights](int kept) { heights += kept; });
    return heights + double(list.loadTotalCount);
}

qnbench::RatioRun g_rlbRatios;
} // namespace

static void BM_RightsListParse(benchmark::State &state)
{
    const std::vector<QByteArray> pages = rlbPages();
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(rlbParse(pages));
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_RightsListParse)->Unit(benchmark::kMicrosecond);

static void BM_RightsListTakeIn(benchmark::State &state)
{
    const std::vector<QJsonDocument> parsed = rlbParse(rlbPages());
    const QJsonDocument reRead = QJsonDocument::fromJson(rlbReRead());
    for (auto _ : state)
        benchmark::DoNotOptimize(rlbTakeIn(parsed, reRead));
}
BENCHMARK(BM_RightsListTakeIn)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    // The rows' operation filter reads the signed-in user's codes, as in the app.
    QTemporaryDir home;
    qnbench::signIn(home, QStringLiteral("App#work;zoDud#work.rights#all"));

    const std::vector<QByteArray> pages = rlbPages();
    const QJsonDocument reRead = QJsonDocument::fromJson(rlbReRead());
    const std::vector<QJsonDocument> parsed = rlbParse(pages);
    // 500 rows of 235 points (some 250), one replaced: anything less means the rows did not map.
    if (rlbTakeIn(parsed, reRead) < kRlbPages * kRlbPageSize * 235.0) {
        std::fprintf(stderr, "the pages did not map into %d rows with their operations\n", kRlbPages * kRlbPageSize);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_rlbRatios = qnbench::interleaveCallsRun(
        kRlbRounds, [&] { benchmark::DoNotOptimize(rlbTakeIn(parsed, reRead)); },
        [&] { benchmark::DoNotOptimize(rlbParse(pages)); });
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    std::printf("bench_rights_list: %d pages of %d cases, %lld bytes\n", kRlbPages, kRlbPageSize,
                static_cast<long long>(bytes));
    qnbench::printRatio("mapped rows, heights and one re-read row vs parse " + std::to_string(kRlbPages) + " pages",
                        g_rlbRatios, "<=", 5);
    const qnbench::RatioSummary summary = qnbench::summarise(g_rlbRatios.ratios);
    return summary.valid && summary.median <= 5 ? 0 : 1;
}
