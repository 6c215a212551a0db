#pragma once
// One receiver address of the buyer, as the confirm-order answer lists them. Value; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECOBReceiverAddressListModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString provinceName MEMBER provinceName)
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString countyName MEMBER countyName)
    Q_PROPERTY(QString areaName MEMBER areaName)
    Q_PROPERTY(QString detailAddress MEMBER detailAddress)
    Q_PROPERTY(QString postCode MEMBER postCode)
    Q_PROPERTY(QString fullAddress READ fullAddress WRITE setFullAddress)

public:
    QString ID;
    QString name;
    QString phone;
    QString provinceName;
    QString cityName;
    QString countyName;
    QString areaName;
    QString detailAddress;
    QString postCode;

    // The server's line when it sent one; else the five parts joined by single spaces, followed
    // by "(postCode)" when there is a postal code. Worked out once, then kept.
    QString fullAddress() const;
    void setFullAddress(const QString &text) { m_fullAddress = text; }

    bool operator==(const ECOBReceiverAddressListModel &) const = default;

private:
    mutable QString m_fullAddress;
};

Q_DECLARE_METATYPE(ECOBReceiverAddressListModel)
