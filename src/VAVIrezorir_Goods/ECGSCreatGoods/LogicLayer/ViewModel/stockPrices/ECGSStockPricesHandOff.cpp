/*
 * Turns the loosely typed parameter map of an opening by class name into one ECGSStockPricesArgs.
 * Plain fields go through QNHandOffMap; lists and records go through helpers that accept either
 * the exact C++ type or its map or list form and answer nullopt for the rest. Such a key is
 * reported as taken when its value was converted, so a refused value leaves both the default in
 * place and its name out of the list.
 */
#include "ECGSStockPricesHandOff.h"

#include "QNHandOffMap.h"

#include <QJsonObject>

namespace {
std::optional<QList<ECGSSpecificationsModel>> stockPricesAttributes(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QList<ECGSSpecificationsModel>>())
        return value.value<QList<ECGSSpecificationsModel>>();
    if (value.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    QList<ECGSSpecificationsModel> attributes;
    // One entry of another kind refuses the whole list: two attribute maps followed by a number
    // give nullopt, not two attributes.
    for (const QVariant &entry : value.toList()) {
        if (entry.metaType() == QMetaType::fromType<ECGSSpecificationsModel>())
            attributes.append(entry.value<ECGSSpecificationsModel>());
        else if (entry.metaType().id() == QMetaType::QVariantMap)
            attributes.append(ECGSSpecificationsModel::fromJson(QJsonObject::fromVariantMap(entry.toMap())));
        else
            return std::nullopt;
    }
    return attributes;
}

std::optional<QList<qint64>> stockPricesIds(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QList<qint64>>())
        return value.value<QList<qint64>>();
    if (value.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    QList<qint64> ids;
    for (const QVariant &entry : value.toList()) {
        bool ok = false;
        // toLongLong also reads numeric text, so 12 and "34" give 12 and 34, while "a" clears ok
        // and refuses the whole list. An empty list is valid and comes back empty, not as nullopt.
        const qint64 id = entry.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        ids.append(id);
    }
    return ids;
}

std::optional<ECGSStockPricesModel> stockPricesSummary(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ECGSStockPricesModel>())
        return value.value<ECGSStockPricesModel>();
    if (value.metaType() == QMetaType::fromType<ECGSStockPricesModelPtr>()) {
        const auto record = value.value<ECGSStockPricesModelPtr>();
        // A null pointer counts as no summary. A set one is copied, so the arguments hold a record
        // of their own.
        return record ? std::optional(*record) : std::nullopt;
    }
    if (value.metaType().id() == QMetaType::QVariantMap)
        return ECGSStockPricesModel::fromJson(QJsonObject::fromVariantMap(value.toMap()));
    return std::nullopt;
}
} // namespace

ECGSStockPricesArgs ECGSStockPricesArgs::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    ECGSStockPricesArgs args;
    QNHandOffMap map(params);
    map.take("categoryId", args.categoryId);
    map.take("goodsid", args.goodsid);
    map.take("isMultiSku", args.isMultiSku);
    // Starts with the keys read through map; the five read by hand below add their own names.
    QStringList names = map.taken();
    // A missing key gives an invalid QVariant, which passes none of the type checks below.
    const auto rawValue = [&params](const char *key) { return params.value(QString::fromLatin1(key)); };
    if (const auto ids = stockPricesIds(rawValue("selectedSaleAttrIdList"))) {
        args.selectedSaleAttrIdList = *ids;
        names << QStringLiteral("selectedSaleAttrIdList");
    }
    if (rawValue("curSkuMap").metaType().id() == QMetaType::QVariantMap) {
        args.curSkuMap = rawValue("curSkuMap").toMap();
        names << QStringLiteral("curSkuMap");
    }
    if (const auto attributes = stockPricesAttributes(rawValue("curSpecifications"))) {
        args.curSpecifications = *attributes;
        names << QStringLiteral("curSpecifications");
    }
    if (const auto summary = stockPricesSummary(rawValue("stockPricesModel"))) {
        args.stockPricesModel = summary;
        names << QStringLiteral("stockPricesModel");
    }
    // A callback can only come from code in the app: no route or web page builds one.
    const QVariant block = rawValue("stockPricesBlock");
    if (block.metaType() == QMetaType::fromType<ECGSStockPricesBlock>()) {
        args.stockPricesBlock = block.value<ECGSStockPricesBlock>();
        names << QStringLiteral("stockPricesBlock");
    }
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = names;
    return args;
}
