#pragma once
// One phone area code as the server lists it. Plain value; any thread.

#include <QObject>
#include <QString>

struct QNAddressPhoneAreaCodeModel
{
    Q_GADGET
    Q_PROPERTY(QString zone MEMBER zone)
    Q_PROPERTY(QString zoneName MEMBER zoneName)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString regionCode MEMBER regionCode)
    Q_PROPERTY(QString regexp MEMBER regexp)

public:
    QString zone;        // dialling prefix with leading zeros, "0086"
    QString zoneName;    // "中国大陆"
    QString displayName; // "+86"
    QString regionCode;  // "CN"
    QString regexp;      // the server's phone pattern; never evaluated here

    bool operator==(const QNAddressPhoneAreaCodeModel &) const = default;
};
Q_DECLARE_METATYPE(QNAddressPhoneAreaCodeModel)
