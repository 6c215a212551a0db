#include "ECOBSettlementTotalModel.h"

#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

#include <array>

namespace {

void ecCommodityAppendTags(QList<QNLabelModel> &tags, const QJsonValue &entries)
{
    if (!entries.isArray())
        return;
    for (const QJsonValue &entry : entries.toArray()) {
        const QJsonObject map = entry.toObject();
        QNLabelModel tag;
        tag.textColor = QNModelMapper::textOf(map.value(QStringLiteral("textColor")));
        tag.borderColor = QNModelMapper::textOf(map.value(QStringLiteral("borderColor")));
        tag.tagText = QNModelMapper::textOf(map.value(QStringLiteral("text")));
        tags.append(tag);
    }
}

// The goods lines are read by hand: every answer of a billing brings all of them again, and
// the meta-object's way costs more than the parse. The fields come out exactly as the mapper
// gives them (same kinds, same leniency, the setters in declaration order); a field of a kind
// the readers below do not take directly goes through the mapper's own conversion.
enum EcCommodityField {
    kEcCellHeight,
    kEcPid,
    kEcStoreId,
    kEcGoodsId,
    kEcSkuId,
    kEcBuyNum,
    kEcAvailableStockNum,
    kEcGoodsTitle,
    kEcSkuImage,
    kEcSalePrice,
    kEcOriginSalePrice,
    kEcSkuAttrInfoStr,
    kEcTagInfo,
    kEcIsValid,
    kEcGoodsRightConfig,
    kEcCommodityFieldCount
};

int ecCommodityFieldOf(const QString &key)
{
    static const QHash<QString, int> fields{{QStringLiteral("cellHeight"), kEcCellHeight},
                                            {QStringLiteral("pid"), kEcPid},
                                            {QStringLiteral("storeId"), kEcStoreId},
                                            {QStringLiteral("goodsId"), kEcGoodsId},
                                            {QStringLiteral("skuId"), kEcSkuId},
                                            {QStringLiteral("buyNum"), kEcBuyNum},
                                            {QStringLiteral("availableStockNum"), kEcAvailableStockNum},
                                            {QStringLiteral("goodsTitle"), kEcGoodsTitle},
                                            {QStringLiteral("skuImage"), kEcSkuImage},
                                            {QStringLiteral("salePrice"), kEcSalePrice},
                                            {QStringLiteral("originSalePrice"), kEcOriginSalePrice},
                                            {QStringLiteral("skuAttrInfoStr"), kEcSkuAttrInfoStr},
                                            {QStringLiteral("tagInfo"), kEcTagInfo},
                                            {QStringLiteral("isValid"), kEcIsValid},
                                            {QStringLiteral("goodsRightConfig"), kEcGoodsRightConfig}};
    return fields.value(key, -1);
}

bool ecCommodityAmount(const QJsonValue &value, ECDecimal &field)
{
    // Text goes to the amount's own reading, as its registered conversion does.
    if (value.isString()) {
        field = ECDecimal::fromString(value.toString());
        return true;
    }
    return !QNJsonRead::absent(value) && QNJsonRead::convert(value, field);
}

ECOBCommodityModel ecCommodityRead(const QJsonObject &json)
{
    // One pass over the line's own keys, then the fields in declaration order.
    std::array<QJsonValue, kEcCommodityFieldCount> v;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const int field = ecCommodityFieldOf(it.key());
        if (field >= 0)
            v[size_t(field)] = it.value();
    }
    using QNJsonRead::read;
    ECOBCommodityModel line;
    read(v[kEcCellHeight], line.cellHeight);
    read(v[kEcPid], line.pid);
    read(v[kEcStoreId], line.storeId);
    read(v[kEcGoodsId], line.goodsId);
    read(v[kEcSkuId], line.skuId);
    read(v[kEcBuyNum], line.buyNum);
    read(v[kEcAvailableStockNum], line.availableStockNum);
    read(v[kEcGoodsTitle], line.goodsTitle);
    read(v[kEcSkuImage], line.skuImage);
    ecCommodityAmount(v[kEcSalePrice], line.salePrice);
    ecCommodityAmount(v[kEcOriginSalePrice], line.originSalePrice);
    read(v[kEcSkuAttrInfoStr], line.skuAttrInfoStr);
    if (v[kEcTagInfo].isObject())
        line.setTagInfoJson(v[kEcTagInfo].toObject());
    read(v[kEcIsValid], line.isValid);
    if (!QNJsonRead::absent(v[kEcGoodsRightConfig]))
        line.setGoodsRightConfigValue(v[kEcGoodsRightConfig].toVariant());
    return line;
}

// A list as the mapper reads one: a new list from the elements that are records; anything but
// a list leaves the field as it was.
void ecCommodityReadList(const QJsonValue &value, QList<ECOBCommodityModel> &lines)
{
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    QList<ECOBCommodityModel> read;
    read.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            read.append(ecCommodityRead(element.toObject()));
    }
    lines = std::move(read);
}

} // namespace

void ECOBCommodityModel::setTagInfo(const QVariant &tagInfo)
{
    if (!tagInfo.isValid() || tagInfo.isNull())
        return;
    setTagInfoJson(QJsonObject::fromVariantMap(tagInfo.toMap()));
}

void ECOBCommodityModel::setTagInfoJson(const QJsonObject &tagInfo)
{
    m_tagInfo = tagInfo;
    tagList.clear();
    ecCommodityAppendTags(tagList, tagInfo.value(QStringLiteral("goodsBizTag")));
    ecCommodityAppendTags(tagList, tagInfo.value(QStringLiteral("activityTag")));
}

std::optional<QStringList> ECOBCommodityModel::goodsRightConfigDiscList() const
{
    switch (goodsRightConfig.value_or(0)) {
    case 1:
        return QStringList{QStringLiteral("不支持退款")};
    case 2:
        return QStringList{QStringLiteral("支持随时退")};
    case 3:
        return QStringList{QStringLiteral("支持随时退"), QStringLiteral("过期自动退")};
    default:
        return std::nullopt;
    }
}

QString ECOBCommitOrderSwitchesModel::unableCommitReason() const
{
    if (unableFactorList.isEmpty())
        return {};
    const QVariant reason = unableFactorList.constFirst().toMap().value(QStringLiteral("unableCommitReason"));
    return QNModelMapper::textOf(reason);
}

QList<ECOBCommodityModel> ECOBSettlementTotalModel::totalGoodsList() const
{
    // Mostly one of the two lists is empty: the other is shared, not copied line by line.
    if (giftList.isEmpty())
        return commodity;
    if (commodity.isEmpty())
        return giftList;
    QList<ECOBCommodityModel> goods;
    goods.reserve(commodity.size() + giftList.size());
    goods.append(commodity);
    goods.append(giftList);
    return goods;
}

std::optional<QString> ECOBSettlementTotalModel::startPriceText() const
{
    if (commodityGroups.isEmpty())
        return std::nullopt;
    const QVariant desc = commodityGroups.constFirst().toMap().value(QStringLiteral("desc"));
    if (!desc.isValid() || desc.isNull() || desc.typeId() == QMetaType::Nullptr)
        return std::nullopt;
    return QNModelMapper::textOf(desc);
}

std::optional<ECOBDeliveryTypeListModel> ECOBSettlementTotalModel::selectedDeliveryTypeFromList() const
{
    for (const auto &type : deliveryTypeList) {
        if (type.isSelected)
            return type;
    }
    if (deliveryTypeList.isEmpty())
        return std::nullopt;
    return deliveryTypeList.constFirst();
}

bool ECOBSettlementTotalModel::readable(const QJsonValue &data)
{
    // An answer to a card or coupon choice may carry no more than its payment part, so nothing
    // is required; the amounts and the goods lines' figures and texts are shown and summed.
    static const QNModelShape::Needs needs{
        {},
        {QStringLiteral("orderAmount"), QStringLiteral("goodsAmount"), QStringLiteral("discountAmount"),
         QStringLiteral("goodsTotalNum"), QStringLiteral("commodity.buyNum"), QStringLiteral("commodity.salePrice"),
         QStringLiteral("paymentInfo.paymentAmount")},
        {QStringLiteral("confirmOrderKey"), QStringLiteral("commodity.goodsTitle"), QStringLiteral("commodity.skuAttrInfoStr")}};
    return QNModelShape::readable<ECOBSettlementTotalModel>(data, needs);
}

std::optional<ECOBSettlementTotalModel> ECOBSettlementTotalModel::fromData(const QJsonValue &data)
{
    if (!data.isObject())
        return std::nullopt;
    const QJsonObject object = data.toObject();
    // The goods and gift lines are read by hand, the rest of the answer by the mapper.
    QJsonObject rest = object;
    const QJsonValue goods = rest.take(QStringLiteral("commodity"));
    const QJsonValue gifts = rest.take(QStringLiteral("giftList"));
    ECOBSettlementTotalModel model = QNModelMapper::map<ECOBSettlementTotalModel>(rest);
    ecCommodityReadList(goods, model.commodity);
    ecCommodityReadList(gifts, model.giftList);
    model.rawData = object;
    return model;
}

#include "moc_ECOBSettlementTotalModel.cpp"
