#pragma once
// One goods line of a self-pickup order, as the code check, the self-pickup list and the pickup
// customer's orders carry it. JSON keys are the field names, except `ID` from "id". Money stays
// double (never float). Any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECPVericationGoodModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsCode MEMBER goodsCode)
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString skuCode MEMBER skuCode)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(QString skuNum MEMBER skuNum)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)
    Q_PROPERTY(double skuAmount MEMBER skuAmount)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QString rightsOrderId MEMBER rightsOrderId)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(qint64 hadDeliveryItemNum MEMBER hadDeliveryItemNum)
    Q_PROPERTY(qint64 unDeliveryItemNum MEMBER unDeliveryItemNum)

public:
    QString goodsId;
    QString goodsCode;
    QString skuId;
    QString skuCode;
    QString goodsTitle;
    QString imageUrl;
    QString skuName;
    QString skuNum; // quantity as text
    qint64 rightsStatus = 0; // 0 none, 1 an after-sale in progress; other values are the server's
    QString rightsStatusName;
    double skuAmount = 0;
    double paymentAmount = 0;
    double price = 0; // unit price
    QString rightsOrderId;
    QString ID; // the order line's id
    qint64 hadDeliveryItemNum = 0;
    qint64 unDeliveryItemNum = 0;

    bool operator==(const ECPVericationGoodModel &) const = default;
};

using ECPVericationGoodModelPtr = std::shared_ptr<ECPVericationGoodModel>;
Q_DECLARE_METATYPE(ECPVericationGoodModel)
