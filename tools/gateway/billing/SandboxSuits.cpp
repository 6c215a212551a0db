/*
 * Answers the four suit routes from suits.json, which is opened and parsed again for each lookup,
 * so nothing is cached and an edited fixture counts from the next request.
 * SandboxSuits::isSuitRequest() tells from route and body whether a request concerns a suit, and
 * answer() unwraps "param" and passes it to one function per route. Pricing and settlement both
 * send the chosen goods through suitsCheck(), which stops at the first fault and otherwise hands
 * back goods, SKU and count to be summed in cents. Every outcome is an envelope with "errcode",
 * and refusals carry no "data".
 */
#include "SandboxSuits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <optional>

namespace {
// Ids and counts may arrive as JSON strings or numbers, and both end up as the same text. A number
// loses its fraction (12.7 gives "12"); a boolean, null or missing value gives an empty text.
QString suitsText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return QString();
}

// Goes through the text form, so 9001, "9001" and " 9001 " are the same id. Text that is not a
// whole number within qint64 gives 0: "12.5" gives 0, though the JSON number 12.5 gives 12.
qint64 suitsNumber(const QJsonValue &value)
{
    bool ok = false;
    const qint64 n = suitsText(value).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QJsonObject suitsError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject suitsSuccess(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

// A file that is missing or does not parse gives an empty array, so no suit is found; the error
// shows up as an unknown suit, not here.
QJsonArray suitsFixture(const QString &dir)
{
    QFile file(dir + QStringLiteral("/suits.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("suits")).toArray();
}

// The first suit with the id wins. An unreadable id counts as 0 on either side, so each suit of
// the fixture needs its own non-zero activityId.
std::optional<QJsonObject> suitsFind(const QString &dir, qint64 activityId)
{
    for (const QJsonValue &suit : suitsFixture(dir)) {
        if (suitsNumber(suit.toObject().value(QStringLiteral("activityId"))) == activityId)
            return suit.toObject();
    }
    return std::nullopt;
}

// The goods of the suit with this id, wherever its group.
std::optional<QJsonObject> suitsGoods(const QJsonObject &suit, qint64 goodsId)
{
    for (const QJsonValue &group : suit.value(QStringLiteral("groupInfoList")).toArray()) {
        for (const QJsonValue &goods : group.toObject().value(QStringLiteral("goodsList")).toArray()) {
            if (suitsNumber(goods.toObject().value(QStringLiteral("goodsId"))) == goodsId)
                return goods.toObject();
        }
    }
    return std::nullopt;
}

// A goods' SKUs: the listed ones, or the one SKU of a single-spec goods.
QJsonArray suitsSkus(const QJsonObject &goods)
{
    // The key's presence decides, not its content: goods with an empty "skus" array have no SKU,
    // and a choice of them is refused. The fallback below renames the goods' own fields to those
    // pricing and stock checks read, such as lowPrice to activityPrice and remainingCount to
    // availableStockNum.
    if (goods.contains(QStringLiteral("skus")))
        return goods.value(QStringLiteral("skus")).toArray();
    return QJsonArray{QJsonObject{
        {QStringLiteral("skuId"), goods.value(QStringLiteral("singleSpecsku")).toObject().value(QStringLiteral("skuId"))},
        {QStringLiteral("salePrice"), goods.value(QStringLiteral("lowSalePrice"))},
        {QStringLiteral("activityPrice"), goods.value(QStringLiteral("lowPrice"))},
        {QStringLiteral("availableStockNum"), goods.value(QStringLiteral("remainingCount"))},
        {QStringLiteral("inStock"), true}}};
}

// Searches the list of suitsSkus(), so a single-spec goods is found by its "singleSpecsku" id in
// the same way as a listed SKU.
std::optional<QJsonObject> suitsSku(const QJsonObject &goods, qint64 skuId)
{
    for (const QJsonValue &sku : suitsSkus(goods)) {
        if (suitsNumber(sku.toObject().value(QStringLiteral("skuId"))) == skuId)
            return sku.toObject();
    }
    return std::nullopt;
}

// Only the first limit is read, and the key must match exactly as spelled here, capital U
// included. toBool() is true just for a JSON true, so a number 1 does not make the goods limited.
bool suitsLimited(const QJsonObject &goods)
{
    const QJsonArray limits = goods.value(QStringLiteral("goodsLimits")).toArray();
    return !limits.isEmpty() && limits.first().toObject().value(QStringLiteral("limitNUm")).toBool();
}

QJsonObject suitsDetail(const QString &dir, const QJsonObject &param)
{
    const std::optional<QJsonObject> suit = suitsFind(dir, suitsNumber(param.value(QStringLiteral("activityId"))));
    if (!suit)
        return suitsError(SandboxSuits::UnknownSuitCode, QStringLiteral("活动不存在"));
    QJsonObject data = *suit;
    // This refusal travels inside a success envelope: errcode is "0" and the client has to look at
    // data.errorCode. An unknown suit, by contrast, is reported in errcode itself.
    if (data.value(QStringLiteral("needCustomer")).toBool() && suitsNumber(param.value(QStringLiteral("ecBizWid"))) <= 0) {
        return suitsSuccess(QJsonObject{{QStringLiteral("errorCode"), 10110},
                                        {QStringLiteral("errorMsg"), QStringLiteral("该活动仅限会员参与，请先选择客户")}});
    }
    // The client reads the goods' SKUs through the SKU query, not from the detail.
    QJsonArray groups;
    for (const QJsonValue &groupValue : data.value(QStringLiteral("groupInfoList")).toArray()) {
        // Qt's JSON values are copies, so a change to an entry or group reaches the answer only
        // because each is put back into its array and the array into data.
        QJsonObject group = groupValue.toObject();
        QJsonArray goodsList;
        for (const QJsonValue &goods : group.value(QStringLiteral("goodsList")).toArray()) {
            QJsonObject entry = goods.toObject();
            entry.remove(QStringLiteral("skus"));
            entry.insert(QStringLiteral("buyNum"), 0);
            goodsList.append(entry);
        }
        group.insert(QStringLiteral("goodsList"), goodsList);
        groups.append(group);
    }
    data.insert(QStringLiteral("groupInfoList"), groups);
    // "needCustomer" steers the refusal above and is not passed on to the client.
    data.remove(QStringLiteral("needCustomer"));
    data.insert(QStringLiteral("errorCode"), 0);
    data.insert(QStringLiteral("errorMsg"), QString());
    return suitsSuccess(data);
}

// One accepted line of a choice. Goods and SKU are copied from the fixture, not from the request,
// so prices sent by the client have no effect; count is at least 1.
struct SuitsPricedEntry
{
    QJsonObject goods;
    QJsonObject sku;
    qint64 count = 0;
};

// Every goods entry of the choice checked against the suit; an error envelope on the first fault.
std::optional<QJsonObject> suitsCheck(const QJsonObject &suit, const QJsonArray &entries, bool hasCustomer,
                                      QList<SuitsPricedEntry> *priced)
{
    if (entries.isEmpty())
        return suitsError(SandboxSuits::NotInSuitCode, QStringLiteral("请先选商品"));
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const std::optional<QJsonObject> goods = suitsGoods(suit, suitsNumber(entry.value(QStringLiteral("goodsId"))));
        // "buyCount" takes precedence and "buyNum" is read only when it is absent. A "buyCount"
        // that is present but null still counts as given, reads as 0 and is refused by the count
        // test.
        const qint64 count = suitsNumber(entry.value(QStringLiteral("buyCount")).isUndefined()
                                             ? entry.value(QStringLiteral("buyNum"))
                                             : entry.value(QStringLiteral("buyCount")));
        // This test has to come before the SKU lookup, which dereferences goods.
        if (!goods || count < 1)
            return suitsError(SandboxSuits::NotInSuitCode, QStringLiteral("商品不在活动中"));
        const std::optional<QJsonObject> sku = suitsSku(*goods, suitsNumber(entry.value(QStringLiteral("skuId"))));
        if (!sku)
            return suitsError(SandboxSuits::NotInSuitCode, QStringLiteral("商品规格不在活动中"));
        if (suitsLimited(*goods) && !hasCustomer)
            return suitsError(SandboxSuits::NeedsCustomerCode, QStringLiteral("该商品限购，请先选择客户"));
        // When a later entry is refused, *priced still holds the lines before it. Callers must not
        // use it then; both return the refusal at once.
        priced->append({*goods, *sku, count});
    }
    return std::nullopt;
}

QJsonObject suitsPrice(const QString &dir, const QJsonObject &param)
{
    const std::optional<QJsonObject> suit = suitsFind(dir, suitsNumber(param.value(QStringLiteral("activityId"))));
    if (!suit)
        return suitsError(SandboxSuits::UnknownSuitCode, QStringLiteral("活动不存在"));
    QJsonArray entries;
    // The choice arrives in groups but is checked as one flat list: the group a goods is sent in
    // is not compared with the group the suit lists it in.
    for (const QJsonValue &group : param.value(QStringLiteral("groupInfoList")).toArray()) {
        for (const QJsonValue &entry : group.toObject().value(QStringLiteral("goodsInfoList")).toArray())
            entries.append(entry);
    }
    QList<SuitsPricedEntry> priced;
    if (std::optional<QJsonObject> refusal =
            suitsCheck(*suit, entries, suitsNumber(param.value(QStringLiteral("ecBizWid"))) > 0, &priced))
        return *refusal;
    // Whole cents, so the sums are exact.
    qint64 saleCents = 0;
    qint64 priceCents = 0;
    qint64 count = 0;
    for (const SuitsPricedEntry &entry : std::as_const(priced)) {
        // Rounding matters because doubles can fall just short: 0.29 * 100 is 28.999..., which a
        // plain cast would cut to 28. Two at 19.90 and one at 5.00 give 2 * 1990 + 500 = 4480
        // cents, answered as 44.8. A missing price counts as 0.
        saleCents += qint64(std::llround(entry.sku.value(QStringLiteral("salePrice")).toDouble() * 100)) * entry.count;
        priceCents += qint64(std::llround(entry.sku.value(QStringLiteral("activityPrice")).toDouble() * 100)) * entry.count;
        count += entry.count;
    }
    return suitsSuccess(QJsonObject{{QStringLiteral("totalBuyCount"), count},
                                    {QStringLiteral("salePrice"), double(saleCents) / 100},
                                    {QStringLiteral("price"), double(priceCents) / 100}});
}

QJsonObject suitsSkuDetail(const QJsonObject &suit, const QJsonObject &param)
{
    const std::optional<QJsonObject> goods = suitsGoods(suit, suitsNumber(param.value(QStringLiteral("goodsId"))));
    if (!goods)
        return suitsError(SandboxSuits::NotInSuitCode, QStringLiteral("商品不在活动中"));
    const bool multi = goods->value(QStringLiteral("isMultiSpec")).toBool();
    QJsonArray skuList;
    QJsonArray values;
    for (const QJsonValue &value : suitsSkus(*goods)) {
        QJsonObject sku = value.toObject();
        // take() reads and removes in one step, so the SKU goes out without "attr" and refers to
        // its value through "skuInfoMap" instead.
        const QString attr = sku.take(QStringLiteral("attr")).toString();
        if (!attr.isEmpty()) {
            // One attribute (id 1) whose value ids count from 1 in SKU order.
            const qint64 key = values.size() + 1;
            // The id is text here but a number in the value list below; both must come from the
            // same key or the client cannot match them. Three SKUs with the attributes A, none and
            // B get id 1, no map and id 2.
            sku.insert(QStringLiteral("skuInfoMap"), QJsonObject{{QStringLiteral("1"), QString::number(key)}});
            values.append(QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), attr}});
        }
        skuList.append(sku);
    }
    QJsonArray skuInfos;
    // Goods without attribute values get an empty list rather than an attribute that offers
    // nothing.
    if (!values.isEmpty())
        skuInfos.append(QJsonObject{{QStringLiteral("attributeId"), 1},
                                    {QStringLiteral("name"), QStringLiteral("规格")},
                                    {QStringLiteral("attrValueList"), values}});
    const QJsonObject info{{QStringLiteral("goodsId"), goods->value(QStringLiteral("goodsId"))},
                           {QStringLiteral("title"), goods->value(QStringLiteral("title"))},
                           {QStringLiteral("isMultiSku"), multi},
                           {QStringLiteral("isAllowOversold"), goods->value(QStringLiteral("isAllowOversold"))},
                           {QStringLiteral("minSalePrice"), goods->value(QStringLiteral("lowSalePrice"))},
                           {QStringLiteral("maxSalePrice"), goods->value(QStringLiteral("highSalePrice"))},
                           {QStringLiteral("goodsLimitSwitch"), suitsLimited(*goods) ? 1 : 0},
                           {QStringLiteral("goodsBizType"), 1},
                           {QStringLiteral("activityId"), suit.value(QStringLiteral("activityId"))},
                           {QStringLiteral("activityType"), suit.value(QStringLiteral("activityType"))},
                           {QStringLiteral("skuList"), skuList},
                           {QStringLiteral("selectedGoodsAttrInfoList"), skuInfos}};
    return suitsSuccess(QJsonObject{{QStringLiteral("isCanAdd"), true}, {QStringLiteral("goodsInfo"), info}});
}

QJsonObject suitsSettlement(const QString &dir, const QJsonObject &param)
{
    const QJsonArray goodsList = param.value(QStringLiteral("goodsList")).toArray();
    // The first goods alone names the suit. The activityId of the other lines is not read, but
    // their goods and SKUs must belong to that suit or suitsCheck() refuses them.
    const qint64 activityId = goodsList.isEmpty()
        ? 0
        : suitsNumber(goodsList.first().toObject().value(QStringLiteral("activityId")));
    const std::optional<QJsonObject> suit = suitsFind(dir, activityId);
    if (!suit)
        return suitsError(SandboxSuits::UnknownSuitCode, QStringLiteral("活动不存在"));
    QList<SuitsPricedEntry> priced;
    if (std::optional<QJsonObject> refusal =
            suitsCheck(*suit, goodsList, suitsNumber(param.value(QStringLiteral("ecBizWid"))) > 0, &priced))
        return *refusal;
    bool enable = true;
    qint64 cents = 0;
    for (const SuitsPricedEntry &entry : std::as_const(priced)) {
        cents += qint64(std::llround(entry.sku.value(QStringLiteral("activityPrice")).toDouble() * 100)) * entry.count;
        // Only an isAllowOversold of 2 blocks the order: with 3 in stock, a count of 4 stops the
        // commit at 2 and passes at any other value, a missing one included. The loop runs on, so
        // the total covers all lines either way.
        if (suitsNumber(entry.sku.value(QStringLiteral("availableStockNum"))) < entry.count
            && suitsNumber(entry.goods.value(QStringLiteral("isAllowOversold"))) == 2)
            enable = false;
    }
    QJsonArray factors;
    if (!enable)
        factors.append(QJsonObject{{QStringLiteral("unableCommitReason"), QStringLiteral("商品库存不足，无法下单")}});
    // A shortage is not a refusal: the answer stays a success with its total, and the client
    // learns from "enableCommit" and the reason that it cannot commit.
    QJsonObject switches{{QStringLiteral("enableCommit"), enable}, {QStringLiteral("unableFactorList"), factors}};
    // Both keys follow from the suit id alone, "CO-9001" and "TT-9001" for suit 9001, so repeating
    // the request gives the same keys and nothing has to be stored.
    return suitsSuccess(QJsonObject{{QStringLiteral("confirmOrderKey"), QStringLiteral("CO-%1").arg(activityId)},
                                    {QStringLiteral("tradeTrackId"), QStringLiteral("TT-%1").arg(activityId)},
                                    {QStringLiteral("commitOrderSwitches"), switches},
                                    {QStringLiteral("totalPayAmount"), double(cents) / 100},
                                    {QStringLiteral("goodsList"), goodsList}});
}
} // namespace

// Judges by the route name only; the body is left to isSuitRequest().
bool SandboxSuits::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(DetailApi) || routeKey == QLatin1String(PriceApi)
        || routeKey == QLatin1String(SkuApi) || routeKey == QLatin1String(SettlementApi);
}

bool SandboxSuits::isSuitRequest(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body)
{
    // These two routes belong to the suits whatever the body holds, so an unknown activityId is
    // claimed too and then answered with 30101.
    if (routeKey == QLatin1String(DetailApi) || routeKey == QLatin1String(PriceApi))
        return true;
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == QLatin1String(SkuApi)) {
        const qint64 activityId = suitsNumber(param.value(QStringLiteral("activityId")));
        // Testing for a positive id first spares reading the fixture when the query names no suit.
        return activityId > 0 && suitsFind(fixturesDir, activityId).has_value();
    }
    if (routeKey == QLatin1String(SettlementApi)) {
        // A suit bought at once: every goods carries the suit's key.
        const QJsonArray goodsList = param.value(QStringLiteral("goodsList")).toArray();
        if (goodsList.isEmpty())
            return false;
        const QJsonObject first = goodsList.first().toObject();
        // SandboxSettlement::UpdateApi is the same route, so the body has to tell the two apart.
        // The first goods decides: it needs a non-empty "skuKey" and the activityId of a known
        // suit.
        return !suitsText(first.value(QStringLiteral("skuKey"))).isEmpty()
            && suitsFind(fixturesDir, suitsNumber(first.value(QStringLiteral("activityId")))).has_value();
    }
    return false;
}

// Does not repeat the test of isSuitRequest(); a body without a known suit simply gets a refusal
// envelope.
QJsonObject SandboxSuits::answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == QLatin1String(DetailApi))
        return suitsDetail(fixturesDir, param);
    if (routeKey == QLatin1String(PriceApi))
        return suitsPrice(fixturesDir, param);
    if (routeKey == QLatin1String(SkuApi)) {
        const std::optional<QJsonObject> suit = suitsFind(fixturesDir, suitsNumber(param.value(QStringLiteral("activityId"))));
        return suit ? suitsSkuDetail(*suit, param) : suitsError(UnknownSuitCode, QStringLiteral("活动不存在"));
    }
    if (routeKey == QLatin1String(SettlementApi))
        return suitsSettlement(fixturesDir, param);
    // Reached only for a route outside the four, for which handles() is false.
    return suitsError(UnknownSuitCode, QStringLiteral("活动不存在"));
}
