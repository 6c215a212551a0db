/*
 * Answers the counter cart's four billing routes from fixture files and keeps the carts in memory.
 * answer() takes the lock, refuses a store without the billing right, and hands the request's
 * "param" to search(), skuDetail(), add() or clear(). Goods and rights come from load(), which the
 * constructor and reset() run; between loads only add() and clear() change carts. Both go through
 * namedCart() first, so a request reaches a cart only with the wid and store it was opened with.
 * Prices are not kept in a cart: cartData() looks them up for each answer.
 */
#include "SandboxCarts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>

#include <cmath>
#include <mutex>
#include <optional>
#include <variant>

namespace {

const QString kCartsSearchApi = QStringLiteral("ZODud.billing.searchGoodsForApp");
const QString kCartsSkuApi = QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp");
const QString kCartsAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kCartsClearApi = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
const QString kCartsRight = QStringLiteral("zoDud#work.openbilling");

// Gives ids and numbers one text form, so the number 12 and the string "12" compare equal. Null,
// missing, array and object values come out empty.
QString cartsText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers are printed as integers, since 'g' with 17 digits would turn 1e17 into
        // "1e+17", which cartsNumber() cannot parse. The bound keeps the cast inside qint64, whose
        // largest value is about 9.22e18.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

// Anything that is not a whole qint64 gives the fallback: a missing value, an empty text, "12.5"
// or a number too large. Lookups by id pass -1, so a missing id does not match a fixture entry
// whose own id reads as 0.
qint64 cartsNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = cartsText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// Money as exact cents, from a number or its text.
qint64 cartsCents(const QJsonValue &value)
{
    bool ok = false;
    const double amount = cartsText(value).toDouble(&ok);
    // Rounding is needed because 19.99 * 100 is slightly below 1999 in a double and a plain cast
    // would give 1998. Text that is no number counts as 0 cents.
    return ok ? qint64(std::llround(amount * 100)) : 0;
}

// Takes zero or more cents; the remainder is padded to two digits, so 1999 gives "19.99" and 5
// gives "0.05".
QString cartsCentsText(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QJsonObject cartsOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject cartsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// A file that cannot be opened or does not hold a JSON object gives an empty object. load() then
// finds no goods or rights, and without rights refuseStore() turns every store away.
QJsonObject cartsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One goods and SKU pair of a cart; add() raises buyNum instead of adding a second line for the
// same pair. It fills the fields by position in a braced list, so their order matters. An
// activityId or activityType of 0 means none and is left out of the answer.
struct CartLine
{
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 buyNum = 0;
    qint64 activityId = 0;
    qint64 activityType = 0;
    QString itemId;
};

// Also filled by position in add(). wid and storeId are set when the cart is opened and compared
// by namedCart() from then on; buyerWid is the customer of the latest add(), 0 for none.
struct Cart
{
    QString wid;
    QString storeId;
    QString tradeTrackId;
    qint64 buyerWid = 0;
    QList<CartLine> lines;
};

} // namespace

// None of these methods locks: SandboxCarts takes the mutex before it calls them. The constructor
// loads without it, as no other thread has the object yet.
struct SandboxCarts::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    const QString fixturesDir;
    mutable std::mutex mutex;
    QList<QJsonObject> goods;
    QHash<QString, QString> rights; // store -> permission text
    QHash<QString, Cart> carts;
    qint64 nextCart = 1;
    qint64 nextItem = 1;

    void load()
    {
        // Everything is emptied before the files are read, so a reset also drops the open carts
        // and picks up fixtures edited on disk. The counters restart too: the first cart after a
        // reset is CART000001 again.
        goods.clear();
        rights.clear();
        carts.clear();
        nextCart = 1;
        nextItem = 1;
        const QJsonObject auth =
            cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
        for (auto it = answers.begin(); it != answers.end(); ++it)
            rights.insert(it.key(),
                          it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString());
        const QJsonObject fixture = cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("billing_goods.json")));
        for (const QJsonValue &entry : fixture.value(QStringLiteral("goods")).toArray())
            goods.append(entry.toObject());
    }

    // The pointer leads into goods and holds until load() rebuilds that list, which the mutex
    // keeps from happening during a request. With duplicate ids the first entry wins.
    const QJsonObject *findGoods(qint64 goodsId) const
    {
        for (const QJsonObject &entry : goods) {
            if (cartsNumber(entry.value(QStringLiteral("goodsId"))) == goodsId)
                return &entry;
        }
        return nullptr;
    }

    static std::optional<QJsonObject> findSku(const QJsonObject &entry, qint64 skuId)
    {
        for (const QJsonValue &sku : entry.value(QStringLiteral("skuList")).toArray()) {
            if (cartsNumber(sku.toObject().value(QStringLiteral("skuId"))) == skuId)
                return sku.toObject();
        }
        return std::nullopt;
    }

    // An unknown store yields an empty permission text, so it is refused like a store that lacks
    // the right.
    std::optional<QJsonObject> refuseStore(const QJsonObject &param) const
    {
        const QString store = cartsText(param.value(QStringLiteral("storeId")));
        if (store.isEmpty() || !rights.value(store).contains(kCartsRight))
            return cartsError(NoRightCode, QStringLiteral("您的账号无开单权限，请联系店长"));
        return std::nullopt;
    }

    static QJsonObject row(const QJsonObject &entry)
    {
        QJsonObject out = entry;
        out.remove(QStringLiteral("classifyIds"));
        out.remove(QStringLiteral("skuList"));
        out.remove(QStringLiteral("isCanAdd"));
        out.remove(QStringLiteral("errorMsg"));
        return out;
    }

    QJsonObject search(const QJsonObject &param) const
    {
        const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
        const QString classify = cartsText(query.value(QStringLiteral("goodsClassifyId")));
        const QString text = query.value(QStringLiteral("search")).toString().trimmed();
        // A missing type becomes 5, which like 2 or any other unlisted number takes the default
        // branch: title, code or bar code. Only type 4 looks at the goods id.
        const qint64 type = cartsNumber(query.value(QStringLiteral("searchType")), 5);
        QJsonArray matches;
        for (const QJsonObject &entry : goods) {
            if (!classify.isEmpty()) {
                bool inGroup = false;
                for (const QJsonValue &id : entry.value(QStringLiteral("classifyIds")).toArray())
                    inGroup = inGroup || cartsText(id) == classify;
                if (!inGroup)
                    continue;
            }
            if (!text.isEmpty()) {
                const QString title = entry.value(QStringLiteral("title")).toString();
                const QString code = entry.value(QStringLiteral("outgoodscode")).toString();
                QStringList barCodes{entry.value(QStringLiteral("barCode")).toString()};
                for (const QJsonValue &sku : entry.value(QStringLiteral("skuList")).toArray())
                    barCodes << sku.toObject().value(QStringLiteral("barCode")).toString();
                bool hit = false;
                switch (type) {
                case 0: hit = title.contains(text); break;
                case 1: hit = code == text; break;
                case 3: hit = barCodes.contains(text); break;
                case 4: hit = cartsText(entry.value(QStringLiteral("goodsId"))) == text; break;
                default: hit = title.contains(text) || code == text || barCodes.contains(text); break;
                }
                if (!hit)
                    continue;
            }
            matches.append(row(entry));
        }
        // Pages count from 1, and both values are raised to at least 1. With 23 matches, size 10
        // and index 3 the loop takes rows 20 to 22; index 4 starts at 30 and gives an empty page.
        // totalCount stays 23 either way.
        const qint64 size = qMax<qint64>(1, cartsNumber(param.value(QStringLiteral("pageSize")), 10));
        const qint64 index = qMax<qint64>(1, cartsNumber(param.value(QStringLiteral("pageIndex")), 1));
        QJsonArray page;
        for (qint64 i = (index - 1) * size; i < qMin<qint64>(matches.size(), index * size); ++i)
            page.append(matches.at(i));
        return cartsOk(QJsonObject{{"totalCount", matches.size()}, {"pageList", page}});
    }

    QJsonObject skuDetail(const QJsonObject &param) const
    {
        const QJsonObject *entry = findGoods(cartsNumber(param.value(QStringLiteral("goodsId")), -1));
        if (!entry)
            return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
        // Goods without the isCanAdd field may be sold. Blocked goods are answered as a success
        // with the reason inside, whereas add() refuses them with an error code.
        if (entry->contains(QStringLiteral("isCanAdd")) && !entry->value(QStringLiteral("isCanAdd")).toBool())
            return cartsOk(QJsonObject{{"isCanAdd", false}, {"errorMsg", entry->value(QStringLiteral("errorMsg"))}});
        QJsonObject info = row(*entry);
        info.insert(QStringLiteral("goodsId"), cartsText(entry->value(QStringLiteral("goodsId"))));
        const QJsonArray skus = entry->value(QStringLiteral("skuList")).toArray();
        info.insert(QStringLiteral("skuList"), skus);
        const QString code = param.value(QStringLiteral("skuBarCode")).toString();
        QJsonArray matched;
        if (!code.isEmpty()) {
            for (const QJsonValue &sku : skus) {
                if (sku.toObject().value(QStringLiteral("barCode")).toString() == code)
                    matched.append(sku);
            }
        }
        info.insert(QStringLiteral("barCodeMatchedList"), matched);
        // True for exactly one hit. It is false without a skuBarCode and when two SKUs share the
        // code; the goods' own bar code is not compared.
        info.insert(QStringLiteral("barCodeSingleMatched"), matched.size() == 1);
        if (param.contains(QStringLiteral("activityId")))
            info.insert(QStringLiteral("activityId"), param.value(QStringLiteral("activityId")));
        return cartsOk(QJsonObject{{"isCanAdd", true}, {"goodsInfo", info}});
    }

    // Sums in whole cents, so no rounding error builds up: three pieces at 19.99 give 3 * 1999 =
    // 5997, written "59.97". Title, price and stock are read from the fixture goods at this
    // moment.
    QJsonObject cartData(const QString &key, const Cart &cart) const
    {
        QJsonArray lines;
        qint64 pieces = 0;
        qint64 cents = 0;
        for (const CartLine &line : cart.lines) {
            const QJsonObject *entry = findGoods(line.goodsId);
            const QJsonObject sku = entry ? findSku(*entry, line.skuId).value_or(QJsonObject()) : QJsonObject();
            const qint64 price = cartsCents(sku.value(QStringLiteral("salePrice")));
            pieces += line.buyNum;
            cents += price * line.buyNum;
            QJsonObject out{{"goodsId", line.goodsId},
                            {"skuId", line.skuId},
                            {"buyNum", line.buyNum},
                            {"itemId", line.itemId},
                            {"title", entry ? entry->value(QStringLiteral("title")) : QJsonValue()},
                            {"salePrice", cartsCentsText(price)},
                            {"stockNum", sku.value(QStringLiteral("availableStockNum"))},
                            {"isValid", true}};
            if (line.activityId > 0)
                out.insert(QStringLiteral("activityId"), line.activityId);
            if (line.activityType > 0)
                out.insert(QStringLiteral("activityType"), line.activityType);
            lines.append(out);
        }
        QJsonArray groups;
        if (!lines.isEmpty())
            groups.append(QJsonObject{{"enjoyDiscountStatus", 0}, {"goodsList", lines}});
        return {{"activityGroupList", groups},
                {"invalidGoodsList", QJsonArray()},
                {"hasInvalid", false},
                {"totalAmount", cartsCentsText(cents)},
                {"totalGoodsNum", pieces},
                {"cartKey", key},
                {"tradeTrackId", cart.tradeTrackId},
                {"buyerInfo", QJsonObject{{"wid", cart.buyerWid}}},
                {"giftActivityGroupList", QJsonArray()}};
    }

    // The cart the request names, or the refusal; a request without a key gets none.
    std::variant<QString, QJsonObject> namedCart(const QJsonObject &param, const QString &wid) const
    {
        const QString key = param.value(QStringLiteral("cartKey")).toString().trimmed();
        if (key.isEmpty())
            return QString();
        const auto it = carts.constFind(key);
        // An unknown key, another wid's cart and another store's cart all get the same refusal.
        // The end check comes first because an end iterator must not be dereferenced.
        if (it == carts.cend() || it->wid != wid || it->storeId != cartsText(param.value(QStringLiteral("storeId"))))
            return cartsError(NoCartCode, QStringLiteral("购物车不存在"));
        return key;
    }

    // Works on a copy of the cart and stores it only after each item has passed, so one refused
    // item leaves the stored cart as it was. Item numbers taken before the refusal are not given
    // back, so ITEM ids can have gaps.
    QJsonObject add(const QJsonObject &param, const QString &wid)
    {
        auto named = namedCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        const QJsonArray list = param.value(QStringLiteral("goodsList")).toArray();
        if (list.isEmpty())
            return cartsError(BadRequestCode, QStringLiteral("goodsList 缺失"));
        QString key = std::get<QString>(named);
        Cart cart = key.isEmpty() ? Cart{wid, cartsText(param.value(QStringLiteral("storeId"))), QString(), 0, {}}
                                  : carts.value(key);
        // Set before the loop, which reads it for limited goods. A request without ecBizWid resets
        // an earlier customer to 0.
        cart.buyerWid = cartsNumber(param.value(QStringLiteral("ecBizWid")));
        for (const QJsonValue &value : list) {
            const QJsonObject item = value.toObject();
            const qint64 goodsId = cartsNumber(item.value(QStringLiteral("goodsId")), -1);
            const qint64 skuId = cartsNumber(item.value(QStringLiteral("skuId")), -1);
            const qint64 buyNum = cartsNumber(item.value(QStringLiteral("buyNum")));
            const QJsonObject *entry = findGoods(goodsId);
            const std::optional<QJsonObject> sku = entry ? findSku(*entry, skuId) : std::nullopt;
            // A found sku implies a found entry, so the checks below may dereference entry.
            if (!sku || buyNum < 1)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            if (entry->contains(QStringLiteral("isCanAdd")) && !entry->value(QStringLiteral("isCanAdd")).toBool())
                return cartsError(NoGoodsCode, entry->value(QStringLiteral("errorMsg")).toString());
            if (!sku->value(QStringLiteral("inStock")).toBool())
                return cartsError(NoStockCode, QStringLiteral("该商品未入库"));
            if (cartsNumber(entry->value(QStringLiteral("goodsLimitSwitch"))) == 1 && cart.buyerWid == 0)
                return cartsError(NeedCustomerCode, QStringLiteral("此商品限购，需选择客户"));
            // Looks in the working copy, so earlier items of the same request count too. With
            // stock 5 and isAllowOversold 2, two items of 3 pieces for one SKU fail at the second,
            // as 3 + 3 is 6.
            qsizetype at = -1;
            for (qsizetype i = 0; i < cart.lines.size(); ++i) {
                if (cart.lines.at(i).goodsId == goodsId && cart.lines.at(i).skuId == skuId)
                    at = i;
            }
            const qint64 already = at >= 0 ? cart.lines.at(at).buyNum : 0;
            const qint64 stock = cartsNumber(sku->value(QStringLiteral("availableStockNum")));
            if (cartsNumber(entry->value(QStringLiteral("isAllowOversold"))) == 2 && already + buyNum > stock)
                return cartsError(NoStockCode, QStringLiteral("库存不足"));
            if (already + buyNum > 99999)
                return cartsError(NoStockCode, QStringLiteral("最多可添加99999件"));
            if (at >= 0) {
                // The line keeps its itemId and the activity it was first added with.
                cart.lines[at].buyNum += buyNum;
            } else {
                CartLine line{goodsId, skuId, buyNum, cartsNumber(item.value(QStringLiteral("activityId"))),
                              cartsNumber(item.value(QStringLiteral("activityType"))),
                              QStringLiteral("ITEM%1").arg(nextItem++)};
                cart.lines.append(line);
            }
        }
        // A key is drawn only once the whole request has passed, so refusals use up no cart
        // number. Cart and track share it: number 12 gives CART000012 and TRACK000012.
        if (key.isEmpty()) {
            key = QStringLiteral("CART%1").arg(nextCart, 6, 10, QLatin1Char('0'));
            cart.tradeTrackId = QStringLiteral("TRACK%1").arg(nextCart, 6, 10, QLatin1Char('0'));
            ++nextCart;
        }
        carts.insert(key, cart);
        return cartsOk(cartData(key, cart));
    }

    QJsonObject clear(const QJsonObject &param, const QString &wid)
    {
        auto named = namedCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        // Without a cart key this removes nothing, since no cart is stored under an empty key, and
        // still answers success. A second clear of the same key is refused by namedCart().
        carts.remove(std::get<QString>(named));
        return cartsOk(QJsonObject{{"status", true}});
    }
};

SandboxCarts::SandboxCarts(const QString &fixturesDir)
    : d(std::make_unique<Private>(fixturesDir))
{
}

SandboxCarts::~SandboxCarts() = default;

// Has to name the same routes as the dispatch in answer(); a key listed only here would end in the
// 404 there.
bool SandboxCarts::handles(const QString &routeKey)
{
    return routeKey == kCartsSearchApi || routeKey == kCartsSkuApi || routeKey == kCartsAddApi
           || routeKey == kCartsClearApi;
}

QJsonObject SandboxCarts::answer(const QString &routeKey, const QJsonObject &body, const QString &wid)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    std::lock_guard lock(d->mutex);
    // The right is checked before the route, and a body without "param" has no store id, so it is
    // refused here as well.
    if (std::optional<QJsonObject> refusal = d->refuseStore(param))
        return *refusal;
    if (routeKey == kCartsSearchApi)
        return d->search(param);
    if (routeKey == kCartsSkuApi)
        return d->skuDetail(param);
    if (routeKey == kCartsAddApi)
        return d->add(param, wid);
    if (routeKey == kCartsClearApi)
        return d->clear(param, wid);
    return cartsError("404", QStringLiteral("no such billing route"));
}

void SandboxCarts::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Looks a cart up by key alone, with no check of wid, store or right. An unknown key gives an
// empty object.
QJsonObject SandboxCarts::cart(const QString &cartKey) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->carts.constFind(cartKey);
    return it == d->carts.cend() ? QJsonObject() : d->cartData(cartKey, *it);
}

int SandboxCarts::cartCount() const
{
    std::lock_guard lock(d->mutex);
    return int(d->carts.size());
}
