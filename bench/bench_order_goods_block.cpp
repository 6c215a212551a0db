// The order detail's goods block: what its height costs the detail page's table. Measuring an
// order's lines the first time fills every line's height through one off-screen goods cell's
// view model (no real rows laid out); asking again, as the table does on every layout, only adds
// up the heights the lines keep, so it must stay far below the first measure. Result line: the
// measure again against the first measure of 50 lines, interleaved, target at most a tenth.

#include "ECOrderGoodsDetailGoodsCell.h"
#include "QNModelMapper.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {
ECOrderModelPtr benchGoodsBlockOrder(int lines)
{
    QJsonArray items;
    for (int i = 0; i < lines; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("L%1").arg(i)},
                                 {"goodsTitle", QStringLiteral("纯棉T恤 %1").arg(i)},
                                 {"skuCode", QStringLiteral("C%1").arg(1000 + i)},
                                 {"skuName", "白色;XL"},
                                 {"skuNum", "2"},
                                 {"skuAmount", 59.9},
                                 {"rightsStatus", i % 3 == 0 ? 1 : 0}});
    return std::make_shared<ECOrderModel>(
        QNModelMapper::map<ECOrderModel>(QJsonObject{{"orderNo", "2026121800000001"}, {"itemList", items}}));
}
} // namespace

// Every iteration measures fresh lines (their kept heights reset first).
static void BM_GoodsBlockFirstMeasure(benchmark::State &state)
{
    const ECOrderModelPtr order = benchGoodsBlockOrder(int(state.range(0)));
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> block(ECOrderGoodsDetailGoodsCell::xibView());
    block->setIsShowGoodsMessage(true);
    const QList<ECOrderGoodsModelPtr> lines = ECOrderGoodsDetailGoodsCell::itemsOfOrder(order);
    for (auto _ : state) {
        state.PauseTiming();
        for (ECOrderGoodsModel &line : order->itemList)
            line.cellHeight = -1;
        state.ResumeTiming();
        block->setItemsList(lines);
        benchmark::DoNotOptimize(block->cellHeight());
    }
}
BENCHMARK(BM_GoodsBlockFirstMeasure)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

// The same lines again: the stored heights are added up.
static void BM_GoodsBlockMeasureAgain(benchmark::State &state)
{
    const ECOrderModelPtr order = benchGoodsBlockOrder(int(state.range(0)));
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> block(ECOrderGoodsDetailGoodsCell::xibView());
    block->setIsShowGoodsMessage(true);
    const QList<ECOrderGoodsModelPtr> lines = ECOrderGoodsDetailGoodsCell::itemsOfOrder(order);
    block->setItemsList(lines);
    for (auto _ : state) {
        block->setItemsList(lines);
        benchmark::DoNotOptimize(block->cellHeight());
    }
}
BENCHMARK(BM_GoodsBlockMeasureAgain)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const ECOrderModelPtr order = benchGoodsBlockOrder(50);
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> block(ECOrderGoodsDetailGoodsCell::xibView());
    block->setIsShowGoodsMessage(true);
    const QList<ECOrderGoodsModelPtr> lines = ECOrderGoodsDetailGoodsCell::itemsOfOrder(order);
    const auto measureAgain = [&] {
        block->setItemsList(lines);
        benchmark::DoNotOptimize(block->cellHeight());
    };
    const auto firstMeasure = [&] {
        for (ECOrderGoodsModel &line : order->itemList)
            line.cellHeight = -1;
        measureAgain();
    };
    qnbench::printRatio("goods block measured again vs first measure", qnbench::interleaveCallsRun(21, measureAgain, firstMeasure),
                        "<=", 0.1);
    return 0;
}
