// The SKUs of a goods item with three sale attributes of ten values each (1,000 SKUs): what a
// new choice on the stock and prices page costs — building every combination, carrying the
// prices and stock entered before over by custom id, then serialising the SKUs for the goods
// service as a save does — against one QJsonDocument parse of that serialised list. Both sides
// are the app's own code (ECGSStockPricesViewModel) and Qt's parser, measured in interleaved
// rounds. Target: at most 5x the parse.

#include "ECGSSpecificationsModel.h"
#include "ECGSStockPricesViewModel.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <vector>

namespace {
constexpr int kGoodsSkuAttributes = 3;
constexpr int kGoodsSkuValues = 10;
constexpr int kGoodsSkuRounds = 41;

QList<ECGSSpecificationsModel> goodsSkuChoice()
{
    QList<ECGSSpecificationsModel> choice;
    for (int a = 0; a < kGoodsSkuAttributes; ++a) {
        ECGSSpecificationsModel attribute;
        attribute.attributeId = 100 + a;
        attribute.name = QStringLiteral("规格%1").arg(a);
        for (int v = 0; v < kGoodsSkuValues; ++v) {
            ECGSSpecificationsValueModel value;
            value.key = QStringLiteral("k%1_%2").arg(a).arg(v);
            value.value = QStringLiteral("值%1-%2").arg(a).arg(v);
            value.isSelect = true;
            attribute.attrValueList.append(value);
        }
        choice.append(attribute);
    }
    return choice;
}

// A page whose SKUs all have prices and stock, so every rebuilt SKU carries them over.
void goodsSkuPriced(ECGSStockPricesViewModel &vm, const QList<ECGSSpecificationsModel> &choice)
{
    vm.upDateSelectSpecifications(choice);
    int i = 0;
    for (const ECGSSpecificationsSKUModelPtr &sku : vm.skuSpecifications) {
        sku->setSalePrice(QString::number(10 + i % 90) + QStringLiteral(".50"));
        sku->setOriginalPrice(QString::number(100 + i % 90));
        sku->setEditStockNum(QString::number(i % 37));
        ++i;
    }
}

// A new choice (the same values) and the save's SKU list.
void goodsSkuRebuildAndSerialise(ECGSStockPricesViewModel &vm, const QList<ECGSSpecificationsModel> &choice)
{
    vm.upDateSelectSpecifications(choice);
    vm.upDateRriceArea();
    vm.upDateOriginaRriceArea();
    vm.upDateTotalStock();
    vm.assemblingSkuListAndselectedSaleAttrList();
}

QByteArray goodsSkuListBody(const ECGSStockPricesViewModel &vm)
{
    return QJsonDocument(QJsonArray::fromVariantList(vm.skuList)).toJson(QJsonDocument::Compact);
}

qnbench::RatioRun g_goodsSkuRatios;
} // namespace

static void BM_GoodsSkuRebuildAndSerialise(benchmark::State &state)
{
    const QList<ECGSSpecificationsModel> choice = goodsSkuChoice();
    ECGSStockPricesViewModel vm;
    goodsSkuPriced(vm, choice);
    for (auto _ : state) {
        goodsSkuRebuildAndSerialise(vm, choice);
        benchmark::DoNotOptimize(vm.skuList.size());
    }
}
BENCHMARK(BM_GoodsSkuRebuildAndSerialise)->Unit(benchmark::kMillisecond);

static void BM_GoodsSkuListParse(benchmark::State &state)
{
    const QList<ECGSSpecificationsModel> choice = goodsSkuChoice();
    ECGSStockPricesViewModel vm;
    goodsSkuPriced(vm, choice);
    goodsSkuRebuildAndSerialise(vm, choice);
    const QByteArray body = goodsSkuListBody(vm);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_GoodsSkuListParse)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QList<ECGSSpecificationsModel> choice = goodsSkuChoice();
    ECGSStockPricesViewModel vm;
    goodsSkuPriced(vm, choice);
    goodsSkuRebuildAndSerialise(vm, choice);
    const QByteArray body = goodsSkuListBody(vm);
    // The prices must have come over: a rebuild that lost them would be cheaper and wrong.
    if (vm.skuList.size() != 1000 || vm.skuList.first().toMap().value(QStringLiteral("salePrice")).toString().isEmpty()) {
        std::printf("goods skus: the rebuilt SKUs lost their prices\n");
        return 1;
    }
    g_goodsSkuRatios = qnbench::interleaveCallsRun(
        kGoodsSkuRounds, [&] { goodsSkuRebuildAndSerialise(vm, choice); },
        [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(body)); });
    qnbench::printRatio("build, carry over and serialise 1000 skus vs parse", g_goodsSkuRatios, "<=", 5);
    return 0;
}
