#pragma once
// One SKU of an existing goods item on the price and stock page: its current price, stock and
// the limits the server sends, plus the merchant's pending edits (a price to set, a stock amount
// to add or remove). Filled from the stock-and-price answer by the model mapper under the field
// names themselves. The limits of the three kinds of goods (distribution, paid coupon, other) are
// worked out here, so the input row, the page and the tests read one answer. Plain value; main
// thread; lives as long as its page.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

struct ECGoodsSkuItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QStringList skuAttrValueNameList MEMBER skuAttrValueNameList)
    Q_PROPERTY(QString salePrice READ salePrice WRITE setSalePrice)
    Q_PROPERTY(qint64 availableStockNum MEMBER availableStockNum)
    Q_PROPERTY(qint64 supplierStockMax MEMBER supplierStockMax)
    Q_PROPERTY(qint64 lockPriceStatus MEMBER lockPriceStatus)
    Q_PROPERTY(QString adviseSalePriceMin MEMBER adviseSalePriceMin)
    Q_PROPERTY(QString adviseSalePriceMax MEMBER adviseSalePriceMax)
    Q_PROPERTY(QString originalPrice MEMBER originalPrice)
    Q_PROPERTY(QString costPrice MEMBER costPrice)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(qint64 subGoodsType MEMBER subGoodsType)
    Q_PROPERTY(QJsonValue bizSkuVo MEMBER bizSkuVo)
    Q_PROPERTY(QString editPrice MEMBER editPrice)
    Q_PROPERTY(QString editStock MEMBER editStock)
    Q_PROPERTY(qint64 moreLessIndex MEMBER moreLessIndex)
    Q_PROPERTY(bool isEdited MEMBER isEdited)
    Q_PROPERTY(bool isUnfold MEMBER isUnfold)
    Q_PROPERTY(qint64 source MEMBER source)

public:
    // The leading decimal digits of a typed amount (no sign), saturating; 0 when it starts with none.
    static qint64 leadingDigits(const QString &text);

    static constexpr qint64 kDistributionSource = 2;
    static constexpr qint64 kCouponBizType = 3;
    static constexpr qint64 kCouponSubType = 301;
    static constexpr qint64 kLockedPriceStatus = 1;
    static constexpr qint64 kAdd = 0;
    static constexpr qint64 kReduce = 1;

    qint64 skuId = 0;
    QStringList skuAttrValueNameList;
    qint64 availableStockNum = 0;
    qint64 supplierStockMax = 0;
    qint64 lockPriceStatus = 0;
    QString adviseSalePriceMin;
    QString adviseSalePriceMax;
    QString originalPrice;
    QString costPrice;
    qint64 goodsBizType = 0;
    qint64 subGoodsType = 0;
    // The SKU's business record as the server sent it (an object), sent back untouched with the
    // save; anything that is not an object counts as absent.
    QJsonValue bizSkuVo = QJsonValue(QJsonValue::Undefined);
    // Pending price as typed; null or empty: the price stays.
    QString editPrice;
    // Pending stock amount without sign; null or empty: no stock change.
    QString editStock;
    qint64 moreLessIndex = kAdd;
    bool isEdited = false;
    bool isUnfold = false;
    qint64 source = 0;

    // Null when the answer carried no sale price; otherwise always two decimals.
    QString salePrice() const { return m_salePrice; }
    // Stores the text's leading number with two decimals, rounded as "%.2f" rounds (12.5 ->
    // "12.50", "abc" -> "0.00"); a null text leaves no price.
    void setSalePrice(const QString &price);

    bool hasBizSkuVo() const { return bizSkuVo.isObject(); }
    // Paid-coupon goods: every unit sold issues coupons.
    bool isVirtualGoods() const { return goodsBizType == kCouponBizType && subGoodsType == kCouponSubType; }
    // The allowed price range of a distribution SKU, both bounds included: the supplier's advised
    // range when it is locked, else cost price to market price. A bound that is absent or no
    // number reads 0.
    std::pair<double, double> priceRange() const;
    bool priceInRange(double price) const;
    // How much stock a paid-coupon SKU may gain: coupon stock / coupons per unit (truncated
    // toward zero) less the stock it has; may be 0 or negative. None when no coupon entry or a
    // per-unit count of 0 sets no limit.
    std::optional<qint64> couponAddMax() const;
    // The signed stock change the save sends: the pending amount's leading digits, negative
    // when reducing; 0 without a pending amount.
    qint64 stockChange() const;
    // The price the save sends: the pending price when one was typed, else the stored one.
    QString priceToSend() const;

    bool operator==(const ECGoodsSkuItemModel &) const = default;

private:
    QString m_salePrice;
};

Q_DECLARE_METATYPE(ECGoodsSkuItemModel)

using ECGoodsSkuItemModelPtr = std::shared_ptr<ECGoodsSkuItemModel>;
