#include "ECGSSpecificationsSKUModel.h"

#include "ECGSNumberText.h"
#include "QNModelMapper.h"

namespace {

// The empty test of server texts, without a variant per keystroke or per SKU.
QString skuTypedText(const QString &text)
{
    if (text.isEmpty() || text == u"null" || text == u"(null)" || text == u"<null>")
        return QStringLiteral("");
    return text;
}

const QVariantMap &skuDefaultSizeBlock()
{
    static const QVariantMap block{{QStringLiteral("weight"), 0}, {QStringLiteral("volume"), 0}};
    return block;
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
    return skuDefaultSizeBlock(); // a copy: changing it leaves the default alone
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
    return QJsonObject::fromVariantMap(toVariantMap());
}

// Written field by field rather than through the mapper: a save serialises every SKU (up to the
// cap) and the mapper's reflection costs several times as much. The fields and their names are
// those the mapper would write (a test holds the two equal).
QVariantMap ECGSSpecificationsSKUModel::toVariantMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("cellHeight"), cellHeight);
    map.insert(QStringLiteral("skuAttrMap"), m_skuAttrMap);
    map.insert(QStringLiteral("salePrice"), m_salePrice);
    map.insert(QStringLiteral("originalPrice"), m_originalPrice);
    map.insert(QStringLiteral("availableStockNum"), m_availableStockNum);
    map.insert(QStringLiteral("editStockNum"), m_editStockNum);
    map.insert(QStringLiteral("currentStockNum"), currentStockNum());
    if (!m_disPlayName.isNull())
        map.insert(QStringLiteral("disPlayName"), m_disPlayName);
    if (!m_customID.isNull())
        map.insert(QStringLiteral("customID"), m_customID);
    map.insert(QStringLiteral("b2cSku"), b2cSku());
    return map;
}

#include "moc_ECGSSpecificationsSKUModel.cpp"
