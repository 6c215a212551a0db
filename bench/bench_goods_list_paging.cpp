// Paging the micro-mall goods list service (ECGoodsListViewModel, the list page's data side) in
// batch mode on the in-process sandbox gateway, ten goods a page: what appending a page costs
// when the list already holds 9,990 goods against when it holds 90, from the load-more request
// to the page's completion. In batch mode every page answer selects every loaded row, so this is
// where a selection written into each row would grow with the rows already loaded. The list is
// cut back before each timed page (untimed); the two sides alternate which goes first
// (QNBenchRatio's interleave). Target: a page at 10,000 goods at most 1.5x a page at 100.

#include "ECGoodsListModel.h"
#include "ECGoodsListViewModel.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"

#include "QNBenchRatio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const QString kGoodsPagingRoute = QStringLiteral("/ec/goods/queryGoodsList");
constexpr int kGoodsPagingRows = 10000;
constexpr int kGoodsPagingRounds = 51;

QJsonObject goodsPagingRow(int i)
{
    return QJsonObject{{"goodsId", 900000 + i},
                       {"title", QStringLiteral("纯棉圆领短袖 T 恤 %1").arg(i)},
                       {"imageUrl", QStringLiteral("https://img.example.com/goods/%1.png").arg(i)},
                       {"minPrice", 59.9},
                       {"maxPrice", 79.9},
                       {"stockNum", 120},
                       {"soldNum", 7},
                       {"isPutAway", 0},
                       {"source", 1}};
}

QJsonObject goodsPagingAnswer(int from)
{
    QJsonArray rows;
    for (int i = from; i < from + 10; ++i)
        rows.append(goodsPagingRow(i));
    return QJsonObject{{"errcode", "0"},
                       {"errmsg", "success"},
                       {"data", QJsonObject{{"pageList", rows}, {"totalCount", kGoodsPagingRows * 2}}}};
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QN_SECURE_STORAGE_BACKEND", "memory");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    QTemporaryDir home;
    QNPageHarness harness;
    if (!home.isValid() || !harness.start(home)) {
        std::fprintf(stderr, "the sandbox gateway did not start\n");
        return 1;
    }
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"));
    ECTestStore::actAsStore();

    ECGoodsListViewModel list;
    list.listBatchAction(true, nullptr, nullptr);
    // The rows a user paged through, made untimed as the answers would make them.
    QList<QNBaseModelPtr> loaded;
    loaded.reserve(kGoodsPagingRows);
    for (int i = 0; i < kGoodsPagingRows; ++i) {
        auto row = std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(goodsPagingRow(i), QStringLiteral("￥")));
        row->isBatch = true;
        loaded.append(row);
    }
    bool failed = false;
    // The list cut back to `rows` (untimed), then the next page asked for and handled.
    const auto pageAfter = [&](int rows) {
        list.dataList() = loaded.mid(0, rows);
        harness.gateway()->setFixture(kGoodsPagingRoute, goodsPagingAnswer(rows));
        harness.gateway()->clearReceived();
        bool done = false;
        QElapsedTimer timer;
        timer.start();
        list.loadDatas(false, [&done](bool) { done = true; }, [&done] { done = true; });
        // Woken by the answer itself, not by a polling step.
        QElapsedTimer patience;
        patience.start();
        while (!done && patience.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!done || list.dataList().size() != rows + 10
            || list.selectedGoodsCount() != rows + 10) {
            failed = true;
            return 1.0;
        }
        return double(timer.nsecsElapsed()) / 1e9;
    };
    pageAfter(90); // the first request's connection set-up is not a round's
    const qnbench::RatioRun run =
        qnbench::interleaveRun(kGoodsPagingRounds, [&] { return pageAfter(kGoodsPagingRows - 10); }, [&] { return pageAfter(90); });
    if (failed) {
        std::fprintf(stderr, "a goods page did not arrive, or did not select every row\n");
        return 1;
    }
    qnbench::printRatio("goods page at 10000 vs page at 100 rows, batch mode", run, "<=", 1.5);
    harness.finish();
    return 0;
}
