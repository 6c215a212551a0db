#pragma once
// The hot-selling ranking's records: one ranked goods row (`ECGoodsGoodsHotModel`, also what the
// hot goods share sheet receives) and one sort choice of the server's sort bar
// (`ECGoodsGoodsHotSortModel`). Values filled by QNModelMapper; prices are held as doubles and
// compared and printed in whole cents (QNMoney), so 1234567.89 stays 1234567.89. Any thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECGoodsGoodsHotModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(double maxSalePrice MEMBER maxSalePrice)
    Q_PROPERTY(double minSalePrice MEMBER minSalePrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(QString commissionDesc MEMBER commissionDesc)
    Q_PROPERTY(qint64 promotionTimes MEMBER promotionTimes)
    Q_PROPERTY(qint64 saleNum MEMBER saleNum)
    Q_PROPERTY(bool canShare MEMBER canShare)
    Q_PROPERTY(QString canShareDesc MEMBER canShareDesc)
    Q_PROPERTY(bool isPutAway MEMBER isPutAway)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 saleChannelType MEMBER saleChannelType)
public:
    QString goodsId;
    QString goodsName;
    QString imgUrl;
    qint64 goodsBizType = 0;
    double maxSalePrice = 0;
    double minSalePrice = 0;
    QString disPlaySalePrice;
    QString commissionDesc;
    qint64 promotionTimes = 0;
    qint64 saleNum = 0;
    bool canShare = false;
    QString canShareDesc;
    bool isPutAway = false;
    qint64 goodsShowType = 0;
    bool isCanSell = false;
    // 2: not sold online, cannot be shared.
    qint64 saleChannelType = 0;

    // "<sign><min>" when both prices are the same cent amount, else "<sign><min>~<max>".
    static QString displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign);
    static ECGoodsGoodsHotModel fromJson(const QJsonObject &json, const QString &currencySign);
    bool operator==(const ECGoodsGoodsHotModel &) const = default;
};
Q_DECLARE_METATYPE(ECGoodsGoodsHotModel)

using ECGoodsGoodsHotModelPtr = std::shared_ptr<ECGoodsGoodsHotModel>;

struct ECGoodsGoodsHotSortModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 value MEMBER value)
public:
    QString name;
    qint64 value = 0;
    bool operator==(const ECGoodsGoodsHotSortModel &) const = default;
};
Q_DECLARE_METATYPE(ECGoodsGoodsHotSortModel)

// The sort-list answer's "data", as its shape is judged.
struct ECGoodsGoodsHotSortListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGoodsGoodsHotSortModel> rankList MEMBER rankList)
    Q_PROPERTY(QString fiscalYearCycle MEMBER fiscalYearCycle)
public:
    QList<ECGoodsGoodsHotSortModel> rankList;
    QString fiscalYearCycle;
};
