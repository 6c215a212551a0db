/*
 * Answers SKU page, price switch and price change requests from figures held in memory. load()
 * reads the fixture, goodsLocked() builds a goods from the fixture or the catalogue and lays the
 * changed prices over it, and both the page and the update work on that copy. Amounts are whole
 * cents inside and two-decimal texts outside, with nrpCents() and nrpText() at the two ends. One
 * mutex guards the tables; the catalogue and the stock hook are called with it released, so
 * neither keeps other requests waiting on it.
 */
#include "SandboxNewRetailPrices.h"

#include "SandboxJsonText.h"
#include "SandboxNewRetailGoods.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {
// One SKU, from the fixture or a catalogue row. The prices are parsed to cents because they are
// compared and formatted; bounds and stock figures stay raw JSON, so the page can hand back a
// null, an empty text or a number unchanged.
struct NrpSku
{
    qint64 skuId = 0;
    QJsonArray skuInfoList;
    qint64 salePrice = 0; // cents
    qint64 merchantSalePrice = 0;
    QJsonValue adviseSalePriceMin; // as the fixture writes it
    QJsonValue adviseSalePriceMax;
    QJsonValue onlineStockNum;
    QJsonValue offlineStockNum;
};

struct NrpGoods
{
    QString storeId;
    QList<NrpSku> skus;
};

// A plain amount of at most two decimals ("12", "12.5", "12.50") in cents; none otherwise.
std::optional<qint64> nrpCents(const QJsonValue &value)
{
    const QString text = value.isDouble() ? SandboxJsonText::text(value) : value.toString().trimmed();
    // The pattern takes no sign, so a negative amount is refused, and at most twelve whole digits,
    // so the multiplication by 100 stays well inside 64 bits.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Padding on the right makes the fraction count hundredths: "12.5" gives "5", then "50", so
    // 1250 cents; "12" has an empty fraction that becomes "00" and gives 1200.
    QString fraction = match.captured(2);
    while (fraction.size() < 2)
        fraction += QLatin1Char('0');
    return match.captured(1).toLongLong() * 100 + fraction.toLongLong();
}

// Inverse of nrpCents(), which yields no negative amounts. The remainder is padded to two digits:
// 1205 splits into 12 and 5 and gives "12.05".
QString nrpText(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// A bound the client reads as none: missing, null, empty or "null"-like text.
std::optional<qint64> nrpBound(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = value.isDouble() ? SandboxJsonText::text(value) : value.toString().trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0
        || text == QLatin1String("<null>") || text == QLatin1String("(null)"))
        return std::nullopt;
    // Text that is not null-like but still no valid amount also ends as none, so it counts as a
    // missing bound.
    return nrpCents(QJsonValue(text));
}

NrpSku nrpSkuFrom(const QJsonObject &object, const QJsonObject &defaults)
{
    // The test is for the key, not for a usable value: a SKU that writes "adviseSalePriceMin":
    // null has no lower bound, even when the defaults give one.
    const auto pick = [&](const char *key) {
        return object.contains(QLatin1String(key)) ? object.value(QLatin1String(key)) : defaults.value(QLatin1String(key));
    };
    NrpSku sku;
    sku.skuId = SandboxJsonText::integer(object.value(QStringLiteral("skuId")), 0);
    sku.skuInfoList = object.value(QStringLiteral("skuInfoList")).toArray();
    sku.salePrice = nrpCents(pick("salePrice")).value_or(0);
    sku.merchantSalePrice = nrpCents(pick("merchantSalePrice")).value_or(0);
    sku.adviseSalePriceMin = pick("adviseSalePriceMin");
    sku.adviseSalePriceMax = pick("adviseSalePriceMax");
    sku.onlineStockNum = pick("onlineStockNum");
    sku.offlineStockNum = pick("offlineStockNum");
    return sku;
}

} // namespace

struct SandboxNewRetailPrices::Private
{
    Private(const QString &dir, Catalogue c) : fixturesDir(dir), catalogue(std::move(c)) {}

    // Takes no lock: the constructor runs it before the object is shared, and reset() calls it
    // with the mutex already held, which a std::mutex cannot take twice.
    void load();
    // The goods as this service prices it, when the acting store may see it. Takes the lock
    // itself; the catalogue is asked before it.
    std::optional<NrpGoods> goodsOf(qint64 goodsId) const;
    // For callers that hold the mutex. `listed` is the catalogue's answer, fetched before locking;
    // it is used only when the fixture does not have the goods.
    std::optional<NrpGoods> goodsLocked(qint64 goodsId, const std::optional<QJsonObject> &listed) const;
    QJsonObject skuPage(const QJsonObject &param) const;
    QJsonObject updatePrice(const QJsonObject &param);

    const QString fixturesDir;
    const Catalogue catalogue;
    mutable std::mutex mutex;
    QHash<qint64, NrpGoods> fixtureGoods;
    QJsonObject defaults;
    QHash<qint64, qint64> prices; // skuId -> cents set by a price change
    QHash<QString, bool> switches;
    QSet<qint64> locked;
    QHash<QString, QString> rights;
    StockFigures stockFigures;
};

void SandboxNewRetailPrices::Private::load()
{
    // Emptied first, so a reset also forgets the price changes and switches set since the last
    // load. The stock hook is left in place.
    fixtureGoods.clear();
    prices.clear();
    switches.clear();
    locked.clear();
    rights = SandboxJsonText::storeRights(fixturesDir);
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("newretail_prices.json")));
    defaults = fixture.value(QStringLiteral("defaults")).toObject();
    const QJsonObject storeSwitch = fixture.value(QStringLiteral("storeSwitch")).toObject();
    for (auto it = storeSwitch.begin(); it != storeSwitch.end(); ++it)
        switches.insert(it.key(), it.value().toBool());
    for (const QJsonValue &id : fixture.value(QStringLiteral("lockedGoods")).toArray())
        locked.insert(SandboxJsonText::integer(id, 0));
    for (const QJsonValue &element : fixture.value(QStringLiteral("goods")).toArray()) {
        const QJsonObject object = element.toObject();
        const qint64 goodsId = SandboxJsonText::integer(object.value(QStringLiteral("goodsId")), 0);
        NrpGoods goods;
        goods.storeId = SandboxJsonText::text(object.value(QStringLiteral("storeId")));
        for (const QJsonValue &sku : object.value(QStringLiteral("skuList")).toArray())
            goods.skus.append(nrpSkuFrom(sku.toObject(), defaults));
        // SKUs can also be made by count, after the written ones: goods 560900 with a count of 25
        // would get ids 56090001 to 56090025. The block itself is the template, so its price,
        // bound and stock keys go to each generated SKU, and %1 in "skuInfo" becomes the number.
        const QJsonObject generated = object.value(QStringLiteral("generatedSkus")).toObject();
        const qint64 count = SandboxJsonText::integer(generated.value(QStringLiteral("count")), 0);
        for (qint64 n = 1; n <= count; ++n) {
            QJsonObject sku = generated;
            sku.insert(QStringLiteral("skuId"), goodsId * 100 + n);
            sku.insert(QStringLiteral("skuInfoList"),
                       QJsonArray{generated.value(QStringLiteral("skuInfo")).toString().arg(n)});
            goods.skus.append(nrpSkuFrom(sku, defaults));
        }
        fixtureGoods.insert(goodsId, goods);
    }
}

std::optional<NrpGoods> SandboxNewRetailPrices::Private::goodsOf(qint64 goodsId) const
{
    const std::optional<QJsonObject> listed = catalogue ? catalogue(goodsId) : std::nullopt;
    std::lock_guard<std::mutex> lock(mutex);
    return goodsLocked(goodsId, listed);
}

std::optional<NrpGoods> SandboxNewRetailPrices::Private::goodsLocked(qint64 goodsId,
                                                                   const std::optional<QJsonObject> &listed) const
{
    NrpGoods goods;
    // The fixture wins over the catalogue. Both branches fill a copy, so the overlay of changed
    // prices below does not alter the loaded data.
    if (fixtureGoods.contains(goodsId)) {
        goods = fixtureGoods.value(goodsId);
    } else if (listed) {
        goods.storeId = SandboxJsonText::text(listed->value(QStringLiteral("storeId")));
        // The catalogue's own price range is where its goods start, so the list and this service
        // agree: the last of several SKUs at the highest price, the others at the lowest.
        const QJsonArray listedSkus = listed->value(QStringLiteral("skuList")).toArray();
        for (qsizetype i = 0; i < listedSkus.size(); ++i) {
            const QJsonObject entry = listedSkus.at(i).toObject();
            QJsonObject sku{{QStringLiteral("skuId"), entry.value(QStringLiteral("skuId"))}};
            const QString name = entry.value(QStringLiteral("skuName")).toString();
            sku.insert(QStringLiteral("skuInfoList"), name.isEmpty() ? QJsonArray() : QJsonArray{name});
            // With three SKUs, indexes 0 and 1 take "minPrice" and index 2 takes "maxPrice"; a
            // single SKU fails the i > 0 test and takes "minPrice".
            const QJsonValue price = listed->value(i > 0 && i + 1 == listedSkus.size() ? QStringLiteral("maxPrice")
                                                                                      : QStringLiteral("minPrice"));
            // Without a readable range price the keys are left out, so that nrpSkuFrom() falls
            // back to the defaults instead of ending at 0.
            if (nrpCents(price)) {
                sku.insert(QStringLiteral("salePrice"), price);
                sku.insert(QStringLiteral("merchantSalePrice"), price);
            }
            goods.skus.append(nrpSkuFrom(sku, defaults));
        }
    } else {
        return std::nullopt;
    }
    // Only the store price is overlaid, by SKU id alone; the merchant price stays as built.
    for (NrpSku &sku : goods.skus)
        sku.salePrice = prices.value(sku.skuId, sku.salePrice);
    return goods;
}

QJsonObject SandboxNewRetailPrices::Private::skuPage(const QJsonObject &param) const
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    const qint64 goodsId =
        SandboxJsonText::integer(param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("goodsId")), 0);
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    if (goodsId <= 0 || pageSize <= 0 || pageIndex <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const std::optional<NrpGoods> goods = goodsOf(goodsId);
    // An unknown goods and another store's goods get the same answer, so the reply does not tell
    // the two apart.
    if (!goods || goods->storeId != store)
        return SandboxJsonText::error(NoGoodsCode, QStringLiteral("商品不存在"));
    StockFigures figures;
    {
        // The hook is copied under the lock and called after its release, so a slow hook does not
        // hold up other requests and one that calls back here does not deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        figures = stockFigures;
    }
    QJsonArray page;
    // Pages count from 1: with 25 SKUs and a page size of 10, page 3 starts at index 20 and holds
    // 5 rows. Page 4 starts at 30, past the end, and gives an empty list with totalCount still 25.
    const qint64 first = (pageIndex - 1) * pageSize;
    for (qint64 i = first; i < qMin<qint64>(goods->skus.size(), first + pageSize); ++i) {
        const NrpSku &sku = goods->skus.at(i);
        QJsonValue online = sku.onlineStockNum;
        QJsonValue offline = sku.offlineStockNum;
        if (figures) {
            if (const std::optional<std::pair<qint64, qint64>> stock = figures(sku.skuId)) {
                online = QString::number(stock->first);
                offline = QString::number(stock->second);
            }
        }
        page.append(QJsonObject{{QStringLiteral("skuId"), sku.skuId},
                                {QStringLiteral("goodsId"), goodsId},
                                {QStringLiteral("skuInfoList"), sku.skuInfoList},
                                {QStringLiteral("salePrice"), nrpText(sku.salePrice)},
                                {QStringLiteral("merchantSalePrice"), nrpText(sku.merchantSalePrice)},
                                {QStringLiteral("adviseSalePriceMin"), sku.adviseSalePriceMin},
                                {QStringLiteral("adviseSalePriceMax"), sku.adviseSalePriceMax},
                                {QStringLiteral("onlineStockNum"), online},
                                {QStringLiteral("offlineStockNum"), offline}});
    }
    return SandboxJsonText::success(
        QJsonObject{{QStringLiteral("pageList"), page}, {QStringLiteral("totalCount"), qint64(goods->skus.size())}});
}

// Entries are collected in `changes` and reach `prices` only after the loop has passed them all,
// so a refused entry leaves no partial change behind.
QJsonObject SandboxNewRetailPrices::Private::updatePrice(const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    const qint64 goodsId = SandboxJsonText::integer(param.value(QStringLiteral("goodsId")), 0);
    const QJsonArray entries = param.value(QStringLiteral("skuList")).toArray();
    if (goodsId <= 0 || entries.isEmpty()
        || SandboxJsonText::integer(param.value(QStringLiteral("updateStorePrice")), 0) != 1)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    // Fetched here and passed to goodsLocked(), because goodsOf() would take the mutex a second
    // time below.
    const std::optional<QJsonObject> listed = catalogue ? catalogue(goodsId) : std::nullopt;

    // Held from the rights check to the last write, so no other change can slip in between the
    // comparison with "originalPrice" and the new price.
    std::lock_guard<std::mutex> lock(mutex);
    if (!RequestContext::judgedRights(store, rights.value(store)).contains(QLatin1String(PriceRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号在该门店没有修改商品价格的权限"));
    // A copy with the current prices. It stays the same during the loop, so a SKU sent twice is
    // checked against the same held price both times, and the later entry wins.
    const std::optional<NrpGoods> goods = goodsLocked(goodsId, listed);
    if (!goods || goods->storeId != store)
        return SandboxJsonText::error(NoGoodsCode, QStringLiteral("商品不存在"));
    // A store without a switch entry counts as switched off.
    if (!switches.value(store, false) || locked.contains(goodsId))
        return SandboxJsonText::error(SwitchOffCode, QStringLiteral("总店未开启改价"));

    QHash<qint64, qint64> changes;
    for (const QJsonValue &element : entries) {
        const QJsonObject entry = element.toObject();
        const qint64 skuId = SandboxJsonText::integer(entry.value(QStringLiteral("skuId")), 0);
        const auto sku = std::find_if(goods->skus.begin(), goods->skus.end(),
                                      [skuId](const NrpSku &each) { return each.skuId == skuId; });
        if (sku == goods->skus.end())
            return SandboxJsonText::error(NoGoodsCode, QStringLiteral("商品规格不存在"));
        const std::optional<qint64> price = nrpCents(entry.value(QStringLiteral("salePrice")));
        if (!price)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("售价格式不正确"));
        // Compared in cents, so "12.5" matches a held 12.50. A missing or unreadable
        // "originalPrice" is refused as stale too.
        const std::optional<qint64> original = nrpCents(entry.value(QStringLiteral("originalPrice")));
        if (!original || *original != sku->salePrice)
            return SandboxJsonText::error(StaleCode, QStringLiteral("售价已变更，请刷新后重试"));
        const std::optional<qint64> min = nrpBound(sku->adviseSalePriceMin);
        const std::optional<qint64> max = nrpBound(sku->adviseSalePriceMax);
        // An absent lower bound with an upper bound of 0 is refused like two zeros. A lower bound
        // of 0 with no upper bound passes this test.
        if ((!min && !max) || (min.value_or(0) == 0 && max && *max == 0))
            return SandboxJsonText::error(PriceRangeCode, QStringLiteral("该规格没有建议售价范围，不能改价"));
        // An absent lower bound acts as 0, an absent upper bound as no limit, and the bounds
        // themselves are allowed: with 10.00 to 20.00, 2000 cents passes and 2001 is refused.
        if (*price < min.value_or(0) || (max && *price > *max))
            return SandboxJsonText::error(PriceRangeCode, QStringLiteral("售价不在建议售价范围内"));
        changes.insert(skuId, *price);
    }
    for (auto it = changes.begin(); it != changes.end(); ++it)
        prices.insert(it.key(), it.value());
    return SandboxJsonText::success(QJsonValue(true));
}

SandboxNewRetailPrices::SandboxNewRetailPrices(const QString &fixturesDir, Catalogue catalogue)
    : d(std::make_unique<Private>(fixturesDir, std::move(catalogue)))
{
    d->load();
}

SandboxNewRetailPrices::SandboxNewRetailPrices(const QString &fixturesDir, const SandboxNewRetailGoods &goods)
    : SandboxNewRetailPrices(fixturesDir, [&goods](qint64 goodsId) { return goods.goods(goodsId); })
{
}

// Defined here, where Private is complete; std::unique_ptr cannot delete it where the header only
// declares it.
SandboxNewRetailPrices::~SandboxNewRetailPrices() = default;

bool SandboxNewRetailPrices::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(SkuListApi) || routeKey == QLatin1String(StoreConfigApi)
        || routeKey == QLatin1String(UpdatePriceApi);
}

// Page and price change check the store themselves. Whatever key is left is answered as the switch
// query, so handles() has to be asked first.
QJsonObject SandboxNewRetailPrices::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == QLatin1String(SkuListApi))
        return d->skuPage(param);
    if (routeKey == QLatin1String(UpdatePriceApi))
        return d->updatePrice(param);
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    std::lock_guard<std::mutex> lock(d->mutex);
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("storeGoodsPriceConfig"), d->switches.value(store, false)}});
}

// Only changed prices and the switches are saved; goods, defaults, locked ids and rights are read
// from the fixtures again. A price is stored under its SKU id, such as "5600011": "12.50", which
// nrpCents() reads back as 1250.
QJsonObject SandboxNewRetailPrices::state() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    QJsonObject prices;
    for (auto it = d->prices.begin(); it != d->prices.end(); ++it)
        prices.insert(QString::number(it.key()), nrpText(it.value()));
    QJsonObject switches;
    for (auto it = d->switches.begin(); it != d->switches.end(); ++it)
        switches.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("prices"), prices}, {QStringLiteral("switches"), switches}};
}

// Lays the saved values over the present ones: a saved switch replaces the fixture's, and a store
// or SKU the state does not mention keeps what it has. An unreadable price is passed over.
void SandboxNewRetailPrices::restoreState(const QJsonObject &state)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const QJsonObject prices = state.value(QStringLiteral("prices")).toObject();
    for (auto it = prices.begin(); it != prices.end(); ++it) {
        if (const std::optional<qint64> cents = nrpCents(it.value()))
            d->prices.insert(it.key().toLongLong(), *cents);
    }
    const QJsonObject switches = state.value(QStringLiteral("switches")).toObject();
    for (auto it = switches.begin(); it != switches.end(); ++it)
        d->switches.insert(it.key(), it.value().toBool());
}

void SandboxNewRetailPrices::reset()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->load();
}

std::optional<std::pair<QString, QString>> SandboxNewRetailPrices::priceRange(qint64 goodsId) const
{
    const std::optional<NrpGoods> goods = d->goodsOf(goodsId);
    // Without a SKU, the two extreme starting values below would come out as the range.
    if (!goods || goods->skus.isEmpty())
        return std::nullopt;
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (const NrpSku &sku : goods->skus) {
        low = std::min(low, sku.salePrice);
        high = std::max(high, sku.salePrice);
    }
    return std::make_pair(nrpText(low), nrpText(high));
}

std::optional<QString> SandboxNewRetailPrices::salePrice(qint64 skuId) const
{
    // Fixture goods carry SKU ids of their own; catalogue goods follow goodsId * 10 + n.
    std::optional<qint64> goodsId;
    {
        // Locked just for the search, since goodsOf() below takes the same mutex.
        std::lock_guard<std::mutex> lock(d->mutex);
        for (auto it = d->fixtureGoods.begin(); it != d->fixtureGoods.end() && !goodsId; ++it) {
            for (const NrpSku &sku : it.value().skus) {
                if (sku.skuId == skuId)
                    goodsId = it.key();
            }
        }
    }
    // A SKU the fixture does not have is split by number: 5600203 gives goods 560020. The loop
    // below then confirms that this goods has the SKU, so a wrong guess ends as none.
    const std::optional<NrpGoods> goods = d->goodsOf(goodsId.value_or(skuId / 10));
    if (!goods)
        return std::nullopt;
    for (const NrpSku &sku : goods->skus) {
        if (sku.skuId == skuId)
            return nrpText(sku.salePrice);
    }
    return std::nullopt;
}

// A page request that copied the earlier hook may still call it after this returns, so what the
// old hook refers to has to outlive such requests.
void SandboxNewRetailPrices::setStockFigures(StockFigures figures)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->stockFigures = std::move(figures);
}

// Also works for a store the fixture does not name. The value is part of state(), so it is saved
// like a price change and lasts until a reset.
void SandboxNewRetailPrices::setPriceSwitch(const QString &storeId, bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->switches.insert(storeId, on);
}
