#pragma once
// One SKU of a goods item: one combination of chosen sale-attribute values with its prices and
// stock as the merchant typed them. The combination's `customID` (its value keys joined by ":")
// is the SKU's identity across rebuilds, so prices entered for a combination survive a change
// of the choice that keeps it. The stock and prices page holds its SKUs in shared records (one
// per row); the serialised form (toJson) is what the goods service sends as the SKU list.
// Any thread; no state beyond its fields.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

struct ECGSSpecificationsSKUModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariantMap skuAttrMap READ skuAttrMap WRITE setSkuAttrMap)
    Q_PROPERTY(QString salePrice READ salePrice WRITE setSalePrice)
    Q_PROPERTY(QString originalPrice READ originalPrice WRITE setOriginalPrice)
    Q_PROPERTY(QString availableStockNum READ availableStockNum WRITE setAvailableStockNum)
    Q_PROPERTY(QString editStockNum READ editStockNum WRITE setEditStockNum)
    Q_PROPERTY(qint64 currentStockNum READ currentStockNum WRITE setCurrentStockNum)
    Q_PROPERTY(QString disPlayName READ disPlayName WRITE setDisPlayName)
    Q_PROPERTY(QString customID READ customID WRITE setCustomID)
    Q_PROPERTY(QVariantMap b2cSku READ b2cSku WRITE setB2cSku)

public:
    // Attribute id ("%lld") -> {"key": value key, "value": value text}, one entry per attribute.
    QVariantMap skuAttrMap() const { return m_skuAttrMap; }
    QVariantMap &skuAttrMapRef() { return m_skuAttrMap; }
    void setSkuAttrMap(const QVariantMap &map) { m_skuAttrMap = map; }

    // The four typed texts: a null-like text ("null", "(null)", "<null>", empty) is stored as the
    // empty text; anything else is kept as given, untrimmed and unchecked.
    QString salePrice() const { return m_salePrice; }
    void setSalePrice(const QString &text);
    QString originalPrice() const { return m_originalPrice; }
    void setOriginalPrice(const QString &text);
    // Stock the server holds for the SKU.
    QString availableStockNum() const { return m_availableStockNum; }
    void setAvailableStockNum(const QString &text);
    // For a new goods the stock itself; for a stored goods the change to the available stock.
    QString editStockNum() const { return m_editStockNum; }
    void setEditStockNum(const QString &text);

    // Available stock plus the entered change, each read as its leading integer, summed in
    // 64 bits. Derived on every read: assigning it changes nothing.
    qint64 currentStockNum() const;
    void setCurrentStockNum(qint64) {}

    // Value texts joined by "/": the row title. Null until the builder names the SKU.
    QString disPlayName() const { return m_disPlayName; }
    void setDisPlayName(const QString &name) { m_disPlayName = name; }
    // Value keys joined by ":": the combination's identity. Null until built.
    QString customID() const { return m_customID; }
    void setCustomID(const QString &id) { m_customID = id; }

    // {"weight": 0, "volume": 0} while never assigned (a fresh default on every read).
    QVariantMap b2cSku() const;
    void setB2cSku(const QVariantMap &map) { m_b2cSku = map; }

    // A SKU from its serialised form (a stored SKU entry of the server, or a remembered one).
    static ECGSSpecificationsSKUModel fromJson(const QJsonObject &json);
    static ECGSSpecificationsSKUModel fromVariantMap(const QVariantMap &map);
    // The serialised form: every field under its own name with "cellHeight"; a null
    // `disPlayName` or `customID` is left out.
    QJsonObject toJson() const;
    QVariantMap toVariantMap() const;

    bool operator==(const ECGSSpecificationsSKUModel &) const = default;

private:
    QVariantMap m_skuAttrMap;
    QString m_salePrice = QStringLiteral("");
    QString m_originalPrice = QStringLiteral("");
    QString m_availableStockNum = QStringLiteral("");
    QString m_editStockNum = QStringLiteral("");
    QString m_disPlayName;
    QString m_customID;
    std::optional<QVariantMap> m_b2cSku;
};
Q_DECLARE_METATYPE(ECGSSpecificationsSKUModel)

using ECGSSpecificationsSKUModelPtr = std::shared_ptr<ECGSSpecificationsSKUModel>;
