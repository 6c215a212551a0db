#pragma once
// Where the account server places the caller (answer of the location lookup): country code and
// name, province, city and district codes with their names, and a street address. Plain value.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantMap>

struct AMLocationModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString country MEMBER country)
    Q_PROPERTY(QString countryStr MEMBER countryStr)
    Q_PROPERTY(qint64 province MEMBER province)
    Q_PROPERTY(QString provinceStr MEMBER provinceStr)
    Q_PROPERTY(qint64 city MEMBER city)
    Q_PROPERTY(QString cityStr MEMBER cityStr)
    Q_PROPERTY(qint64 area MEMBER area)
    Q_PROPERTY(QString areaStr MEMBER areaStr)
    Q_PROPERTY(QString address MEMBER address)

public:
    QString country;
    QString countryStr;
    qint64 province = 0;
    QString provinceStr;
    qint64 city = 0;
    QString cityStr;
    qint64 area = 0;
    QString areaStr;
    QString address;

    bool operator==(const AMLocationModel &) const = default;

    static AMLocationModel fromMap(const QVariantMap &values);
};
