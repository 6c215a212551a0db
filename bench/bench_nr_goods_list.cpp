// 50 pages of new-retail goods rows (500 rows) as the goods list answers them: what the list
// service does with them after the parse — each page mapped into its rows (prices to two-decimal
// texts, the display price, stock texts, business tags) and appended, then batch mode entered,
// 350 rows selected and a batch take-off's row handling applied on the "上架中" list (the first
// 200 removed in one pass) — against one JSON parse of the same pages. All the app's own code.
// The two sides run in interleaved rounds (QNBenchRatio); the ratio compares one pass of each.
// Target: at most 5x the parse.

#include "ECNRGoodsListViewModel.h"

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
constexpr int kNrbPages = 50;
constexpr int kNrbPageSize = 10;
constexpr int kNrbSelected = 350;
constexpr int kNrbRounds = 41;

QJsonObject nrbRow(int i)
{
    const qint64 id = 560001 + i;
    QJsonArray tags;
    if (i % 3 == 0)
        tags.append(QJsonObject{{"text", "新品"}, {"textColor", "#FF6A00"}, {"borderColor", "#FF6A00"}});
    if (i % 7 == 0)
        tags.append(QJsonObject{{"text", "热卖"}, {"textColor", "#FF2D2D"}, {"borderColor", "#FF2D2D"}});
    return QJsonObject{{"goodsId", id},
                       {"title", QStringLiteral("新零售商品%1").arg(i + 1, 3, 10, QLatin1Char('0'))},
                       {"goodsPromotionType", 0},
                       {"goodsBizType", 1},
                       {"minPrice", i % 2 ? QJsonValue(9.9 + i % 20) : QJsonValue(QString::number(9.9 + i % 20))},
                       {"maxPrice", QString::number(19.9 + i % 30)},
                       {"defaultImageUrl", QStringLiteral("https://img.sandbox.qnmerchant.test/newretail/%1.png").arg(id)},
                       {"salesNum", (i * 11) % 300},
                       {"isPutAway", 0},
                       {"isMultiSku", i % 4 == 0 ? 1 : 0},
                       {"sortNum", i},
                       {"isExistEmptyStock", i % 9 == 0},
                       {"isAllStockEmpty", false},
                       {"activityTypeList", QJsonArray{1, 2}},
                       {"goodsActivityList", QJsonArray{}},
                       {"statusTag", ""},
                       {"isCanSell", i % 13 != 0},
                       {"goodsShowType", 1},
                       {"storeStockNum", i % 11 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::number(i % 40))},
                       {"avaliableStockNum", QString::number((i * 7) % 50)},
                       {"saleChannelType", i % 17 == 0 ? 2 : 1},
                       {"goodsBizTagList", tags},
                       {"isModifyOnlineStock", true},
                       {"isModifyOfflineStock", i % 2 == 0}};
}

std::vector<QByteArray> nrbPages()
{
    std::vector<QByteArray> pages;
    for (int p = 0; p < kNrbPages; ++p) {
        QJsonArray rows;
        for (int k = 0; k < kNrbPageSize; ++k)
            rows.append(nrbRow(p * kNrbPageSize + k));
        const QJsonObject data{{"pageList", rows}, {"totalCount", kNrbPages * kNrbPageSize}};
        pages.push_back(QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}})
                            .toJson(QJsonDocument::Compact));
    }
    return pages;
}

std::vector<QJsonDocument> nrbParse(const std::vector<QByteArray> &pages)
{
    std::vector<QJsonDocument> documents;
    documents.reserve(pages.size());
    for (const QByteArray &page : pages)
        documents.push_back(QJsonDocument::fromJson(page));
    return documents;
}

// The list's work on the parsed pages. Answers the rows left plus the rows handled, so nothing
// is optimised away: 500 - 200 + 200 when everything mapped.
qsizetype nrbTakeIn(const std::vector<QJsonDocument> &pages)
{
    ECNRGoodsListViewModel list;
    list.listType = ECNRGoodsListViewModel::ListOnShelf;
    bool first = true;
    for (const QJsonDocument &page : pages) {
        if (!list.takePage(page.object().value(QStringLiteral("data")), first))
            return -1;
        first = false;
    }
    list.listBatchAction(true, nullptr, nullptr);
    for (int row = 0; row < kNrbSelected; ++row)
        list.didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0), nullptr, nullptr);
    const ECNRGoodsListViewModel::IndexPaths handled = list.handleDataListWithIsPutAway(1);
    return list.dataList().size() + handled.size();
}

qnbench::RatioRun g_nrbRatios;
} // namespace

static void BM_NRGoodsListParse(benchmark::State &state)
{
    const std::vector<QByteArray> pages = nrbPages();
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbParse(pages));
    state.SetBytesProcessed(qint64(state.iterations()) * bytes);
}
BENCHMARK(BM_NRGoodsListParse)->Unit(benchmark::kMicrosecond);

static void BM_NRGoodsListTakeIn(benchmark::State &state)
{
    const std::vector<QJsonDocument> parsed = nrbParse(nrbPages());
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbTakeIn(parsed));
}
BENCHMARK(BM_NRGoodsListTakeIn)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    // The display price reads the signed-in store's currency setting, as in the app.
    QTemporaryDir home;
    qnbench::signIn(home, QStringLiteral("App#work;zoDud#work.newretailgoods"));

    const std::vector<QByteArray> pages = nrbPages();
    const std::vector<QJsonDocument> parsed = nrbParse(pages);
    if (nrbTakeIn(parsed) != kNrbPages * kNrbPageSize) {
        std::fprintf(stderr, "the pages did not map into %d rows, or the batch did not handle 200 of them\n",
                     kNrbPages * kNrbPageSize);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_nrbRatios = qnbench::interleaveCallsRun(
        kNrbRounds, [&] { benchmark::DoNotOptimize(nrbTakeIn(parsed)); }, [&] { benchmark::DoNotOptimize(nrbParse(pages)); });
    qint64 bytes = 0;
    for (const QByteArray &page : pages)
        bytes += page.size();
    std::printf("bench_nr_goods_list: %d pages of %d goods, %lld bytes\n", kNrbPages, kNrbPageSize,
                static_cast<long long>(bytes));
    qnbench::printRatio("mapped rows and a 350-row batch shelf change vs parse " + std::to_string(kNrbPages) + " pages",
                        g_nrbRatios, "<=", 5);
    const qnbench::RatioSummary summary = qnbench::summarise(g_nrbRatios.ratios);
    return summary.valid && summary.median <= 5 ? 0 : 1;
}
