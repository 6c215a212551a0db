// A 200-line cart answer: what taking it in costs against one JSON parse of the same body. Taking
// it in is what every cart edit does after the parse: the cart service maps the answer and keeps
// it (ECOpenBillGoodsSingleton::handleShoppingCartResponse) and the cart page's view model builds
// its rows from it (readyForShoppingCartData), both the app's own code. The ratio comes from
// rounds of the two sides taken back to back (parse, then map and rows of the answer that parse
// gave), as min/median/max of the per-round ratios. Target: at most 3x the parse.

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillShoppingCartViewModel.h"
#include "PZNetworkResponseModel.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kCartAnswerLines = 200;
constexpr int kCartAnswerRounds = 201;

QByteArray benchCartBody(int lines)
{
    QJsonArray groups;
    QJsonArray goods;
    for (int i = 0; i < lines; ++i) {
        QJsonObject line{{"goodsId", 80000 + i},
                         {"skuId", 800000 + i},
                         {"itemId", QStringLiteral("ITEM%1").arg(i)},
                         {"title", QStringLiteral("纯棉T恤 %1").arg(i)},
                         {"buyNum", 1 + i % 5},
                         {"stockNum", 120},
                         {"salePrice", "59.90"},
                         {"goodsTotalAmount", "59.90"},
                         {"skuAttrInfo", "白色;XL"},
                         {"isValid", true},
                         {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#FF4444"}}}},
                                                 {"activityTag", QJsonArray{QJsonObject{{"text", "满减"}, {"textColor", "#00AA00"}}}}}},
                         {"activityChooseInfo", QJsonArray{QJsonObject{{"type", 1}, {"price", 49.9}, {"text", "会员价"}},
                                                           QJsonObject{{"type", 0}, {"price", 59.9}, {"status", true}}}},
                         {"usedActivityList", QJsonArray{QJsonObject{{"activityId", 17}, {"activityType", 17}}}}};
        if (i % 10 == 0)
            line.insert("giftTagInfo", QJsonObject{{"activityId", 93201}, {"activityType", 32}, {"ruleContent", "满200送赠品"}});
        goods.append(line);
        if (goods.size() == 20) {
            groups.append(QJsonObject{{"enjoyDiscountStatus", 1 + groups.size() % 2},
                                      {"activityRule", QJsonObject{{"activityId", groups.size()}, {"ruleContent", "满100减10"}}},
                                      {"goodsList", goods}});
            goods = QJsonArray();
        }
    }
    const QJsonObject data{{"activityGroupList", groups}, {"totalAmount", "11980.00"}, {"totalGoodsNum", 600},
                           {"cartKey", "CART000001"}, {"tradeTrackId", "TRACK000001"}};
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QJsonDocument cartAnswerParse(const QByteArray &body)
{
    return QJsonDocument::fromJson(body);
}

// What an edit does with the parsed answer: the service maps and keeps it, the page's view
// model builds its rows.
void cartAnswerTakeIn(const QJsonDocument &document, ECOpenBillShoppingCartViewModel &rows)
{
    PZNetworkResponseModel response;
    response.data = document.object().value(QStringLiteral("data"));
    ECOpenBillGoodsSingleton::shareInstance()->handleShoppingCartResponse(response);
    rows.readyForShoppingCartData();
}

double cartAnswerMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<double> g_cartAnswerRatios;
} // namespace

static void BM_CartAnswerParse(benchmark::State &state)
{
    const QByteArray body = benchCartBody(kCartAnswerLines);
    for (auto _ : state)
        benchmark::DoNotOptimize(cartAnswerParse(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_CartAnswerParse);

// Mapping the already parsed answer and building the page's rows (the parse is counted above).
static void BM_CartAnswerMapAndRows(benchmark::State &state)
{
    const QJsonDocument document = cartAnswerParse(benchCartBody(kCartAnswerLines));
    ECOpenBillShoppingCartViewModel rows;
    for (auto _ : state) {
        cartAnswerTakeIn(document, rows);
        benchmark::DoNotOptimize(rows.sections().size());
    }
}
BENCHMARK(BM_CartAnswerMapAndRows);

// The ratio: each round parses the body, then takes in what that parse gave.
static void BM_CartAnswerPairedRounds(benchmark::State &state)
{
    const QByteArray body = benchCartBody(kCartAnswerLines);
    ECOpenBillShoppingCartViewModel rows;
    g_cartAnswerRatios.clear();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = cartAnswerParse(body);
        const double parseNs = double(timer.nsecsElapsed());
        timer.start();
        cartAnswerTakeIn(document, rows);
        const double takeInNs = double(timer.nsecsElapsed());
        g_cartAnswerRatios.push_back(takeInNs / parseNs);
    }
    state.counters["ratio"] = cartAnswerMedian(g_cartAnswerRatios);
}
BENCHMARK(BM_CartAnswerPairedRounds)->Iterations(kCartAnswerRounds)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The result line through the shared helper, so scripts/bench.sh collects it.
    qnbench::printRatio("map and rows vs parse " + std::to_string(kCartAnswerLines) + " lines", g_cartAnswerRatios, "<=", 3);
    return 0;
}
