#pragma once
// An order's delivery as the order detail sends it: the kind (1 express, 2 city delivery,
// 3 self-pickup, 4 store trade) and one detail record per kind, of which only the record of the
// order's kind is expected to be filled; plus the ID-card photos hanging off each record. Values
// filled by the model mapper; main thread.

#include "ECOptionalRecord.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The image addresses of an ID card's two sides.
struct ECOrderLogisticsIDCardExtraInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString behindImg MEMBER behindImg)
    Q_PROPERTY(QString frontImg MEMBER frontImg)

public:
    QString behindImg;
    QString frontImg;

    bool operator==(const ECOrderLogisticsIDCardExtraInfoModel &) const = default;
};

// Express delivery; a store trade comes in the same shape.
struct ECOrderLogisticsDeliveryDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString idCardNo MEMBER idCardNo)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString receiverCounty MEMBER receiverCounty)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)
    Q_PROPERTY(QString receiverArea MEMBER receiverArea)
    Q_PROPERTY(QString receiverCity MEMBER receiverCity)
    Q_PROPERTY(QString receiverZip MEMBER receiverZip)
    Q_PROPERTY(QString receiverProvince MEMBER receiverProvince)
    Q_PROPERTY(QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList MEMBER logisticsOrderList)
    Q_PROPERTY(bool isSplitPackage MEMBER isSplitPackage)
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(QJsonValue idCardExtraInfo READ idCardExtraInfoJson WRITE setIdCardExtraInfoJson)
    Q_PROPERTY(QJsonValue receiverExt MEMBER receiverExt)

public:
    // The region's codes: provinceCode, cityCode, areaCode (district), countyCode (street).
    QJsonValue receiverExt;
    QString receiverName;
    QString idCardNo;
    QString receiverAddress;
    QString receiverCounty;
    QString receiverMobile;
    QString receiverArea;
    QString receiverCity;
    QString receiverZip;
    QString receiverProvince;
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
    bool isSplitPackage = false;
    QString expectDeliveryTime;
    std::optional<ECOrderLogisticsIDCardExtraInfoModel> idCardExtraInfo;

    // The waybill number of the first package, or "" without packages.
    QString firstDeliveryNo() const
    {
        return logisticsOrderList.isEmpty() ? QString() : logisticsOrderList.constFirst().deliveryNo;
    }

    QJsonValue idCardExtraInfoJson() const { return ECOptionalRecord::toJson(idCardExtraInfo); }
    void setIdCardExtraInfoJson(const QJsonValue &json) { ECOptionalRecord::assign(idCardExtraInfo, json); }

    bool operator==(const ECOrderLogisticsDeliveryDetailModel &) const = default;
};

// City delivery by a rider.
struct ECOrderCityDeliveryDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(QString actionTime MEMBER actionTime)
    Q_PROPERTY(QString actionName MEMBER actionName)
    Q_PROPERTY(QString actionStatus MEMBER actionStatus)
    Q_PROPERTY(ECOrderBeatchLogisticsOrderModel logisticsOrder MEMBER logisticsOrder)
    Q_PROPERTY(QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList MEMBER logisticsOrderList)
    Q_PROPERTY(QString receiverProvince MEMBER receiverProvince)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString receiverCounty MEMBER receiverCounty)
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString receiverCity MEMBER receiverCity)
    Q_PROPERTY(QString receiverArea MEMBER receiverArea)
    Q_PROPERTY(QString receiverZip MEMBER receiverZip)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)
    Q_PROPERTY(QString idCardNo MEMBER idCardNo)
    Q_PROPERTY(QJsonValue idCardExtraInfo READ idCardExtraInfoJson WRITE setIdCardExtraInfoJson)
    Q_PROPERTY(QJsonValue receiverExt MEMBER receiverExt)

public:
    QJsonValue receiverExt; // the region's codes, as for an express delivery
    QString expectDeliveryTime;
    QString actionTime;
    QString actionName;
    QString actionStatus;
    ECOrderBeatchLogisticsOrderModel logisticsOrder; // its waybill number is the order's delivery number
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
    QString receiverProvince;
    QString receiverAddress;
    QString receiverCounty;
    QString receiverName;
    QString receiverCity;
    QString receiverArea;
    QString receiverZip;
    QString receiverMobile;
    QString idCardNo;
    std::optional<ECOrderLogisticsIDCardExtraInfoModel> idCardExtraInfo;

    QJsonValue idCardExtraInfoJson() const { return ECOptionalRecord::toJson(idCardExtraInfo); }
    void setIdCardExtraInfoJson(const QJsonValue &json) { ECOptionalRecord::assign(idCardExtraInfo, json); }

    bool operator==(const ECOrderCityDeliveryDetailModel &) const = default;
};

// One self-pickup order; the first one's referId is the id stock-up and verification send.
struct ECOrderSelfPickupLogisticsOrderList : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString referId MEMBER referId)

public:
    QString referId;

    bool operator==(const ECOrderSelfPickupLogisticsOrderList &) const = default;
};

// Self-pickup at a pickup site.
struct ECOrderSelfPickupDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString selfPickupSiteAddress MEMBER selfPickupSiteAddress)
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)
    Q_PROPERTY(QString selfPickupMobile MEMBER selfPickupMobile)
    Q_PROPERTY(QString selfPickupTime MEMBER selfPickupTime)
    Q_PROPERTY(QList<ECOrderSelfPickupLogisticsOrderList> logisticsOrderList MEMBER logisticsOrderList)
    Q_PROPERTY(QJsonValue idCardExtraInfo READ idCardExtraInfoJson WRITE setIdCardExtraInfoJson)

public:
    QString selfPickupSiteAddress;
    QString selfPickupSiteName;
    QString selfPickupMobile;
    QString selfPickupTime;
    QList<ECOrderSelfPickupLogisticsOrderList> logisticsOrderList;
    std::optional<ECOrderLogisticsIDCardExtraInfoModel> idCardExtraInfo;

    // The self-pickup order id of stock-up and verification requests; "" without one.
    QString selfPickupOrderId() const
    {
        return logisticsOrderList.isEmpty() ? QString() : logisticsOrderList.constFirst().referId;
    }

    QJsonValue idCardExtraInfoJson() const { return ECOptionalRecord::toJson(idCardExtraInfo); }
    void setIdCardExtraInfoJson(const QJsonValue &json) { ECOptionalRecord::assign(idCardExtraInfo, json); }

    bool operator==(const ECOrderSelfPickupDetailModel &) const = default;
};

struct ECOrderDeliveryDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(bool isSplitPackage MEMBER isSplitPackage)
    Q_PROPERTY(QString deliveryTypeName MEMBER deliveryTypeName)
    Q_PROPERTY(ECOrderCityDeliveryDetailModel cityDeliveryDetail MEMBER cityDeliveryDetail)
    Q_PROPERTY(ECOrderLogisticsDeliveryDetailModel logisticsDeliveryDetail MEMBER logisticsDeliveryDetail)
    Q_PROPERTY(ECOrderSelfPickupDetailModel selfPickupDetail MEMBER selfPickupDetail)
    Q_PROPERTY(ECOrderLogisticsDeliveryDetailModel storeTradeDetail MEMBER storeTradeDetail)

public:
    enum DeliveryKind : qint64 { Express = 1, CityDelivery = 2, SelfPickup = 3, StoreTrade = 4 };

    qint64 deliveryType = 0;
    bool isSplitPackage = false;
    QString deliveryTypeName;
    ECOrderCityDeliveryDetailModel cityDeliveryDetail;
    ECOrderLogisticsDeliveryDetailModel logisticsDeliveryDetail;
    ECOrderSelfPickupDetailModel selfPickupDetail;
    ECOrderLogisticsDeliveryDetailModel storeTradeDetail;

    // The photos of the current kind, picked on the first reading that finds some and kept from
    // then on (a later change of kind does not change them). A kind outside 1 to 4 gives none.
    std::optional<ECOrderLogisticsIDCardExtraInfoModel> currentDeliveryTypeIDCardInfo() const;
    void setCurrentDeliveryTypeIDCardInfo(const std::optional<ECOrderLogisticsIDCardExtraInfoModel> &info)
    {
        m_currentDeliveryTypeIDCardInfo = info;
    }

    bool operator==(const ECOrderDeliveryDetailModel &) const = default;

private:
    mutable std::optional<ECOrderLogisticsIDCardExtraInfoModel> m_currentDeliveryTypeIDCardInfo;
};
