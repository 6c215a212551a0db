// 50 pages of new-retail goods rows (500 rows) on the real "上架中" goods list page, each page from
// the answer to the painted frame, then a batch take-off of 350 selected rows to its painted
// frame, against one JSON parse of the same pages. A round pages through all 50 answers as the
// list takes each one (the answer parsed and mapped into its rows: prices to two-decimal texts,
// the display price, stock texts, business tags; the page's completion reloading the table; the
// window painting), then enters batch mode, selects 350 rows, applies the take-off's row handling
// (the first 200 removed in one pass), leaves batch mode and paints. The two sides alternate
// which goes first round by round (QNBenchRatio's interleave). Target: at most 5x the parse.

#include "ECNRGoodsListController.h"
#include "ECNRGoodsListViewModel.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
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

// The yardstick: the JSON of every page parsed, nothing more. Answers the pages read.
size_t nrbParse(const std::vector<QByteArray> &pages)
{
    size_t read = 0;
    for (const QByteArray &page : pages)
        read += QJsonDocument::fromJson(page).isObject() ? 1 : 0;
    return read;
}

// The list page's work on the pages and the batch, up to the painted window; answers the seconds
// it took, or -1 when rows went missing or the batch did not handle 200 of them.
double nrbToFrames(const std::vector<QByteArray> &pages, ECNRGoodsListController &page, QWidget &window)
{
    ECNRGoodsListViewModel *list = page.viewModel();
    QElapsedTimer timer;
    timer.start();
    bool first = true;
    for (const QByteArray &body : pages) {
        const std::optional<bool> more =
            list->takePage(QJsonDocument::fromJson(body).object().value(QStringLiteral("data")), first);
        if (!more)
            return -1;
        page.tableViewDidFinishTriggerHeader(first, true, *more);
        first = false;
        QCoreApplication::sendPostedEvents();
        window.repaint();
    }
    page.listBatchAction(true);
    for (int row = 0; row < kNrbSelected; ++row)
        list->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0), nullptr, nullptr);
    const ECNRGoodsListViewModel::IndexPaths handled = list->handleDataListWithIsPutAway(1);
    page.batchOnOffAction(handled);
    QCoreApplication::sendPostedEvents();
    window.repaint();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes, fades) ends outside the timing.
    QCoreApplication::processEvents();
    const bool whole = list->dataList().size() + handled.size() == kNrbPages * kNrbPageSize && handled.size() == 200;
    return whole ? seconds : -1;
}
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

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    PZAnimationClock::setInstant(true);
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway or the window did not start\n");
        return 1;
    }
    // The display price reads the signed-in store's currency setting, as in the app.
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.newretailgoods"), QString::fromLatin1(AMJurisdictionKeys));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::vector<QByteArray> pages = nrbPages();
    auto *page = harness.push(ECNRGoodsListController::initWithGoodsType(ECNRGoodsListViewModel::ListOnShelf));
    // Its own first read on coming on screen ends before the rounds feed it.
    QTest::qWaitFor([&] {
        QNRefreshHeader *header = page->tableView()->refreshHeader();
        return header && !header->isRefreshing();
    }, 30000);
    QWidget *window = harness.window();
    if (nrbToFrames(pages, *page, *window) < 0) {
        std::fprintf(stderr, "the pages did not map into %d rows, or the batch did not handle 200 of them\n",
                     kNrbPages * kNrbPageSize);
        return 1;
    }
    const qnbench::RatioRun run = qnbench::interleaveRun(
        kNrbRounds, [&] { return nrbToFrames(pages, *page, *window); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(nrbParse(pages));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qint64 bytes = 0;
    for (const QByteArray &body : pages)
        bytes += body.size();
    std::printf("bench_nr_goods_list: %d pages of %d goods, %lld bytes\n", kNrbPages, kNrbPageSize,
                static_cast<long long>(bytes));
    qnbench::printRatio("goods list pages and a 350-row batch shelf change to painted frames vs parse "
                            + std::to_string(kNrbPages) + " pages",
                        run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
