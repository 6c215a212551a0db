/*
 * Derives the values of an order line that other fields depend on: labels and price text from
 * tags, rows and skuName from custom-made JSON, the gift mark from business marks. The setters do
 * this work as each value arrives, so their order matters where two of them write the same field.
 */
#include "ECOrderGoodsModel.h"

#include "ECGlobalVariable.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qint64 kOGMNewRetailLine = 1;
constexpr qint64 kOGMGiftBizType = 32;
constexpr qint64 kOGMGiftSubBizType = 1;

QString ogmJsonText(const QJsonObject &object, const char *key)
{
    return QNModelMapper::textOf(object.value(QLatin1String(key)));
}

} // namespace

void ECOrderTagInfoModel::setActivityTag(const QList<ECGoodsBizTag> &tags)
{
    m_activityTag = tags;
    // The empty list is already stored, so usesTag() drops the old activity tags even though
    // tagList keeps its labels.
    if (tags.isEmpty())
        return;
    QList<QNLabelModel> labels;
    labels.reserve(tags.size());
    for (const ECGoodsBizTag &tag : tags) {
        QNLabelModel label;
        label.textColor = tag.textColor;
        label.borderColor = tag.borderColor;
        label.tagText = tag.text;
        labels.append(label);
    }
    tagList = labels;
}

void ECOrderTagInfoModel::setBizTagList(const QList<ECGoodsBizTag> &tags)
{
    m_bizTagList = tags;
    // Both fields are declared after bizTagList, so a value the mapper sets for either of them
    // replaces the one derived here.
    insteadPrice = !tags.isEmpty();
    insteadPriceDes = tags.isEmpty() ? QString() : tags.constFirst().text;
}

QString ECOrderGoodsModel::warehouseName() const
{
    return warehouseName(ECGlobalVariable::sharedECGlobalVariable().bisSignType());
}

QString ECOrderGoodsModel::warehouseName(qint64 bisSignType) const
{
    if (bisSignType == kOGMNewRetailLine && !QNString::isEmpty(m_warehouseName))
        return m_warehouseName;
    return QString();
}

void ECOrderGoodsModel::setCloudCustom(const QString &cloudCustom)
{
    setDetail(&ECOrderGoodsDetailPart::cloudCustom, cloudCustom);
    // Empty text leaves the existing rows, skuName and customMade as they were.
    if (!QNString::isEmpty(cloudCustom))
        opSKuNameStr();
}

void ECOrderGoodsModel::opSKuNameStr()
{
    QList<QNCommonCellModelPtr> rows;
    QStringList values;
    const QJsonDocument document = QJsonDocument::fromJson(m_detail->cloudCustom.toUtf8());
    if (document.isArray()) {
        for (const QJsonValue &element : document.array()) {
            if (!element.isObject())
                continue;
            const QJsonObject object = element.toObject();
            auto row = std::make_shared<QNCommonCellModel>();
            row->setKey(ogmJsonText(object, "name"));
            const QString image = ogmJsonText(object, "img");
            const QString value = ogmJsonText(object, "value");
            // An image wins over the text and is marked by style 1; style 0 is a text row.
            if (!QNString::isEmpty(image)) {
                row->value = image;
                row->style = 1;
            } else {
                row->value = value;
                row->style = 0;
            }
            row->showUnderLine = true;
            rows.append(row);
            // Image rows add their value text too, so skuName has one part per row: values "Red"
            // and "L" give "Red/L", and an empty value still leaves its slash.
            values.append(value);
        }
    }
    skuName = values.join(QLatin1Char('/'));
    // The rows are shared pointers, so the last one can be changed in place; constLast() must not
    // run on an empty list.
    if (!rows.isEmpty())
        rows.constLast()->showUnderLine = false;
    setDetail(&ECOrderGoodsDetailPart::cloudCustomKeyValues, rows);
    customMade = true;
}

QVariantList ECOrderGoodsModel::cloudCustomKeyValuesVariant() const
{
    QVariantList list;
    for (const QNCommonCellModelPtr &row : cloudCustomKeyValues()) {
        if (row)
            list.append(QVariant::fromValue(*row));
    }
    return list;
}

void ECOrderGoodsModel::setBizInfoList(const QList<ECOrderGoodsBizInfoModel> &list)
{
    m_bizInfoList = list;
    for (const ECOrderGoodsBizInfoModel &info : list) {
        if (info.bizType == kOGMGiftBizType && info.subBizType == kOGMGiftSubBizType) {
            // giving is declared after bizInfoList, so a value mapped for it later replaces this
            // one.
            giving = true;
            break;
        }
    }
}

#include "moc_ECOrderGoodsModel.cpp"
