// A 200-line cart answer: what mapping it and rebuilding the cart page's rows (kind, cell, height
// and the texts a row shows) costs against one JSON parse of the same body. Every cart edit
// repeats both, so the target is at most 5x BM_CartAnswerParse.

#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillShoppingCartResponseModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {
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

QString benchMoney(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// The rows the cart page shows: a header per group with an action, then its lines.
QList<ECOpenBillShoppingCartAdaptCellModel> benchCartRows(const ECOpenBillShoppingCartResponseModel &cart)
{
    QList<ECOpenBillShoppingCartAdaptCellModel> rows;
    for (const ECOpenBillShoppingCartActivityGroupModel &group : cart.activityGroupList) {
        ECOpenBillShoppingCartAdaptCellModel header;
        header.setCellStyle(group.enjoyDiscountStatus == 2 ? 3 : 6);
        header.headerLeftTitle = group.activityRule.ruleContent;
        header.headerRightTitle = group.enjoyDiscountStatus == 2 ? QStringLiteral("再逛逛") : QStringLiteral("去凑单");
        header.groupModel = group;
        rows.append(header);
        for (const ECOpenBillShoppingCartSingleGoodsModel &line : group.goodsList) {
            ECOpenBillShoppingCartAdaptCellModel row;
            row.setCellStyle(9);
            row.setGoodsInfo(line);
            row.headerLeftTitle = QStringLiteral("¥") + benchMoney(line.goodsTotalAmount);
            rows.append(row);
        }
    }
    return rows;
}
} // namespace

static void BM_CartAnswerParse(benchmark::State &state)
{
    const QByteArray body = benchCartBody(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
    state.SetBytesProcessed(qint64(state.iterations()) * body.size());
}
BENCHMARK(BM_CartAnswerParse);

// Mapping the already parsed answer and rebuilding the rows (the parse itself is counted above).
static void BM_CartAnswerMapAndRows(benchmark::State &state)
{
    const QJsonObject data = QJsonDocument::fromJson(benchCartBody(200)).object().value("data").toObject();
    for (auto _ : state) {
        const auto cart = ECOpenBillShoppingCartResponseModel::fromJson(data);
        benchmark::DoNotOptimize(benchCartRows(cart));
    }
}
BENCHMARK(BM_CartAnswerMapAndRows);

// The mapping alone, to tell it from the rows.
static void BM_CartAnswerMapOnly(benchmark::State &state)
{
    const QJsonObject data = QJsonDocument::fromJson(benchCartBody(200)).object().value("data").toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ECOpenBillShoppingCartResponseModel::fromJson(data));
}
BENCHMARK(BM_CartAnswerMapOnly);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
