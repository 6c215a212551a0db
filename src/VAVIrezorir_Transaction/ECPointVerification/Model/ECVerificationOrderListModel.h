#pragma once
// One self-pickup order of a pickup customer, as the awaiting-verification search and the
// awaiting-stock-up list carry it. Besides the server's fields it keeps the client's selection
// flag and two fields derived from the goods lines: whether a line has an after-sale in progress
// (`hasRight`) and the line ids a stock-up sends. The delivery detail, when the answer has one,
// overwrites the pickup person, time, site name, phone and the type name shown on the card (it is
// mapped after the top-level fields). Held as ECVerificationOrderListModelPtr: the pages change
// `isSelected` in place. Main thread.

#include "ECPVericationGoodModel.h"
#include "ECVericationOrderDeliveryDetailModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

struct ECVerificationOrderListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString selfPickupCode MEMBER selfPickupCode)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString selfPickupOrderId MEMBER selfPickupOrderId)
    Q_PROPERTY(qint64 selfPickupOrderStatus MEMBER selfPickupOrderStatus)
    Q_PROPERTY(QString selfPickupOrderStatusName MEMBER selfPickupOrderStatusName)
    Q_PROPERTY(QString selfPickupUser READ selfPickupUser WRITE setSelfPickupUser)
    Q_PROPERTY(QString selfPickupMobile MEMBER selfPickupMobile)
    Q_PROPERTY(qint64 selfPickupSiteId MEMBER selfPickupSiteId)
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)
    Q_PROPERTY(QString selfPickupSiteAddress MEMBER selfPickupSiteAddress)
    Q_PROPERTY(QString selfPickupStartTime MEMBER selfPickupStartTime)
    Q_PROPERTY(QString selfPickupEndTime MEMBER selfPickupEndTime)
    Q_PROPERTY(QString selfPickupTime READ selfPickupTime WRITE setSelfPickupTime)
    Q_PROPERTY(QString buyerRemark MEMBER buyerRemark)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(QString paymentTypeName MEMBER paymentTypeName)
    Q_PROPERTY(QString paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(bool isSpitDelivery MEMBER isSpitDelivery)
    Q_PROPERTY(QList<ECPVericationGoodModel> selfPickupGoodsList READ selfPickupGoodsList WRITE setSelfPickupGoodsList)
    Q_PROPERTY(bool enableHandle MEMBER enableHandle)
    Q_PROPERTY(QStringList selfPickupItemIdList MEMBER selfPickupItemIdList)
    Q_PROPERTY(bool hasRight READ hasRight)
    Q_PROPERTY(ECVericationOrderDeliveryDetailModel deliveryDetail READ deliveryDetail WRITE setDeliveryDetail)
    Q_CLASSINFO("qn.key.selfPickupOrderStatusName", "orderStatusName|selfPickupOrderStatusName")
    Q_CLASSINFO("qn.key.selfPickupGoodsList", "itemList|selfPickupGoodsList")

public:
    bool isSelected = false; // client side: chosen for the batch operation
    QString selfPickupCode;
    QString orderNo;
    QString selfPickupOrderId; // sent with the charge-off when not empty
    qint64 selfPickupOrderStatus = 0;
    QString selfPickupOrderStatusName;
    QString selfPickupMobile;
    qint64 selfPickupSiteId = 0;
    QString selfPickupSiteName;
    QString selfPickupSiteAddress;
    QString selfPickupStartTime;
    QString selfPickupEndTime;
    QString buyerRemark;
    qint64 paymentType = 0;
    QString paymentTypeName; // shown at the right of the card's first row
    QString paymentAmount;   // the amount paid, as the server wrote it
    bool isSpitDelivery = false; // delivered in split packages
    bool enableHandle = false;   // may be verified although a line has an after-sale (it is then cancelled)
    QStringList selfPickupItemIdList; // derived: the lines' ids, in line order

    QString selfPickupUser() const { return m_selfPickupUser; }
    // A null text is kept as the empty text.
    void setSelfPickupUser(const QString &user);
    QString selfPickupTime() const { return m_selfPickupTime; }
    void setSelfPickupTime(const QString &time);

    const QList<ECPVericationGoodModel> &selfPickupGoodsList() const { return m_selfPickupGoodsList; }
    // Stores the lines and derives hasRight (a line with rightsStatus 1) and
    // selfPickupItemIdList (every line id that is not null, in order) from them.
    void setSelfPickupGoodsList(const QList<ECPVericationGoodModel> &list);
    bool hasRight() const { return m_hasRight; }

    const ECVericationOrderDeliveryDetailModel &deliveryDetail() const { return m_deliveryDetail; }
    // Stores the detail and copies, in this order, its pickup user and time (empty for null), its
    // type name into paymentTypeName, its pickup site name and its pickup phone.
    void setDeliveryDetail(const ECVericationOrderDeliveryDetailModel &detail);

    bool operator==(const ECVerificationOrderListModel &) const = default;

private:
    QString m_selfPickupUser{QLatin1String("")};
    QString m_selfPickupTime{QLatin1String("")};
    QList<ECPVericationGoodModel> m_selfPickupGoodsList;
    bool m_hasRight = false;
    ECVericationOrderDeliveryDetailModel m_deliveryDetail;
};

using ECVerificationOrderListModelPtr = std::shared_ptr<ECVerificationOrderListModel>;
Q_DECLARE_METATYPE(ECVerificationOrderListModel)
