#pragma once
// The price and stock summary of one goods item as the create page shows it: the sale and
// market price (one price, or the lowest and highest over the SKUs) and the total stock. In
// single-SKU mode it also holds that SKU's entered stock and, for a stored goods, the stock the
// server holds. Texts stay as typed; the getters give "0" for an empty one (except the highest
// market price). The stock sums are 64-bit. Any thread; no state beyond its fields.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QString>

#include <memory>

struct ECGSStockPricesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString editStockNum READ editStockNum WRITE setEditStockNum)
    Q_PROPERTY(QString minPrice READ minPrice WRITE setMinPrice)
    Q_PROPERTY(QString maxPrice READ maxPrice WRITE setMaxPrice)
    Q_PROPERTY(QString originalMinPrice READ originalMinPrice WRITE setOriginalMinPrice)
    Q_PROPERTY(QString originalMaxPrice READ originalMaxPrice WRITE setOriginalMaxPrice)
    Q_PROPERTY(QString stockNum READ stockNum WRITE setStockNum)
    Q_PROPERTY(QString availableStockNum READ availableStockNum WRITE setAvailableStockNum)
    Q_PROPERTY(qint64 currentStockNum READ currentStockNum WRITE setCurrentStockNum)

public:
    // For a new goods the stock itself, for a stored goods the change to the available stock.
    // Assigning it also sets `stockNum` to the available stock plus the change.
    QString editStockNum() const;
    void setEditStockNum(const QString &text);
    QString minPrice() const;
    void setMinPrice(const QString &text) { m_minPrice = text; }
    QString maxPrice() const;
    void setMaxPrice(const QString &text) { m_maxPrice = text; }
    QString originalMinPrice() const;
    void setOriginalMinPrice(const QString &text) { m_originalMinPrice = text; }
    // As stored: an absent highest market price stays absent.
    QString originalMaxPrice() const { return m_originalMaxPrice; }
    void setOriginalMaxPrice(const QString &text) { m_originalMaxPrice = text; }
    QString stockNum() const;
    void setStockNum(const QString &text) { m_stockNum = text; }
    // Assigning it alone leaves `stockNum` as it is.
    QString availableStockNum() const;
    void setAvailableStockNum(const QString &text) { m_availableStockNum = text; }

    // Available stock plus the entered change, read through the getters, summed in 64 bits.
    qint64 currentStockNum() const;
    void setCurrentStockNum(qint64) {}

    static ECGSStockPricesModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool operator==(const ECGSStockPricesModel &) const = default;

private:
    QString m_editStockNum;
    QString m_minPrice;
    QString m_maxPrice;
    QString m_originalMinPrice;
    QString m_originalMaxPrice;
    QString m_stockNum;
    QString m_availableStockNum;
};
Q_DECLARE_METATYPE(ECGSStockPricesModel)

using ECGSStockPricesModelPtr = std::shared_ptr<ECGSStockPricesModel>;
