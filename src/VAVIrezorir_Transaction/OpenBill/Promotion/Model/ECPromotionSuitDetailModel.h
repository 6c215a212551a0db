#pragma once
// A promotion suit as the suit detail answers it: the suit, its groups and their goods. A
// goods also carries what the cashier chose on the device (quantity, SKU) and the display texts
// derived from it. Values filled by the model mapper; main thread.

#include "ECSkuSelectSumModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The stock line of a suit goods: the sale price (the first `struckLength` characters, shown
// struck through) and, when a remaining count is known, "｜库存" with the count.
struct ECPromotionSuitStockText
{
    QString text;
    qsizetype struckLength = 0;
    bool operator==(const ECPromotionSuitStockText &) const = default;
};

struct ECPromotionSuitDetailGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.skuId", "singleSpecsku.skuId|skuId")
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(bool isMultiSpec MEMBER isMultiSpec)
    Q_PROPERTY(double lowPrice MEMBER lowPrice)
    Q_PROPERTY(double highPrice MEMBER highPrice)
    Q_PROPERTY(double lowSalePrice MEMBER lowSalePrice)
    Q_PROPERTY(double highSalePrice MEMBER highSalePrice)
    Q_PROPERTY(QJsonValue remainingCount MEMBER remainingCount)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QJsonArray goodsLimits MEMBER goodsLimits)
    Q_PROPERTY(qint64 buyNum MEMBER buyNum)
    Q_PROPERTY(qint64 isAllowOversold MEMBER isAllowOversold)

public:
    qint64 goodsId = 0;
    QString title;
    QString imgUrl;
    bool isMultiSpec = false;
    double lowPrice = 0;
    double highPrice = 0;
    double lowSalePrice = 0;
    double highSalePrice = 0;
    // Remaining stock; absent (undefined) when the server does not tell.
    QJsonValue remainingCount = QJsonValue(QJsonValue::Undefined);
    qint64 skuId = 0;
    QJsonArray goodsLimits;
    qint64 buyNum = 0;
    // 2: overselling not allowed.
    qint64 isAllowOversold = 0;

    // Chosen on the device.
    QStringList skuAttrVoList;
    std::optional<ECSkuSelectSkuValueVosModel> skuVoModel;

    // The chosen SKU's attribute values joined by "/"; empty without any.
    QString adaptShowSkuAttrVo() const;
    // The given currency sign and price: the chosen SKU's activity price, else its sale price,
    // else lowPrice, else highPrice; two decimals without trailing zeros.
    QString adaptShowPrice(const QString &currencySign) const;
    // The given currency sign and the sale price, struck, then the stock; with a SKU chosen, its
    // stock stands for the remaining count.
    ECPromotionSuitStockText adaptShowStock(const QString &currencySign) const;
    bool adaptIsLimit() const;
    // The remaining count as a number (0 when absent).
    qint64 remainingCountValue() const;
    bool hasRemainingCount() const { return !remainingCount.isUndefined() && !remainingCount.isNull(); }

    bool operator==(const ECPromotionSuitDetailGoodsModel &) const = default;
};

struct ECPromotionSuitDetailGroupInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(qint64 groupId MEMBER groupId)
    Q_PROPERTY(qint64 mustBuyNum MEMBER mustBuyNum)
    Q_PROPERTY(bool isMustBuy MEMBER isMustBuy)
    Q_PROPERTY(QList<ECPromotionSuitDetailGoodsModel> goodsList MEMBER goodsList)

public:
    QString groupName;
    qint64 groupId = 0;
    qint64 mustBuyNum = 0;
    bool isMustBuy = false;
    QList<ECPromotionSuitDetailGoodsModel> goodsList;

    bool operator==(const ECPromotionSuitDetailGroupInfoModel &) const = default;
};

struct ECPromotionSuitDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 subActivityType MEMBER subActivityType)
    Q_PROPERTY(QString ruleName MEMBER ruleName)
    Q_PROPERTY(QString discountDesc MEMBER discountDesc)
    Q_PROPERTY(double startDate MEMBER startDate)
    Q_PROPERTY(double endDate MEMBER endDate)
    Q_PROPERTY(qint64 errorCode MEMBER errorCode)
    Q_PROPERTY(QString errorMsg MEMBER errorMsg)
    Q_PROPERTY(QList<ECPromotionSuitDetailGroupInfoModel> groupInfoList MEMBER groupInfoList)
    Q_PROPERTY(double mostSave MEMBER mostSave)
    Q_PROPERTY(double lowPrice MEMBER lowPrice)
    Q_PROPERTY(double lowSalePrice MEMBER lowSalePrice)

public:
    static constexpr qint64 CombinationSuitType = 1302;

    qint64 activityId = 0;
    qint64 activityType = 0;
    QString name;
    qint64 subActivityType = 0;
    QString ruleName;
    QString discountDesc;
    double startDate = 0; // milliseconds since 1970
    double endDate = 0;
    qint64 errorCode = 0;
    QString errorMsg;
    QList<ECPromotionSuitDetailGroupInfoModel> groupInfoList;
    double mostSave = 0;
    double lowPrice = 0;
    double lowSalePrice = 0;

    bool operator==(const ECPromotionSuitDetailModel &) const = default;
};

Q_DECLARE_METATYPE(ECPromotionSuitDetailGoodsModel)
Q_DECLARE_METATYPE(ECPromotionSuitDetailGroupInfoModel)
Q_DECLARE_METATYPE(ECPromotionSuitDetailModel)
