#include "ECNRGoodsListModel.h"

#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QHash>
#include <QJsonArray>

#include <charconv>
#include <cmath>

namespace {
// The double value of a price as the server sends it: a number, or a text holding one. Anything
// else (no value, a text that is no number, infinity) reads 0, as a missing price means.
double nrListPriceValue(const QVariant &value)
{
    bool ok = false;
    double number = 0;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&ok);
    else
        number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

// The row's fields, in their declaration order (the base's first).
enum NrListField : int {
    NrCellHeight,
    NrGoodsId,
    NrTitle,
    NrGoodsPromotionType,
    NrGoodsBizType,
    NrMaxPrice,
    NrMinPrice,
    NrDisPlaySalePrice,
    NrDefaultImageUrl,
    NrSalesNum,
    NrIsPutAway,
    NrIsMultiSku,
    NrSortNum,
    NrIsExistEmptyStock,
    NrIsAllStockEmpty,
    NrActivityTypeList,
    NrGoodsActivityList,
    NrStatusTag,
    NrIsCanSell,
    NrGoodsShowType,
    NrStoreStockNum,
    NrAvaliableStockNum,
    NrSaleChannelType,
    NrGoodsBizTagList,
    NrIsModifyOnlineStock,
    NrIsModifyOfflineStock,
    NrFieldCount
};

const QHash<QString, int> &nrListFieldPlaces()
{
    static const QHash<QString, int> places{{QStringLiteral("cellHeight"), NrCellHeight},
                                            {QStringLiteral("goodsId"), NrGoodsId},
                                            {QStringLiteral("title"), NrTitle},
                                            {QStringLiteral("goodsPromotionType"), NrGoodsPromotionType},
                                            {QStringLiteral("goodsBizType"), NrGoodsBizType},
                                            {QStringLiteral("maxPrice"), NrMaxPrice},
                                            {QStringLiteral("minPrice"), NrMinPrice},
                                            {QStringLiteral("disPlaySalePrice"), NrDisPlaySalePrice},
                                            {QStringLiteral("defaultImageUrl"), NrDefaultImageUrl},
                                            {QStringLiteral("salesNum"), NrSalesNum},
                                            {QStringLiteral("isPutAway"), NrIsPutAway},
                                            {QStringLiteral("isMultiSku"), NrIsMultiSku},
                                            {QStringLiteral("sortNum"), NrSortNum},
                                            {QStringLiteral("isExistEmptyStock"), NrIsExistEmptyStock},
                                            {QStringLiteral("isAllStockEmpty"), NrIsAllStockEmpty},
                                            {QStringLiteral("activityTypeList"), NrActivityTypeList},
                                            {QStringLiteral("goodsActivityList"), NrGoodsActivityList},
                                            {QStringLiteral("statusTag"), NrStatusTag},
                                            {QStringLiteral("isCanSell"), NrIsCanSell},
                                            {QStringLiteral("goodsShowType"), NrGoodsShowType},
                                            {QStringLiteral("storeStockNum"), NrStoreStockNum},
                                            {QStringLiteral("avaliableStockNum"), NrAvaliableStockNum},
                                            {QStringLiteral("saleChannelType"), NrSaleChannelType},
                                            {QStringLiteral("goodsBizTagList"), NrGoodsBizTagList},
                                            {QStringLiteral("isModifyOnlineStock"), NrIsModifyOnlineStock},
                                            {QStringLiteral("isModifyOfflineStock"), NrIsModifyOfflineStock}};
    return places;
}

// A price the mapper would hand its setter: text and numbers directly, any other kind through
// the mapper's own conversion to a variant. False for a missing or null price (kept).
bool nrListReadPrice(const QJsonValue &value, double &price)
{
    if (value.isString()) {
        const QString text = value.toString();
        // A plain decimal ("9.90") is read directly, correctly rounded as QString's reading is.
        if (QNJsonRead::plainDecimal(text)) {
            char digits[18];
            for (qsizetype i = 0; i < text.size(); ++i)
                digits[i] = char(text.at(i).unicode());
            const auto [end, error] = std::from_chars(digits, digits + text.size(), price);
            if (error == std::errc() && end == digits + text.size() && std::isfinite(price))
                return true;
        }
        price = nrListPriceValue(QVariant(text));
        return true;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        price = std::isfinite(number) ? number : 0.0;
        return true;
    }
    QVariant raw;
    if (QNJsonRead::absent(value) || !QNModelMapper::convert(value, QMetaType::fromType<QVariant>(), raw))
        return false;
    price = nrListPriceValue(raw);
    return true;
}

// A list of raw values: a list is taken as it is, anything else goes the mapper's way.
void nrListReadList(const QJsonValue &value, QVariantList &field)
{
    if (QNJsonRead::absent(value))
        return;
    if (value.isArray()) {
        // The mapper hands a list field the raw values.
        field = value.toArray().toVariantList();
        return;
    }
    QNJsonRead::convert(value, field);
}

ECGoodsBizTag nrListReadTag(const QJsonObject &json)
{
    using QNJsonRead::read;
    ECGoodsBizTag tag;
    read(json, QLatin1StringView("cellHeight"), tag.cellHeight);
    read(json, QLatin1StringView("id"), tag.ID);
    read(json, QLatin1StringView("bizType"), tag.bizType);
    read(json, QLatin1StringView("type"), tag.type);
    read(json, QLatin1StringView("text"), tag.text);
    read(json, QLatin1StringView("textColor"), tag.textColor);
    read(json, QLatin1StringView("borderColor"), tag.borderColor);
    read(json, QLatin1StringView("backgroundColor"), tag.backgroundColor);
    read(json, QLatin1StringView("smallBackgroundImgUrl"), tag.smallBackgroundImgUrl);
    read(json, QLatin1StringView("mediumBackgroundImgUrl"), tag.mediumBackgroundImgUrl);
    read(json, QLatin1StringView("largeBackgroundImgUrl"), tag.largeBackgroundImgUrl);
    read(json, QLatin1StringView("priority"), tag.priority);
    return tag;
}

// The tags: a list of records is read here; a list holding anything else, or a value that is
// no list, goes the mapper's way.
void nrListReadTags(const QJsonValue &value, QList<ECGoodsBizTag> &tags)
{
    if (QNJsonRead::absent(value))
        return;
    if (!value.isArray()) {
        QNJsonRead::convert(value, tags);
        return;
    }
    const QJsonArray array = value.toArray();
    QList<ECGoodsBizTag> read;
    read.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject()) {
            QNJsonRead::convert(value, tags);
            return;
        }
        read.append(nrListReadTag(element.toObject()));
    }
    tags = std::move(read);
}
} // namespace

void ECNRGoodsListModel::setMaxPrice(const QVariant &value)
{
    m_maxPrice = QNString::decimalNumberWithDouble(nrListPriceValue(value));
}

void ECNRGoodsListModel::setMinPrice(const QVariant &value)
{
    m_minPrice = QNString::decimalNumberWithDouble(nrListPriceValue(value));
}

QString ECNRGoodsListModel::storeStockNum() const
{
    return QNString::isEmpty(m_storeStockNum) ? QStringLiteral("~") : m_storeStockNum;
}

QString ECNRGoodsListModel::avaliableStockNum() const
{
    return QNString::isEmpty(m_avaliableStockNum) ? QStringLiteral("~") : m_avaliableStockNum;
}

ECNRGoodsListModel ECNRGoodsListModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    // Read by hand: a list page maps hundreds of rows, and the mapper's walk over the properties
    // was most of taking a page in. The same record as QNModelMapper::map gives, field by field.
    using QNJsonRead::read;
    QJsonValue v[NrFieldCount];
    const QHash<QString, int> &places = nrListFieldPlaces();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const auto place = places.constFind(it.key());
        if (place != places.constEnd())
            v[*place] = it.value();
    }
    ECNRGoodsListModel model;
    read(v[NrCellHeight], model.cellHeight);
    read(v[NrGoodsId], model.goodsId);
    read(v[NrTitle], model.title);
    read(v[NrGoodsPromotionType], model.goodsPromotionType);
    read(v[NrGoodsBizType], model.goodsBizType);
    double price = 0;
    if (nrListReadPrice(v[NrMaxPrice], price))
        model.m_maxPrice = QNString::decimalNumberWithDouble(price);
    if (nrListReadPrice(v[NrMinPrice], price))
        model.m_minPrice = QNString::decimalNumberWithDouble(price);
    read(v[NrDefaultImageUrl], model.defaultImageUrl);
    read(v[NrSalesNum], model.salesNum);
    read(v[NrIsPutAway], model.isPutAway);
    read(v[NrIsMultiSku], model.isMultiSku);
    read(v[NrSortNum], model.sortNum);
    read(v[NrIsExistEmptyStock], model.isExistEmptyStock);
    read(v[NrIsAllStockEmpty], model.isAllStockEmpty);
    nrListReadList(v[NrActivityTypeList], model.activityTypeList);
    nrListReadList(v[NrGoodsActivityList], model.goodsActivityList);
    read(v[NrStatusTag], model.statusTag);
    read(v[NrIsCanSell], model.isCanSell);
    read(v[NrGoodsShowType], model.goodsShowType);
    read(v[NrStoreStockNum], model.m_storeStockNum);
    read(v[NrAvaliableStockNum], model.m_avaliableStockNum);
    read(v[NrSaleChannelType], model.saleChannelType);
    nrListReadTags(v[NrGoodsBizTagList], model.goodsBizTagList);
    read(v[NrIsModifyOnlineStock], model.isModifyOnlineStock);
    read(v[NrIsModifyOfflineStock], model.isModifyOfflineStock);
    // The shown price is worked out from the prices whatever the answer said it was.
    model.updateDisplayPrice(currencySign);
    return model;
}

void ECNRGoodsListModel::updateDisplayPrice(const QString &currencySign)
{
    // The prices are two-decimal texts already (every setter writes them so): compared and
    // joined as they are, as displayPrice() would after reading them again.
    disPlaySalePrice = m_minPrice == m_maxPrice ? currencySign + m_maxPrice
                                                : currencySign + m_minPrice + QLatin1Char('~') + m_maxPrice;
}

QString ECNRGoodsListModel::displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign)
{
    // Compared as the two-decimal texts they are shown as: 12.5 and 12.50 are one price.
    const QString low = QNString::decimalNumberWithDouble(nrListPriceValue(minPrice));
    const QString high = QNString::decimalNumberWithDouble(nrListPriceValue(maxPrice));
    if (low == high)
        return currencySign + high;
    return currencySign + low + QLatin1Char('~') + high;
}

#include "moc_ECNRGoodsListModel.cpp"
