#pragma once
// One self-pickup order as the self-pickup list shows it ("ec/selfPickup/queryOrderList" and
// "ec/selfPickup/getOrderInfo"): number, status, amounts, goods lines, times, promotion, the
// operations the server offers and the pickup point. JSON keys are the field names. The three
// times are stored as display texts by their setters. Money is double (never float). Held as
// ECPVerificationListModelPtr by the list, which replaces records after an operation; any thread.

#include "ECOrderModel.h"
#include "ECOrderOpListModel.h"
#include "ECPVericationGoodModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

struct ECPVerificationListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 orderStatus MEMBER orderStatus)
    Q_PROPERTY(QString orderStatusName MEMBER orderStatusName)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double deliveryAmount MEMBER deliveryAmount)
    Q_PROPERTY(QList<ECPVericationGoodModel> itemList READ itemListValues WRITE setItemList)
    Q_PROPERTY(QVariant createTime READ createTimeValue WRITE setCreateTime)
    Q_PROPERTY(QVariant deliveryTime READ deliveryTimeValue WRITE setDeliveryTime)
    Q_PROPERTY(QVariant confirmReceivedTime READ confirmReceivedTimeValue WRITE setConfirmReceivedTime)
    Q_PROPERTY(ECOrderGoodsPromotionInfoModel goodsPromotionInfo MEMBER goodsPromotionInfo)
    Q_PROPERTY(QList<ECOrderOpListModel> operationList MEMBER operationList)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)

public:
    QString orderNo;
    // A reloaded order whose status still equals the old one stays in its tab.
    qint64 orderStatus = 0;
    QString orderStatusName;
    double paymentAmount = 0; // received
    double deliveryAmount = 0; // the freight within it
    QList<ECPVericationGoodModelPtr> itemList;
    ECOrderGoodsPromotionInfoModel goodsPromotionInfo;
    QList<ECOrderOpListModel> operationList;
    QString receiverAddress;
    QString selfPickupSiteName;

    QList<ECPVericationGoodModel> itemListValues() const;
    void setItemList(const QList<ECPVericationGoodModel> &lines);

    // "yyyy.MM.dd HH:mm:ss" texts of epoch stamps (seconds, or milliseconds from 11 digits on);
    // empty for an empty stamp, except the verification time, which reads "--" then.
    QString createTime() const { return m_createTime; }
    QString deliveryTime() const { return m_deliveryTime; }
    QString confirmReceivedTime() const { return m_confirmReceivedTime; }
    void setCreateTime(const QVariant &stamp);
    void setDeliveryTime(const QVariant &stamp);
    void setConfirmReceivedTime(const QVariant &stamp);
    QVariant createTimeValue() const { return m_createTime; }
    QVariant deliveryTimeValue() const { return m_deliveryTime; }
    QVariant confirmReceivedTimeValue() const { return m_confirmReceivedTime; }

    // The rows the cycle-purchase stock-up page shows; a new list from the current fields on
    // every read.
    QList<QNCommonCellModelPtr> scyclePrepareVericationKeyValues() const;
    QList<QNCommonCellModelPtr> loadScyclePrepareVericationKeyValues(bool unused) const;
    static void addCommonCellModel(const QString &key, const QString &value, bool showUnderLine, const QString &type,
                                   QList<QNCommonCellModelPtr> &array);

    bool isCyclePurchase() const
    {
        return goodsPromotionInfo.promotionType == ECOrderGoodsPromotionInfoModel::CyclePurchase;
    }

    bool operator==(const ECPVerificationListModel &) const = default;

private:
    QString m_createTime;
    QString m_deliveryTime;
    QString m_confirmReceivedTime = QStringLiteral("--");
};

using ECPVerificationListModelPtr = std::shared_ptr<ECPVerificationListModel>;
Q_DECLARE_METATYPE(ECPVerificationListModel)
