/*
 * Builds the detail record of a new-retail goods and lists its activities per trade channel. A
 * record is merged from the fixture's own entry, the row of an optional catalogue callback and the
 * fixture's defaults; an optional figures callback then has the last word. Both routes build this
 * record first, because it also tells whether the goods exists and which store owns it. The
 * callbacks and the addresses set by tests can change at run time and are guarded by the mutex,
 * which is released before a callback runs.
 */
#include "SandboxNewRetailDetail.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>

#include <mutex>

namespace {
// Reads a flag that may come as a boolean, a number or text: 0 and "0" are false, 1 and "1" are
// true. A missing value, null, array or object gives the fallback, which is also handed to the
// number reader as its default.
bool nrDetailFlag(const QJsonValue &value, bool otherwise)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble() || value.isString())
        return SandboxJsonText::integer(value, otherwise ? 1 : 0) != 0;
    return otherwise;
}

QJsonObject nrDetailError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}
} // namespace

struct SandboxNewRetailDetail::Private
{
    // Not recursive: code that holds it must not call detail() or a setter.
    mutable std::mutex mutex;
    QJsonObject defaults;
    QJsonObject goods;      // by goods id text: the detail figures
    QJsonObject activities; // by goods id text, then channel text
    // Returns nullopt for goods it does not know. While no catalogue is set, detail() makes up a
    // row for the ids of its fixed range.
    std::function<std::optional<QJsonObject>(qint64)> catalogue;
    // Changes the finished record in place, so it can replace any of its fields.
    std::function<void(qint64, QJsonObject &)> figures;
    QHash<qint64, QString> originalUrls; // set by tests
};

SandboxNewRetailDetail::SandboxNewRetailDetail(const QString &fixturesDir) : d(std::make_unique<Private>())
{
    const QJsonObject file =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("newretail_detail.json")));
    d->defaults = file.value(QStringLiteral("defaults")).toObject();
    d->goods = file.value(QStringLiteral("goods")).toObject();
    d->activities = file.value(QStringLiteral("activities")).toObject();
}

// Delegates first, so the fixture is loaded either way. No lock is needed, as no other thread can
// know the object yet.
SandboxNewRetailDetail::SandboxNewRetailDetail(const QString &fixturesDir,
                                               std::function<std::optional<QJsonObject>(qint64)> catalogue)
    : SandboxNewRetailDetail(fixturesDir)
{
    d->catalogue = std::move(catalogue);
}

SandboxNewRetailDetail::~SandboxNewRetailDetail() = default;

bool SandboxNewRetailDetail::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(DetailApi) || routeKey == QLatin1String(ActivitiesApi);
}

SandboxAnswer SandboxNewRetailDetail::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.gatewayAddress));
}

// A detail() call already under way finishes with the catalogue it copied; later calls use the new
// one.
void SandboxNewRetailDetail::setCatalogue(std::function<std::optional<QJsonObject>(qint64)> catalogue)
{
    std::lock_guard lock(d->mutex);
    d->catalogue = std::move(catalogue);
}

void SandboxNewRetailDetail::setFigures(std::function<void(qint64, QJsonObject &)> figures)
{
    std::lock_guard lock(d->mutex);
    d->figures = std::move(figures);
}

void SandboxNewRetailDetail::setOriginalUrl(qint64 goodsId, const QString &address)
{
    std::lock_guard lock(d->mutex);
    d->originalUrls.insert(goodsId, address);
}

// Forgets only the addresses set by tests. The callbacks stay connected and the fixture is not
// read again.
void SandboxNewRetailDetail::reset()
{
    std::lock_guard lock(d->mutex);
    d->originalUrls.clear();
}

// Returns nullopt when the catalogue does not know the goods or, without a catalogue, when the id
// is out of range. The record still carries "storeId", which answer() needs for its owner check
// and then removes.
std::optional<QJsonObject> SandboxNewRetailDetail::detail(qint64 goodsId, const QString &gatewayAddress) const
{
    std::function<std::optional<QJsonObject>(qint64)> catalogue;
    std::function<void(qint64, QJsonObject &)> figures;
    QJsonObject own;
    QJsonObject defaults;
    std::optional<QString> address;
    {
        // Everything needed is copied under the lock and used after it. The callbacks reach into
        // other services, and one that came back to this object would block forever if the lock
        // were still held.
        std::lock_guard lock(d->mutex);
        // The optional tells "not set" from "set to an empty text", and an empty address set on
        // purpose still replaces the usual one.
        if (d->originalUrls.contains(goodsId))
            address = d->originalUrls.value(goodsId);
        catalogue = d->catalogue;
        figures = d->figures;
        own = d->goods.value(QString::number(goodsId)).toObject();
        defaults = d->defaults;
    }
    QJsonObject row;
    if (catalogue) {
        const std::optional<QJsonObject> found = catalogue(goodsId);
        if (!found)
            return std::nullopt;
        row = *found;
    } else {
        // Stand-alone mode: the title carries the position in the range padded to three digits, so
        // the first id ends in 001. Such goods are off the shelf but sellable unless their fixture
        // entry says otherwise.
        if (goodsId < FirstGoodsId || goodsId > LastGoodsId)
            return std::nullopt;
        row = {{QStringLiteral("storeId"), QString::fromLatin1(StoreId)},
               {QStringLiteral("title"), own.contains(QStringLiteral("title")) ? own.value(QStringLiteral("title")).toString() : QStringLiteral("新零售商品%1").arg(goodsId - FirstGoodsId + 1, 3, 10, QLatin1Char('0'))},
               {QStringLiteral("isPutAway"), nrDetailFlag(own.value(QStringLiteral("isPutAway")), false) ? 1 : 0},
               {QStringLiteral("isCanSell"), nrDetailFlag(own.value(QStringLiteral("isCanSell")), true)}};
    }
    // Takes the first source that has the key: the goods' own entry, the catalogue row, the
    // defaults, then the given value. A key present with null counts as found.
    const auto pick = [&](const char *key, const QJsonValue &otherwise) {
        const QString name = QString::fromLatin1(key);
        if (own.contains(name))
            return own.value(name);
        if (row.contains(name))
            return row.value(name);
        return defaults.contains(name) ? defaults.value(name) : otherwise;
    };
    // The catalogue keeps its stock under other names, so pick() cannot find it there and gets it
    // as the last resort, as text and "0" when absent.
    const auto stockOf = [&row](const char *key) {
        const QJsonValue value = row.value(QString::fromLatin1(key));
        return value.isUndefined() || value.isNull() ? QStringLiteral("0") : SandboxJsonText::text(value);
    };
    // Prices come from the goods' own entry before the catalogue's "minPrice" and "maxPrice". If
    // neither has one, the value is undefined and Qt leaves the key out of the object.
    QJsonObject record{
        {QStringLiteral("goodsId"), goodsId},
        {QStringLiteral("storeId"), SandboxJsonText::text(row.value(QStringLiteral("storeId")))},
        // The catalogue's title and shelf state win: they change through the list.
        {QStringLiteral("title"), row.contains(QStringLiteral("title")) ? row.value(QStringLiteral("title"))
                                                                        : own.value(QStringLiteral("title"))},
        {QStringLiteral("defaultImageUrl"), pick("defaultImageUrl", QString())},
        {QStringLiteral("isPutAway"), row.contains(QStringLiteral("isPutAway"))
                                          ? nrDetailFlag(row.value(QStringLiteral("isPutAway")), false)
                                          : nrDetailFlag(own.value(QStringLiteral("isPutAway")), false)},
        {QStringLiteral("isCanSell"), nrDetailFlag(pick("isCanSell", true), true)},
        {QStringLiteral("saleChannelType"), pick("saleChannelType", 0)},
        {QStringLiteral("goodsShowType"), pick("goodsShowType", 1)},
        {QStringLiteral("goodsBizType"), pick("goodsBizType", 0)},
        {QStringLiteral("onlineStockNum"), pick("onlineStockNum", stockOf("avaliableStockNum"))},
        {QStringLiteral("offlineStockNum"), pick("offlineStockNum", stockOf("storeStockNum"))},
        {QStringLiteral("minSalePrice"), own.contains(QStringLiteral("minSalePrice")) ? own.value(QStringLiteral("minSalePrice"))
                                                                                       : row.value(QStringLiteral("minPrice"))},
        {QStringLiteral("maxSalePrice"), own.contains(QStringLiteral("maxSalePrice")) ? own.value(QStringLiteral("maxSalePrice"))
                                                                                       : row.value(QStringLiteral("maxPrice"))},
    };
    // The catalogue's address only shows whether the goods has a page; the address answered is
    // built on the gateway in either case. Without a catalogue, goods have a page unless their
    // entry sets "noOriginalUrl".
    const bool hasPage = catalogue ? !SandboxJsonText::text(row.value(QStringLiteral("goodsOriginalUrl"))).isEmpty()
                                   : !nrDetailFlag(own.value(QStringLiteral("noOriginalUrl")), false);
    if (hasPage)
        record.insert(QStringLiteral("goodsOriginalUrl"),
                      gatewayAddress + QLatin1String(GoodsPage) + QStringLiteral("?goodsId=%1").arg(goodsId));
    // Comes after the usual address, so it also gives a page to goods that have none.
    if (address)
        record.insert(QStringLiteral("goodsOriginalUrl"), *address);
    // Runs last so that current figures beat the fixture's: an "onlineStockNum" of "5" in the
    // entry becomes "3" if the callback inserts "3".
    if (figures)
        figures(goodsId, record);
    return record;
}

// Checks the id, then the goods, then the store, so unknown goods get NoGoodsCode whichever store
// asks. A key other than DetailApi is answered with the activities.
QJsonObject SandboxNewRetailDetail::answer(const QString &routeKey, const QJsonObject &body,
                                           const QString &gatewayAddress) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const qint64 goodsId = SandboxJsonText::integer(param.value(QStringLiteral("goodsId")), 0);
    if (goodsId <= 0)
        return nrDetailError(BadRequestCode, QStringLiteral("参数错误"));
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    std::optional<QJsonObject> record = detail(goodsId, gatewayAddress);
    if (!record)
        return nrDetailError(NoGoodsCode, QStringLiteral("商品不存在"));
    const QString owner = record->value(QStringLiteral("storeId")).toString();
    // The request must name the one store served here, and the goods must belong to it; a record
    // without an owner passes the second test.
    if (store != QLatin1String(StoreId) || (!owner.isEmpty() && owner != store))
        return nrDetailError(OtherStoreCode, QStringLiteral("该商品不属于当前门店"));
    record->remove(QStringLiteral("storeId"));
    if (routeKey == QLatin1String(DetailApi))
        return SandboxJsonText::success(*record);

    // A missing channel reads as 0 and is refused like any number other than 1 and 2.
    const qint64 channel = SandboxJsonText::integer(param.value(QStringLiteral("applyTradeChannel")), 0);
    if (channel != 1 && channel != 2)
        return nrDetailError(BadRequestCode, QStringLiteral("参数错误"));
    QJsonArray list;
    {
        // detail() has released the mutex by now, so it can be taken again. Goods or channels
        // without an entry give an empty list, not an error.
        std::lock_guard lock(d->mutex);
        list = d->activities.value(QString::number(goodsId)).toObject().value(QString::number(channel)).toArray();
    }
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pid"), 3006},
                                                {QStringLiteral("storeId"), store.toLongLong()},
                                                {QStringLiteral("goodsId"), goodsId},
                                                {QStringLiteral("tradeChannel"), channel},
                                                {QStringLiteral("activityList"), list}});
}
