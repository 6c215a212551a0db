// A pickup person's 100 self-pickup orders as the verification tab receives them: what showing
// them costs the tab — parsing the answer, mapping every order into its record (goods lines with
// their derived after-sale flag and line ids, the delivery detail copied into the pickup fields),
// arranging the rows around the separator row, and laying out every card (its head, goods and
// details, the goods lines' price and quantity texts, the paid amount's markup) — against one
// QJsonDocument parse of the same body. Both sides are the app's own code
// (ECVerificationOrderListModel, ECVerificationOrderListViewModel, ECVerificationOrderListCell and
// its parts) and Qt's parser, measured in interleaved rounds. Target: at most 5x the parse.

#include "ECVerificationOrderCell.h"
#include "ECVerificationOrderListBottomView.h"
#include "ECVerificationOrderListCell.h"
#include "ECVerificationOrderListModel.h"
#include "ECVerificationOrderListViewModel.h"
#include "QNModelMapper.h"

#include "QNBenchParseRatio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {
constexpr int kPickupOrderCount = 100;
constexpr int kPickupRounds = 41;
constexpr int kPickupCardWidth = 375;

// One answer of the pickup person's search: orders of one to four goods lines, some under
// after-sale, a third of them carrying the searched code, every one with its delivery detail.
QByteArray pickupAnswer()
{
    QJsonArray orders;
    for (int n = 0; n < kPickupOrderCount; ++n) {
        QJsonArray lines;
        const int count = 1 + n % 4;
        for (int i = 0; i < count; ++i) {
            const bool refund = (n + i) % 7 == 0;
            lines.append(QJsonObject{{"id", QString::number(700000000000LL + n * 10 + i)},
                                     {"goodsId", QString::number(5000 + n)},
                                     {"skuId", QString::number(90000 + n * 10 + i)},
                                     {"goodsTitle", QStringLiteral("春季新款纯棉连衣裙 %1 号").arg(n)},
                                     {"imageUrl", QStringLiteral("https://img.example.test/g/%1-%2.jpg").arg(n).arg(i)},
                                     {"skuName", QStringLiteral("蓝色 M 码")},
                                     {"skuNum", QString::number(1 + i)},
                                     {"price", 59.9 + n},
                                     {"skuAmount", QString::number(59.9 + n, 'f', 2)},
                                     {"rightsStatus", refund ? 1 : 0},
                                     {"rightsStatusName", refund ? "退款中" : ""},
                                     {"unDeliveryItemNum", 1 + i},
                                     {"hadDeliveryItemNum", 0}});
        }
        const QJsonObject pickup{{"selfPickupUser", "李明"},
                                 {"selfPickupMobile", "13900000201"},
                                 {"selfPickupSiteName", "文三路自提点"},
                                 {"selfPickupSiteAddress", "杭州市西湖区文三路 90 号"},
                                 {"selfPickupTime", "2026.12.20 10:00-2026.12.21 18:00"}};
        orders.append(QJsonObject{{"orderNo", QString::number(2026122000010000LL + n)},
                                  {"selfPickupCode", n % 3 == 0 ? "ZT0201" : QStringLiteral("ZT%1").arg(1000 + n)},
                                  {"selfPickupOrderId", QStringLiteral("SP%1").arg(2026122000010000LL + n)},
                                  {"orderStatus", 25},
                                  {"orderStatusName", "待核销"},
                                  {"selfPickupOrderStatus", 2},
                                  {"paymentType", 1},
                                  {"paymentAmount", QString::number(59.9 * count + n, 'f', 2)},
                                  {"isSpitDelivery", n % 5 == 0},
                                  {"enableHandle", n % 2 == 0},
                                  {"selfPickupStartTime", "1797732000000"},
                                  {"selfPickupEndTime", "1797818400000"},
                                  {"itemList", lines},
                                  {"deliveryDetail", QJsonObject{{"deliveryTypeName", "到店自提"},
                                                                 {"selfPickupDetail", pickup}}}});
    }
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", orders}})
        .toJson(QJsonDocument::Compact);
}

// The answer parsed and mapped as the tab maps it, the rows arranged, then every card laid out
// and its texts made as the table fills it; answers the sum of the card heights (0 when an order
// went missing).
double pickupCards(const QByteArray &body, ECVerificationOrderListViewModel &model)
{
    const QJsonArray data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toArray();
    QList<QNBaseModelPtr> rows;
    rows.reserve(data.size());
    for (const QJsonValue &element : data) {
        auto order = std::make_shared<ECVerificationOrderListModel>();
        QNModelMapper::mapInto(order.get(), ECVerificationOrderListModel::staticMetaObject, element.toObject());
        rows.append(order);
    }
    if (rows.size() != kPickupOrderCount)
        return 0;
    rows = model.handleVerificationCheckListModel(rows);
    double heights = 0;
    qsizetype texts = 0;
    for (const QNBaseModelPtr &row : std::as_const(rows)) {
        if (model.checkObjIsKindOfAptCellModel(row)) {
            heights += 44;
            continue;
        }
        const auto &order = *std::static_pointer_cast<ECVerificationOrderListModel>(row);
        const ECVerificationOrderListCell::Layout layout =
            ECVerificationOrderListCell::layoutForModel(order, kPickupCardWidth);
        heights += layout.height;
        for (const ECPVericationGoodModel &line : order.selfPickupGoodsList())
            texts += ECVerificationOrderCell::priceText(line, QStringLiteral("￥")).size() + ECVerificationOrderCell::countText(line).size();
        texts += ECVerificationOrderListBottomView::priceMarkup(order, QStringLiteral("￥")).size();
    }
    return texts > 0 ? heights : 0;
}
} // namespace

int main(int argc, char **argv)
{
    return qnbench::runParseRatio(argc, argv, [] {
        const QByteArray body = pickupAnswer();
        auto model = std::make_shared<ECVerificationOrderListViewModel>();
        model->code = QStringLiteral("ZT0201");
        return qnbench::ParseRatio{"parse, map and lay out 100 pickup order cards vs parse", body,
                                   [body, model] { return pickupCards(body, *model); }, kPickupOrderCount,
                                   kPickupRounds, 5};
    });
}
