#pragma once
// One express company as the merchant may use it, with its bill type: 1 the merchant types the
// waybill number, 2 electronic waybill from a quota, 3 electronic waybill. One company code may
// come with several bill types; expressesID tells those entries apart, and the picker and the
// logistics form compare entries by it. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECExpressesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString companyCode MEMBER companyCode)
    Q_PROPERTY(QString channelCode MEMBER channelCode)
    Q_PROPERTY(qint64 billTypeId MEMBER billTypeId)
    Q_PROPERTY(QString billTypeValue MEMBER billTypeValue)
    Q_PROPERTY(qint64 accountId MEMBER accountId)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(QString expressesID READ expressesID WRITE setExpressesID)
    Q_PROPERTY(QString dispalyName READ dispalyName WRITE setDispalyName)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)

public:
    static constexpr qint64 BillTypeTyped = 1;
    static constexpr qint64 BillTypeQuota = 2;
    static constexpr qint64 BillTypeElectronic = 3;

    QString companyName;
    QString companyCode;
    QString channelCode; // sent with the service and quota queries
    qint64 billTypeId = 0;
    QString billTypeValue; // the bill type's display name
    qint64 accountId = 0;  // the waybill channel's account
    bool isDefault = false;
    QString deliveryNo;

    // The stored identity, or "<companyCode>_<billTypeId>" while none was stored.
    QString expressesID() const;
    void setExpressesID(const QString &value) { m_expressesID = value; }
    // The stored display text, or "<companyName>-<billTypeValue>" while none was stored (a
    // missing bill type name leaves the hyphen trailing).
    QString dispalyName() const;
    void setDispalyName(const QString &value) { m_dispalyName = value; }

    // Whether the company's waybill number is issued electronically (bill types 2 and 3).
    bool isElectronicWaybill() const { return billTypeId == BillTypeQuota || billTypeId == BillTypeElectronic; }

    bool operator==(const ECExpressesModel &) const = default;

private:
    QString m_expressesID;
    QString m_dispalyName;
};
