/*
 * Keeps the online and offline stock of each SKU per warehouse and answers the stock query and the
 * stock change. A goods is worked out by describe() from catalogue, fixture and default warehouses
 * when it is first needed; goodsRecord() then stores the result in m_goods, and later reads and
 * changes use that record. The mutex guards the tables and is released while the catalogue is
 * asked. state() and restoreState() carry the stored records over a restart, while load() drops
 * them.
 */
#include "SandboxNewRetailStock.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

#include <limits>

namespace {
// Stands for "no whole number" as the fallback of the integer readers. A request that really sends
// the lowest 64-bit value is therefore read as missing.
constexpr qint64 kNrStockMissing = std::numeric_limits<qint64>::min();

QJsonObject nrStockError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

// A whole number of the request, or none when it is absent or no whole number.
std::optional<qint64> nrStockInteger(const QJsonObject &param, const char *key)
{
    const QJsonValue given = param.value(QLatin1String(key));
    // A JSON integer is read exactly over the whole 64-bit range (a change near the limit is
    // refused as beyond it, not misread through a double).
    const qint64 value = given.isDouble() ? given.toInteger(kNrStockMissing)
                                          : SandboxJsonText::integer(given, kNrStockMissing);
    if (value == kNrStockMissing)
        return std::nullopt;
    return value;
}

// The rights text is split at semicolons and compared key by key, so a longer key that merely
// contains the wanted one does not count.
bool nrStockHolds(const QString &rights, const char *right)
{
    const QStringList keys = rights.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return keys.contains(QLatin1String(right));
}

// The keys are tried in the order given, so the preferred field name goes first. An empty result
// means that none had text.
QString nrStockFirstText(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QString text = SandboxJsonText::text(object.value(QLatin1String(key)));
        if (!text.isEmpty())
            return text;
    }
    return QString();
}
} // namespace

SandboxNewRetailStock::SandboxNewRetailStock(QString fixturesDir)
    : m_fixturesDir(std::move(fixturesDir))
{
    load();
}

// To be set before requests arrive: neither this write nor the read in describe() takes the mutex.
// Records already stored keep what the earlier catalogue said.
void SandboxNewRetailStock::setCatalogue(Catalogue catalogue)
{
    m_catalogue = std::move(catalogue);
}

// Locks by itself, so a caller must not hold the mutex. Clearing m_goods discards the stock
// changes made so far; the goods are described afresh when next asked for.
void SandboxNewRetailStock::load()
{
    std::lock_guard lock(m_mutex);
    m_defaultWarehouses.clear();
    m_fixtureGoods.clear();
    m_goods.clear();
    m_rights = SandboxJsonText::storeRights(m_fixturesDir);
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("newretail_stock.json")));
    for (const QJsonValue &element : fixture.value(QStringLiteral("defaultWarehouses")).toArray()) {
        const QJsonObject w = element.toObject();
        Warehouse warehouse;
        warehouse.warehouseId = SandboxJsonText::integer(w.value(QStringLiteral("warehouseId")), 0);
        warehouse.relationType = int(SandboxJsonText::integer(w.value(QStringLiteral("warehouseRelationType")), 0));
        // A warehouse counts as editable unless the fixture says otherwise. Its singleProductId is
        // not set here, as it depends on the SKU and is given in describe().
        warehouse.editable = w.value(QStringLiteral("isModifyStock")).toBool(true);
        warehouse.online = SandboxJsonText::integer(w.value(QStringLiteral("online")), 0);
        warehouse.offline = SandboxJsonText::integer(w.value(QStringLiteral("offline")), 0);
        m_defaultWarehouses.append(warehouse);
    }
    for (const QJsonValue &element : fixture.value(QStringLiteral("goods")).toArray()) {
        const QJsonObject goods = element.toObject();
        m_fixtureGoods.insert(SandboxJsonText::integer(goods.value(QStringLiteral("goodsId")), 0), goods);
    }
}

void SandboxNewRetailStock::reset()
{
    load();
}

// Works out the starting record of a goods without storing it. Call it with the mutex free: it
// locks briefly to copy the fixture data and then asks the catalogue unlocked.
std::optional<SandboxNewRetailStock::Goods> SandboxNewRetailStock::describe(qint64 goodsId) const
{
    QJsonObject fixture;
    QList<Warehouse> defaults;
    {
        std::lock_guard lock(m_mutex);
        fixture = m_fixtureGoods.value(goodsId);
        defaults = m_defaultWarehouses;
    }
    const std::optional<QJsonObject> listed = m_catalogue ? m_catalogue(goodsId) : std::nullopt;
    // Three things make a goods known: the catalogue lists it, its id lies in the planned range,
    // or the fixture writes it. An id in the range thus has stock even without a catalogue.
    const bool planned = goodsId >= FirstGoodsId && goodsId <= LastGoodsId;
    if (!listed && !planned && fixture.isEmpty())
        return std::nullopt;

    Goods goods;
    goods.goodsId = goodsId;
    goods.storeId = listed ? nrStockFirstText(*listed, {"storeId"}) : QString::fromLatin1(StoreId);
    if (goods.storeId.isEmpty())
        goods.storeId = QString::fromLatin1(StoreId);
    // The title is taken from the catalogue, then the fixture, then built from the id: the first
    // id of the range gives number 001, the next 002.
    goods.title = listed ? nrStockFirstText(*listed, {"title", "goodsTitle"}) : QString();
    if (goods.title.isEmpty())
        goods.title = fixture.value(QStringLiteral("title")).toString();
    if (goods.title.isEmpty())
        goods.title = QStringLiteral("新零售商品%1").arg(goodsId - FirstGoodsId + 1, 3, 10, QLatin1Char('0'));
    goods.imageUrl = listed ? nrStockFirstText(*listed, {"defaultImageUrl", "imageUrl"}) : QString();

    // The catalogue's SKU names, by id.
    QHash<qint64, QString> names;
    QList<qint64> listedSkus;
    if (listed) {
        for (const QJsonValue &sku : listed->value(QStringLiteral("skuList")).toArray()) {
            const qint64 skuId = SandboxJsonText::integer(sku.toObject().value(QStringLiteral("skuId")), 0);
            // An entry without a usable id is skipped, since changes and later lookups find a SKU
            // by its id.
            if (skuId <= 0)
                continue;
            listedSkus.append(skuId);
            names.insert(skuId, nrStockFirstText(sku.toObject(), {"skuName", "title"}));
        }
    }
    // A goods the fixture does not write takes the default warehouses, agreeing with what the
    // catalogue says of it: a channel the catalogue shows at 0 is sold out in every warehouse, and
    // a goods whose catalogue stock texts are both empty is stocked nowhere (no warehouses).
    bool unstocked = false;
    bool onlineOut = false;
    bool offlineOut = false;
    if (listed) {
        const QString online = SandboxJsonText::text(listed->value(QStringLiteral("avaliableStockNum")));
        const QString offline = SandboxJsonText::text(listed->value(QStringLiteral("storeStockNum")));
        // The key must be present, so a catalogue row that says nothing about stock keeps the
        // default warehouses. An empty online text with an offline text of "5" is not unstocked,
        // and neither channel is set to 0.
        unstocked = listed->contains(QStringLiteral("avaliableStockNum")) && online.isEmpty() && offline.isEmpty();
        onlineOut = online == QLatin1String("0");
        offlineOut = offline == QLatin1String("0");
    }
    const bool allZero = fixture.value(QStringLiteral("allZero")).toBool(false);
    // Finishes a SKU for both branches below: numbers its warehouses and, for a goods marked
    // "allZero", empties both channels whatever the warehouses said.
    auto withStock = [goodsId, allZero](Sku sku, QList<Warehouse> warehouses) {
        for (qsizetype i = 0; i < warehouses.size(); ++i) {
            // The number comes from the SKU and the warehouse's place in the list: the second
            // warehouse of SKU 5600201 gets 560020102. update() compares it, so reordering the
            // warehouses changes which number belongs to which.
            warehouses[i].singleProductId = sku.skuId * 100 + i + 1;
            if (allZero)
                warehouses[i].online = warehouses[i].offline = 0;
        }
        Q_UNUSED(goodsId);
        sku.warehouses = warehouses;
        return sku;
    };
    const QJsonArray fixtureSkus = fixture.value(QStringLiteral("skus")).toArray();
    // SKUs written in the fixture replace the catalogue's list; the catalogue then adds only
    // names, matched by id. Its sold-out and unstocked marks are not applied in this branch.
    if (!fixtureSkus.isEmpty()) {
        for (const QJsonValue &element : fixtureSkus) {
            const QJsonObject s = element.toObject();
            Sku sku;
            sku.skuId = SandboxJsonText::integer(s.value(QStringLiteral("skuId")), 0);
            sku.title = names.value(sku.skuId);
            if (sku.title.isEmpty())
                sku.title = s.value(QStringLiteral("title")).toString();
            QList<Warehouse> warehouses = defaults;
            // The presence of the key decides, not its content: an empty "warehouses" array means
            // stocked nowhere, while a missing one means the default warehouses.
            if (s.contains(QStringLiteral("warehouses"))) {
                warehouses.clear();
                for (const QJsonValue &w : s.value(QStringLiteral("warehouses")).toArray()) {
                    const QJsonObject o = w.toObject();
                    Warehouse warehouse;
                    warehouse.warehouseId = SandboxJsonText::integer(o.value(QStringLiteral("warehouseId")), 0);
                    warehouse.relationType = int(SandboxJsonText::integer(o.value(QStringLiteral("warehouseRelationType")), 0));
                    warehouse.editable = o.value(QStringLiteral("isModifyStock")).toBool(true);
                    warehouse.online = SandboxJsonText::integer(o.value(QStringLiteral("online")), 0);
                    warehouse.offline = SandboxJsonText::integer(o.value(QStringLiteral("offline")), 0);
                    warehouses.append(warehouse);
                }
            }
            goods.skus.append(withStock(sku, warehouses));
        }
    } else {
        // A goods for which no SKU is listed still gets one: goods 560020 gets SKU 5600201.
        // Dividing that by 10 leads back to the goods, which the lookups by SKU id rely on.
        if (listedSkus.isEmpty())
            listedSkus.append(goodsId * 10 + 1);
        for (const qint64 skuId : std::as_const(listedSkus)) {
            Sku sku;
            sku.skuId = skuId;
            sku.title = names.value(skuId);
            // Each SKU gets its own copy of the defaults, so setting a channel to 0 here does not
            // touch other goods.
            QList<Warehouse> warehouses = unstocked ? QList<Warehouse>() : defaults;
            for (Warehouse &w : warehouses) {
                if (onlineOut)
                    w.online = 0;
                if (offlineOut)
                    w.offline = 0;
            }
            goods.skus.append(withStock(sku, warehouses));
        }
    }
    return goods;
}

// Returns a copy of the stored record, creating it on first use. The mutex is taken twice, with
// describe() in between, because describe() locks by itself and calls the catalogue. Once stored,
// the record no longer follows the catalogue or the fixture.
std::optional<SandboxNewRetailStock::Goods> SandboxNewRetailStock::goodsRecord(qint64 goodsId) const
{
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_goods.constFind(goodsId);
        if (found != m_goods.constEnd())
            return *found;
    }
    std::optional<Goods> described = describe(goodsId);
    if (!described)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    // Another request may have materialised it meanwhile: the first one stays.
    const auto found = m_goods.constFind(goodsId);
    // Keeping the first record matters, as a stock change may already have been made to it and
    // inserting would undo that change.
    if (found != m_goods.constEnd())
        return *found;
    m_goods.insert(goodsId, *described);
    return described;
}

bool SandboxNewRetailStock::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(QueryApi) || routeKey == QLatin1String(UpdateApi);
}

SandboxAnswer SandboxNewRetailStock::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json));
}

// Passes the "param" object to the handler of the route; a key that is neither of the two gets the
// general parameter error.
QJsonObject SandboxNewRetailStock::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == QLatin1String(QueryApi))
        return query(param);
    if (routeKey == QLatin1String(UpdateApi))
        return update(param);
    return nrStockError("40002", QStringLiteral("参数错误"));
}

QJsonObject SandboxNewRetailStock::query(const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return nrStockError("40010", QStringLiteral("请先选择门店"));
    const std::optional<qint64> goodsId = nrStockInteger(param, "goodsId");
    if (!goodsId)
        return nrStockError("40002", QStringLiteral("缺少商品id"));
    const std::optional<qint64> channel = nrStockInteger(param, "channelType");
    if (!channel || (*channel != Online && *channel != Offline))
        return nrStockError("40002", QStringLiteral("请选择销售渠道"));
    // Looking at a goods also stores its record, so a goods that was only queried appears in
    // state() as well.
    const std::optional<Goods> goods = goodsRecord(*goodsId);
    if (!goods)
        return nrStockError("40400", QStringLiteral("商品不存在"));
    if (goods->storeId != store)
        return nrStockError("40301", QStringLiteral("无权查看其他门店的商品"));

    QJsonArray skus;
    for (const Sku &sku : goods->skus) {
        QJsonArray warehouses;
        for (const Warehouse &w : sku.warehouses) {
            // One row per warehouse with the figure of the requested channel only.
            // "singleProductId" and "stockNum" are what the client has to send back, the latter as
            // "realStockNum", when it changes the stock.
            warehouses.append(QJsonObject{{"warehouseId", w.warehouseId},
                                          {"singleProductId", w.singleProductId},
                                          {"stockNum", *channel == Online ? w.online : w.offline},
                                          {"warehouseRelationType", w.relationType},
                                          {"isModifyStock", w.editable},
                                          {"skuId", sku.skuId}});
        }
        skus.append(QJsonObject{{"skuId", sku.skuId},
                                {"title", sku.title},
                                {"productType", 1},
                                {"skuAttrValueName", sku.title},
                                {"warehouseInfoList", warehouses}});
    }
    const QJsonObject detail{{"goodsId", goods->goodsId},
                             {"goodsTitle", goods->title},
                             {"defaultImageUrl", goods->imageUrl},
                             {"isMutiSku", goods->skus.size() > 1 ? 1 : 0},
                             {"skuStockList", skus}};
    return SandboxJsonText::success(QJsonObject{{"detailVo", detail}});
}

// Adds a signed amount to one channel of one warehouse. The checks go from store and right to
// parameters, goods, SKU and warehouse, and the figure is written only after the last of them, so
// a refusal changes nothing.
QJsonObject SandboxNewRetailStock::update(const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return nrStockError("40010", QStringLiteral("请先选择门店"));
    {
        // Locked in a block of its own, because goodsRecord() further down takes the mutex itself.
        std::lock_guard lock(m_mutex);
        if (!nrStockHolds(RequestContext::judgedRights(store, m_rights.value(store)), StockRight))
            return nrStockError("40300", QStringLiteral("当前账号在该门店没有修改库存的权限"));
    }
    const std::optional<qint64> edit = nrStockInteger(param, "editStockNum");
    const std::optional<qint64> singleProductId = nrStockInteger(param, "singleProductId");
    const std::optional<qint64> realStock = nrStockInteger(param, "realStockNum");
    const std::optional<qint64> channel = nrStockInteger(param, "channelType");
    const std::optional<qint64> warehouseId = nrStockInteger(param, "warehouseId");
    const std::optional<qint64> skuId = nrStockInteger(param, "skuId");
    if (!edit || !singleProductId || !realStock || !channel || !warehouseId || !skuId)
        return nrStockError("40002", QStringLiteral("参数错误"));
    if (*channel != Online && *channel != Offline)
        return nrStockError("40002", QStringLiteral("请选择销售渠道"));
    // The request names no goods, so it is derived from the SKU id: 5600012 gives 560001.
    const qint64 goodsId = *skuId / 10;
    if (!goodsRecord(goodsId))
        return nrStockError("40400", QStringLiteral("商品不存在"));

    std::lock_guard lock(m_mutex);
    // Looked up again under the lock, since a reset or restore may have removed the record after
    // goodsRecord() returned. From here to the write the lock is held, so comparison and change
    // are one step.
    auto goods = m_goods.find(goodsId);
    if (goods == m_goods.end())
        return nrStockError("40400", QStringLiteral("商品不存在"));
    if (goods->storeId != store)
        return nrStockError("40301", QStringLiteral("无权操作其他门店的商品"));
    for (Sku &sku : goods->skus) {
        if (sku.skuId != *skuId)
            continue;
        for (Warehouse &w : sku.warehouses) {
            // Both ids must match, so a number that belongs to another SKU's warehouse does not
            // pass.
            if (w.warehouseId != *warehouseId || w.singleProductId != *singleProductId)
                continue;
            if (!w.editable)
                return nrStockError("40302", QStringLiteral("该仓库的库存不可在此修改"));
            // A reference into the stored record: the assignment below is what changes the stock,
            // and the other channel stays as it is.
            qint64 &current = *channel == Online ? w.online : w.offline;
            // The client sends the figure it last saw. If it saw 8 and the stock is now 6, the
            // change is refused, so it is not applied to a figure the user did not know of.
            if (current != *realStock)
                return nrStockError("40900", QStringLiteral("库存已变化，请刷新后重试"));
            qint64 result = 0;
            // The sum is checked for overflow before it is compared, as signed overflow is
            // undefined in C++. With 5 in stock, an edit of -5 gives 0 and is accepted, while -6
            // gives -1 and is refused.
            if (__builtin_add_overflow(current, *edit, &result))
                return nrStockError("40901", QStringLiteral("库存超出范围"));
            if (result < 0)
                return nrStockError("40901", QStringLiteral("库存不足，减少后库存不能小于0"));
            current = result;
            return SandboxJsonText::success(QJsonObject{{"result", true}});
        }
        // The SKU was found but no warehouse matched, so the search ends here and not with the
        // message for an unknown SKU.
        return nrStockError("40400", QStringLiteral("仓库不存在"));
    }
    return nrStockError("40400", QStringLiteral("商品规格不存在"));
}

std::optional<std::pair<qint64, qint64>> SandboxNewRetailStock::sellableOf(const Sku &sku)
{
    // Stocked nowhere: no figures, rather than a sold-out 0.
    if (sku.warehouses.isEmpty())
        return std::nullopt;
    // Warehouses are added up per channel: 3 online and 4 offline in one, 2 and 0 in another, give
    // 5 and 4.
    qint64 online = 0;
    qint64 offline = 0;
    for (const Warehouse &w : sku.warehouses) {
        online += w.online;
        offline += w.offline;
    }
    return std::make_pair(online, offline);
}

// Sums over the copy that goodsRecord() returns, so the mutex is not held here. The goods is found
// by dividing the SKU id by 10, and the loop confirms that it has the SKU.
std::optional<std::pair<qint64, qint64>> SandboxNewRetailStock::sellable(qint64 skuId) const
{
    const std::optional<Goods> goods = goodsRecord(skuId / 10);
    if (!goods)
        return std::nullopt;
    for (const Sku &sku : goods->skus) {
        if (sku.skuId == skuId)
            return sellableOf(sku);
    }
    return std::nullopt;
}

std::optional<std::pair<qint64, qint64>> SandboxNewRetailStock::goodsSellable(qint64 goodsId) const
{
    const std::optional<Goods> goods = goodsRecord(goodsId);
    if (!goods)
        return std::nullopt;
    // Stays none until a SKU with warehouses is met, which keeps "stocked nowhere" apart from
    // "sold out". One SKU without warehouses and one with 3 and 4 give 3 and 4; SKUs without any
    // warehouses give none.
    std::optional<std::pair<qint64, qint64>> total;
    for (const Sku &sku : goods->skus) {
        if (const std::optional<std::pair<qint64, qint64>> each = sellableOf(sku)) {
            const std::pair<qint64, qint64> sum = total.value_or(std::pair<qint64, qint64>(0, 0));
            total = std::make_pair(sum.first + each->first, sum.second + each->second);
        }
    }
    return total;
}

// The figure of one channel in one warehouse, found by warehouse id alone. A channel type other
// than Online reads the offline figure.
std::optional<qint64> SandboxNewRetailStock::stock(qint64 skuId, qint64 warehouseId, int channelType) const
{
    // Called for its effect: it makes sure the record is stored before the lookup under the lock.
    if (!goodsRecord(skuId / 10))
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    for (const Sku &sku : m_goods.value(skuId / 10).skus) {
        if (sku.skuId != skuId)
            continue;
        for (const Warehouse &w : sku.warehouses) {
            if (w.warehouseId == warehouseId)
                return channelType == Online ? w.online : w.offline;
        }
    }
    return std::nullopt;
}

// Writes the figure directly, without the checks of update(): rights, the editable flag, the
// previous figure and the lower limit of 0 play no part. False means that goods, SKU or warehouse
// was not found.
bool SandboxNewRetailStock::setStock(qint64 skuId, qint64 warehouseId, int channelType, qint64 value)
{
    if (!goodsRecord(skuId / 10))
        return false;
    std::lock_guard lock(m_mutex);
    auto goods = m_goods.find(skuId / 10);
    if (goods == m_goods.end())
        return false;
    for (Sku &sku : goods->skus) {
        if (sku.skuId != skuId)
            continue;
        for (Warehouse &w : sku.warehouses) {
            if (w.warehouseId == warehouseId) {
                (channelType == Online ? w.online : w.offline) = value;
                return true;
            }
        }
    }
    return false;
}

// The saved form of a record, with both channels in each warehouse. Some keys differ from those of
// the query answer, such as "editable" for "isModifyStock", and have to match the ones fromJson()
// reads.
QJsonObject SandboxNewRetailStock::toJson(const Goods &goods)
{
    QJsonArray skus;
    for (const Sku &sku : goods.skus) {
        QJsonArray warehouses;
        for (const Warehouse &w : sku.warehouses) {
            warehouses.append(QJsonObject{{"warehouseId", w.warehouseId}, {"singleProductId", w.singleProductId},
                                          {"relationType", w.relationType}, {"editable", w.editable},
                                          {"online", w.online}, {"offline", w.offline}});
        }
        skus.append(QJsonObject{{"skuId", sku.skuId}, {"title", sku.title}, {"warehouses", warehouses}});
    }
    return {{"goodsId", goods.goodsId}, {"storeId", goods.storeId}, {"title", goods.title},
            {"imageUrl", goods.imageUrl}, {"skus", skus}};
}

// Reads back what toJson() writes. singleProductId is taken as saved and not computed again, so
// numbers handed out before a restart stay valid.
SandboxNewRetailStock::Goods SandboxNewRetailStock::fromJson(const QJsonObject &json)
{
    Goods goods;
    goods.goodsId = SandboxJsonText::integer(json.value(QStringLiteral("goodsId")), 0);
    goods.storeId = json.value(QStringLiteral("storeId")).toString();
    goods.title = json.value(QStringLiteral("title")).toString();
    goods.imageUrl = json.value(QStringLiteral("imageUrl")).toString();
    for (const QJsonValue &s : json.value(QStringLiteral("skus")).toArray()) {
        Sku sku;
        sku.skuId = SandboxJsonText::integer(s.toObject().value(QStringLiteral("skuId")), 0);
        sku.title = s.toObject().value(QStringLiteral("title")).toString();
        for (const QJsonValue &w : s.toObject().value(QStringLiteral("warehouses")).toArray()) {
            const QJsonObject o = w.toObject();
            Warehouse warehouse;
            warehouse.warehouseId = SandboxJsonText::integer(o.value(QStringLiteral("warehouseId")), 0);
            warehouse.singleProductId = SandboxJsonText::integer(o.value(QStringLiteral("singleProductId")), 0);
            warehouse.relationType = int(SandboxJsonText::integer(o.value(QStringLiteral("relationType")), 0));
            // A missing flag reads as editable, the same default as for the fixture.
            warehouse.editable = o.value(QStringLiteral("editable")).toBool(true);
            warehouse.online = SandboxJsonText::integer(o.value(QStringLiteral("online")), 0);
            warehouse.offline = SandboxJsonText::integer(o.value(QStringLiteral("offline")), 0);
            sku.warehouses.append(warehouse);
        }
        goods.skus.append(sku);
    }
    return goods;
}

// Saves just the goods that have a stored record. Goods not used so far are left out and are
// described from catalogue and fixture when first needed.
QJsonObject SandboxNewRetailStock::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray goods;
    for (const Goods &record : m_goods)
        goods.append(toJson(record));
    return {{"goods", goods}};
}

// Replaces the stored records instead of merging: a goods missing from the state is described
// afresh on its next use. For an id saved twice, the later entry stands.
void SandboxNewRetailStock::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    m_goods.clear();
    for (const QJsonValue &element : state.value(QStringLiteral("goods")).toArray()) {
        const Goods goods = fromJson(element.toObject());
        // An element without a usable goods id reads as 0 and is left out.
        if (goods.goodsId > 0)
            m_goods.insert(goods.goodsId, goods);
    }
}
