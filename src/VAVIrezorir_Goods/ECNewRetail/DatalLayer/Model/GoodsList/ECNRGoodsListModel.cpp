#include "ECNRGoodsListModel.h"

#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QStringBuilder>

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

// The row's fields read from the answer, in their declaration order (the base's first); the
// shown price is never read, it is worked out from the prices.
constexpr QNJsonRead::RecordKeys<25> kNrListKeys{
    {"cellHeight", "goodsId", "title", "goodsPromotionType", "goodsBizType", "maxPrice", "minPrice", "defaultImageUrl", "salesNum", "isPutAway", "isMultiSku", "sortNum", "isExistEmptyStock",
     "isAllStockEmpty", "activityTypeList", "goodsActivityList", "statusTag", "isCanSell", "goodsShowType",
     "storeStockNum", "avaliableStockNum", "saleChannelType", "goodsBizTagList", "isModifyOnlineStock",
     "isModifyOfflineStock"}};

// A business tag's fields.
constexpr QNJsonRead::RecordKeys<12> kNrTagKeys{{"cellHeight", "id", "bizType", "type", "text", "textColor",
                                                 "borderColor", "backgroundColor", "smallBackgroundImgUrl",
                                                 "mediumBackgroundImgUrl", "largeBackgroundImgUrl", "priority"}};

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

using NrTagOrder = QNJsonRead::RecordOrder<kNrTagKeys>;

ECGoodsBizTag nrListReadTag(const QJsonObject &json, NrTagOrder *order)
{
    using QNJsonRead::read;
    const QNJsonRead::RecordValues<kNrTagKeys> v = order ? QNJsonRead::RecordValues<kNrTagKeys>(json, *order)
                                                         : QNJsonRead::RecordValues<kNrTagKeys>(json);
    ECGoodsBizTag tag;
    read(v[kNrTagKeys["cellHeight"]], tag.cellHeight);
    read(v[kNrTagKeys["id"]], tag.ID);
    read(v[kNrTagKeys["bizType"]], tag.bizType);
    read(v[kNrTagKeys["type"]], tag.type);
    read(v[kNrTagKeys["text"]], tag.text);
    read(v[kNrTagKeys["textColor"]], tag.textColor);
    read(v[kNrTagKeys["borderColor"]], tag.borderColor);
    read(v[kNrTagKeys["backgroundColor"]], tag.backgroundColor);
    read(v[kNrTagKeys["smallBackgroundImgUrl"]], tag.smallBackgroundImgUrl);
    read(v[kNrTagKeys["mediumBackgroundImgUrl"]], tag.mediumBackgroundImgUrl);
    read(v[kNrTagKeys["largeBackgroundImgUrl"]], tag.largeBackgroundImgUrl);
    read(v[kNrTagKeys["priority"]], tag.priority);
    return tag;
}

// The tags: a list of records is read here; a list holding anything else, or a value that is
// no list, goes the mapper's way.
void nrListReadTags(const QJsonValue &value, QList<ECGoodsBizTag> &tags, NrTagOrder *order)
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
        read.append(nrListReadTag(element.toObject(), order));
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

// The key orders of a page's rows and of their tags.
struct ECNRGoodsListModel::ReadOrders
{
    QNJsonRead::RecordOrder<kNrListKeys> rows;
    NrTagOrder tags;
};

ECNRGoodsListModel ECNRGoodsListModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    return fromJson(json, currencySign, nullptr);
}

QList<ECNRGoodsListModelPtr> ECNRGoodsListModel::rowsFromJson(const QJsonArray &elements, const QString &currencySign)
{
    // The rows of one page carry the same keys in the same order: each is read in the order
    // the rows before it were.
    ReadOrders orders;
    QList<ECNRGoodsListModelPtr> rows;
    rows.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (element.isObject())
            rows.append(std::make_shared<ECNRGoodsListModel>(fromJson(element.toObject(), currencySign, &orders)));
    }
    return rows;
}

ECNRGoodsListModel ECNRGoodsListModel::fromJson(const QJsonObject &json, const QString &currencySign, ReadOrders *orders)
{
    // Read by hand: a list page maps hundreds of rows, and the mapper's walk over the properties
    // was most of taking a page in. The same record as QNModelMapper::map gives, field by field.
    using QNJsonRead::read;
    using Values = QNJsonRead::RecordValues<kNrListKeys>;
    const Values v = orders ? Values(json, orders->rows) : Values(json);
    constexpr const auto &k = kNrListKeys;
    ECNRGoodsListModel model;
    read(v[k["cellHeight"]], model.cellHeight);
    read(v[k["goodsId"]], model.goodsId);
    read(v[k["title"]], model.title);
    read(v[k["goodsPromotionType"]], model.goodsPromotionType);
    read(v[k["goodsBizType"]], model.goodsBizType);
    double price = 0;
    if (nrListReadPrice(v[k["maxPrice"]], price))
        model.m_maxPrice = QNString::decimalNumberWithDouble(price);
    if (nrListReadPrice(v[k["minPrice"]], price))
        model.m_minPrice = QNString::decimalNumberWithDouble(price);
    read(v[k["defaultImageUrl"]], model.defaultImageUrl);
    read(v[k["salesNum"]], model.salesNum);
    read(v[k["isPutAway"]], model.isPutAway);
    read(v[k["isMultiSku"]], model.isMultiSku);
    read(v[k["sortNum"]], model.sortNum);
    read(v[k["isExistEmptyStock"]], model.isExistEmptyStock);
    read(v[k["isAllStockEmpty"]], model.isAllStockEmpty);
    nrListReadList(v[k["activityTypeList"]], model.activityTypeList);
    nrListReadList(v[k["goodsActivityList"]], model.goodsActivityList);
    read(v[k["statusTag"]], model.statusTag);
    read(v[k["isCanSell"]], model.isCanSell);
    read(v[k["goodsShowType"]], model.goodsShowType);
    read(v[k["storeStockNum"]], model.m_storeStockNum);
    read(v[k["avaliableStockNum"]], model.m_avaliableStockNum);
    read(v[k["saleChannelType"]], model.saleChannelType);
    nrListReadTags(v[k["goodsBizTagList"]], model.goodsBizTagList, orders ? &orders->tags : nullptr);
    read(v[k["isModifyOnlineStock"]], model.isModifyOnlineStock);
    read(v[k["isModifyOfflineStock"]], model.isModifyOfflineStock);
    // The shown price is worked out from the prices whatever the answer said it was.
    model.updateDisplayPrice(currencySign);
    return model;
}

void ECNRGoodsListModel::updateDisplayPrice(const QString &currencySign)
{
    // The prices are two-decimal texts already (every setter writes them so): compared and
    // joined as they are, as displayPrice() would after reading them again.
    // Built in one allocation.
    disPlaySalePrice = m_minPrice == m_maxPrice ? QString(currencySign % m_maxPrice)
                                                : QString(currencySign % m_minPrice % u'~' % m_maxPrice);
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
