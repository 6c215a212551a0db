#include "SandboxGoodsCreation.h"

#include "SandboxGoods.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <limits>
#include <optional>

namespace {
constexpr qint64 kCreationMaxStock = 999999;
constexpr double kCreationMaxPrice = 9999999999.0;

QJsonObject creationOk(const QJsonObject &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject creationError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

QString creationText(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'f', 2);
    }
    return value.toString().trimmed();
}

std::optional<qint64> creationInteger(const QJsonValue &value)
{
    if (value.isDouble() && value.toDouble() == double(qint64(value.toDouble())))
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// A price as the app's price fields accept it.
std::optional<double> creationPrice(const QJsonValue &value)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-9]\\d*|0)(\\.\\d{0,2})?$"));
    const QString text = creationText(value);
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const double price = text.toDouble();
    return price <= kCreationMaxPrice ? std::optional<double>(price) : std::nullopt;
}

// Validates one SKU entry and returns it as the store keeps it, with its resulting stock.
std::optional<QJsonObject> creationSku(const QJsonObject &entry, qint64 heldStock, bool stored, QString *why)
{
    const std::optional<double> sale = creationPrice(entry.value(QStringLiteral("salePrice")));
    if (!sale) {
        *why = QStringLiteral("销售价格式错误");
        return std::nullopt;
    }
    const QString originalText = creationText(entry.value(QStringLiteral("originalPrice")));
    if (!originalText.isEmpty()) {
        const std::optional<double> original = creationPrice(entry.value(QStringLiteral("originalPrice")));
        if (!original || *original < *sale) {
            *why = QStringLiteral("市场价不可小于销售价");
            return std::nullopt;
        }
    }
    const QJsonValue editValue = entry.value(QStringLiteral("editStockNum"));
    const std::optional<qint64> edit = creationText(editValue).isEmpty() ? std::optional<qint64>(0) : creationInteger(editValue);
    const std::optional<qint64> available = stored ? std::optional<qint64>(heldStock)
        : (creationText(entry.value(QStringLiteral("availableStockNum"))).isEmpty()
               ? std::optional<qint64>(0)
               : creationInteger(entry.value(QStringLiteral("availableStockNum"))));
    if (!edit || !available || *edit > kCreationMaxStock || *edit < -kCreationMaxStock
        || *available + *edit < 0 || *available + *edit > kCreationMaxStock) {
        *why = QStringLiteral("库存超出范围");
        return std::nullopt;
    }
    QJsonObject sku;
    for (const char *key : {"skuId", "skuAttrKey", "skuAttrMap", "skuAttrValueNameList", "costPrice", "b2cSku"}) {
        if (entry.contains(QLatin1String(key)))
            sku.insert(QLatin1String(key), entry.value(QLatin1String(key)));
    }
    // A record of the stock and prices page names its combination by its custom id and title.
    if (!sku.contains(QStringLiteral("skuAttrKey")) && entry.contains(QStringLiteral("customID")))
        sku.insert(QStringLiteral("skuAttrKey"), entry.value(QStringLiteral("customID")));
    if (!sku.contains(QStringLiteral("skuAttrValueNameList")) && entry.contains(QStringLiteral("disPlayName")))
        sku.insert(QStringLiteral("skuAttrValueNameList"),
                   QJsonArray::fromStringList(creationText(entry.value(QStringLiteral("disPlayName"))).split(QLatin1Char('/'))));
    sku.insert(QStringLiteral("salePrice"), QString::number(*sale, 'f', 2));
    if (!originalText.isEmpty())
        sku.insert(QStringLiteral("originalPrice"), QString::number(originalText.toDouble(), 'f', 2));
    sku.insert(QStringLiteral("availableStockNum"), *available + *edit);
    return sku;
}

// The parts of a goods map every create and update must hold; the refusal text, or none.
std::optional<QString> creationCheckGoods(const QJsonObject &goods)
{
    const QString title = goods.value(QStringLiteral("title")).toString();
    if (title.trimmed().isEmpty() || title.size() > 60)
        return QStringLiteral("商品名称不合法");
    const QJsonArray covers = goods.value(QStringLiteral("goodsImageUrl")).toArray();
    if (covers.isEmpty() || covers.size() > 6)
        return QStringLiteral("请选择1到6张商品图片");
    if (goods.value(QStringLiteral("goodsDescImageList")).toArray().size() > 20)
        return QStringLiteral("详情图片最多20张");
    if (creationText(goods.value(QStringLiteral("categoryId"))).isEmpty())
        return QStringLiteral("请选择商品类目");
    if (goods.value(QStringLiteral("skuList")).toArray().isEmpty())
        return QStringLiteral("请编辑库存价格");
    return std::nullopt;
}

// The category levels of a second-level category id, as the catalogue names them.
QJsonArray creationCategoryList(const QJsonObject &record)
{
    if (record.value(QStringLiteral("categoryList")).isArray())
        return record.value(QStringLiteral("categoryList")).toArray();
    // Fixture goods carry no category: the sandbox files them under 服装/T恤.
    return QJsonArray{QJsonObject{{"categoryId", 9001}, {"title", "服装"}},
                      QJsonObject{{"categoryId", 900101}, {"title", "T恤"}}};
}

QJsonArray creationStringList(const QJsonValue &value)
{
    QJsonArray list;
    for (const QJsonValue &element : value.toArray()) {
        if (!creationText(element).isEmpty())
            list.append(creationText(element));
    }
    return list;
}
} // namespace

bool SandboxGoodsCreation::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(DetailApi) || routeKey == QLatin1String(CreateApi)
        || routeKey == QLatin1String(UpdateApi);
}

QJsonObject SandboxGoodsCreation::detailOf(const QJsonObject &record)
{
    QJsonObject goods = record;
    goods.remove(QStringLiteral("storeId"));
    goods.remove(QStringLiteral("filters"));
    goods.remove(QStringLiteral("numbersAsText"));
    if (!goods.value(QStringLiteral("goodsImageUrl")).isArray()) {
        const QString cover = record.value(QStringLiteral("defaultImageUrl")).toString();
        goods.insert(QStringLiteral("goodsImageUrl"), cover.isEmpty() ? QJsonArray() : QJsonArray{cover});
    }
    if (!goods.contains(QStringLiteral("goodsDescImageList")))
        goods.insert(QStringLiteral("goodsDescImageList"), QJsonArray());
    QJsonArray skus;
    QJsonObject skuMap;
    const QJsonArray stored = record.value(QStringLiteral("skuList")).toArray();
    const bool multi = stored.size() > 1 || record.value(QStringLiteral("isMultiSku")).toInt() == 1;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        QJsonObject sku = stored.at(i).toObject();
        if (!sku.contains(QStringLiteral("skuAttrKey")))
            sku.insert(QStringLiteral("skuAttrKey"), multi ? QStringLiteral("k%1").arg(i + 1) : QString());
        sku.insert(QStringLiteral("goodsId"), record.value(QStringLiteral("goodsId")));
        skus.append(sku);
        if (multi)
            skuMap.insert(sku.value(QStringLiteral("skuAttrKey")).toString(), sku);
    }
    if (!multi && !skus.isEmpty())
        skuMap.insert(QStringLiteral("singleSku"), skus.first());
    goods.insert(QStringLiteral("skuList"), skus);
    goods.insert(QStringLiteral("skuMap"), skuMap);
    goods.insert(QStringLiteral("isMultiSku"), multi);
    if (!goods.contains(QStringLiteral("selectedSaleAttrInfoList")))
        goods.insert(QStringLiteral("selectedSaleAttrInfoList"), QJsonArray());
    if (!goods.contains(QStringLiteral("selectedSaleAttrIdList")))
        goods.insert(QStringLiteral("selectedSaleAttrIdList"), QJsonArray());
    const QJsonArray levels = creationCategoryList(record);
    goods.insert(QStringLiteral("categoryList"), levels);
    if (creationText(goods.value(QStringLiteral("categoryId"))).isEmpty() && levels.size() > 1)
        goods.insert(QStringLiteral("categoryId"), creationText(levels.at(1).toObject().value(QStringLiteral("categoryId"))));
    return goods;
}

QJsonObject SandboxGoodsCreation::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const bool changes = routeKey != QLatin1String(DetailApi);
    if (std::optional<QJsonObject> refusal = m_goods.refuse(param, changes))
        return *refusal;
    const QString store = creationText(param.value(QStringLiteral("storeId")));

    if (routeKey == QLatin1String(CreateApi)) {
        const QJsonObject goods = param.value(QStringLiteral("goods")).toObject();
        if (std::optional<QString> why = creationCheckGoods(goods))
            return creationError(SandboxGoods::BadRequestCode, *why);
        QJsonArray skus;
        for (const QJsonValue &entry : goods.value(QStringLiteral("skuList")).toArray()) {
            QString why;
            const std::optional<QJsonObject> sku = creationSku(entry.toObject(), 0, false, &why);
            if (!sku)
                return creationError(SandboxGoods::BadRequestCode, why);
            QJsonObject kept = *sku;
            kept.remove(QStringLiteral("skuId")); // the store numbers new SKUs itself
            skus.append(kept);
        }
        const QJsonArray covers = creationStringList(goods.value(QStringLiteral("goodsImageUrl")));
        QJsonObject record{{"title", goods.value(QStringLiteral("title"))},
                           {"source", 1},
                           {"goodsBizType", 1},
                           {"subGoodsType", 0},
                           {"isPutAway", 0},
                           {"isCanSell", true},
                           {"goodsShowType", 0},
                           {"salesNum", 0},
                           {"sortNum", 0},
                           {"statusTag", ""},
                           {"defaultImageUrl", covers.first()},
                           {"goodsImageUrl", covers},
                           {"goodsDescImageList", creationStringList(goods.value(QStringLiteral("goodsDescImageList")))},
                           {"categoryId", creationText(goods.value(QStringLiteral("categoryId")))},
                           {"isMultiSku", skus.size() > 1 ? 1 : 0},
                           {"selectedSaleAttrInfoList", goods.value(QStringLiteral("selectedSaleAttrList")).toArray()},
                           {"b2cGoods", goods.value(QStringLiteral("b2cGoods")).toObject()},
                           {"filters", QJsonArray()},
                           {"skuList", skus}};
        QJsonArray attrIds;
        for (const QJsonValue &attribute : goods.value(QStringLiteral("selectedSaleAttrList")).toArray())
            attrIds.append(attribute.toObject().value(QStringLiteral("attributeId")));
        record.insert(QStringLiteral("selectedSaleAttrIdList"), attrIds);
        const qint64 id = m_goods.addGoods(store, record);
        return creationOk({{"goodsId", id}});
    }

    const QJsonValue idValue = routeKey == QLatin1String(UpdateApi)
        ? param.value(QStringLiteral("goods")).toObject().value(QStringLiteral("goodsId"))
        : param.value(QStringLiteral("goodsId"));
    const std::optional<qint64> goodsId = creationInteger(idValue);
    if (!goodsId)
        return creationError(SandboxGoods::BadRequestCode, QStringLiteral("参数错误"));
    const std::optional<QJsonObject> record = m_goods.goods(*goodsId);
    if (!record)
        return creationError(SandboxGoods::NoGoodsCode, QStringLiteral("商品不存在"));
    if (creationText(record->value(QStringLiteral("storeId"))) != store)
        return creationError(SandboxGoods::OtherStoreCode, QStringLiteral("不能操作其他门店的商品"));

    if (routeKey == QLatin1String(DetailApi))
        return creationOk({{"goods", detailOf(*record)}});

    // Update: checked as a whole first, then applied under the store's lock.
    const QJsonObject goods = param.value(QStringLiteral("goods")).toObject();
    if (std::optional<QString> why = creationCheckGoods(goods))
        return creationError(SandboxGoods::BadRequestCode, *why);
    QHash<qint64, qint64> heldStock;
    for (const QJsonValue &sku : record->value(QStringLiteral("skuList")).toArray()) {
        if (const std::optional<qint64> skuId = creationInteger(sku.toObject().value(QStringLiteral("skuId"))))
            heldStock.insert(*skuId, creationInteger(sku.toObject().value(QStringLiteral("availableStockNum"))).value_or(0));
    }
    QJsonArray skus;
    for (const QJsonValue &entry : goods.value(QStringLiteral("skuList")).toArray()) {
        const std::optional<qint64> skuId = creationInteger(entry.toObject().value(QStringLiteral("skuId")));
        const bool stored = skuId && heldStock.contains(*skuId);
        QString why;
        const std::optional<QJsonObject> sku = creationSku(entry.toObject(), stored ? heldStock.value(*skuId) : 0, stored, &why);
        if (!sku)
            return creationError(SandboxGoods::BadRequestCode, why);
        QJsonObject kept = *sku;
        if (!stored)
            kept.insert(QStringLiteral("skuId"), QJsonValue(QJsonValue::Undefined));
        skus.append(kept);
    }
    // New SKUs of an edit are numbered under their goods, clear of the ids it holds.
    qint64 nextSkuId = *goodsId * 1000 + 1;
    for (qsizetype i = 0; i < skus.size(); ++i) {
        QJsonObject sku = skus.at(i).toObject();
        if (sku.contains(QStringLiteral("skuId")))
            continue;
        while (heldStock.contains(nextSkuId))
            ++nextSkuId;
        sku.insert(QStringLiteral("skuId"), nextSkuId++);
        skus[i] = sku;
    }
    const QJsonArray covers = creationStringList(goods.value(QStringLiteral("goodsImageUrl")));
    const QJsonArray descImages = creationStringList(goods.value(QStringLiteral("goodsDescImageList")));
    QJsonObject changed;
    const bool found = m_goods.updateGoods(*goodsId, [&](QJsonObject &kept) {
        kept.insert(QStringLiteral("title"), goods.value(QStringLiteral("title")));
        kept.insert(QStringLiteral("goodsImageUrl"), covers);
        kept.insert(QStringLiteral("defaultImageUrl"), covers.first());
        kept.insert(QStringLiteral("goodsDescImageList"), descImages);
        if (goods.value(QStringLiteral("b2cGoods")).isObject())
            kept.insert(QStringLiteral("b2cGoods"), goods.value(QStringLiteral("b2cGoods")));
        if (goods.value(QStringLiteral("selectedSaleAttrList")).isArray())
            kept.insert(QStringLiteral("selectedSaleAttrInfoList"), goods.value(QStringLiteral("selectedSaleAttrList")));
        kept.insert(QStringLiteral("skuList"), skus);
        changed = kept;
    });
    if (!found)
        return creationError(SandboxGoods::NoGoodsCode, QStringLiteral("商品不存在"));
    return creationOk({{"goods", detailOf(changed)}});
}
