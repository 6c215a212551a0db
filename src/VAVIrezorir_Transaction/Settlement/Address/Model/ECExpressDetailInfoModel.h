#pragma once
// One receiver address in full, as the address detail answers it and as the form saves it:
// receiver, phone (the bare number in the "+86" zone, else "zone-number"), the region at four
// levels by name and code, the street address, postal code and the default mark. Value; any
// thread.

#include "QNBaseModel.h"

#include <QString>

struct ECExpressDetailInfoModel : QNBaseModel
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
    Q_PROPERTY(QString provinceCode MEMBER provinceCode)
    Q_PROPERTY(QString cityCode MEMBER cityCode)
    Q_PROPERTY(QString countyCode MEMBER countyCode)
    Q_PROPERTY(QString areaCode MEMBER areaCode)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(bool isDefault MEMBER isDefault)

public:
    QString ID;
    QString name;
    QString phone;
    QString provinceName;
    QString cityName;
    QString countyName;
    QString areaName;
    QString provinceCode;
    QString cityCode;
    QString countyCode;
    QString areaCode;
    QString address;
    QString postalCode;
    bool isDefault = false;

    bool operator==(const ECExpressDetailInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECExpressDetailInfoModel)
