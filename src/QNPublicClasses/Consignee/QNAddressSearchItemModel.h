/*
 * Carries a hit's name, address, region names and coordinate as plain texts, exposed as gadget
 * properties.
 */
#pragma once
// One hit of the address search. Plain value; any thread.

#include <QObject>
#include <QString>

struct QNAddressSearchItemModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString provinceName MEMBER provinceName)
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString districtName MEMBER districtName)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_CLASSINFO("qn.key.latitude", "coordinate.latitude")
    Q_CLASSINFO("qn.key.longitude", "coordinate.longitude")

public:
    QString name;
    QString address;
    QString provinceName;
    QString cityName;
    QString districtName;
    // For this field and longitude the class infos above name a dotted key inside "coordinate";
    // the other fields declare none.
    QString latitude;
    QString longitude;

    // Compares field by field; QString treats a null and an empty text as equal.
    bool operator==(const QNAddressSearchItemModel &) const = default;
};
Q_DECLARE_METATYPE(QNAddressSearchItemModel)
