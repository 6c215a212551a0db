/*
 * Carries the values of one goods line and exposes each as a gadget property, so the JSON mapper
 * can fill them through the meta-object. A field added without its Q_PROPERTY is invisible there
 * and keeps its default.
 */
#pragma once
// One goods line of an order offered for linking to a store visit. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECAsstOrderGoodsInfo;
using ECAsstOrderGoodsInfoPtr = std::shared_ptr<ECAsstOrderGoodsInfo>;

struct ECAsstOrderGoodsInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(qint64 goodsNum MEMBER goodsNum)
    Q_PROPERTY(QString goodsUrl MEMBER goodsUrl)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(int rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)

public:
    qint64 goodsId = 0;
    QString goodsTitle;
    qint64 goodsNum = 0;
    QString goodsUrl; // the picture the row shows
    qint64 skuId = 0;
    QString imageUrl;
    QString skuName;
    qint64 skuNum = 0;
    int rightsStatus = 0;
    QString rightsStatusName;

    // Compares the base and every field by value. Lines held through ECAsstOrderGoodsInfoPtr must
    // be dereferenced first, since comparing the pointers only compares identity.
    bool operator==(const ECAsstOrderGoodsInfo &) const = default;
};
