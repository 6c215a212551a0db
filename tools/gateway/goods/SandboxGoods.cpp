/*
 * Keeps a store's goods in memory as JSON records, loaded from fixtures, and serves the goods
 * requests that list, change, delete and share them. answer() takes the mutex once, strips the
 * route and passes "param" to the matching method of Private, where refuse() and actOn() decide
 * whether the request may touch the goods before anything is read or changed. The other public
 * methods let code outside the request path read, add or change records under the same mutex.
 * state() and restoreState() carry the records and id counters across, while reset() goes back to
 * the fixtures.
 */
#include "SandboxGoods.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <variant>

namespace {

// Paths are kept with their leading slash and without the prefix, the form route() returns; the
// keys must match exactly.
const QString kGoodsListRoute = QStringLiteral("/ec/goods/queryGoodsList");
const QString kGoodsShelfRoute = QStringLiteral("/ec/goods/updateGoodsShelfStatus");
const QString kGoodsDeleteRoute = QStringLiteral("/ec/goods/deleteGoods");
const QString kGoodsInfoRoute = QStringLiteral("/ec/goods/queryGoodsInfo");
const QString kGoodsFilterRoute = QStringLiteral("/ec/goods/getFilterConditions");
const QString kGoodsSubFilterRoute = QStringLiteral("/ec/goods/getSubConditions");
const QString kGoodsMarketRoute = QStringLiteral("/ec/fxMarket/getFxMarketUrl");
const QString kGoodsStockQueryRoute = QStringLiteral("/ec/goods/queryStockAndPrice");
const QString kGoodsStockSaveRoute = QStringLiteral("/ec/goods/saveStockAndPrice");
// An API name, not a path: it has no leading slash and passes through route() unchanged.
const QString kGoodsShareApi = QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp");
const QString kGoodsZodudPrefix = QStringLiteral("/zodud");

// The "source" value of goods that carry profit figures in their rows and price and supplier stock
// limits when saved.
constexpr qint64 kGoodsDistribution = 2;
constexpr qint64 kGoodsStockCeiling = 999999999; // a stock beyond this is refused as a typo

QString goodsText(const QJsonValue &value)
{
    return SandboxJsonText::text(value);
}

// Reads a whole number by way of its text, so 7 and "7" give the same result and true counts as 1.
// Text such as "1.5" or "abc" gives none, which lets callers tell a bad value from a real 0.
std::optional<qint64> goodsInteger(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    bool ok = false;
    const qint64 n = goodsText(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// For places where a value that is no whole number may pass as the fallback; use goodsInteger()
// where it must be refused.
qint64 goodsNumber(const QJsonValue &value, qint64 fallback = 0)
{
    return goodsInteger(value).value_or(fallback);
}

// True for a JSON true, the text "true" and every whole number but 0. Other words, such as "yes",
// read as false.
bool goodsFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = goodsText(value).trimmed();
    return text == QLatin1String("true") || goodsNumber(value) != 0;
}

// An amount of at most two decimals, in cents, read as a number parser reads it ("8." is 8,
// ".5" is 0.50); none for anything else (negative, three decimals, no digit, beyond a billion).
std::optional<qint64> goodsCents(const QJsonValue &value)
{
    static const QRegularExpression amount(QStringLiteral("^(\\d{0,9})(?:\\.(\\d{0,2}))?$"));
    const QString text = goodsText(value).trimmed();
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return std::nullopt;
    qint64 cents = match.captured(1).toLongLong() * 100;
    const QString decimals = match.captured(2);
    // A single decimal digit stands for tens of cents: "12.5" is 1200 + 50 = 1250, while "12.05"
    // is 1200 + 5 = 1205.
    if (!decimals.isEmpty())
        cents += decimals.size() == 1 ? decimals.toLongLong() * 10 : decimals.toLongLong();
    return cents;
}

// A bound as the SKU record keeps it: text or number, absent or no number reads 0.
qint64 goodsBoundCents(const QJsonValue &value)
{
    bool ok = false;
    const double d = goodsText(value).trimmed().toDouble(&ok);
    // Rounding matters because doubles fall just short: 19.99 * 100 is slightly below 1999 and
    // would be cut to 1998.
    return ok && std::isfinite(d) ? qint64(std::llround(d * 100)) : 0;
}

// Writes cents with two decimals: 1205 becomes "12.05". Between -99 and -1 the whole part is 0 and
// has lost its sign, so the minus is added by hand: -50 becomes "-0.50", while -150 gets its sign
// from the whole part.
QString goodsCentsText(qint64 cents)
{
    const qint64 whole = cents / 100;
    const qint64 part = std::llabs(cents % 100);
    return QStringLiteral("%1%2.%3").arg(cents < 0 && whole == 0 ? QStringLiteral("-") : QString())
        .arg(whole).arg(part, 2, 10, QLatin1Char('0'));
}

QJsonObject goodsError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

QJsonObject goodsSuccess(const QJsonValue &data = QJsonValue(true))
{
    return SandboxJsonText::success(data);
}

// A file that can't be opened or parsed gives an empty object, so load() then leaves the lists it
// fills from that file empty instead of failing.
QJsonObject goodsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

qint64 goodsIdOf(const QJsonObject &record)
{
    return goodsNumber(record.value(QStringLiteral("goodsId")));
}

QJsonArray goodsSkus(const QJsonObject &record)
{
    return record.value(QStringLiteral("skuList")).toArray();
}

// 64-bit: a goods with many SKUs of large stock never wraps.
qint64 goodsStockSum(const QJsonObject &record)
{
    qint64 sum = 0;
    for (const QJsonValue &sku : goodsSkus(record))
        sum += goodsNumber(sku.toObject().value(QStringLiteral("availableStockNum")));
    return sum;
}

bool goodsIsPaidCoupon(const QJsonObject &record)
{
    return goodsNumber(record.value(QStringLiteral("goodsBizType"))) == 3
        && goodsNumber(record.value(QStringLiteral("subGoodsType"))) == 301;
}

// The most stock a paid-coupon SKU may gain, or none when its coupon sets no limit.
std::optional<qint64> goodsCouponAddMax(const QJsonObject &sku)
{
    const QJsonValue list = sku.value(QStringLiteral("bizSkuVo")).toObject().value(QStringLiteral("virtualSkuVo"))
                                .toObject().value(QStringLiteral("couponVoList"));
    if (!list.isArray() || list.toArray().isEmpty())
        return std::nullopt;
    // Only the first coupon of the list sets the limit.
    const QJsonObject coupon = list.toArray().first().toObject();
    const qint64 issue = goodsNumber(coupon.value(QStringLiteral("issueNum")));
    // An issue count of 0 means no limit here and also keeps the division below from dividing by
    // zero.
    if (issue == 0)
        return std::nullopt;
    const qint64 stock = goodsNumber(coupon.value(QStringLiteral("couponStockNum")));
    // With 100 coupons in stock, 3 issued per item and 20 items available, 100 / 3 = 33 items can
    // be covered, so 13 more may be added. The result is negative when the stock is already above
    // what the coupons cover, and then every increase is refused.
    return stock / issue - goodsNumber(sku.value(QStringLiteral("availableStockNum")));
}

// Only JSON numbers are turned into text; strings, booleans and lists pass through as they are.
QJsonValue goodsAsText(const QJsonValue &value, bool asText)
{
    if (!asText || !value.isDouble())
        return value;
    return goodsText(value);
}

// The list row of one goods: the record's own fields with the SKUs' price range and stock sum.
QJsonObject goodsRow(const QJsonObject &record, bool withProfit)
{
    // Only these fields leave the store in a row. Others, such as "storeId", "filters" or "share",
    // stay inside, and a new record field shows up in rows only once it is added here.
    static const QStringList rowKeys{
        QStringLiteral("goodsId"), QStringLiteral("title"), QStringLiteral("goodsPromotionType"),
        QStringLiteral("defaultImageUrl"), QStringLiteral("salesNum"), QStringLiteral("isPutAway"),
        QStringLiteral("isCanSell"), QStringLiteral("goodsShowType"), QStringLiteral("sortNum"),
        QStringLiteral("activityTypeList"), QStringLiteral("goodsActivityList"), QStringLiteral("statusTag"),
        QStringLiteral("goodsShortUrl"), QStringLiteral("source"), QStringLiteral("goodsBizType"),
        QStringLiteral("goodsBizTagList")};
    // A record can ask for its numbers to be sent as text; the flag itself is not copied to the
    // row.
    const bool asText = record.value(QStringLiteral("numbersAsText")).toBool();
    QJsonObject row;
    for (const QString &key : rowKeys) {
        if (record.contains(key))
            row.insert(key, goodsAsText(record.value(key), asText));
    }
    const QJsonArray skus = goodsSkus(record);
    // The extremes start at the far ends so that the first SKU replaces them. For goods without
    // SKUs the minimum price is set back to 0 below, and the profit pair is never written.
    qint64 minCents = std::numeric_limits<qint64>::max();
    qint64 maxCents = 0;
    qint64 minProfit = std::numeric_limits<qint64>::max();
    qint64 maxProfit = std::numeric_limits<qint64>::min();
    bool anyEmpty = false;
    for (const QJsonValue &element : skus) {
        const QJsonObject sku = element.toObject();
        const qint64 price = goodsBoundCents(sku.value(QStringLiteral("salePrice")));
        minCents = std::min(minCents, price);
        maxCents = std::max(maxCents, price);
        const qint64 profit = price - goodsBoundCents(sku.value(QStringLiteral("costPrice")));
        minProfit = std::min(minProfit, profit);
        maxProfit = std::max(maxProfit, profit);
        // One SKU without stock is enough for this flag, while "isAllStockEmpty" looks at the sum.
        // Goods without SKUs have this one false and the other true.
        anyEmpty = anyEmpty || goodsNumber(sku.value(QStringLiteral("availableStockNum"))) <= 0;
    }
    if (skus.isEmpty())
        minCents = 0;
    const qint64 stock = goodsStockSum(record);
    // Cents turn into the form the record asks for only at the end, so 1250 goes out as "12.50" or
    // 12.5.
    const auto amount = [asText](qint64 cents) -> QJsonValue {
        return asText ? QJsonValue(goodsCentsText(cents)) : QJsonValue(double(cents) / 100);
    };
    row.insert(QStringLiteral("minPrice"), amount(minCents));
    row.insert(QStringLiteral("maxPrice"), amount(maxCents));
    row.insert(QStringLiteral("avaliableStockNum"), asText ? QJsonValue(QString::number(stock)) : QJsonValue(stock));
    row.insert(QStringLiteral("isMultiSku"), skus.size() > 1 ? 1 : 0);
    row.insert(QStringLiteral("isExistEmptyStock"), anyEmpty);
    row.insert(QStringLiteral("isAllStockEmpty"), stock <= 0);
    // Without the check for SKUs the starting values of minProfit and maxProfit would be sent.
    // Profits always go out as text, whatever the record's number form.
    if (withProfit && goodsNumber(record.value(QStringLiteral("source"))) == kGoodsDistribution && !skus.isEmpty()) {
        row.insert(QStringLiteral("minProfit"), goodsCentsText(minProfit));
        row.insert(QStringLiteral("maxProfit"), goodsCentsText(maxProfit));
    }
    return row;
}

// All or nothing: one element that is no whole number empties the whole result. Callers refuse an
// empty list, so a half-readable request never acts on just some of its ids.
QList<qint64> goodsIds(const QJsonValue &value)
{
    QList<qint64> ids;
    if (!value.isArray())
        return ids;
    for (const QJsonValue &element : value.toArray()) {
        if (const std::optional<qint64> id = goodsInteger(element))
            ids << *id;
        else
            return {};
    }
    return ids;
}

} // namespace

// The data and the work behind the public class. None of these methods locks: the public ones take
// the mutex first, and since it isn't recursive, taking it again in here would deadlock.
struct SandboxGoods::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    void load();
    // A linear search. The position holds only until goods are added or removed, so look it up
    // again after either.
    qsizetype indexOf(qint64 goodsId) const
    {
        for (qsizetype i = 0; i < goods.size(); ++i) {
            if (goodsIdOf(goods.at(i)) == goodsId)
                return i;
        }
        return -1;
    }
    // Empty when the request may go on, otherwise the error to send back.
    std::optional<QJsonObject> refuse(const QJsonObject &param, bool needRight) const;
    // The index of a goods the request may see or change, or the refusal.
    std::variant<qsizetype, QJsonObject> actOn(const QJsonObject &param, const QJsonValue &goodsId, bool needRight) const;

    QJsonObject list(const QJsonObject &param) const;
    QJsonObject shelf(const QJsonObject &param);
    QJsonObject remove(const QJsonObject &param);
    QJsonObject info(const QJsonObject &param) const;
    QJsonObject subConditions(const QJsonObject &param) const;
    QJsonObject stockQuery(const QJsonObject &param) const;
    QJsonObject stockSave(const QJsonObject &param);
    QJsonObject share(const QJsonObject &param) const;

    // Kept after construction because reset() reads the files again.
    const QString fixturesDir;
    mutable std::mutex mutex;
    QList<QJsonObject> goods; // newest first
    // The next ids to hand out; load() sets both above the highest id among the fixtures.
    qint64 nextGoodsId = 0;
    qint64 nextSkuId = 0;
    QHash<QString, QString> rights; // store id -> its permission text
    QJsonObject conditions;         // {"conditionList"}
    QJsonObject subConditionLists;  // "<type>:<id>" -> list
    QString marketUrl;
};

// Serves both construction and reset(). The lists are cleared first because the loops below append
// to them; everything else is overwritten.
void SandboxGoods::Private::load()
{
    goods.clear();
    rights.clear();
    const QJsonObject auth = goodsReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    // The rights come from the answers of another route's fixture, one per store id, and are kept
    // as text for refuse() to search.
    const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        rights.insert(it.key(), it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString());

    const QJsonObject fixture = goodsReadFile(QDir(fixturesDir).filePath(QStringLiteral("goods.json")));
    for (const QJsonValue &element : fixture.value(QStringLiteral("goods")).toArray())
        goods.append(element.toObject());
    // Each pattern is unfolded into "count" goods with consecutive ids from "firstId", so a long
    // list needs only one fixture entry. A count that is missing or not positive adds none.
    for (const QJsonValue &element : fixture.value(QStringLiteral("generated")).toArray()) {
        const QJsonObject pattern = element.toObject();
        const qint64 first = goodsNumber(pattern.value(QStringLiteral("firstId")));
        const qint64 count = goodsNumber(pattern.value(QStringLiteral("count")));
        for (qint64 i = 0; i < count; ++i) {
            QJsonObject record = pattern.value(QStringLiteral("goods")).toObject();
            record.insert(QStringLiteral("goodsId"), first + i);
            // The %1 in the pattern's title takes the copy's number, counted from 1.
            record.insert(QStringLiteral("title"), record.value(QStringLiteral("title")).toString().arg(i + 1));
            QJsonArray skus = goodsSkus(record);
            for (qsizetype s = 0; s < skus.size(); ++s) {
                QJsonObject sku = skus.at(s).toObject();
                // SKU ids derive from the goods id: with "firstId" 500, the third copy is 502 and
                // its second SKU gets 502 * 10 + 1 + 1 = 5022. Up to ten SKUs per goods fit before
                // the numbers run into those of the next copy.
                sku.insert(QStringLiteral("skuId"), (first + i) * 10 + s + 1);
                skus[s] = sku;
            }
            record.insert(QStringLiteral("skuList"), skus);
            goods.append(record);
        }
    }
    // Runs after both kinds of goods are in place, as the counters must clear every id: if the
    // highest goods id is 5002, the next is 5003. An empty store starts at 1.
    nextGoodsId = 1;
    nextSkuId = 1;
    for (const QJsonObject &record : std::as_const(goods)) {
        nextGoodsId = std::max(nextGoodsId, goodsIdOf(record) + 1);
        for (const QJsonValue &sku : goodsSkus(record))
            nextSkuId = std::max(nextSkuId, goodsNumber(sku.toObject().value(QStringLiteral("skuId"))) + 1);
    }
    conditions = QJsonObject{{QStringLiteral("conditionList"), fixture.value(QStringLiteral("conditionList"))}};
    subConditionLists = fixture.value(QStringLiteral("subConditions")).toObject();
    marketUrl = fixture.value(QStringLiteral("marketUrl")).toString();
}

// Every request on goods needs a store, but only changes need the goods right as well. The store
// is checked first because the right is looked up by it.
std::optional<QJsonObject> SandboxGoods::Private::refuse(const QJsonObject &param, bool needRight) const
{
    const QString store = goodsText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return goodsError(NoStoreCode, QStringLiteral("请先选择门店"));
    if (needRight && !RequestContext::judgedRights(store, rights.value(store)).contains(QLatin1String(GoodsRight)))
        return goodsError(NoRightCode, QStringLiteral("当前账号在该门店没有商品管理的权限"));
    return std::nullopt;
}

// The common gate for requests on a single goods. It goes from store and right to a readable id,
// then to whether the goods exists, then to whether it belongs to the store, and the first failure
// is the answer. The index it returns is good only while the mutex is held and the list keeps its
// order.
std::variant<qsizetype, QJsonObject> SandboxGoods::Private::actOn(const QJsonObject &param, const QJsonValue &goodsId,
                                                                  bool needRight) const
{
    if (std::optional<QJsonObject> refusal = refuse(param, needRight))
        return *refusal;
    const std::optional<qint64> id = goodsInteger(goodsId);
    if (!id)
        return goodsError(BadRequestCode, QStringLiteral("缺少商品id"));
    const qsizetype index = indexOf(*id);
    if (index < 0)
        return goodsError(NoGoodsCode, QStringLiteral("商品不存在"));
    // Compared as text, so a store id kept as a number equals the same id sent as a string.
    if (goodsText(goods.at(index).value(QStringLiteral("storeId"))) != goodsText(param.value(QStringLiteral("storeId"))))
        return goodsError(OtherStoreCode, QStringLiteral("无权操作其他门店的商品"));
    return index;
}

QJsonObject SandboxGoods::Private::list(const QJsonObject &param) const
{
    if (std::optional<QJsonObject> refusal = refuse(param, false))
        return *refusal;
    const QString store = goodsText(param.value(QStringLiteral("storeId")));
    const qint64 source = goodsNumber(param.value(QStringLiteral("source")), 0);
    // A "goodsStatus" that is no whole number counts as absent and filters nothing.
    const std::optional<qint64> status = param.contains(QStringLiteral("goodsStatus"))
        ? goodsInteger(param.value(QStringLiteral("goodsStatus"))) : std::nullopt;
    const QString search = goodsText(param.value(QStringLiteral("search")));
    const bool withProfit = goodsFlag(param.value(QStringLiteral("queryProfit")));
    QList<std::pair<qint64, qint64>> filters; // (type, id) every goods must carry
    for (const QJsonValue &element : param.value(QStringLiteral("filterConditionList")).toArray()) {
        const QJsonObject entry = element.toObject();
        filters.append({goodsNumber(entry.value(QStringLiteral("filterType"))),
                        goodsNumber(entry.value(QStringLiteral("filterId")))});
    }
    // Every condition must hold, and each failed one ends the test. The store comes first, so
    // goods of other stores never reach the list.
    const auto matches = [&](const QJsonObject &record) {
        if (goodsText(record.value(QStringLiteral("storeId"))) != store)
            return false;
        // A record without a source counts as 1. Source 1 in the request leaves out distribution
        // goods, 2 keeps only those, and other values, including the default 0, let both through.
        const qint64 goodsSource = goodsNumber(record.value(QStringLiteral("source")), 1);
        if (source == 1 && goodsSource == kGoodsDistribution)
            return false;
        if (source == kGoodsDistribution && goodsSource != kGoodsDistribution)
            return false;
        const qint64 putAway = goodsNumber(record.value(QStringLiteral("isPutAway")));
        const qint64 stock = goodsStockSum(record);
        // Status 0 asks for "isPutAway" 0 with stock left, 1 for any other "isPutAway" whatever
        // the stock, and 2 for goods whose stock sum is used up whatever "isPutAway" says. A
        // record can thus fit both 1 and 2. Other numbers filter nothing.
        if (status) {
            if (*status == 0 && (putAway != 0 || stock <= 0))
                return false;
            if (*status == 1 && putAway == 0)
                return false;
            if (*status == 2 && stock > 0)
                return false;
        }
        if (!search.isEmpty() && !record.value(QStringLiteral("title")).toString().contains(search))
            return false;
        // Goods must carry every requested pair, with type and id found together in one of their
        // tags. Tags (1, 5) and (2, 7) don't satisfy a request for (1, 7).
        for (const auto &[type, id] : filters) {
            bool carries = false;
            for (const QJsonValue &own : record.value(QStringLiteral("filters")).toArray()) {
                const QJsonObject tag = own.toObject();
                carries = carries || (goodsNumber(tag.value(QStringLiteral("filterType"))) == type
                                      && goodsNumber(tag.value(QStringLiteral("filterId"))) == id);
            }
            if (!carries)
                return false;
        }
        return true;
    };
    // Pointers avoid copying each record. They stay valid because the mutex is held and nothing
    // changes the list until the page is built.
    QList<const QJsonObject *> found;
    for (const QJsonObject &record : goods) {
        if (matches(record))
            found << &record;
    }
    // A page holds 1 to 100 rows, 10 if the request gives no usable size.
    const qint64 pageSize = std::clamp<qint64>(goodsNumber(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 pageIndex = std::max<qint64>(1, goodsNumber(param.value(QStringLiteral("pageIndex")), 1));
    // An explicit "start" wins over the page number and counts from 0. Otherwise page 3 of size 10
    // starts at (3 - 1) * 10 = 20. A start past the end gives an empty page.
    const qint64 start = param.contains(QStringLiteral("start"))
        ? std::max<qint64>(0, goodsNumber(param.value(QStringLiteral("start"))))
        : (pageIndex - 1) * pageSize;
    QJsonArray page;
    for (qint64 i = start; i < qint64(found.size()) && i < start + pageSize; ++i)
        page.append(goodsRow(*found.at(i), withProfit));
    // The total counts all matches, not just the rows on this page.
    return goodsSuccess(QJsonObject{{QStringLiteral("pageList"), page}, {QStringLiteral("totalCount"), qint64(found.size())}});
}

QJsonObject SandboxGoods::Private::shelf(const QJsonObject &param)
{
    const std::optional<qint64> target = goodsInteger(param.value(QStringLiteral("isPutAway")));
    const QList<qint64> ids = goodsIds(param.value(QStringLiteral("goodsIdList")));
    if (!target || (*target != 0 && *target != 1) || ids.isEmpty())
        return goodsError(BadRequestCode, QStringLiteral("参数错误"));
    // All ids are resolved before any record changes, so one refused id leaves every goods as it
    // was.
    QList<qsizetype> indexes;
    for (qint64 id : ids) {
        std::variant<qsizetype, QJsonObject> found = actOn(param, id, true);
        if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
            return *refusal;
        indexes << std::get<qsizetype>(found);
    }
    // The positions collected above still hold, since setting a field moves no record. An id given
    // twice is just set twice.
    for (qsizetype index : std::as_const(indexes))
        goods[index].insert(QStringLiteral("isPutAway"), *target);
    return goodsSuccess();
}

QJsonObject SandboxGoods::Private::remove(const QJsonObject &param)
{
    const QList<qint64> ids = goodsIds(param.value(QStringLiteral("goodsIdList")));
    if (ids.isEmpty())
        return goodsError(BadRequestCode, QStringLiteral("参数错误"));
    // This pass only checks, so that a refusal leaves nothing half deleted.
    for (qint64 id : ids) {
        std::variant<qsizetype, QJsonObject> found = actOn(param, id, true);
        if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
            return *refusal;
    }
    // Each removal shifts the records behind it, so the position is looked up anew instead of
    // being kept from the first pass. An id given twice is no longer found the second time and is
    // skipped.
    for (qint64 id : ids) {
        if (const qsizetype index = indexOf(id); index >= 0)
            goods.removeAt(index);
    }
    return goodsSuccess();
}

QJsonObject SandboxGoods::Private::info(const QJsonObject &param) const
{
    // Reading needs a store that owns the goods, but not the goods right.
    std::variant<qsizetype, QJsonObject> found = actOn(param, param.value(QStringLiteral("goodsId")), false);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    return goodsSuccess(goodsRow(goods.at(std::get<qsizetype>(found)), goodsFlag(param.value(QStringLiteral("queryProfit")))));
}

QJsonObject SandboxGoods::Private::subConditions(const QJsonObject &param) const
{
    const std::optional<qint64> type = goodsInteger(param.value(QStringLiteral("type")));
    const std::optional<qint64> id = goodsInteger(param.value(QStringLiteral("id")));
    if (!type || !id)
        return goodsError(BadRequestCode, QStringLiteral("参数错误"));
    // The lists are keyed by both numbers: type 2 and id 15 read "2:15". An unknown pair answers
    // with an empty list, not an error.
    const QJsonValue list = subConditionLists.value(QStringLiteral("%1:%2").arg(*type).arg(*id));
    return goodsSuccess(QJsonObject{{QStringLiteral("subConditionList"), list.isArray() ? list : QJsonArray()}});
}

QJsonObject SandboxGoods::Private::stockQuery(const QJsonObject &param) const
{
    std::variant<qsizetype, QJsonObject> found = actOn(param, param.value(QStringLiteral("goodsId")), false);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    const QJsonObject &record = goods.at(std::get<qsizetype>(found));
    const bool distribution = goodsNumber(record.value(QStringLiteral("source"))) == kGoodsDistribution;
    const bool asText = record.value(QStringLiteral("numbersAsText")).toBool();
    QJsonArray skus;
    for (const QJsonValue &element : goodsSkus(record)) {
        // A copy, so the changes below shape the answer and leave the stored SKU alone.
        QJsonObject sku = element.toObject();
        // The price always goes out as text with two decimals, so a stored 8 becomes "8.00", even
        // for records that keep their other numbers as numbers.
        sku.insert(QStringLiteral("salePrice"), goodsCentsText(goodsBoundCents(sku.value(QStringLiteral("salePrice")))));
        sku.insert(QStringLiteral("source"), record.value(QStringLiteral("source")));
        // The supplier's stock is shown only for distribution goods and only when the request asks
        // for it.
        if (!distribution || !goodsFlag(param.value(QStringLiteral("queryDistributorGoodsStock"))))
            sku.remove(QStringLiteral("supplierStockMax"));
        if (asText) {
            for (const char *key : {"skuId", "availableStockNum", "supplierStockMax"}) {
                if (sku.contains(QLatin1String(key)))
                    sku.insert(QLatin1String(key), goodsAsText(sku.value(QLatin1String(key)), true));
            }
        }
        skus.append(sku);
    }
    return goodsSuccess(QJsonObject{{QStringLiteral("goodsId"), goodsAsText(record.value(QStringLiteral("goodsId")), asText)},
                                    {QStringLiteral("isMultiSku"), skus.size() > 1 ? 1 : 0},
                                    {QStringLiteral("goodsBizType"), record.value(QStringLiteral("goodsBizType"))},
                                    {QStringLiteral("subGoodsType"), record.value(QStringLiteral("subGoodsType"))},
                                    {QStringLiteral("skuList"), skus}});
}

// Applies a list of price and stock edits to one goods as a whole. The edits go into local copies,
// and the record is put back only after the last entry has passed.
QJsonObject SandboxGoods::Private::stockSave(const QJsonObject &param)
{
    std::variant<qsizetype, QJsonObject> found = actOn(param, param.value(QStringLiteral("goodsId")), true);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    // The fallback of -1 makes a missing "operateType" a refusal; with 0 it would pass as the
    // accepted value.
    if (goodsNumber(param.value(QStringLiteral("operateType")), -1) != 0 || !param.value(QStringLiteral("skuList")).isArray())
        return goodsError(BadRequestCode, QStringLiteral("参数错误"));
    const qsizetype index = std::get<qsizetype>(found);
    QJsonObject record = goods.at(index);
    const qint64 goodsId = goodsIdOf(record);
    const bool distribution = goodsNumber(record.value(QStringLiteral("source"))) == kGoodsDistribution;
    const bool paidCoupon = goodsIsPaidCoupon(record);
    // Entries build on each other in this copy. If one SKU appears twice, the second entry starts
    // from the first one's result: stock 10 with +5 and then -12 ends at 3.
    QJsonArray skus = goodsSkus(record);

    // Every entry is checked before anything changes: a refused save changes nothing.
    for (const QJsonValue &element : param.value(QStringLiteral("skuList")).toArray()) {
        const QJsonObject entry = element.toObject();
        // An entry may leave out "goodsId", but one that is given must name the goods being saved.
        if (entry.contains(QStringLiteral("goodsId")) && goodsNumber(entry.value(QStringLiteral("goodsId"))) != goodsId)
            return goodsError(BadRequestCode, QStringLiteral("规格不属于该商品"));
        const std::optional<qint64> skuId = goodsInteger(entry.value(QStringLiteral("skuId")));
        qsizetype at = -1;
        // An unreadable SKU id skips the loop and leaves the position at -1, so it is refused like
        // an unknown one.
        for (qsizetype s = 0; skuId && s < skus.size(); ++s) {
            if (goodsNumber(skus.at(s).toObject().value(QStringLiteral("skuId"))) == *skuId)
                at = s;
        }
        if (at < 0)
            return goodsError(BadRequestCode, QStringLiteral("规格不存在"));
        QJsonObject sku = skus.at(at).toObject();
        const std::optional<qint64> cents = goodsCents(entry.value(QStringLiteral("salePrice")));
        if (!cents)
            return goodsError(BadRequestCode, QStringLiteral("售价格式错误"));
        // "editStockNum" is a difference, not the new stock. Without the key the stock stays as it
        // is, while a value that is present but unreadable is refused.
        const std::optional<qint64> change = entry.contains(QStringLiteral("editStockNum"))
            ? goodsInteger(entry.value(QStringLiteral("editStockNum"))) : std::optional<qint64>(0);
        if (!change || std::llabs(*change) > kGoodsStockCeiling)
            return goodsError(BadRequestCode, QStringLiteral("库存格式错误"));
        const qint64 stock = goodsNumber(sku.value(QStringLiteral("availableStockNum")));
        if (distribution) {
            // A lock status of 1 takes the advised prices as the limits, any other the cost and
            // original price. Both ends are allowed: with "20" and "35" a price of "35" passes and
            // "35.01" doesn't. A missing upper limit reads as 0 and so refuses every price above
            // 0.
            const bool advised = goodsNumber(sku.value(QStringLiteral("lockPriceStatus"))) == 1;
            const qint64 low = goodsBoundCents(sku.value(advised ? QStringLiteral("adviseSalePriceMin") : QStringLiteral("costPrice")));
            const qint64 high = goodsBoundCents(sku.value(advised ? QStringLiteral("adviseSalePriceMax") : QStringLiteral("originalPrice")));
            if (*cents < low || *cents > high)
                return goodsError(PriceRangeCode, QStringLiteral("售价需在%1~%2之间").arg(goodsCentsText(low), goodsCentsText(high)));
            // A missing supplier limit reads as 0, so no stock can then be added.
            if (*change > goodsNumber(sku.value(QStringLiteral("supplierStockMax"))))
                return goodsError(StockLimitCode, QStringLiteral("增加的库存不能超过供应商库存"));
            if (-*change > stock)
                return goodsError(StockLimitCode, QStringLiteral("减少的库存不能超过当前库存"));
        }
        // Only increases are held to the coupon limit; lowering the stock or changing just the
        // price passes even when the stock is already above it.
        if (paidCoupon && *change > 0) {
            if (const std::optional<qint64> addMax = goodsCouponAddMax(sku); addMax && *change > *addMax)
                return goodsError(StockLimitCode, QStringLiteral("付费券商品库存需 ≤ ( 优惠券库存 / 单件发放数量 )"));
        }
        const qint64 next = stock + *change;
        if (next < 0)
            return goodsError(StockLimitCode, QStringLiteral("减少的库存不能超过当前库存"));
        // The ceiling holds for the result as well as for the change, since several permitted
        // increases could add up to more.
        if (next > kGoodsStockCeiling)
            return goodsError(StockLimitCode, QStringLiteral("库存超出上限"));
        // The price is stored as text with two decimals however it was sent: "8." is kept as
        // "8.00". Readers go through goodsBoundCents(), which takes text and numbers alike.
        sku.insert(QStringLiteral("salePrice"), goodsCentsText(*cents));
        sku.insert(QStringLiteral("availableStockNum"), next);
        skus[at] = sku;
    }
    record.insert(QStringLiteral("skuList"), skus);
    // The only write to the store in this method; every return above it leaves the goods
    // unchanged.
    goods[index] = record;
    return goodsSuccess();
}

QJsonObject SandboxGoods::Private::share(const QJsonObject &param) const
{
    std::variant<qsizetype, QJsonObject> found = actOn(param, param.value(QStringLiteral("goodsId")), false);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    const QJsonObject &record = goods.at(std::get<qsizetype>(found));
    const QString id = goodsText(record.value(QStringLiteral("goodsId")));
    // A copy of the record's own share fields. Those win over the defaults filled in below, so a
    // fixture can replace any one of them.
    QJsonObject share = record.value(QStringLiteral("share")).toObject();
    const auto fill = [&share](const char *key, const QString &value) {
        if (!share.contains(QLatin1String(key)))
            share.insert(QLatin1String(key), value);
    };
    fill("goodsUrl", QStringLiteral("https://shop.example.com/goods/detail?goodsId=%1").arg(id));
    fill("goodsShortUrl", QStringLiteral("https://s.example.com/g%1").arg(id));
    fill("miniGoodsUrl", QStringLiteral("pages/goods/detail?goodsId=%1").arg(id));
    fill("userName", QStringLiteral("gh_sandbox_mall"));
    fill("appId", QStringLiteral("wx0sandbox0mall"));
    // Unlike the fields above, "goods" is always rebuilt from the record, so it shows the current
    // title and image.
    share.insert(QStringLiteral("goods"), QJsonObject{{QStringLiteral("title"), record.value(QStringLiteral("title"))},
                                                      {QStringLiteral("goodsDesc"), record.value(QStringLiteral("goodsDesc"))},
                                                      {QStringLiteral("defaultImageUrl"), record.value(QStringLiteral("defaultImageUrl"))}});
    return goodsSuccess(share);
}

SandboxGoods::SandboxGoods(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

SandboxGoods::~SandboxGoods() = default;

// Cuts the prefix only where a slash follows it and keeps that slash:
// "/zodud/ec/goods/deleteGoods" becomes "/ec/goods/deleteGoods". All other keys come back
// unchanged.
QString SandboxGoods::route(const QString &routeKey)
{
    QString key = routeKey.startsWith(kGoodsZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kGoodsZodudPrefix.size()) : routeKey;
    return key;
}

bool SandboxGoods::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kGoodsListRoute, kGoodsShelfRoute, kGoodsDeleteRoute, kGoodsInfoRoute,
                                      kGoodsFilterRoute, kGoodsSubFilterRoute, kGoodsMarketRoute,
                                      kGoodsStockQueryRoute, kGoodsStockSaveRoute, kGoodsShareApi};
    return routes.contains(route(routeKey));
}

bool SandboxGoods::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    // The list path is claimed only if "param" has the key "queryDrawGoods", whatever its value.
    // answer() doesn't repeat this test.
    if (route(request.routeKey) == kGoodsListRoute)
        return request.json.value(QStringLiteral("param")).toObject().contains(QStringLiteral("queryDrawGoods"));
    return true;
}

QJsonObject SandboxGoods::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString key = route(routeKey);
    // A missing "param" becomes an empty object, which the store or parameter checks of the
    // methods below then refuse.
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Held for the whole request, so the checks and the change they allow see the same list.
    std::lock_guard lock(d->mutex);
    if (key == kGoodsListRoute)
        return d->list(param);
    if (key == kGoodsShelfRoute)
        return d->shelf(param);
    if (key == kGoodsDeleteRoute)
        return d->remove(param);
    if (key == kGoodsInfoRoute)
        return d->info(param);
    // This route, like the sub-condition and market ones, answers from fixture data without asking
    // for a store.
    if (key == kGoodsFilterRoute)
        return goodsSuccess(d->conditions);
    if (key == kGoodsSubFilterRoute)
        return d->subConditions(param);
    if (key == kGoodsMarketRoute)
        return goodsSuccess(QJsonObject{{QStringLiteral("url"), d->marketUrl}});
    if (key == kGoodsStockQueryRoute)
        return d->stockQuery(param);
    if (key == kGoodsStockSaveRoute)
        return d->stockSave(param);
    if (key == kGoodsShareApi)
        return d->share(param);
    return goodsError(BadRequestCode, QStringLiteral("未知的接口"));
}

// Returns a copy, so later changes to the store don't show in it. No store or right is checked
// here.
std::optional<QJsonObject> SandboxGoods::goods(qint64 goodsId) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(goodsId);
    return index >= 0 ? std::optional<QJsonObject>(d->goods.at(index)) : std::nullopt;
}

// Builds the same row the list request sends, again without a check of store or right.
std::optional<QJsonObject> SandboxGoods::row(qint64 goodsId, bool withProfit) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(goodsId);
    return index >= 0 ? std::optional<QJsonObject>(goodsRow(d->goods.at(index), withProfit)) : std::nullopt;
}

qint64 SandboxGoods::addGoods(const QString &storeId, QJsonObject record)
{
    std::lock_guard lock(d->mutex);
    // The store assigns the id: a goods or store id already in the record is overwritten.
    const qint64 id = d->nextGoodsId++;
    record.insert(QStringLiteral("goodsId"), id);
    record.insert(QStringLiteral("storeId"), storeId);
    QJsonArray skus = goodsSkus(record);
    for (qsizetype s = 0; s < skus.size(); ++s) {
        QJsonObject sku = skus.at(s).toObject();
        // SKUs without an id get the next free number; those that bring one keep it.
        if (goodsNumber(sku.value(QStringLiteral("skuId"))) == 0)
            sku.insert(QStringLiteral("skuId"), d->nextSkuId++);
        skus[s] = sku;
    }
    record.insert(QStringLiteral("skuList"), skus);
    // Added at the front, because the list is newest first and list() pages through it in that
    // order.
    d->goods.prepend(record);
    return id;
}

// Hands the stored record itself to the callback, so its edits take effect at once. The mutex is
// held meanwhile: the callback must not call this object's locking methods, or it would wait for
// itself forever. False means there is no such goods and the callback was not run.
bool SandboxGoods::updateGoods(qint64 goodsId, const std::function<void(QJsonObject &record)> &change)
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(goodsId);
    if (index < 0)
        return false;
    change(d->goods[index]);
    return true;
}

// Gives code outside this class the same store and right check that the goods requests go through.
std::optional<QJsonObject> SandboxGoods::refuse(const QJsonObject &param, bool needRight) const
{
    std::lock_guard lock(d->mutex);
    return d->refuse(param, needRight);
}

// Drops every change since loading. The id counters are worked out anew from the fixtures too, so
// ids handed out by addGoods() can come up again.
void SandboxGoods::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Saves only what requests can change. Rights, filter conditions and the market address are left
// out, as they come from the fixtures.
QJsonObject SandboxGoods::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray list;
    for (const QJsonObject &record : d->goods)
        list.append(record);
    return {{QStringLiteral("goods"), list}, {QStringLiteral("nextGoodsId"), d->nextGoodsId}, {QStringLiteral("nextSkuId"), d->nextSkuId}};
}

void SandboxGoods::restoreState(const QJsonObject &state)
{
    if (!state.value(QStringLiteral("goods")).isArray())
        return; // a state file from before the goods store: keep the fixtures
    std::lock_guard lock(d->mutex);
    d->goods.clear();
    for (const QJsonValue &element : state.value(QStringLiteral("goods")).toArray()) {
        const QJsonObject record = element.toObject();
        // Records without a positive goods id are dropped, since requests find goods by it.
        if (goodsIdOf(record) > 0)
            d->goods.append(record);
    }
    // The counters never go back: at 120, a saved 90 leaves 120 and a saved 150 raises it. A
    // missing value reads as 0 and changes nothing.
    d->nextGoodsId = std::max(d->nextGoodsId, goodsNumber(state.value(QStringLiteral("nextGoodsId"))));
    d->nextSkuId = std::max(d->nextSkuId, goodsNumber(state.value(QStringLiteral("nextSkuId"))));
}
