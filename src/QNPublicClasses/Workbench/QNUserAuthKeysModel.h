#pragma once
// The data of the workbench permission answer: the permission codes as one text joined with ";".
// A value type filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QString>

struct QNUserAuthKeysModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString keys MEMBER keys)

public:
    QString keys;

    bool operator==(const QNUserAuthKeysModel &) const = default;
};
Q_DECLARE_METATYPE(QNUserAuthKeysModel)
