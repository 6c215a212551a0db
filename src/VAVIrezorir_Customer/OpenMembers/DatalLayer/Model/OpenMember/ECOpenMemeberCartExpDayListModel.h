#pragma once
// One validity choice of a paid way of getting a membership card. Only levelId, validName and
// originPrice drive behaviour; the rest travels as received inside the order parameters and the
// quick-bind request. Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECOpenMemeberCartExpDayListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 levelId MEMBER levelId)
    Q_PROPERTY(qint64 validDay MEMBER validDay)
    Q_PROPERTY(qint64 validType MEMBER validType)
    Q_PROPERTY(QString validName MEMBER validName)
    Q_PROPERTY(double originPrice MEMBER originPrice)
    Q_PROPERTY(double discountPrice MEMBER discountPrice)
    Q_PROPERTY(qint64 isExperiencePrice MEMBER isExperiencePrice)

public:
    // Card level of this validity; 0 = none. Goes into the order ticket.
    qint64 levelId = 0;
    qint64 validDay = 0;
    qint64 validType = 0;
    QString validName;
    double originPrice = 0;
    double discountPrice = 0;
    qint64 isExperiencePrice = 0;

    bool operator==(const ECOpenMemeberCartExpDayListModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberCartExpDayListModel)
