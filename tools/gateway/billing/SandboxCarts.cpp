/*
 * Answers the counter's billing routes from fixture goods and from carts held in memory. A request
 * enters through answer(), which takes the lock, checks the store's right and the customer, and
 * passes the "param" object to one method of Private. The changing methods find the cart by key,
 * account and store, work out the new lines and return the whole cart as cartData() builds it,
 * priced from the fixtures. The carts, the suit set counts and the running numbers are the shared
 * state. state() and restoreState() carry them over a restart, while reset() starts again from the
 * fixtures.
 */
#include "SandboxCarts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

#include <cmath>
#include <mutex>
#include <optional>
#include <variant>

namespace {

// The eight route keys served here. handles() and answer() each list them, so a new route has to
// be added in both places.
const QString kCartsSearchApi = QStringLiteral("ZODud.billing.searchGoodsForApp");
const QString kCartsSkuApi = QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp");
const QString kCartsAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kCartsClearApi = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
const QString kCartsModifyApi = QStringLiteral("ZODud.billing.modifyOfflineCartGoods");
const QString kCartsReadApi = QStringLiteral("ZODud.billing.getOfflineUserCart");
const QString kCartsActivityApi = QStringLiteral("ZODud.billing.getOfflineCartActivityInfo");
const QString kCartsSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
// The activity type of the member price: lineData() offers it under this number and modify() looks
// for the same number in "usedActivityList", so both have to use this constant.
constexpr qint64 kCartsMemberActivity = 17;
constexpr qint64 kCartsGiftActivity = 32;
// The right a store must hold before any of the routes is answered, see refuseStore().
const QString kCartsRight = QStringLiteral("zoDud#work.openbilling");

// Brings a JSON value to text so that an id sent as 9001 and one sent as "9001" compare equal.
// Missing values, null, arrays and objects give an empty text, which callers take as "not sent".
QString cartsText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // A whole number is printed without exponent or decimals. The bound lies just under the
        // largest qint64 (about 9.22e18), so the cast below cannot overflow.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QString::number(qint64(d));
        // Seventeen significant digits are enough to read the same double back, which cartsCents()
        // relies on for amounts such as 19.99.
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

// Reads an integer from a number or its text. Anything that is not a whole number, such as "",
// "abc" or 12.5, gives the fallback; callers pass -1 where a missing value must differ from a real
// 0.
qint64 cartsNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = cartsText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// Money as exact cents, from a number or its text.
qint64 cartsCents(const QJsonValue &value)
{
    // Rounding rather than truncating matters here: 19.99 * 100 can come out as a hair under 1999
    // in binary and would lose a cent. Text that is no number counts as 0 cents.
    bool ok = false;
    const double amount = cartsText(value).toDouble(&ok);
    return ok ? qint64(std::llround(amount * 100)) : 0;
}

// Formats cents with two decimals, padding the second part: 1905 gives "19.05" and 7 gives "0.07".
// The amount must not be negative, because the remainder would carry the sign too.
QString cartsCentsText(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The success envelope. The errcode is the text "0", not a number.
QJsonObject cartsOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// The refusal envelope, which has no "data" member.
QJsonObject cartsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// A file that is missing, unreadable or not a JSON object gives an empty object, so load() ends up
// with empty tables instead of failing.
QJsonObject cartsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One line of a cart. add() fills it by position, so the order of the fields is part of its use: a
// new field belongs at the end or add() has to change with it.
struct CartLine
{
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 buyNum = 0;
    // 0 stands for no activity here and in activityType; lineData() then leaves the member out of
    // the answer.
    qint64 activityId = 0;
    qint64 activityType = 0;
    // Tells apart lines with the same goods and SKU. add() numbers it from nextItem; the lines
    // settle() reads from a request have none.
    QString itemId;
    QString skuKey;         // the suit the line belongs to; its buyNum is per set
    bool member = false;    // the member price is in force
    QString invalidReason;  // not empty: the line can no longer be bought
};

// A gift activity: when the listed goods in a cart come to the threshold, the gift goods are
// offered at 0.00. load() fills it by position as well.
struct CartGift
{
    qint64 activityId = 0;
    QString ruleContent;
    qint64 thresholdCents = 0;
    QList<qint64> goodsIds;
    qint64 giftGoodsId = 0;
};

// A cart belongs to one account and one store, and namedCart() refuses it to others. add() and
// settle() build it by position, so keep the order of the fields in step with them.
struct Cart
{
    QString wid;
    QString storeId;
    QString tradeTrackId;
    // 0 means no customer is chosen. The requests that work on a cart overwrite it with their
    // "ecBizWid".
    qint64 buyerWid = 0;
    QList<CartLine> lines;
    QHash<QString, qint64> suitSets;     // skuKey -> number of sets
    // An activity without an entry counts as "send the gift" once its threshold is met.
    QHash<qint64, qint64> giftChoices;   // gift activity -> send status chosen
};

} // namespace

// The data and the route logic. None of these methods takes the mutex: the public methods of
// SandboxCarts lock it once and then call in, and since std::mutex is not recursive, locking again
// in here would hang.
struct SandboxCarts::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    const QString fixturesDir;
    mutable std::mutex mutex;
    std::function<void()> resetHook; // run after a reset, outside the lock
    QList<QJsonObject> goods;
    QHash<QString, QString> rights; // store -> permission text
    QHash<QString, QStringList> accountPids; // account wid -> the merchants (pid) it may act for
    QHash<QString, QSet<qint64>> storeCustomers; // store -> the customers' wids
    QHash<QString, Cart> carts;
    QList<CartGift> gifts;
    // The running numbers behind the cart and track keys, the item ids and the confirm keys. They
    // are saved with the carts so that keys handed out after a restart do not repeat those in use.
    qint64 nextCart = 1;
    qint64 nextItem = 1;
    qint64 nextConfirm = 1;

    // Brings everything back to the fixtures: tables are emptied before they are filled, so that a
    // second load does not double the goods, and the numbers start at 1 again. The reset hook is
    // left as it is.
    void load()
    {
        goods.clear();
        rights.clear();
        carts.clear();
        gifts.clear();
        nextCart = 1;
        nextItem = 1;
        nextConfirm = 1;
        const QJsonObject auth =
            cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        // "_answers" holds one recorded answer per store; the permission text is its data.keys.
        const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
        for (auto it = answers.begin(); it != answers.end(); ++it)
            rights.insert(it.key(),
                          it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString());
        accountPids.clear();
        const QJsonObject merchants =
            cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/userV2/queryMerchantList.json")));
        // The same layout, but keyed by account, with a list of merchants in "data". settle()
        // compares the pids as text, hence cartsText().
        const QJsonObject byAccount = merchants.value(QStringLiteral("_answers")).toObject();
        for (auto it = byAccount.begin(); it != byAccount.end(); ++it) {
            for (const QJsonValue &merchant : it.value().toObject().value(QStringLiteral("data")).toArray())
                accountPids[it.key()].append(cartsText(merchant.toObject().value(QStringLiteral("pid"))));
        }
        storeCustomers.clear();
        const QJsonObject customers =
            cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("billing_customers.json")));
        // "stores" maps a store to its customers' wids. A store that is not listed has no
        // customers, so refuseBuyer() refuses every wid above 0 there.
        const QJsonObject byStore = customers.value(QStringLiteral("stores")).toObject();
        for (auto it = byStore.begin(); it != byStore.end(); ++it) {
            for (const QJsonValue &customer : it.value().toArray())
                storeCustomers[it.key()].insert(cartsNumber(customer));
        }
        // Goods stay as raw JSON in file order, which is also the order of search results. Should
        // a goodsId occur twice, findGoods() returns the first.
        const QJsonObject fixture = cartsReadFile(QDir(fixturesDir).filePath(QStringLiteral("billing_goods.json")));
        for (const QJsonValue &entry : fixture.value(QStringLiteral("goods")).toArray())
            goods.append(entry.toObject());
        for (const QJsonValue &value : fixture.value(QStringLiteral("giftActivities")).toArray()) {
            const QJsonObject entry = value.toObject();
            // The threshold is written as an amount and turned into cents here, so that it can be
            // compared with giftBasis() without rounding.
            CartGift gift{cartsNumber(entry.value(QStringLiteral("activityId"))),
                          entry.value(QStringLiteral("ruleContent")).toString(),
                          cartsCents(entry.value(QStringLiteral("threshold"))),
                          {},
                          cartsNumber(entry.value(QStringLiteral("giftGoodsId")))};
            for (const QJsonValue &id : entry.value(QStringLiteral("goodsIds")).toArray())
                gift.goodsIds.append(cartsNumber(id));
            gifts.append(gift);
        }
    }

    // The unit price the server charges for a line, in cents.
    qint64 unitCents(const CartLine &line) const
    {
        // Goods or a SKU that cannot be found leave `sku` empty, and the price then comes out as 0
        // cents instead of an error.
        const QJsonObject *entry = findGoods(line.goodsId);
        const QJsonObject sku = entry ? findSku(*entry, line.skuId).value_or(QJsonObject()) : QJsonObject();
        // The member flag alone is not enough: a SKU without a "memberPrice" is charged at its
        // sale price even when the flag is set.
        if (line.member && sku.contains(QStringLiteral("memberPrice")))
            return cartsCents(sku.value(QStringLiteral("memberPrice")));
        return cartsCents(sku.value(QStringLiteral("salePrice")));
    }

    // How many pieces a line stands for. For a suit line, 2 per set with 3 sets makes 6; a suit
    // without an entry counts as one set. Totals must use this, not buyNum.
    static qint64 pieces(const Cart &cart, const CartLine &line)
    {
        return line.skuKey.isEmpty() ? line.buyNum : line.buyNum * cart.suitSets.value(line.skuKey, 1);
    }

    // What the gift activity's goods in the cart come to, in cents.
    qint64 giftBasis(const Cart &cart, const CartGift &gift) const
    {
        // Adds up the valid lines of the activity at the price in force, so switching a line to
        // the member price can drop the cart below the threshold again.
        qint64 cents = 0;
        for (const CartLine &line : cart.lines) {
            if (line.invalidReason.isEmpty() && gift.goodsIds.contains(line.goodsId))
                cents += unitCents(line) * pieces(cart, line);
        }
        return cents;
    }

    // The short form of an activity, shared by the tag on a line and the gift group of the cart so
    // that the two agree.
    QJsonObject giftRule(const CartGift &gift) const
    {
        return {{"activityId", gift.activityId}, {"activityType", kCartsGiftActivity}, {"ruleContent", gift.ruleContent}};
    }

    // Returns a pointer into `goods`, or null for an unknown id. The pointer holds until load()
    // rebuilds the list, so use it under the same lock and do not keep it.
    const QJsonObject *findGoods(qint64 goodsId) const
    {
        for (const QJsonObject &entry : goods) {
            if (cartsNumber(entry.value(QStringLiteral("goodsId"))) == goodsId)
                return &entry;
        }
        return nullptr;
    }

    // Returns a copy instead of a pointer, because the array taken out of the entry is a temporary
    // that is gone when the function returns.
    static std::optional<QJsonObject> findSku(const QJsonObject &entry, qint64 skuId)
    {
        for (const QJsonValue &sku : entry.value(QStringLiteral("skuList")).toArray()) {
            if (cartsNumber(sku.toObject().value(QStringLiteral("skuId"))) == skuId)
                return sku.toObject();
        }
        return std::nullopt;
    }

    // Gives the refusal, or nothing when the request may go on. A store that is unknown to the
    // fixtures goes into the judgement with an empty permission text.
    std::optional<QJsonObject> refuseStore(const QJsonObject &param) const
    {
        const QString store = cartsText(param.value(QStringLiteral("storeId")));
        if (store.isEmpty() || !RequestContext::judgedRights(store, rights.value(store)).contains(kCartsRight))
            return cartsError(NoRightCode, QStringLiteral("您的账号无开单权限，请联系店长"));
        return std::nullopt;
    }

    // A bill is made out to a customer of the acting store only; the client's word is not enough.
    std::optional<QJsonObject> refuseBuyer(const QJsonObject &param) const
    {
        // A request without "ecBizWid", or with 0, is a bill without a customer and passes.
        if (!param.contains(QStringLiteral("ecBizWid")))
            return std::nullopt;
        // The fallback -1 keeps an unreadable wid apart from 0: "abc" becomes -1 and is refused,
        // where a fallback of 0 would have let it through as "no customer".
        const qint64 buyer = cartsNumber(param.value(QStringLiteral("ecBizWid")), -1);
        if (buyer == 0)
            return std::nullopt;
        if (buyer < 0 || !storeCustomers.value(cartsText(param.value(QStringLiteral("storeId")))).contains(buyer))
            return cartsError(NotCustomerCode, QStringLiteral("该客户不是本门店的客户"));
        return std::nullopt;
    }

    // The goods as a search result shows them: the fields used for filtering and for refusing are
    // taken out. skuDetail() starts from the same row and puts the SKU list back.
    static QJsonObject row(const QJsonObject &entry)
    {
        QJsonObject out = entry;
        out.remove(QStringLiteral("classifyIds"));
        out.remove(QStringLiteral("skuList"));
        out.remove(QStringLiteral("isCanAdd"));
        out.remove(QStringLiteral("errorMsg"));
        return out;
    }

    // Filters the goods by group and by text, then cuts out one page. An empty filter lets
    // everything through, so a request without both lists the whole catalogue.
    QJsonObject search(const QJsonObject &param) const
    {
        const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
        const QString classify = cartsText(query.value(QStringLiteral("goodsClassifyId")));
        const QString text = query.value(QStringLiteral("search")).toString().trimmed();
        // 5 has no case of its own below and so means a search in title, code and bar codes
        // together, as does any other number not listed.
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
                // The goods' own bar code and those of its SKUs are searched alike, so scanning
                // one variant finds the goods it belongs to.
                QStringList barCodes{entry.value(QStringLiteral("barCode")).toString()};
                for (const QJsonValue &sku : entry.value(QStringLiteral("skuList")).toArray())
                    barCodes << sku.toObject().value(QStringLiteral("barCode")).toString();
                bool hit = false;
                switch (type) {
                // The title matches on a part of it, case-sensitively, while code, bar code and id
                // have to match as a whole. The default case leaves the id out.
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
        // Both values are held at 1 or more, so that 0 or a negative number cannot give a negative
        // start index below.
        const qint64 size = qMax<qint64>(1, cartsNumber(param.value(QStringLiteral("pageSize")), 10));
        const qint64 index = qMax<qint64>(1, cartsNumber(param.value(QStringLiteral("pageIndex")), 1));
        QJsonArray page;
        // Pages count from 1: page 2 of size 10 runs from index 10 to 19, or to the last match. A
        // page past the end is empty, while "totalCount" still tells all matches.
        for (qint64 i = (index - 1) * size; i < qMin<qint64>(matches.size(), index * size); ++i)
            page.append(matches.at(i));
        return cartsOk(QJsonObject{{"totalCount", matches.size()}, {"pageList", page}});
    }

    // The goods with their SKUs for the choice before adding. With a bar code it also reports
    // which SKUs carry it.
    QJsonObject skuDetail(const QJsonObject &param) const
    {
        const QJsonObject *entry = findGoods(cartsNumber(param.value(QStringLiteral("goodsId")), -1));
        if (!entry)
            return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
        // Goods without "isCanAdd" count as addable. A refusal by this flag goes out in a success
        // envelope with the reason in "data", unlike in add(), where it is an error.
        if (entry->contains(QStringLiteral("isCanAdd")) && !entry->value(QStringLiteral("isCanAdd")).toBool())
            return cartsOk(QJsonObject{{"isCanAdd", false}, {"errorMsg", entry->value(QStringLiteral("errorMsg"))}});
        QJsonObject info = row(*entry);
        // Goes out as text here, whereas the rows of search() keep the type the fixture has.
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
        // True for exactly one match; with none or several the list shows what was found and no
        // single SKU is settled.
        info.insert(QStringLiteral("barCodeSingleMatched"), matched.size() == 1);
        if (param.contains(QStringLiteral("activityId")))
            info.insert(QStringLiteral("activityId"), param.value(QStringLiteral("activityId")));
        return cartsOk(QJsonObject{{"isCanAdd", true}, {"goodsInfo", info}});
    }

    // One line as the client sees it, used by the cart answers and by settle(). Title and image
    // are null when the goods are no longer in the fixtures.
    QJsonObject lineData(const Cart &cart, const CartLine &line) const
    {
        const QJsonObject *entry = findGoods(line.goodsId);
        const QJsonObject sku = entry ? findSku(*entry, line.skuId).value_or(QJsonObject()) : QJsonObject();
        const qint64 price = unitCents(line);
        // "buyNum" stays the number per set, while "goodsTotalAmount" covers all pieces: at 5.00
        // with 2 per set and 3 sets the line shows buyNum 2 and 30.00.
        QJsonObject out{{"goodsId", line.goodsId},
                        {"skuId", line.skuId},
                        {"buyNum", line.buyNum},
                        {"itemId", line.itemId},
                        {"title", entry ? entry->value(QStringLiteral("title")) : QJsonValue()},
                        {"skuImage", entry ? entry->value(QStringLiteral("defaultImageUrl")) : QJsonValue()},
                        {"salePrice", cartsCentsText(price)},
                        {"goodsTotalAmount", cartsCentsText(price * pieces(cart, line))},
                        {"stockNum", sku.value(QStringLiteral("availableStockNum"))},
                        {"isValid", line.invalidReason.isEmpty()},
                        {"usedMemberDiscount", line.member ? 1 : 0}};
        if (!line.invalidReason.isEmpty())
            out.insert(QStringLiteral("invalidReason"), line.invalidReason);
        if (line.activityId > 0)
            out.insert(QStringLiteral("activityId"), line.activityId);
        if (line.activityType > 0)
            out.insert(QStringLiteral("activityType"), line.activityType);
        if (!line.skuKey.isEmpty())
            out.insert(QStringLiteral("skuKey"), line.skuKey);
        // A SKU with a member price offers two choices, and exactly one has status true, following
        // the line's flag. modify() with type 1 switches between them.
        if (sku.contains(QStringLiteral("memberPrice"))) {
            out.insert(QStringLiteral("activityChooseInfo"),
                       QJsonArray{QJsonObject{{"type", 1}, {"activityType", kCartsMemberActivity},
                                              {"text", QStringLiteral("会员价")},
                                              {"price", cartsCentsText(cartsCents(sku.value(QStringLiteral("memberPrice"))))},
                                              {"status", line.member}},
                                  QJsonObject{{"type", 0}, {"text", QStringLiteral("原价")},
                                              {"price", cartsCentsText(cartsCents(sku.value(QStringLiteral("salePrice"))))},
                                              {"status", !line.member}}});
        }
        // A line carries one tag: when several activities list the goods, the first in fixture
        // order wins.
        for (const CartGift &gift : gifts) {
            if (gift.goodsIds.contains(line.goodsId)) {
                out.insert(QStringLiteral("giftTagInfo"), giftRule(gift));
                break;
            }
        }
        return out;
    }

    // Builds the whole cart answer from scratch: plain lines in one group, one group per suit,
    // invalid lines apart, and the gift activities the cart touches. It changes nothing, so it can
    // follow any update.
    QJsonObject cartData(const QString &key, const Cart &cart) const
    {
        QJsonArray plain;
        QJsonArray invalid;
        QHash<QString, QJsonArray> suits;
        // A QHash has no fixed order, so the suits are remembered here in the order of their first
        // line and keep their place from one answer to the next.
        QStringList suitOrder;
        qint64 count = 0;
        qint64 cents = 0;
        for (const CartLine &line : cart.lines) {
            const QJsonObject out = lineData(cart, line);
            // Invalid lines are shown in their own list and leave before the sums, so they add
            // neither to "totalAmount" nor to "totalGoodsNum".
            if (!line.invalidReason.isEmpty()) {
                invalid.append(out);
                continue;
            }
            count += pieces(cart, line);
            cents += unitCents(line) * pieces(cart, line);
            if (line.skuKey.isEmpty()) {
                plain.append(out);
            } else {
                if (!suits.contains(line.skuKey))
                    suitOrder << line.skuKey;
                suits[line.skuKey].append(out);
            }
        }
        QJsonArray groups;
        if (!plain.isEmpty())
            groups.append(QJsonObject{{"enjoyDiscountStatus", 0}, {"goodsList", plain}});
        for (const QString &suitKey : suitOrder) {
            const qint64 sets = cart.suitSets.value(suitKey, 1);
            groups.append(QJsonObject{{"enjoyDiscountStatus", 2},
                                      {"activityGroupBuyNum", sets},
                                      {"activityGroupKey", suitKey},
                                      {"activityRule", QJsonObject{{"activityType", 13}, {"subActivityType", 1301},
                                                                   {"ruleContent", QStringLiteral("套装")},
                                                                   {"activityGroupKey", suitKey}}},
                                      {"goodsList", suits.value(suitKey)}});
        }
        QJsonArray giftGroups;
        for (const CartGift &gift : gifts) {
            // An activity appears as soon as one valid line belongs to it, even far below the
            // threshold, so that the client can show what is still to be bought.
            bool present = false;
            for (const CartLine &line : cart.lines)
                present = present || (line.invalidReason.isEmpty() && gift.goodsIds.contains(line.goodsId));
            if (!present)
                continue;
            // Reaching the threshold exactly is enough: with 10000 cents required, 10000 qualifies
            // and 9999 does not.
            const bool met = giftBasis(cart, gift) >= gift.thresholdCents;
            QJsonArray giftGoods;
            if (const QJsonObject *entry = findGoods(gift.giftGoodsId)) {
                // The gift is offered in the first SKU of its goods.
                const QJsonObject sku = entry->value(QStringLiteral("skuList")).toArray().first().toObject();
                giftGoods.append(QJsonObject{{"goodsId", gift.giftGoodsId},
                                             {"skuId", sku.value(QStringLiteral("skuId"))},
                                             {"title", entry->value(QStringLiteral("title"))},
                                             {"skuImage", entry->value(QStringLiteral("defaultImageUrl"))},
                                             {"buyNum", 1},
                                             {"salePrice", "0.00"},
                                             {"isValid", true}});
            }
            // Status 2 means the threshold is met, 1 that it is not. A stored choice counts only
            // while it is met; below it "sendGiftStatus" is 0, but the choice is kept and returns
            // when the cart grows again.
            giftGroups.append(QJsonObject{{"activityRule", giftRule(gift)},
                                          {"enjoyDiscountStatus", met ? 2 : 1},
                                          {"sendGiftStatus", met ? cart.giftChoices.value(gift.activityId, 1) : 0},
                                          {"giftGoodsList", giftGoods}});
        }
        return {{"activityGroupList", groups},
                {"invalidGoodsList", invalid},
                {"hasInvalid", !invalid.isEmpty()},
                {"totalAmount", cartsCentsText(cents)},
                {"totalGoodsNum", count},
                {"cartKey", key},
                {"tradeTrackId", cart.tradeTrackId},
                {"buyerInfo", QJsonObject{{"wid", cart.buyerWid}}},
                {"giftActivityGroupList", giftGroups}};
    }

    // The cart the request names, or the refusal; a request without a key gets none.
    std::variant<QString, QJsonObject> namedCart(const QJsonObject &param, const QString &wid) const
    {
        // An empty text is a valid outcome meaning "no key sent". add() then opens a cart and
        // clear() has nothing to do; the other callers go through existingCart(), which refuses
        // it.
        const QString key = param.value(QStringLiteral("cartKey")).toString().trimmed();
        if (key.isEmpty())
            return QString();
        const auto it = carts.constFind(key);
        // An unknown key and a cart of another account or store get the same refusal, so the
        // answer does not tell that such a cart exists.
        if (it == carts.cend() || it->wid != wid || it->storeId != cartsText(param.value(QStringLiteral("storeId"))))
            return cartsError(NoCartCode, QStringLiteral("购物车不存在"));
        return key;
    }

    // Adds the sent goods to the named cart, or to a new one when no key is sent. It works on a
    // copy that is stored at the end, so one refused item leaves the stored cart as it was,
    // including the items before it.
    QJsonObject add(const QJsonObject &param, const QString &wid)
    {
        auto named = namedCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        const QJsonArray list = param.value(QStringLiteral("goodsList")).toArray();
        if (list.isEmpty())
            return cartsError(BadRequestCode, QStringLiteral("goodsList 缺失"));
        QString key = std::get<QString>(named);
        Cart cart = key.isEmpty() ? Cart{wid, cartsText(param.value(QStringLiteral("storeId"))), QString(), 0, {}, {}, {}}
                                  : carts.value(key);
        cart.buyerWid = cartsNumber(param.value(QStringLiteral("ecBizWid")));
        for (const QJsonValue &value : list) {
            const QJsonObject item = value.toObject();
            const qint64 goodsId = cartsNumber(item.value(QStringLiteral("goodsId")), -1);
            const qint64 skuId = cartsNumber(item.value(QStringLiteral("skuId")), -1);
            const qint64 buyNum = cartsNumber(item.value(QStringLiteral("buyNum")));
            const QJsonObject *entry = findGoods(goodsId);
            const std::optional<QJsonObject> sku = entry ? findSku(*entry, skuId) : std::nullopt;
            // Covers unknown goods, an unknown SKU and a number that is missing or below 1. After
            // this check `entry` and `sku` can be used without further tests.
            if (!sku || buyNum < 1)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            if (entry->contains(QStringLiteral("isCanAdd")) && !entry->value(QStringLiteral("isCanAdd")).toBool())
                return cartsError(NoGoodsCode, entry->value(QStringLiteral("errorMsg")).toString());
            if (!sku->value(QStringLiteral("inStock")).toBool())
                return cartsError(NoStockCode, QStringLiteral("该商品未入库"));
            // Goods with a purchase limit need a customer, so this depends on buyerWid having been
            // set from the request above.
            if (cartsNumber(entry->value(QStringLiteral("goodsLimitSwitch"))) == 1 && cart.buyerWid == 0)
                return cartsError(NeedCustomerCode, QStringLiteral("此商品限购，需选择客户"));
            const qint64 activityId = cartsNumber(item.value(QStringLiteral("activityId")));
            const QString skuKey = cartsText(item.value(QStringLiteral("skuKey")));
            // `already` counts the pieces of this SKU over all its lines, since they draw on the
            // same stock. `at` is the line with the same activity and suit as well, the one this
            // item would join.
            qsizetype at = -1;
            qint64 already = 0;
            for (qsizetype i = 0; i < cart.lines.size(); ++i) {
                const CartLine &line = cart.lines.at(i);
                if (line.goodsId != goodsId || line.skuId != skuId)
                    continue;
                already += pieces(cart, line);
                if (line.activityId == activityId && line.skuKey == skuKey)
                    at = i;
            }
            const qint64 stock = cartsNumber(sku->value(QStringLiteral("availableStockNum")));
            // The stock is a limit only for goods whose "isAllowOversold" is 2. With 3 in the
            // cart, 2 more and a stock of 4, the sum 5 is refused.
            if (cartsNumber(entry->value(QStringLiteral("isAllowOversold"))) == 2 && already + buyNum > stock)
                return cartsError(NoStockCode, QStringLiteral("库存不足"));
            // This cap holds for goods that may be oversold too. It applies per SKU, not to the
            // cart as a whole.
            if (already + buyNum > 99999)
                return cartsError(NoStockCode, QStringLiteral("最多可添加99999件"));
            // A plain line grows by the new number. A suit line that is already there keeps its
            // number per set, because more suits are counted in suitSets.
            if (at >= 0 && skuKey.isEmpty()) {
                cart.lines[at].buyNum += buyNum;
            } else if (at < 0) {
                // A new line starts at the sale price, its member flag being false; the client
                // switches it through modify(). An item number used by a request that is refused
                // later is not given out again.
                CartLine line{goodsId, skuId, buyNum, activityId,
                              cartsNumber(item.value(QStringLiteral("activityType"))),
                              QStringLiteral("ITEM%1").arg(nextItem++), skuKey, false, QString()};
                cart.lines.append(line);
            }
            if (!skuKey.isEmpty()) {
                const qint64 sets = qMax<qint64>(1, cartsNumber(param.value(QStringLiteral("suitBuyNum")), 1));
                cart.suitSets[skuKey] = at >= 0 ? cart.suitSets.value(skuKey, 1) + sets : sets;
            }
        }
        // The key is given once every item has passed, so a refused request uses up no cart
        // number. Cart and track share the number: the first pair is CART000001 and TRACK000001.
        if (key.isEmpty()) {
            key = QStringLiteral("CART%1").arg(nextCart, 6, 10, QLatin1Char('0'));
            cart.tradeTrackId = QStringLiteral("TRACK%1").arg(nextCart, 6, 10, QLatin1Char('0'));
            ++nextCart;
        }
        carts.insert(key, cart);
        return cartsOk(cartData(key, cart));
    }

    // The cart a request names; a request without a key names none either.
    std::variant<QString, QJsonObject> existingCart(const QJsonObject &param, const QString &wid) const
    {
        // The refusal for a missing key is the one for an unknown cart, so callers can take the
        // text they get as the key of an existing cart.
        auto named = namedCart(param, wid);
        if (std::holds_alternative<QString>(named) && std::get<QString>(named).isEmpty())
            return cartsError(NoCartCode, QStringLiteral("购物车不存在"));
        return named;
    }

    QJsonObject read(const QJsonObject &param, const QString &wid)
    {
        auto named = existingCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        // A reference into the stored carts, so the buyer set below stays after the answer:
        // reading changes state. The key is known to exist here, so the lookup does not create an
        // empty cart.
        Cart &cart = carts[std::get<QString>(named)];
        // The buyer follows the customer the request is made for.
        cart.buyerWid = cartsNumber(param.value(QStringLiteral("ecBizWid")));
        return cartsOk(cartData(std::get<QString>(named), cart));
    }

    // Finds a line by goods and SKU, and by item id when one is sent. Without it the first line of
    // that SKU is taken, even if others differ in activity or suit. Gives -1 when none fits.
    static qsizetype lineIndex(const Cart &cart, const QJsonObject &info)
    {
        const QString itemId = cartsText(info.value(QStringLiteral("itemId")));
        const qint64 goodsId = cartsNumber(info.value(QStringLiteral("goodsId")), -1);
        const qint64 skuId = cartsNumber(info.value(QStringLiteral("skuId")), -1);
        for (qsizetype i = 0; i < cart.lines.size(); ++i) {
            const CartLine &line = cart.lines.at(i);
            if (line.goodsId == goodsId && line.skuId == skuId && (itemId.isEmpty() || line.itemId == itemId))
                return i;
        }
        return -1;
    }

    // One route for seven kinds of change, chosen by "type". Each works on a copy that is stored
    // after the switch, so any return inside a case leaves the cart untouched.
    QJsonObject modify(const QJsonObject &param, const QString &wid)
    {
        auto named = existingCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        const QString key = std::get<QString>(named);
        Cart cart = carts.value(key);
        cart.buyerWid = cartsNumber(param.value(QStringLiteral("ecBizWid")));
        const qint64 type = cartsNumber(param.value(QStringLiteral("type")), -1);
        switch (type) {
        // Sets the number of a line. Unlike add(), the value sent replaces the old one: 2 sent for
        // a line of 5 leaves 2. Going to 0 is refused; deleting is type 2.
        case 0: {
            const QJsonObject info = param.value(QStringLiteral("modifyCartNumInfo")).toObject();
            const qsizetype at = lineIndex(cart, info);
            const qint64 buyNum = cartsNumber(info.value(QStringLiteral("buyNum")), -1);
            if (at < 0 || buyNum < 1)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            const CartLine &line = cart.lines.at(at);
            const QJsonObject *entry = findGoods(line.goodsId);
            const QJsonObject sku = findSku(*entry, line.skuId).value_or(QJsonObject());
            if (buyNum > 99999)
                return cartsError(NoStockCode, QStringLiteral("最多可添加99999件"));
            if (cartsNumber(entry->value(QStringLiteral("isAllowOversold"))) == 2
                && buyNum > cartsNumber(sku.value(QStringLiteral("availableStockNum"))))
                return cartsError(NoStockCode, QStringLiteral("库存不足"));
            cart.lines[at].buyNum = buyNum;
            break;
        }
        case 1: {
            const QJsonObject info = param.value(QStringLiteral("useActivityInfo")).toObject();
            const qsizetype at = lineIndex(cart, info);
            if (at < 0)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            const QJsonArray used = info.value(QStringLiteral("usedActivityList")).toArray();
            // The list is the full choice, so one without the member activity puts the line back
            // to the sale price. The entry has to be a JSON number; the text "17" does not match.
            cart.lines[at].member = used.contains(QJsonValue(kCartsMemberActivity));
            break;
        }
        case 2: {
            const QJsonArray list = param.value(QStringLiteral("deleteGoodsInfo")).toObject().value(QStringLiteral("goodsList")).toArray();
            for (const QJsonValue &value : list) {
                // The index is looked up afresh for each entry, because every removal shifts the
                // lines behind it. If one entry is not found, none of the deletions is stored.
                const qsizetype at = lineIndex(cart, value.toObject());
                if (at < 0)
                    return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
                cart.lines.removeAt(at);
            }
            break;
        }
        // Clears out the lines that invalidateLine() has marked.
        case 3:
            cart.lines.removeIf([](const CartLine &line) { return !line.invalidReason.isEmpty(); });
            break;
        case 4: {
            const QJsonObject info = param.value(QStringLiteral("sendGiftGoodsInfo")).toObject();
            // The choice is stored whether or not the threshold is met yet; cartData() shows it as
            // soon as it is.
            cart.giftChoices.insert(cartsNumber(info.value(QStringLiteral("activityId"))),
                                    info.value(QStringLiteral("sendGiftStatus")).toBool() ? 1 : 0);
            break;
        }
        // Type 5 sets the number of sets and type 6 removes the suit. Both need "buyNum": a
        // missing one reads as -1 and is refused for the removal too.
        case 5:
        case 6: {
            const QJsonObject info = param.value(QStringLiteral("modifyCartNumInfo")).toObject();
            const QString suitKey = cartsText(info.value(QStringLiteral("skuKey")));
            const qint64 sets = cartsNumber(info.value(QStringLiteral("buyNum")), -1);
            if (suitKey.isEmpty() || !cart.suitSets.contains(suitKey) || sets < 0 || (type == 5 && sets < 1))
                return cartsError(BadRequestCode, QStringLiteral("套装不存在"));
            if (type == 6 || sets == 0) {
                // The count and the lines go together. A count left behind would keep the suit key
                // valid for later requests with no goods under it.
                cart.suitSets.remove(suitKey);
                cart.lines.removeIf([&suitKey](const CartLine &line) { return line.skuKey == suitKey; });
            } else {
                // Only the count changes; the lines keep their number per set, and pieces()
                // multiplies the two when totals are built.
                cart.suitSets.insert(suitKey, sets);
            }
            break;
        }
        default:
            return cartsError(BadRequestCode, QStringLiteral("type 不支持"));
        }
        carts.insert(key, cart);
        return cartsOk(cartData(key, cart));
    }

    // Tells whether the cart qualifies for a gift activity and, if not, how much is missing. Both
    // outcomes are success answers; an error means that the cart or the activity is unknown.
    QJsonObject activityInfo(const QJsonObject &param, const QString &wid) const
    {
        auto named = existingCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        const Cart cart = carts.value(std::get<QString>(named));
        const qint64 activityId = cartsNumber(param.value(QStringLiteral("activityId")));
        for (const CartGift &gift : gifts) {
            if (gift.activityId != activityId)
                continue;
            // With a threshold of 10000 cents and goods for 8050, 1950 is missing and the text
            // names 19.50. Zero or less means the condition is met.
            const qint64 missing = gift.thresholdCents - giftBasis(cart, gift);
            if (missing <= 0)
                return cartsOk(QJsonObject{{"validStatus", true}, {"invalidReason", ""}});
            return cartsOk(QJsonObject{
                {"validStatus", false},
                {"invalidReason", QStringLiteral("未满足活动条件")},
                {"activityConditionInfo",
                 QJsonObject{{"fullSendInfo", QStringLiteral("再买%1元可获赠品").arg(cartsCentsText(missing))}}}});
        }
        return cartsError(NoGoodsCode, QStringLiteral("活动不存在"));
    }

    // The order confirmation. Account and store come from the session and the request; a goods
    // line naming another account or store is refused, and every price is the server's own.
    QJsonObject settle(const QJsonObject &param, const QString &wid)
    {
        const QString store = cartsText(param.value(QStringLiteral("storeId")));
        // An empty list is no error here: the goods may come from the cart found below, and with
        // none at all the answer comes back with committing disabled.
        const QJsonArray sent = param.value(QStringLiteral("goodsList")).toArray();
        QList<CartLine> lines;
        for (const QJsonValue &value : sent) {
            const QJsonObject item = value.toObject();
            const QString itemStore = cartsText(item.value(QStringLiteral("storeId")));
            const QString itemPid = cartsText(item.value(QStringLiteral("pid")));
            // A line that names no store or merchant is accepted. A store that is named must be
            // the acting one, and a pid must be among those the account may act for.
            if ((!itemStore.isEmpty() && itemStore != store) || (!itemPid.isEmpty() && !accountPids.value(wid).contains(itemPid)))
                return cartsError(BadRequestCode, QStringLiteral("商品信息与当前门店不符"));
            CartLine line;
            line.goodsId = cartsNumber(item.value(QStringLiteral("goodsId")), -1);
            line.skuId = cartsNumber(item.value(QStringLiteral("skuId")), -1);
            line.buyNum = cartsNumber(item.value(QStringLiteral("buyNum")));
            const QJsonObject *entry = findGoods(line.goodsId);
            if (!entry)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            // Goods sent without a SKU are taken in their first one.
            if (line.skuId < 0)
                line.skuId = cartsNumber(entry->value(QStringLiteral("skuList")).toArray().first().toObject().value(QStringLiteral("skuId")));
            if (!findSku(*entry, line.skuId) || line.buyNum < 1)
                return cartsError(NoGoodsCode, QStringLiteral("商品不存在"));
            // The client may ask for the member price but not name its amount; unitCents() looks
            // that up, and falls back to the sale price where the SKU has none.
            line.member = cartsNumber(item.value(QStringLiteral("usedMemberDiscount"))) == 1;
            line.skuKey = cartsText(item.value(QStringLiteral("skuKey")));
            lines.append(line);
        }
        // The cart of this billing, when the request belongs to one, says what is bought.
        const QString track = cartsText(param.value(QStringLiteral("tradeTrackId")));
        // Starts from the lines sent, without set counts, so a suit line counts as one set unless
        // a stored cart replaces the lines below.
        Cart basis{wid, store, track, cartsNumber(param.value(QStringLiteral("ecBizWid"))), lines, {}, {}};
        for (auto it = carts.cbegin(); it != carts.cend(); ++it) {
            // The track id must belong to the same account and store. The lines of that cart then
            // replace the sent ones completely, though those still had to pass the checks above.
            // The customer stays the one of the request.
            if (!track.isEmpty() && it->tradeTrackId == track && it->wid == wid && it->storeId == store) {
                basis.lines = it->lines;
                basis.lines.removeIf([](const CartLine &line) { return !line.invalidReason.isEmpty(); });
                // Has to come along with the lines: without it three sets would be priced as one.
                basis.suitSets = it->suitSets;
            }
        }
        QJsonArray commodity;
        qint64 cents = 0;
        for (const CartLine &line : basis.lines) {
            QJsonObject out = lineData(basis, line);
            cents += unitCents(line) * pieces(basis, line);
            commodity.append(out);
        }
        // The prefix differs from the one add() uses, so a track made up here cannot match a
        // cart's. It must be built before the next line, which moves the number on: the first pair
        // is TRACKV000001 and CONFIRM000001.
        const QString trackId = track.isEmpty() ? QStringLiteral("TRACKV%1").arg(nextConfirm, 6, 10, QLatin1Char('0')) : track;
        const QString confirmKey = QStringLiteral("CONFIRM%1").arg(nextConfirm++, 6, 10, QLatin1Char('0'));
        // Nothing to buy is answered as a success whose switches forbid the commit and give the
        // reason. The cart itself is not removed by settling; that is left to clear().
        const bool empty = commodity.isEmpty();
        return cartsOk(QJsonObject{
            {"confirmOrderKey", confirmKey},
            {"tradeTrackId", trackId},
            {"commodity", commodity},
            {"totalAmount", cartsCentsText(cents)},
            {"buyerInfo", QJsonObject{{"wid", basis.buyerWid}}},
            {"commitOrderSwitches", QJsonObject{{"enableCommit", !empty},
                                                {"unableCommitReason", empty ? QStringLiteral("请选择商品") : QString()}}}});
    }

    // Without a key this removes nothing and still reports success, while a key of another account
    // or store is refused as in the other routes.
    QJsonObject clear(const QJsonObject &param, const QString &wid)
    {
        auto named = namedCart(param, wid);
        if (auto *refusal = std::get_if<QJsonObject>(&named))
            return *refusal;
        carts.remove(std::get<QString>(named));
        return cartsOk(QJsonObject{{"status", true}});
    }
};

SandboxCarts::SandboxCarts(const QString &fixturesDir)
    : d(std::make_unique<Private>(fixturesDir))
{
}

// Defined here because unique_ptr needs the complete type of Private to delete it, and only this
// file has it.
SandboxCarts::~SandboxCarts() = default;

bool SandboxCarts::handles(const QString &routeKey) const
{
    return routeKey == kCartsSearchApi || routeKey == kCartsSkuApi || routeKey == kCartsAddApi
           || routeKey == kCartsClearApi || routeKey == kCartsModifyApi || routeKey == kCartsReadApi
           || routeKey == kCartsActivityApi || routeKey == kCartsSettleApi;
}

// The lock covers the checks and the work, so two requests cannot both start from the same copy of
// a cart and lose one change. The account is taken from `wid`, not from the body.
QJsonObject SandboxCarts::answer(const QString &routeKey, const QJsonObject &body, const QString &wid)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    std::lock_guard lock(d->mutex);
    // The right comes first and applies to every route, searching included. The customer check
    // after it relies on the store that has just been accepted.
    if (std::optional<QJsonObject> refusal = d->refuseStore(param))
        return *refusal;
    if (std::optional<QJsonObject> refusal = d->refuseBuyer(param))
        return *refusal;
    if (routeKey == kCartsSearchApi)
        return d->search(param);
    if (routeKey == kCartsSkuApi)
        return d->skuDetail(param);
    if (routeKey == kCartsAddApi)
        return d->add(param, wid);
    if (routeKey == kCartsClearApi)
        return d->clear(param, wid);
    if (routeKey == kCartsModifyApi)
        return d->modify(param, wid);
    if (routeKey == kCartsReadApi)
        return d->read(param, wid);
    if (routeKey == kCartsActivityApi)
        return d->activityInfo(param, wid);
    if (routeKey == kCartsSettleApi)
        return d->settle(param, wid);
    return cartsError("404", QStringLiteral("no such billing route"));
}

void SandboxCarts::reset()
{
    // The hook is copied under the lock and called after it is released. It may reset services
    // that read these carts, and a call back into this object would hang if the mutex were still
    // held.
    std::function<void()> hook;
    {
        std::lock_guard lock(d->mutex);
        d->load();
        hook = d->resetHook;
    }
    if (hook)
        hook();
}

// Replaces the hook set before; an empty function switches it off.
void SandboxCarts::setResetHook(std::function<void()> hook)
{
    std::lock_guard lock(d->mutex);
    d->resetHook = std::move(hook);
}

// For callers inside the program: it checks neither account nor store and leaves the buyer alone,
// unlike the read route. An unknown key gives an empty object.
QJsonObject SandboxCarts::cart(const QString &cartKey) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->carts.constFind(cartKey);
    return it == d->carts.cend() ? QJsonObject() : d->cartData(cartKey, *it);
}

// Marks the first line with these goods, whatever its SKU, and tells whether there was one. The
// reason must not be empty, because an empty text is what marks a line as valid.
bool SandboxCarts::invalidateLine(const QString &cartKey, qint64 goodsId, const QString &reason)
{
    std::lock_guard lock(d->mutex);
    auto it = d->carts.find(cartKey);
    if (it == d->carts.end())
        return false;
    for (CartLine &line : it->lines) {
        if (line.goodsId == goodsId) {
            line.invalidReason = reason;
            return true;
        }
    }
    return false;
}

int SandboxCarts::cartCount() const
{
    std::lock_guard lock(d->mutex);
    return int(d->carts.size());
}

// Numbers go out as texts: ids and cents beyond 2^53 would not survive a JSON double.
QJsonObject SandboxCarts::state() const
{
    // Saves what requests have changed: carts and running numbers. Goods, rights, customers and
    // gift activities are left out, as they come from the fixtures at every start.
    std::lock_guard lock(d->mutex);
    QJsonObject carts;
    for (auto it = d->carts.cbegin(); it != d->carts.cend(); ++it) {
        QJsonArray lines;
        for (const CartLine &line : it->lines)
            lines.append(QJsonObject{{"goodsId", QString::number(line.goodsId)},
                                     {"skuId", QString::number(line.skuId)},
                                     {"buyNum", QString::number(line.buyNum)},
                                     {"activityId", QString::number(line.activityId)},
                                     {"activityType", QString::number(line.activityType)},
                                     {"itemId", line.itemId},
                                     {"skuKey", line.skuKey},
                                     {"member", line.member},
                                     {"invalidReason", line.invalidReason}});
        QJsonObject suitSets;
        for (auto set = it->suitSets.cbegin(); set != it->suitSets.cend(); ++set)
            suitSets.insert(set.key(), QString::number(set.value()));
        QJsonObject giftChoices;
        // JSON keys are texts, so the activity id is written as one and turned back into a number
        // in restoreState().
        for (auto gift = it->giftChoices.cbegin(); gift != it->giftChoices.cend(); ++gift)
            giftChoices.insert(QString::number(gift.key()), QString::number(gift.value()));
        carts.insert(it.key(), QJsonObject{{"wid", it->wid},
                                           {"storeId", it->storeId},
                                           {"tradeTrackId", it->tradeTrackId},
                                           {"buyerWid", QString::number(it->buyerWid)},
                                           {"lines", lines},
                                           {"suitSets", suitSets},
                                           {"giftChoices", giftChoices}});
    }
    return {{"carts", carts},
            {"nextCart", QString::number(d->nextCart)},
            {"nextItem", QString::number(d->nextItem)},
            {"nextConfirm", QString::number(d->nextConfirm)}};
}

// Replaces all carts by the saved ones; they are not merged. Fixture data stays as loaded, so
// restored lines take the prices of the current fixtures. The reset hook is not run.
void SandboxCarts::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    d->carts.clear();
    const QJsonObject carts = state.value(QStringLiteral("carts")).toObject();
    for (auto it = carts.begin(); it != carts.end(); ++it) {
        const QJsonObject json = it.value().toObject();
        Cart cart;
        cart.wid = json.value(QStringLiteral("wid")).toString();
        cart.storeId = json.value(QStringLiteral("storeId")).toString();
        cart.tradeTrackId = json.value(QStringLiteral("tradeTrackId")).toString();
        // cartsNumber() takes the texts that state() writes and plain numbers alike, and gives 0
        // for a missing value, the same as the field's default.
        cart.buyerWid = cartsNumber(json.value(QStringLiteral("buyerWid")));
        for (const QJsonValue &value : json.value(QStringLiteral("lines")).toArray()) {
            const QJsonObject entry = value.toObject();
            CartLine line;
            line.goodsId = cartsNumber(entry.value(QStringLiteral("goodsId")));
            line.skuId = cartsNumber(entry.value(QStringLiteral("skuId")));
            line.buyNum = cartsNumber(entry.value(QStringLiteral("buyNum")));
            line.activityId = cartsNumber(entry.value(QStringLiteral("activityId")));
            line.activityType = cartsNumber(entry.value(QStringLiteral("activityType")));
            line.itemId = entry.value(QStringLiteral("itemId")).toString();
            line.skuKey = entry.value(QStringLiteral("skuKey")).toString();
            line.member = entry.value(QStringLiteral("member")).toBool();
            line.invalidReason = entry.value(QStringLiteral("invalidReason")).toString();
            cart.lines.append(line);
        }
        const QJsonObject suitSets = json.value(QStringLiteral("suitSets")).toObject();
        for (auto set = suitSets.begin(); set != suitSets.end(); ++set)
            cart.suitSets.insert(set.key(), cartsNumber(set.value()));
        const QJsonObject giftChoices = json.value(QStringLiteral("giftChoices")).toObject();
        for (auto gift = giftChoices.begin(); gift != giftChoices.end(); ++gift)
            cart.giftChoices.insert(gift.key().toLongLong(), cartsNumber(gift.value()));
        d->carts.insert(it.key(), cart);
    }
    // A missing or unreadable number, and one below 1, becomes 1, the value load() starts with.
    d->nextCart = qMax<qint64>(1, cartsNumber(state.value(QStringLiteral("nextCart")), 1));
    d->nextItem = qMax<qint64>(1, cartsNumber(state.value(QStringLiteral("nextItem")), 1));
    d->nextConfirm = qMax<qint64>(1, cartsNumber(state.value(QStringLiteral("nextConfirm")), 1));
}
