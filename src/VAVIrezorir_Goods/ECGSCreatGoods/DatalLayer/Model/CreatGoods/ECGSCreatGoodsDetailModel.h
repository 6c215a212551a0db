#pragma once
// The typed form of one SKU entry of the server's goods detail (an element of the detail's
// "skuList", and the form of the stored single SKU). The goods creation service keeps these
// entries as maps, so every key the server sent travels back in an update; this record names
// the keys and their types. Value record; main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

struct ECGSCreatGoodsDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString skuAttrKey MEMBER skuAttrKey)
    Q_PROPERTY(QVariantMap skuInfoMap MEMBER skuInfoMap)
    Q_PROPERTY(qint64 changeStockNum MEMBER changeStockNum)
    Q_PROPERTY(QVariantList skuAttrValueNameList MEMBER skuAttrValueNameList)
    Q_PROPERTY(QString outerSkuCode MEMBER outerSkuCode)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(double merchantSalePrice MEMBER merchantSalePrice)
    Q_PROPERTY(double salePrice MEMBER salePrice)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(qint64 availableStockNum MEMBER availableStockNum)
    Q_PROPERTY(bool isDeleted MEMBER isDeleted)
    Q_PROPERTY(bool isDisabled MEMBER isDisabled)
    Q_PROPERTY(QVariantMap b2cSku MEMBER b2cSku)
    Q_PROPERTY(QVariantMap skuAttrMap MEMBER skuAttrMap)
    Q_PROPERTY(qint64 productType MEMBER productType)
    Q_PROPERTY(QVariantMap combineProduct MEMBER combineProduct)
    Q_PROPERTY(QVariantMap singleProduct MEMBER singleProduct)
    Q_PROPERTY(QString singleProductId MEMBER singleProductId)
    Q_PROPERTY(QString singleProductTitle MEMBER singleProductTitle)
    Q_PROPERTY(qint64 combineProductId MEMBER combineProductId)
    Q_PROPERTY(QString productTitle MEMBER productTitle)
    Q_PROPERTY(QString productCode MEMBER productCode)
    Q_PROPERTY(bool lockPriceStatus MEMBER lockPriceStatus)
    Q_PROPERTY(double adviseSalePriceMin MEMBER adviseSalePriceMin)
    Q_PROPERTY(double adviseSalePriceMax MEMBER adviseSalePriceMax)
    Q_PROPERTY(qint64 supplierStockMax MEMBER supplierStockMax)
    Q_PROPERTY(qint64 goodsLimitNum MEMBER goodsLimitNum)
    Q_PROPERTY(qint64 changeGoodsLimitNum MEMBER changeGoodsLimitNum)
    Q_PROPERTY(qint64 distributorLimitStock MEMBER distributorLimitStock)
    Q_PROPERTY(bool isInStock MEMBER isInStock)

public:
    QString skuId;
    QString goodsId;
    QString skuAttrKey; // the SKU's value keys joined by ":", an SKU record's custom id
    QVariantMap skuInfoMap;
    qint64 changeStockNum = 0;
    QVariantList skuAttrValueNameList;
    QString outerSkuCode;
    QString imageUrl;
    double merchantSalePrice = 0;
    double salePrice = 0;
    double originalPrice = 0;
    double costPrice = 0;
    qint64 availableStockNum = 0;
    bool isDeleted = false;
    bool isDisabled = false;
    QVariantMap b2cSku;
    QVariantMap skuAttrMap;
    qint64 productType = 0;
    QVariantMap combineProduct;
    QVariantMap singleProduct;
    QString singleProductId;
    QString singleProductTitle;
    qint64 combineProductId = 0;
    QString productTitle;
    QString productCode;
    bool lockPriceStatus = false;
    double adviseSalePriceMin = 0;
    double adviseSalePriceMax = 0;
    qint64 supplierStockMax = 0;
    qint64 goodsLimitNum = 0;
    qint64 changeGoodsLimitNum = 0;
    qint64 distributorLimitStock = 0;
    bool isInStock = false;

    bool operator==(const ECGSCreatGoodsDetailModel &) const = default;
};
