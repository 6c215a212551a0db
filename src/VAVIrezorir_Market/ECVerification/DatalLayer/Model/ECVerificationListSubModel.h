#pragma once
// One verification of the history: the coupon's name and type, the verified code and when it was
// verified, with the server's label of the date section it belongs to. Mapped by QNModelMapper;
// setting consumeDate works out consumeDateString. A value type; no widgets; any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECVerificationListSubModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString consumeDateGroup MEMBER consumeDateGroup)
    Q_PROPERTY(qint64 consumeDate READ consumeDate WRITE setConsumeDate)
    Q_PROPERTY(QString consumeDateString MEMBER consumeDateString)
    Q_PROPERTY(QString couponName MEMBER couponName)
    Q_PROPERTY(qint64 couponType MEMBER couponType)
    Q_PROPERTY(QString couponTypeDesc MEMBER couponTypeDesc)
    Q_PROPERTY(QString code MEMBER code)

public:
    QString consumeDateGroup;
    QString consumeDateString; // "HH:mm:ss" of consumeDate in the device's time zone
    QString couponName;
    qint64 couponType = 0;
    QString couponTypeDesc;
    QString code;

    qint64 consumeDate() const { return m_consumeDate; }
    // Seconds, or milliseconds when the stamp has 11 or more digits.
    void setConsumeDate(qint64 stamp);

    bool operator==(const ECVerificationListSubModel &) const = default;

private:
    qint64 m_consumeDate = 0;
};
Q_DECLARE_METATYPE(ECVerificationListSubModel)
