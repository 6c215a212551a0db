#pragma once
// The guide goods list's records: a goods row (`ECPurchaseGoodsInfoModel`) with the texts the
// row and the share sheet derive from it, one answered page (`ECPurchaseGoodsModel`) and one sort
// option of the server's sort menu (`ECPurchaseFilterModel`). Values filled by QNModelMapper's
// rules (a goods row by its own reader, as the lists read many);
// prices are held as doubles and compared and printed in whole cents (QNMoney), so 199999.99
// stays 199999.99. Any thread.

#include "ECGoodsBizTag.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

struct ECPurchaseGoodsInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(double minSalePrice MEMBER minSalePrice)
    Q_PROPERTY(double maxSalePrice MEMBER maxSalePrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(QString commissionRate MEMBER commissionRate)
    Q_PROPERTY(QString commissionDesc MEMBER commissionDesc)
    Q_PROPERTY(qint64 salesNum MEMBER salesNum)
    Q_PROPERTY(qint64 onlineStock MEMBER onlineStock)
    Q_PROPERTY(qint64 offlineStock MEMBER offlineStock)
    Q_PROPERTY(qint64 saleChannelType MEMBER saleChannelType)
    Q_PROPERTY(qint64 canShare MEMBER canShare)
    Q_PROPERTY(QVariantList tagList MEMBER tagList)
    Q_PROPERTY(qint64 isPutAway MEMBER isPutAway)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QList<ECGoodsBizTag> goodsBizTagList MEMBER goodsBizTagList)
    Q_PROPERTY(QList<ECGoodsBizTag> priceBizTagList MEMBER priceBizTagList)
    Q_PROPERTY(QString simpleProgressRateDesc MEMBER simpleProgressRateDesc)
    Q_PROPERTY(qint64 customerDataRange MEMBER customerDataRange)
public:
    qint64 goodsId = 0;
    QString title;
    QString imageUrl;
    double minSalePrice = 0;
    double maxSalePrice = 0;
    QString disPlaySalePrice;
    QString commissionRate;
    QString commissionDesc;
    qint64 salesNum = 0;
    qint64 onlineStock = 0;
    qint64 offlineStock = 0;
    // 1: not sold in store; 2: not sold online (cannot be shared); otherwise both.
    qint64 saleChannelType = 0;
    // Set by the row each time it is shown, from saleChannelType.
    qint64 canShare = 0;
    QVariantList tagList;
    qint64 isPutAway = 0;
    bool isCanSell = false;
    qint64 goodsBizType = 0;
    QList<ECGoodsBizTag> goodsBizTagList;
    QList<ECGoodsBizTag> priceBizTagList;
    // "任务进度…" when the server sent a non-empty text; "" for an empty one; null when absent.
    QString simpleProgressRateDesc;
    qint64 customerDataRange = 0;

    // Read only: a row of a task for appointed customers.
    bool isAppointCustomer() const { return customerDataRange == 2; }

    // "<sign><max>" when both prices are the same cent amount, else "<sign><min>~<max>".
    static QString displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign);
    // The fields of one element of "pageList" as QNModelMapper::map gives them, read directly.
    static ECPurchaseGoodsInfoModel readJson(const QJsonObject &json);
    // A row from one element of "pageList", its price and progress texts derived.
    static ECPurchaseGoodsInfoModel fromJson(const QJsonObject &json, const QString &currencySign);

    bool operator==(const ECPurchaseGoodsInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECPurchaseGoodsInfoModel)

using ECPurchaseGoodsInfoModelPtr = std::shared_ptr<ECPurchaseGoodsInfoModel>;

struct ECPurchaseGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
public:
    QList<ECPurchaseGoodsInfoModel> pageList;
    qint64 totalCount = 0;

    static ECPurchaseGoodsModel fromJson(const QJsonObject &json, const QString &currencySign);
    bool operator==(const ECPurchaseGoodsModel &) const = default;
};

struct ECPurchaseFilterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString code;
    QString name;
    bool operator==(const ECPurchaseFilterModel &) const = default;
};
Q_DECLARE_METATYPE(ECPurchaseFilterModel)
