#pragma once
// One state of a freight-insurance policy as the server logs it: when it was reached (seconds,
// or milliseconds past 10 digits), its merchant-side code and name, and a description. Setting
// the time stamp also writes its display text "yyyy.MM.dd HH:mm". A value filled by the model
// mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECFreightInsuranceListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(double stateTime READ getStateTime WRITE setStateTime)
    Q_PROPERTY(QString stateToB MEMBER stateToB)
    Q_PROPERTY(QString stateNameToB MEMBER stateNameToB)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString time MEMBER time)

public:
    double stateTime = 0;
    QString stateToB;
    QString stateNameToB;
    QString desc;
    QString time;

    double getStateTime() const { return stateTime; }
    void setStateTime(double stamp);

    bool operator==(const ECFreightInsuranceListModel &) const = default;
};
