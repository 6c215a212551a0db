// 20 answers of 10 guide goods (200 rows) as the guide goods list takes them: each answer's data
// mapped by the list's view model (the display price in cents, the progress text, tags) and each
// row filled into a recycled row view and laid out (price, commission, sales and stock texts,
// price tag, share button, task progress) — against one JSON parse of the same answers. The row
// view is not painted, so, as for rows filled off screen in a list, no thumbnail load starts. All the
// app's own code. The two sides run in interleaved rounds (QNBenchRatio); the ratio compares one
// pass of each. Target: at most 5x the parse.

#include "ECPurchaseGoodsCell.h"
#include "ECPurchaseGoodsViewModel.h"

#include "QNBenchRatio.h"
#include "QNBenchSignedIn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
constexpr int kGgbAnswers = 20;
constexpr int kGgbPageSize = 10;
constexpr int kGgbRounds = 41;

QJsonObject ggbRow(int i)
{
    QJsonArray tags;
    if (i % 3 == 0)
        tags.append(QJsonObject{{"text", "新品"}, {"textColor", "#FF5A00"}, {"borderColor", "#FF5A00"}});
    QJsonArray priceTags;
    if (i % 4 == 1)
        priceTags.append(QJsonObject{{"text", "会员价"}, {"textColor", "#FFFFFF"}, {"backgroundColor", "#FF5A00"}});
    QJsonObject row{{"goodsId", 88001 + i},
                    {"title", QStringLiteral("导购商品%1").arg(i + 1, 3, 10, QLatin1Char('0'))},
                    {"imageUrl", QStringLiteral("https://img.sandbox.qnmerchant.test/guide/%1.png").arg(88001 + i)},
                    {"minSalePrice", i % 5 == 0 ? 199999.99 : 9.9 + i % 20},
                    {"maxSalePrice", i % 5 == 0 ? 1234567.89 : 19.9 + i % 30},
                    {"commissionRate", "0.05"},
                    {"commissionDesc", i % 2 ? QStringLiteral("佣金 ¥1.00 / 件") : QString()},
                    {"salesNum", (i * 13) % 500},
                    {"onlineStock", (i * 7) % 90},
                    {"offlineStock", (i * 5) % 60},
                    {"saleChannelType", i % 3},
                    {"canShare", 1},
                    {"isPutAway", 0},
                    {"isCanSell", true},
                    {"goodsBizType", i % 9 == 0 ? 2 : 1},
                    {"goodsBizTagList", tags},
                    {"priceBizTagList", priceTags},
                    {"customerDataRange", i % 2 ? 2 : 1}};
    if (i % 2 == 0)
        row.insert("simpleProgressRateDesc", QStringLiteral("%1/10次").arg(i % 10));
    return row;
}

std::vector<QByteArray> ggbAnswers()
{
    std::vector<QByteArray> answers;
    const QJsonArray sorts{QJsonObject{{"code", "salesNum"}, {"name", "销量最高"}},
                           QJsonObject{{"code", "price"}, {"name", "价格最低"}}};
    for (int a = 0; a < kGgbAnswers; ++a) {
        QJsonArray rows;
        for (int k = 0; k < kGgbPageSize; ++k)
            rows.append(ggbRow(a * kGgbPageSize + k));
        const QJsonObject data{{"categoryList", sorts},
                               {"paginationData", QJsonObject{{"pageList", rows}, {"totalCount", kGgbAnswers * kGgbPageSize}}}};
        answers.push_back(QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}})
                              .toJson(QJsonDocument::Compact));
    }
    return answers;
}

std::vector<QJsonDocument> ggbParse(const std::vector<QByteArray> &answers)
{
    std::vector<QJsonDocument> documents;
    documents.reserve(answers.size());
    for (const QByteArray &answer : answers)
        documents.push_back(QJsonDocument::fromJson(answer));
    return documents;
}

// The list's work on the parsed answers: mapped, and every row laid out in the recycled row view.
// Answers the rows laid out, so nothing is optimised away (200 when everything mapped).
qsizetype ggbTakeIn(const std::vector<QJsonDocument> &answers, ECPurchaseGoodsCell &cell)
{
    ECPurchaseGoodsViewModel list;
    bool first = true;
    for (const QJsonDocument &answer : answers) {
        if (!list.takePage(answer.object().value(QStringLiteral("data")), first))
            return -1;
        first = false;
    }
    qsizetype laidOut = 0;
    for (const QNBaseModelPtr &row : list.dataList()) {
        cell.setBaseModel(row);
        laidOut += cell.priceLabel()->text().isEmpty() ? 0 : 1;
    }
    return laidOut;
}
} // namespace

int main(int argc, char **argv)
{
    qnbench::prepareOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir home;
    qnbench::signIn(home, QStringLiteral("App#work;zoDud#work.guider#all"));

    ECPurchaseGoodsCell cell;
    cell.resize(375, 128);
    const std::vector<QByteArray> answers = ggbAnswers();
    const std::vector<QJsonDocument> parsed = ggbParse(answers);
    if (ggbTakeIn(parsed, cell) != kGgbAnswers * kGgbPageSize) {
        std::fprintf(stderr, "the answers did not map and lay out %d rows\n", kGgbAnswers * kGgbPageSize);
        return 1;
    }
    benchmark::RegisterBenchmark("BM_GuideGoodsRows", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ggbTakeIn(parsed, cell));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_GuideGoodsParse", [&](benchmark::State &state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ggbParse(answers));
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios = qnbench::interleaveCallsRun(
        kGgbRounds, [&] { benchmark::DoNotOptimize(ggbTakeIn(parsed, cell)); },
        [&] { benchmark::DoNotOptimize(ggbParse(answers)); });
    qint64 bytes = 0;
    for (const QByteArray &answer : answers)
        bytes += answer.size();
    std::printf("bench_guide_goods_rows: %d answers of %d guide goods, %lld bytes\n", kGgbAnswers, kGgbPageSize,
                static_cast<long long>(bytes));
    qnbench::printRatio("mapped and laid-out guide goods rows vs parse " + std::to_string(kGgbAnswers) + " answers", ratios,
                        "<=", 5);
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 5 ? 0 : 1;
}
