#pragma once
// The buyer's return shipment of an after-sale case: company, waybill, how the goods come back
// and the latest trace message ("newDeliveryMsg" / "newDeliveryMsgTime" on the wire). A value
// filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightsDeliveryInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryCompany MEMBER deliveryCompany)
    Q_PROPERTY(QString deliveryCompanyCode MEMBER deliveryCompanyCode)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(qint64 refundDeliveryType MEMBER refundDeliveryType)
    Q_PROPERTY(QString deliveryMsg MEMBER deliveryMsg)
    Q_PROPERTY(QString deliveryMsgTime MEMBER deliveryMsgTime)
    Q_CLASSINFO("qn.key.deliveryMsg", "newDeliveryMsg")
    Q_CLASSINFO("qn.key.deliveryMsgTime", "newDeliveryMsgTime")

public:
    static constexpr qint64 CityDeliveryType = 2;
    static constexpr qint64 ByLogistics = 1;
    static constexpr qint64 AtTheStore = 3;

    QString deliveryCompany;
    QString deliveryCompanyCode;
    QString deliveryNo;
    qint64 deliveryType = 0;       // 2: a city delivery
    qint64 refundDeliveryType = 0; // 1 by logistics, 3 returned at the store
    QString deliveryMsg;
    QString deliveryMsgTime;

    bool operator==(const ECRightsDeliveryInfoModel &) const = default;
};
