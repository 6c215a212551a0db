#pragma once
// A region record: a country, province, city, district or street as the gateway's and the
// account server's region lists and the location lookup describe it. A record whose name is "" and whose other fields are null
// stands for a level the user has not chosen. Plain value; any thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantMap>

struct QNAreaModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString country MEMBER country)
    Q_PROPERTY(QString countryName MEMBER countryName)
    Q_PROPERTY(QString areaCode MEMBER areaCode)
    Q_PROPERTY(QString parentCode MEMBER parentCode)
    Q_PROPERTY(qint64 areaLevel MEMBER areaLevel)
    Q_PROPERTY(qint64 levelType MEMBER levelType)
    Q_PROPERTY(QString isLeaf MEMBER isLeaf)
    Q_PROPERTY(QString postCode MEMBER postCode)
    Q_CLASSINFO("qn.key.Id", "id")
    Q_CLASSINFO("qn.key.name", "name|areaName")

public:
    QString Id;
    QString name;
    QString country;     // country code; "1" marks the country that has provinces
    QString countryName; // title of a country row
    QString areaCode;    // the region's code, also the parent code of the next level
    QString parentCode;
    qint64 areaLevel = 0; // 0 also marks the "全部" row a province list adds itself
    qint64 levelType = 0; // as the server sends it; nothing reads it
    QString isLeaf;       // as the server sends it; where a path ends is the picker's mode
    QString postCode;

    bool operator==(const QNAreaModel &) const = default;

    static QNAreaModel fromMap(const QVariantMap &values);
    // The entry of a level not chosen: name "" and every other field null.
    static QNAreaModel placeholder();
};
Q_DECLARE_METATYPE(QNAreaModel)
