#pragma once
// A sender address of the merchant: where an electronic-waybill parcel leaves from. Arrives in
// the address list, in the default-express answer ("addressInfo") and as a package's
// "logisticsSender"; goes out as the "logisticsSender" of the ship and retry requests. A value
// filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECShippAddressModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString province MEMBER province)
    Q_PROPERTY(QString area MEMBER area)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString county MEMBER county)
    Q_PROPERTY(QString mobile MEMBER mobile)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString postCode MEMBER postCode)
    Q_PROPERTY(bool isDefaultReleaseGoods MEMBER isDefaultReleaseGoods)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    QString ID;
    QString address; // the whole address as one text, as the form and the picker show it
    QString province;
    QString area;
    QString city;
    QString county;
    QString mobile;
    QString name;
    QString postCode;
    bool isDefaultReleaseGoods = false; // the merchant's default sender address

    bool operator==(const ECShippAddressModel &) const = default;
};
