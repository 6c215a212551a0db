#include "ECOBSettlementTotalModel.h"

#include "QNModelMapper.h"

namespace {

void ecCommodityAppendTags(QList<QNLabelModel> &tags, const QVariant &entries)
{
    if (entries.typeId() != QMetaType::QVariantList)
        return;
    for (const QVariant &entry : entries.toList()) {
        const QVariantMap map = entry.toMap();
        QNLabelModel tag;
        tag.textColor = QNModelMapper::textOf(map.value(QStringLiteral("textColor")));
        tag.borderColor = QNModelMapper::textOf(map.value(QStringLiteral("borderColor")));
        tag.tagText = QNModelMapper::textOf(map.value(QStringLiteral("text")));
        tags.append(tag);
    }
}

} // namespace

void ECOBCommodityModel::setTagInfo(const QVariantMap &tagInfo)
{
    if (tagInfo.isEmpty())
        return;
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

std::optional<ECOBSettlementTotalModel> ECOBSettlementTotalModel::fromData(const QJsonValue &data)
{
    if (!data.isObject())
        return std::nullopt;
    ECOBSettlementTotalModel model = QNModelMapper::map<ECOBSettlementTotalModel>(data.toObject());
    model.rawData = data.toObject();
    return model;
}

#include "moc_ECOBSettlementTotalModel.cpp"
