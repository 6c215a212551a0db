// The SKUs of a goods item with three sale attributes of ten values each (1,000 SKUs) on the real
// stock and prices page ("价格库存"): what a new choice of sale attributes costs, from the choice
// to the painted frame — the page building every combination and carrying the prices and stock
// entered before over by custom id, refreshing its price ranges and total stock, reloading its
// table (one row per SKU) and the window painting, then serialising the SKUs for the goods
// service as a save does — against one QJsonDocument parse of that serialised list. The two sides
// alternate which goes first round by round (QNBenchRatio's interleave). Target: at most 5x the
// parse.

#include "ECGSSpecificationsModel.h"
#include "ECGSStockPricesController.h"
#include "ECGSStockPricesViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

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

// Every SKU of the page priced and stocked, so every rebuilt SKU carries them over.
void goodsSkuPriced(ECGSStockPricesViewModel &vm)
{
    int i = 0;
    for (const ECGSSpecificationsSKUModelPtr &sku : vm.skuSpecifications) {
        sku->setSalePrice(QString::number(10 + i % 90) + QStringLiteral(".50"));
        sku->setOriginalPrice(QString::number(100 + i % 90));
        sku->setEditStockNum(QString::number(i % 37));
        ++i;
    }
}

// A new choice (the same values) taken by the page up to the painted window, and the save's SKU
// list; answers the seconds it took.
double goodsSkuChoiceToFrame(ECGSStockPricesController &page, const QList<ECGSSpecificationsModel> &choice,
                             QWidget &window)
{
    QElapsedTimer timer;
    timer.start();
    page.specificationsChosen(choice);
    QCoreApplication::sendPostedEvents();
    window.repaint();
    page.viewModel()->assemblingSkuListAndselectedSaleAttrList();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The page's queued work (deferred deletes) ends outside the timing.
    QCoreApplication::processEvents();
    return seconds;
}

QByteArray goodsSkuListBody(const ECGSStockPricesViewModel &vm)
{
    return QJsonDocument(QJsonArray::fromVariantList(vm.skuList)).toJson(QJsonDocument::Compact);
}
} // namespace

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
    ECTestStore::actAsStore();

    const QList<ECGSSpecificationsModel> choice = goodsSkuChoice();
    ECGSStockPricesArgs args;
    args.categoryId = QStringLiteral("1001");
    ECGSStockPricesController *page = ECGSStockPricesController::open(harness.navigation()->topViewController(), args, false);
    QWidget *window = harness.window();
    QCoreApplication::processEvents();
    // The first choice turns the page to one row per SKU; the prices entered then are carried over.
    page->specificationsChosen(choice);
    goodsSkuPriced(*page->viewModel());
    goodsSkuChoiceToFrame(*page, choice, *window);
    const QByteArray body = goodsSkuListBody(*page->viewModel());
    // The prices must have come over: a rebuild that lost them would be cheaper and wrong.
    const QVariantList &skus = page->viewModel()->skuList;
    if (skus.size() != 1000 || skus.first().toMap().value(QStringLiteral("salePrice")).toString().isEmpty()
        || page->tableView()->totalRows() < 1000) {
        std::printf("goods skus: the page did not rebuild its 1000 SKUs with their prices\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_GoodsSkuListParse", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
        state.SetBytesProcessed(qint64(state.iterations()) * body.size());
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun run = qnbench::interleaveRun(
        kGoodsSkuRounds, [&] { return goodsSkuChoiceToFrame(*page, choice, *window); },
        [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
            return double(timer.nsecsElapsed()) / 1e9;
        });
    qnbench::printRatio("1000 skus chosen to painted frame and serialised vs parse", run, "<=", 5);
    harness.finish();
    return run.ratios.empty() ? 1 : 0;
}
