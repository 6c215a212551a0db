/*
 * Answers the goods list, shelf change and filter requests of one store from a catalogue held in
 * memory. Private::load() builds that catalogue from a fixture file and generated records;
 * answer() strips the route prefix, picks a Private method by route and runs it under the one
 * mutex that guards the catalogue, the rights and the settings. A list answer leaves the lock
 * before the row hook fills in figures, while a shelf change validates its whole id list before it
 * writes. Only shelf flags go out through state() and come back through restoreState(); reset()
 * loads the fixtures afresh.
 */
#include "SandboxNewRetailGoods.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace {

const QString kNrGoodsListRoute = QStringLiteral("/ec/goods/queryGoodsList");
const QString kNrGoodsShelfRoute = QStringLiteral("/ec/goods/updateGoodsShelfStatus");
const QString kNrGoodsFilterRoute = QStringLiteral("/ec/goods/getFilterConditions");
const QString kNrGoodsSubFilterRoute = QStringLiteral("/ec/goods/getSubConditions");
// Kept without a trailing slash, so cutting off its length leaves the slash that the route
// constants above begin with.
const QString kNrGoodsZodudPrefix = QStringLiteral("/zodud");

// What a list row carries of a catalogue record; the rest (SKUs, codes, filter tags, the
// refusal mark) is the sandbox's own.
const QStringList kNrGoodsRowKeys{
    QStringLiteral("goodsId"), QStringLiteral("title"), QStringLiteral("goodsPromotionType"),
    QStringLiteral("goodsBizType"), QStringLiteral("maxPrice"), QStringLiteral("minPrice"),
    QStringLiteral("defaultImageUrl"), QStringLiteral("salesNum"), QStringLiteral("isPutAway"),
    QStringLiteral("isMultiSku"), QStringLiteral("sortNum"), QStringLiteral("isExistEmptyStock"),
    QStringLiteral("isAllStockEmpty"), QStringLiteral("activityTypeList"), QStringLiteral("goodsActivityList"),
    QStringLiteral("statusTag"), QStringLiteral("isCanSell"), QStringLiteral("goodsShowType"),
    QStringLiteral("storeStockNum"), QStringLiteral("avaliableStockNum"), QStringLiteral("saleChannelType"),
    QStringLiteral("goodsBizTagList"), QStringLiteral("isModifyOnlineStock"), QStringLiteral("isModifyOfflineStock")};

// Brings both spellings of a route to one form, so "/zodud/ec/goods/queryGoodsList" becomes
// "/ec/goods/queryGoodsList". The prefix counts only when a slash follows it; a path such as
// "/zodudx/ec" comes back unchanged.
QString nrGoodsRoute(const QString &routeKey)
{
    return routeKey.startsWith(kNrGoodsZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kNrGoodsZodudPrefix.size())
                                                                       : routeKey;
}

qint64 nrGoodsInteger(const QJsonValue &value, qint64 otherwise = 0)
{
    return SandboxJsonText::integer(value, otherwise);
}

QString nrGoodsText(const QJsonValue &value)
{
    return SandboxJsonText::text(value);
}

// The goods ids of a shelf request; none when the list is missing or holds anything but ids.
std::optional<QList<qint64>> nrGoodsIds(const QJsonValue &value)
{
    // A missing key reads as an undefined value, which is not an array, so it ends here too. An
    // empty array passes and yields an empty list, which the caller has to test for itself.
    if (!value.isArray())
        return std::nullopt;
    QList<qint64> ids;
    for (const QJsonValue &element : value.toArray()) {
        // The fallback -1 lets one test below catch both unreadable elements and ids that are zero
        // or negative. One bad element rejects the whole list; duplicates are kept.
        const qint64 id = nrGoodsInteger(element, -1);
        if (id <= 0)
            return std::nullopt;
        ids << id;
    }
    return ids;
}

QString nrGoodsCentsText(qint64 cents)
{
    // The remainder is padded to two digits: 990 gives "9.90" and 5005 gives "50.05". Without the
    // padding the latter would read "50.5".
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// A picture "/download/" serves, so rows load their images from this gateway.
QString nrGoodsPicture(qint64 n)
{
    static const char *const names[] = {"goods_cap", "goods_chocolate", "goods_coffee", "goods_giftbox", "goods_hoodie",
                                        "goods_latte", "goods_mango", "goods_scarf", "goods_shirt", "goods_snack",
                                        "goods_tea", "goods_tee", "goods_tumbler", "goods_water"};
    // Taken from the array itself, so a name added or removed keeps the index below in range. The
    // remainder stays a valid index only for n of zero or more; load() passes 1 and up.
    const auto count = qint64(sizeof(names) / sizeof(names[0]));
    return QStringLiteral("{{GATEWAY}}/download/%1.png").arg(QLatin1String(names[n % count]));
}

// One generated goods: figures vary with the id so lists, filters and bands are mixed.
QJsonObject nrGoodsGenerated(qint64 id, const QString &titlePattern)
{
    // The running number starts at 1, so 560009 has n = 9. All figures below follow from n or the
    // id alone, which makes each reload produce the same goods.
    const qint64 n = id - SandboxNewRetailGoods::FirstGoodsId + 1;
    // Twenty price steps from 9.90 to 104.90: n = 9 gives 990 + 4500 = 5490 cents, "54.90". With n
    // % 20 at 8 or less the price is at most 49.90 and gets filter 401, otherwise 402.
    const qint64 cents = 990 + (n % 20) * 500;
    // Sold out online: 560025, 560075, … (every 50th from the 25th).
    const qint64 online = (n * 7 + 25) % 50;
    // Zero when n is a multiple of 40. Online stock is zero only for an n ending in 25 or 75, so
    // the two never meet and no generated goods has isAllStockEmpty set.
    const qint64 store = (n * 3) % 40;
    // Spreads the goods over groups 101 to 113. 560014 is divisible by 13 and lands in 101; 560009
    // leaves 8 and lands in 109.
    const qint64 group = 101 + id % 13;
    // These tags are what nrGoodsCarries() compares with a list request's filters. They are
    // computed from the same figures as the record, so a change to the stock or price formula
    // moves the tags along with it.
    QJsonArray filters{QJsonObject{{QStringLiteral("filterType"), 1}, {QStringLiteral("filterId"), group}},
                       QJsonObject{{QStringLiteral("filterType"), 2}, {QStringLiteral("filterId"), n % 10 == 0 ? 202 : 201}},
                       QJsonObject{{QStringLiteral("filterType"), 3}, {QStringLiteral("filterId"), online > 0 ? 301 : 302}},
                       QJsonObject{{QStringLiteral("filterType"), 4}, {QStringLiteral("filterId"), cents < 5000 ? 401 : 402}}};
    // Goods of group 101 carry a second tag of type 1, so they are found under the group as well
    // as under its sub-condition. 560014 has n = 14, which is even, and gets 1011.
    if (group == 101)
        filters.append(QJsonObject{{QStringLiteral("filterType"), 1}, {QStringLiteral("filterId"), n % 2 == 0 ? 1011 : 1012}});
    const QString price = nrGoodsCentsText(cents);
    return QJsonObject{
        {QStringLiteral("goodsId"), id},
        {QStringLiteral("title"), titlePattern.arg(n, 3, 10, QLatin1Char('0'))},
        {QStringLiteral("spuCode"), QStringLiteral("SPU%1").arg(id)},
        {QStringLiteral("barCode"), QStringLiteral("69%1").arg(id, 11, 10, QLatin1Char('0'))},
        {QStringLiteral("skuList"), QJsonArray{QJsonObject{{QStringLiteral("skuId"), id * 10 + 1},
                                                           {QStringLiteral("skuName"), QStringLiteral("默认规格")}}}},
        {QStringLiteral("isPutAway"), n % 3 == 0 ? 1 : 0},
        {QStringLiteral("isCanSell"), true},
        {QStringLiteral("saleChannelType"), 1},
        {QStringLiteral("defaultImageUrl"), nrGoodsPicture(n)},
        {QStringLiteral("goodsBizType"), 1},
        {QStringLiteral("goodsShowType"), 1},
        {QStringLiteral("goodsPromotionType"), 0},
        {QStringLiteral("salesNum"), (n * 11) % 300},
        {QStringLiteral("sortNum"), n},
        {QStringLiteral("minPrice"), price},
        {QStringLiteral("maxPrice"), price},
        {QStringLiteral("avaliableStockNum"), QString::number(online)},
        {QStringLiteral("storeStockNum"), QString::number(store)},
        {QStringLiteral("isExistEmptyStock"), online == 0},
        {QStringLiteral("isAllStockEmpty"), online == 0 && store == 0},
        {QStringLiteral("isModifyOnlineStock"), true},
        {QStringLiteral("isModifyOfflineStock"), true},
        {QStringLiteral("goodsOriginalUrl"), QStringLiteral("/web/newretail/goods/%1.html").arg(id)},
        {QStringLiteral("filters"), filters}};
}

// Copies the listed keys that the record has, so a key absent from a fixture record stays absent
// from the row instead of turning into null. Filter tags and the shelfRefused mark are not on the
// list and stay inside.
QJsonObject nrGoodsRow(const QJsonObject &record)
{
    QJsonObject row;
    for (const QString &key : kNrGoodsRowKeys) {
        if (record.contains(key))
            row.insert(key, record.value(key));
    }
    // Overwrites whatever the loop copied for this key, so the flag follows the SKU list even when
    // a fixture record states something else. A missing list counts as zero SKUs and gives 0.
    row.insert(QStringLiteral("isMultiSku"), record.value(QStringLiteral("skuList")).toArray().size() > 1 ? 1 : 0);
    return row;
}

// Type and id have to match within one and the same tag; a type from one tag and an id from
// another do not count. A record without "filters" carries nothing.
bool nrGoodsCarries(const QJsonObject &record, qint64 type, qint64 id)
{
    for (const QJsonValue &element : record.value(QStringLiteral("filters")).toArray()) {
        const QJsonObject tag = element.toObject();
        if (nrGoodsInteger(tag.value(QStringLiteral("filterType"))) == type
            && nrGoodsInteger(tag.value(QStringLiteral("filterId"))) == id)
            return true;
    }
    return false;
}

QJsonObject nrGoodsSuccess(const QJsonValue &data)
{
    return SandboxJsonText::success(data);
}

QJsonObject nrGoodsError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

} // namespace

struct SandboxNewRetailGoods::Private
{
    // The load runs in the constructor body, after all members are initialised, and needs no lock
    // because no other thread can hold the object yet.
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    // Rebuilds the catalogue and settings from the fixtures. After construction the caller must
    // hold the mutex, as reset() does. The figures hook is left alone.
    void load();
    // Returns the error envelope of a request that may not go on, or nothing when it may. Like the
    // methods below, it takes no lock itself and relies on the caller holding the mutex.
    std::optional<QJsonObject> refuse(const QJsonObject &param, bool needRight) const;
    // Rows of one page (before the figures hook) and the total.
    QJsonObject list(const QJsonObject &param, QList<qint64> *pageIds) const;
    QJsonObject shelf(const QJsonObject &param);
    QJsonObject subConditions(const QJsonObject &param) const;

    const QString fixturesDir;
    // Not recursive: a method that already holds it must not call a public method that locks
    // again. It is mutable so that const readers such as goods() and state() can lock it.
    mutable std::mutex mutex;
    QList<QJsonObject> goods; // ascending goods id
    // Goods id to position in the goods list. The positions stay right because that list is only
    // filled in load() and afterwards changed in place, never reordered or shortened.
    QHash<qint64, qsizetype> indexOfId;
    QHash<QString, QString> rights; // store id -> its permission text
    QJsonObject conditions;         // {"conditionList"}
    QJsonObject subConditionLists;  // "<type>:<id>" -> list
    QString refusalMessage;
    bool refusesShelfChange = true;
    std::function<void(qint64, QJsonObject &)> figures;
};

void SandboxNewRetailGoods::Private::load()
{
    goods.clear();
    indexOfId.clear();
    rights = SandboxJsonText::storeRights(fixturesDir);

    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("newretail_goods.json")));
    // Fixture records are gathered by id first, so their order in the file does not matter. Of two
    // records with the same id the later one wins, and ids outside the range are never picked up
    // by the loop below.
    QHash<qint64, QJsonObject> written;
    for (const QJsonValue &element : fixture.value(QStringLiteral("goods")).toArray()) {
        const QJsonObject record = element.toObject();
        written.insert(nrGoodsInteger(record.value(QStringLiteral("goodsId"))), record);
    }
    const QJsonObject generated = fixture.value(QStringLiteral("generated")).toObject();
    const QString titlePattern = generated.value(QStringLiteral("title")).toString(QStringLiteral("新零售商品%1"));
    for (qint64 id = FirstGoodsId; id <= LastGoodsId; ++id) {
        QJsonObject record = written.contains(id) ? written.value(id) : nrGoodsGenerated(id, titlePattern);
        // Set on hand-written records too, replacing any store they name. The store checks in
        // list() and shelf() rely on it.
        record.insert(QStringLiteral("storeId"), QString::fromLatin1(StoreId));
        // The size before the append is the position the record is about to take, so these two
        // lines must keep their order.
        indexOfId.insert(id, goods.size());
        goods.append(record);
    }
    conditions = QJsonObject{{QStringLiteral("conditionList"), fixture.value(QStringLiteral("conditionList"))}};
    subConditionLists = fixture.value(QStringLiteral("subConditions")).toObject();
    refusalMessage = fixture.value(QStringLiteral("shelfRefusedMessage")).toString();
    // Turns the refusal back on, so a reset() also undoes setRefusesShelfChange(false).
    refusesShelfChange = true;
}

std::optional<QJsonObject> SandboxNewRetailGoods::Private::refuse(const QJsonObject &param, bool needRight) const
{
    const QString store = nrGoodsText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return nrGoodsError(NoStoreCode, QStringLiteral("请先选择门店"));
    // The permission text is split at ";" and compared entry by entry, so a longer right that
    // merely contains this one does not count. A store without an entry in the table is looked up
    // with an empty text.
    if (needRight && !RequestContext::judgedRights(store, rights.value(store)).split(QLatin1Char(';')).contains(QLatin1String(GoodsRight)))
        return nrGoodsError(NoRightCode, QStringLiteral("当前账号在该门店没有新零售商品管理的权限"));
    return std::nullopt;
}

// Filters the whole catalogue, then cuts one page out of the result. pageIds receives the ids in
// the same order as the rows, which lets answer() pair them by position; after a refusal it stays
// empty.
QJsonObject SandboxNewRetailGoods::Private::list(const QJsonObject &param, QList<qint64> *pageIds) const
{
    if (std::optional<QJsonObject> refusal = refuse(param, false))
        return *refusal;
    const QString store = nrGoodsText(param.value(QStringLiteral("storeId")));
    // Three cases: an absent key means no shelf filter, 0 or 1 selects that state, and an
    // unreadable value becomes -1, which equals neither state.
    const std::optional<qint64> status = param.contains(QStringLiteral("goodsStatus"))
        ? std::optional<qint64>(nrGoodsInteger(param.value(QStringLiteral("goodsStatus")), -1))
        : std::nullopt;
    const QString search = nrGoodsText(param.value(QStringLiteral("search")));
    const qint64 searchType = nrGoodsInteger(param.value(QStringLiteral("searchType")), 6);
    QList<std::pair<qint64, qint64>> filters;
    for (const QJsonValue &element : param.value(QStringLiteral("filterConditionList")).toArray()) {
        const QJsonObject entry = element.toObject();
        filters.append({nrGoodsInteger(entry.value(QStringLiteral("filterType"))),
                        nrGoodsInteger(entry.value(QStringLiteral("filterId")))});
    }
    const auto matches = [&](const QJsonObject &record) {
        // A store other than the catalogue's is not an error here: no record matches, and the
        // answer is an empty page with a total of 0.
        if (nrGoodsText(record.value(QStringLiteral("storeId"))) != store)
            return false;
        if (status && nrGoodsInteger(record.value(QStringLiteral("isPutAway"))) != *status)
            return false;
        if (!search.isEmpty()) {
            // Bar codes must be equal, including case. Any other searchType, not just 6, falls
            // through to the title and SPU code search, which ignores case.
            if (searchType == 4) {
                if (record.value(QStringLiteral("barCode")).toString() != search)
                    return false;
            } else if (!record.value(QStringLiteral("title")).toString().contains(search, Qt::CaseInsensitive)
                       && !record.value(QStringLiteral("spuCode")).toString().contains(search, Qt::CaseInsensitive)) {
                return false;
            }
        }
        // The entries are joined with "and": asking for types 1/101 and 4/401 leaves only goods
        // carrying both tags. An empty filter list lets all goods through.
        for (const auto &[type, id] : filters) {
            if (!nrGoodsCarries(record, type, id))
                return false;
        }
        return true;
    };
    // Pointers into the goods list avoid copying records that are not on the page. They stay valid
    // because the caller holds the mutex and nothing here changes the list.
    QList<const QJsonObject *> found;
    for (const QJsonObject &record : goods) {
        if (matches(record))
            found << &record;
    }
    // Keeps the page between 1 and 100 rows: a request for 0 gets 1 row, one for 500 gets 100, one
    // without the key gets 10.
    const qint64 pageSize = std::clamp<qint64>(nrGoodsInteger(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 pageIndex = std::max<qint64>(1, nrGoodsInteger(param.value(QStringLiteral("pageIndex")), 1));
    // "start" takes precedence over the page number. With 10 rows a page, start 20 and pageIndex 3
    // both begin at the 21st match; a negative start counts as 0.
    const qint64 start = param.contains(QStringLiteral("start"))
        ? std::max<qint64>(0, nrGoodsInteger(param.value(QStringLiteral("start"))))
        : (pageIndex - 1) * pageSize;
    QJsonArray page;
    // A start past the last match gives an empty page, while totalCount below still reports all
    // matches.
    for (qint64 i = start; i < qint64(found.size()) && i < start + pageSize; ++i) {
        page.append(nrGoodsRow(*found.at(i)));
        pageIds->append(nrGoodsInteger(found.at(i)->value(QStringLiteral("goodsId"))));
    }
    return nrGoodsSuccess(QJsonObject{{QStringLiteral("pageList"), page}, {QStringLiteral("totalCount"), qint64(found.size())}});
}

// Works in two passes: the first checks every id and collects positions, the second writes. An
// error on the last id therefore leaves the earlier ones untouched.
QJsonObject SandboxNewRetailGoods::Private::shelf(const QJsonObject &param)
{
    if (std::optional<QJsonObject> refusal = refuse(param, true))
        return *refusal;
    const qint64 target = nrGoodsInteger(param.value(QStringLiteral("isPutAway")), -1);
    const std::optional<QList<qint64>> ids = nrGoodsIds(param.value(QStringLiteral("goodsIdList")));
    if ((target != 0 && target != 1) || !ids || ids->isEmpty())
        return nrGoodsError(BadRequestCode, QStringLiteral("参数错误"));
    const QString store = nrGoodsText(param.value(QStringLiteral("storeId")));
    QList<qsizetype> indexes;
    bool refused = false;
    for (qint64 id : *ids) {
        const qsizetype index = indexOfId.value(id, -1);
        if (index < 0)
            return nrGoodsError(NoGoodsCode, QStringLiteral("商品不存在"));
        if (nrGoodsText(goods.at(index).value(QStringLiteral("storeId"))) != store)
            return nrGoodsError(OtherStoreCode, QStringLiteral("无权操作其他门店的商品"));
        // Only noted, not answered at once, so an unknown or foreign goods later in the list still
        // gets its own error code. The mark on the record decides, not its id, and
        // setRefusesShelfChange(false) makes it ignored.
        refused = refused || (refusesShelfChange && goods.at(index).value(QStringLiteral("shelfRefused")).toBool());
        indexes << index;
    }
    if (refused) {
        // The platform's way of saying no to this goods: a success envelope whose result is
        // false, with the reason (or nothing) as its message.
        QJsonObject envelope = nrGoodsSuccess(QJsonObject{{QStringLiteral("result"), false}});
        // Replaces the message of the success envelope, also when the text is empty; the
        // envelope's other fields stay those of a success.
        envelope.insert(QStringLiteral("errmsg"), refusalMessage);
        return envelope;
    }
    // An id named twice is simply written twice with the same value, and a goods already in the
    // wanted state still counts as a success.
    for (qsizetype index : std::as_const(indexes))
        goods[index].insert(QStringLiteral("isPutAway"), target);
    return nrGoodsSuccess(QJsonObject{{QStringLiteral("result"), true}});
}

QJsonObject SandboxNewRetailGoods::Private::subConditions(const QJsonObject &param) const
{
    // Builds the key the fixture uses: type 1 and id 101 look up "1:101". An unknown pair yields
    // an empty array, not an error.
    const QString key = QStringLiteral("%1:%2").arg(nrGoodsInteger(param.value(QStringLiteral("type"))))
                            .arg(nrGoodsInteger(param.value(QStringLiteral("id"))));
    return nrGoodsSuccess(QJsonObject{{QStringLiteral("subConditionList"), subConditionLists.value(key).toArray()}});
}

SandboxNewRetailGoods::SandboxNewRetailGoods(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

SandboxNewRetailGoods::~SandboxNewRetailGoods() = default;

bool SandboxNewRetailGoods::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kNrGoodsListRoute, kNrGoodsShelfRoute, kNrGoodsFilterRoute, kNrGoodsSubFilterRoute};
    return routes.contains(nrGoodsRoute(routeKey));
}

// Reads only the request and constants, so it needs no lock. Claiming does not mean accepting: a
// shelf change from another store is claimed here and then turned down by refuse() or the store
// check in shelf().
bool SandboxNewRetailGoods::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    if (nrGoodsText(param.value(QStringLiteral("storeId"))) == QLatin1String(StoreId))
        return true;
    if (nrGoodsRoute(request.routeKey) != kNrGoodsShelfRoute)
        return false;
    // Another store naming new-retail goods: refused here, never changed by the micro-mall.
    for (const QJsonValue &element : param.value(QStringLiteral("goodsIdList")).toArray()) {
        // A single id within the range claims the whole request, even when the other ids lie
        // outside it. Unreadable elements become -1 and are passed over.
        const qint64 id = nrGoodsInteger(element, -1);
        if (id >= FirstGoodsId && id <= LastGoodsId)
            return true;
    }
    return false;
}

QJsonObject SandboxNewRetailGoods::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString key = nrGoodsRoute(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (key == kNrGoodsListRoute) {
        QList<qint64> ids;
        QJsonObject envelope;
        // The hook is copied under the lock and called after it, so setRowFigures() can replace it
        // meanwhile without pulling it away from a running call.
        std::function<void(qint64, QJsonObject &)> figures;
        {
            std::lock_guard lock(d->mutex);
            envelope = d->list(param, &ids);
            figures = d->figures;
        }
        // No ids means an empty page or a refusal. Returning here keeps a refusal envelope from
        // gaining a "pageList" below.
        if (!figures || ids.isEmpty())
            return envelope;
        // Outside the lock: the hook reads other services, which may read this one.
        QJsonObject data = envelope.value(QStringLiteral("data")).toObject();
        QJsonArray page = data.value(QStringLiteral("pageList")).toArray();
        // The hook changes a copy of the row, so row, page and data each have to be put back into
        // their container for the figures to reach the answer. Filtering and the total were
        // settled before this and do not see the hook's values.
        for (qsizetype i = 0; i < page.size() && i < ids.size(); ++i) {
            QJsonObject row = page.at(i).toObject();
            figures(ids.at(i), row);
            page[i] = row;
        }
        data.insert(QStringLiteral("pageList"), page);
        envelope.insert(QStringLiteral("data"), data);
        return envelope;
    }
    std::lock_guard lock(d->mutex);
    // Goes ahead of the general check below because shelf() makes its own, which also asks for the
    // right; the filter routes need only a store.
    if (key == kNrGoodsShelfRoute)
        return d->shelf(param);
    if (std::optional<QJsonObject> refusal = d->refuse(param, false))
        return *refusal;
    if (key == kNrGoodsFilterRoute)
        return nrGoodsSuccess(d->conditions);
    if (key == kNrGoodsSubFilterRoute)
        return d->subConditions(param);
    // Reached when a caller passes a route that handles() would not accept.
    return nrGoodsError(BadRequestCode, QStringLiteral("未知的接口"));
}

std::optional<QJsonObject> SandboxNewRetailGoods::goods(qint64 goodsId) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOfId.value(goodsId, -1);
    if (index < 0)
        return std::nullopt;
    const QJsonObject &record = d->goods.at(index);
    // Starts from the plain list row, without the figures hook, so a hook may call this method
    // without setting itself off again.
    QJsonObject row = nrGoodsRow(record);
    for (const char *key : {"storeId", "spuCode", "barCode", "skuList", "goodsOriginalUrl"}) {
        const QString name = QString::fromLatin1(key);
        if (record.contains(name))
            row.insert(name, record.value(name));
    }
    return row;
}

void SandboxNewRetailGoods::setRowFigures(std::function<void(qint64 goodsId, QJsonObject &row)> figures)
{
    std::lock_guard lock(d->mutex);
    // An empty function switches the hook off. A list answer already under way finishes with the
    // hook it copied.
    d->figures = std::move(figures);
}

void SandboxNewRetailGoods::setShelfRefusalMessage(const QString &message)
{
    std::lock_guard lock(d->mutex);
    d->refusalMessage = message;
}

void SandboxNewRetailGoods::setRefusesShelfChange(bool refuses)
{
    std::lock_guard lock(d->mutex);
    d->refusesShelfChange = refuses;
}

void SandboxNewRetailGoods::reset()
{
    std::lock_guard lock(d->mutex);
    // The files are read while the lock is held, so other threads wait and never see a half-filled
    // catalogue. Shelf changes, the refusal text and the refusal switch return to their fixture
    // values.
    d->load();
}

QJsonObject SandboxNewRetailGoods::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject shelf;
    // Writes the flag of all goods, not just the changed ones, keyed by id as text: 560009 starts
    // as "560009": 1. The refusal settings are not saved.
    for (const QJsonObject &record : d->goods)
        shelf.insert(nrGoodsText(record.value(QStringLiteral("goodsId"))), record.value(QStringLiteral("isPutAway")));
    return {{QStringLiteral("isPutAway"), shelf}};
}

void SandboxNewRetailGoods::restoreState(const QJsonObject &state)
{
    const QJsonObject shelf = state.value(QStringLiteral("isPutAway")).toObject();
    std::lock_guard lock(d->mutex);
    // Goods the saved state does not name keep their present flag. An unknown or non-numeric key,
    // or a value other than 0 and 1, is skipped without stopping the rest. The rights and refusal
    // checks of shelf() do not apply here.
    for (auto it = shelf.begin(); it != shelf.end(); ++it) {
        const qsizetype index = d->indexOfId.value(it.key().toLongLong(), -1);
        const qint64 value = nrGoodsInteger(it.value(), -1);
        if (index >= 0 && (value == 0 || value == 1))
            d->goods[index].insert(QStringLiteral("isPutAway"), value);
    }
}
