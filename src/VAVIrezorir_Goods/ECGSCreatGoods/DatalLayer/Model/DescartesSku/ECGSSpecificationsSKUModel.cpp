#include "ECGSSpecificationsSKUModel.h"

#include "ECGSNumberText.h"
#include "QNModelMapper.h"
#include "QNString.h"

namespace {

QString skuTypedText(const QString &text)
{
    return QNString::isEmpty(QVariant(text)) ? QStringLiteral("") : text;
}

} // namespace

void ECGSSpecificationsSKUModel::setSalePrice(const QString &text)
{
    m_salePrice = skuTypedText(text);
}

void ECGSSpecificationsSKUModel::setOriginalPrice(const QString &text)
{
    m_originalPrice = skuTypedText(text);
}

void ECGSSpecificationsSKUModel::setAvailableStockNum(const QString &text)
{
    m_availableStockNum = skuTypedText(text);
}

void ECGSSpecificationsSKUModel::setEditStockNum(const QString &text)
{
    m_editStockNum = skuTypedText(text);
}

qint64 ECGSSpecificationsSKUModel::currentStockNum() const
{
    // 64 bits: a stock past 2^31 must neither wrap nor be cut.
    return ECGSNumberText::saturatingAdd(ECGSNumberText::leadingInt64(m_availableStockNum),
                                         ECGSNumberText::leadingInt64(m_editStockNum));
}

QVariantMap ECGSSpecificationsSKUModel::b2cSku() const
{
    if (m_b2cSku)
        return *m_b2cSku;
    return QVariantMap{{QStringLiteral("weight"), 0}, {QStringLiteral("volume"), 0}};
}

ECGSSpecificationsSKUModel ECGSSpecificationsSKUModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<ECGSSpecificationsSKUModel>(json);
}

ECGSSpecificationsSKUModel ECGSSpecificationsSKUModel::fromVariantMap(const QVariantMap &map)
{
    return fromJson(QJsonObject::fromVariantMap(map));
}

QJsonObject ECGSSpecificationsSKUModel::toJson() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    if (m_disPlayName.isNull())
        json.remove(QStringLiteral("disPlayName"));
    if (m_customID.isNull())
        json.remove(QStringLiteral("customID"));
    return json;
}

QVariantMap ECGSSpecificationsSKUModel::toVariantMap() const
{
    return toJson().toVariantMap();
}
