#include "ECOpenBillShoppingCartResponseModel.h"

#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {

QList<ECTagTitleLabelModel> ecCartTagsFrom(const QJsonValue &list)
{
    QList<ECTagTitleLabelModel> tags;
    if (!list.isArray())
        return tags;
    for (const QJsonValue &entry : list.toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject tag = entry.toObject();
        ECTagTitleLabelModel model;
        model.textColor = QNModelMapper::textOf(tag.value(QStringLiteral("textColor")));
        model.borderColor = QNModelMapper::textOf(tag.value(QStringLiteral("borderColor")));
        model.tagText = QNModelMapper::textOf(tag.value(QStringLiteral("text")));
        tags.append(model);
    }
    return tags;
}

qint64 ecCartStoredInteger(const char *key)
{
    return QNUserDefaults::strForKey(QString::fromLatin1(key)).value_or(QString()).trimmed().toLongLong();
}

QJsonArray ecCartArrayOf(const QJsonObject &json, const char *key)
{
    return json.value(QString::fromLatin1(key)).toArray();
}

template<class T>
QJsonArray ecCartGadgetsToJson(const QList<T> &list)
{
    QJsonArray out;
    for (const T &item : list)
        out.append(QNModelMapper::toJson(item));
    return out;
}

QJsonArray ecCartTagsToJson(const QList<ECTagTitleLabelModel> &tags)
{
    QJsonArray out;
    for (const ECTagTitleLabelModel &tag : tags)
        out.append(QJsonObject{{QStringLiteral("textColor"), tag.textColor},
                               {QStringLiteral("borderColor"), tag.borderColor},
                               {QStringLiteral("tagText"), tag.tagText}});
    return out;
}

} // namespace

qint64 ECOpenBillShoppingCartSingleGoodsModel::pid()
{
    return ecCartStoredInteger(AMAccountPid);
}

qint64 ECOpenBillShoppingCartSingleGoodsModel::storeId()
{
    return ecCartStoredInteger(QNStoreIdKey);
}

void ECOpenBillShoppingCartSingleGoodsModel::setTagInfo(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return;
    tagInfo = value;
    const QJsonObject tags = value.toObject();
    goodsBizTagList = ecCartTagsFrom(tags.value(QStringLiteral("goodsBizTag")));
    activityTagList = ecCartTagsFrom(tags.value(QStringLiteral("activityTag")));
    tagList = goodsBizTagList + activityTagList;
}

void ECOpenBillShoppingCartSingleGoodsModel::setActivityChooseInfo(
    const QList<ECOpenBillShoppingCartGoodsActivityChooseInfoModel> &options)
{
    activityChooseInfo = options;
    if (!options.isEmpty())
        enableSwitchPrice = true;
}

void ECOpenBillShoppingCartSingleGoodsModel::didFinishMapping()
{
    if (usedActivityList.size() > 1 && hasGiftTagInfo
        && giftTagInfo.activityType == ECOpenBillShoppingCartActivityRuleModel::GiftType) {
        for (const ECOpenBillShoppingCartusedActivityModel &used : usedActivityList) {
            if (used.activityType == ECOpenBillShoppingCartActivityRuleModel::GiftType) {
                activities = QList<ECOpenBillShoppingCartusedActivityModel>{used};
                break;
            }
        }
        return;
    }
    activities.reset();
}

ECOpenBillShoppingCartSingleGoodsModel ECOpenBillShoppingCartSingleGoodsModel::fromJson(const QJsonObject &json)
{
    auto line = QNModelMapper::map<ECOpenBillShoppingCartSingleGoodsModel>(json);
    line.hasGiftTagInfo = json.value(QStringLiteral("giftTagInfo")).isObject();
    line.setTagInfo(json.value(QStringLiteral("tagInfo")));
    line.setActivityChooseInfo(line.activityChooseInfo);
    // An "activities" list sent by the server stays unless the gift rule replaces or drops it.
    if (json.value(QStringLiteral("activities")).isArray())
        line.activities =
            QNModelMapper::mapList<ECOpenBillShoppingCartusedActivityModel>(ecCartArrayOf(json, "activities"));
    line.didFinishMapping();
    return line;
}

QList<ECOpenBillShoppingCartSingleGoodsModel> ECOpenBillShoppingCartSingleGoodsModel::listFromJson(
    const QJsonArray &array, ECOpenBillShoppingCartLineMemo *memo)
{
    QList<ECOpenBillShoppingCartSingleGoodsModel> lines;
    lines.reserve(array.size());
    for (const QJsonValue &entry : array) {
        if (entry.isObject())
            lines.append(memo ? memo->map(entry.toObject()) : fromJson(entry.toObject()));
    }
    return lines;
}

ECOpenBillShoppingCartSingleGoodsModel ECOpenBillShoppingCartLineMemo::map(const QJsonObject &json)
{
    LineId id{json.value(QLatin1String("goodsId")).toInteger(), json.value(QLatin1String("skuId")).toInteger(),
              json.value(QLatin1String("itemId")).toString()};
    if (m_current.isEmpty() && m_current.capacity() < m_previous.size())
        m_current.reserve(m_previous.size());
    for (auto it = m_previous.constFind(id); it != m_previous.cend() && it.key() == id; ++it) {
        if (it->json == json) {
            m_current.insert(std::move(id), *it);
            return it->line;
        }
    }
    ++m_mappedCount;
    Entry entry{json, ECOpenBillShoppingCartSingleGoodsModel::fromJson(json)};
    ECOpenBillShoppingCartSingleGoodsModel line = entry.line;
    m_current.insert(std::move(id), std::move(entry));
    return line;
}

ECOpenBillShoppingCartLineMemo::Table ECOpenBillShoppingCartLineMemo::endAnswer()
{
    Table gone = std::move(m_previous);
    m_previous = std::move(m_current);
    m_current = Table();
    return gone;
}

void ECOpenBillShoppingCartLineMemo::clear()
{
    m_previous.clear();
    m_current.clear();
}

QJsonObject ECOpenBillShoppingCartSingleGoodsModel::toJson() const
{
    QJsonObject out = QNModelMapper::toJson(*this);
    if (!hasGiftTagInfo)
        out.remove(QStringLiteral("giftTagInfo"));
    if (!tagInfo.isUndefined() && !tagInfo.isNull())
        out.insert(QStringLiteral("tagInfo"), tagInfo);
    out.insert(QStringLiteral("baseActivityId"), baseActivityId());
    out.insert(QStringLiteral("baseActivityType"), baseActivityType());
    out.insert(QStringLiteral("advancedActivityId"), advancedActivityId());
    out.insert(QStringLiteral("advancedActivityType"), advancedActivityType());
    out.insert(QStringLiteral("useMembershipDiscount"), useMembershipDiscount());
    if (activities)
        out.insert(QStringLiteral("activities"), ecCartGadgetsToJson(*activities));
    out.insert(QStringLiteral("tagList"), ecCartTagsToJson(tagList));
    out.insert(QStringLiteral("goodsBizTagList"), ecCartTagsToJson(goodsBizTagList));
    out.insert(QStringLiteral("activityTagList"), ecCartTagsToJson(activityTagList));
    out.insert(QStringLiteral("pid"), pid());
    out.insert(QStringLiteral("storeId"), storeId());
    return out;
}

ECOpenBillShoppingCartActivityGroupModel ECOpenBillShoppingCartActivityGroupModel::fromJson(const QJsonObject &json,
                                                                                            ECOpenBillShoppingCartLineMemo *memo)
{
    auto group = QNModelMapper::map<ECOpenBillShoppingCartActivityGroupModel>(json);
    group.goodsList = ECOpenBillShoppingCartSingleGoodsModel::listFromJson(ecCartArrayOf(json, "goodsList"), memo);
    return group;
}

ECOpenBillShoppingCartGiftActivityGroupModel
ECOpenBillShoppingCartGiftActivityGroupModel::fromJson(const QJsonObject &json, ECOpenBillShoppingCartLineMemo *memo)
{
    auto gift = QNModelMapper::map<ECOpenBillShoppingCartGiftActivityGroupModel>(json);
    gift.hasActivityRule = json.value(QStringLiteral("activityRule")).isObject();
    gift.giftGoodsList =
        ECOpenBillShoppingCartSingleGoodsModel::listFromJson(ecCartArrayOf(json, "giftGoodsList"), memo);
    return gift;
}

ECOpenBillShoppingCartResponseModel ECOpenBillShoppingCartResponseModel::fromJson(const QJsonObject &json,
                                                                                  ECOpenBillShoppingCartLineMemo *memo)
{
    auto cart = QNModelMapper::map<ECOpenBillShoppingCartResponseModel>(json);
    for (const QJsonValue &entry : ecCartArrayOf(json, "activityGroupList")) {
        if (entry.isObject())
            cart.activityGroupList.append(ECOpenBillShoppingCartActivityGroupModel::fromJson(entry.toObject(), memo));
    }
    cart.invalidGoodsList =
        ECOpenBillShoppingCartSingleGoodsModel::listFromJson(ecCartArrayOf(json, "invalidGoodsList"), memo);
    for (const QJsonValue &entry : ecCartArrayOf(json, "giftActivityGroupList")) {
        if (entry.isObject())
            cart.giftActivityGroupList.append(
                ECOpenBillShoppingCartGiftActivityGroupModel::fromJson(entry.toObject(), memo));
    }
    return cart;
}
