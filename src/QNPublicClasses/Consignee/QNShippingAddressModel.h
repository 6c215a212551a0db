#pragma once
// One consignee address of a customer as the user-information service keeps it. Every text
// field is optional: a null QString is absent (left out of the JSON form), an empty one is set.
// JSON keys are the field names in both directions; other members (such as "id") are ignored.
// Plain value; main thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

struct QNShippingAddressModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString zone MEMBER zone)
    Q_PROPERTY(QString houseNumber MEMBER houseNumber)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString countryName MEMBER countryName)
    Q_PROPERTY(QString provinceCode MEMBER provinceCode)
    Q_PROPERTY(QString provinceName MEMBER provinceName)
    Q_PROPERTY(QString cityCode MEMBER cityCode)
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString districtCode MEMBER districtCode)
    Q_PROPERTY(QString districtName MEMBER districtName)
    Q_PROPERTY(QString areaCode MEMBER areaCode)
    Q_PROPERTY(QString areaName MEMBER areaName)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString fullAddress MEMBER fullAddress)
    Q_PROPERTY(double cellHeight MEMBER cellHeight)
    Q_PROPERTY(QString addressId MEMBER addressId)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString isDefault MEMBER isDefault)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString mapType MEMBER mapType)

public:
    QString name;
    QString phone;
    QString zone; // dialling code of phone, such as "0086"
    QString houseNumber;
    QString postalCode;
    QString countryCode;
    QString countryName;
    QString provinceCode;
    QString provinceName;
    QString cityCode;
    QString cityName;
    QString districtCode;
    QString districtName;
    QString areaCode; // fourth level: township or street
    QString areaName;
    QString address;
    QString fullAddress; // composed by the server only
    double cellHeight = 0;
    QString addressId;
    QString language;
    QString longitude;
    QString latitude;
    QString isDefault; // "1" / "0"; read through isDefaultAddress()
    QString source;
    QString mapType;

    bool operator==(const QNShippingAddressModel &) const = default;

    static QNShippingAddressModel fromJson(const QJsonObject &json);
    static QList<QNShippingAddressModel> listFromJson(const QJsonArray &array);
    // Every set field under its own name, cellHeight always; absent fields left out.
    QJsonObject toJson() const;
    // isDefault read as a truth value of text: after blanks, a sign and zeros, a digit 1-9 or
    // one of Y, y, T, t.
    bool isDefaultAddress() const;
    static bool textTruthValue(const QString &text);
};
Q_DECLARE_METATYPE(QNShippingAddressModel)
