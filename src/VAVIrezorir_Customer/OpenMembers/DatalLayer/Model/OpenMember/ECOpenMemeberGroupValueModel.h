#pragma once
// The filled units of a repeatable card-template group, in display order; the form adds units
// at the end and removes them by position. unitId is the server's number as sent. Value type.

#include "ECOpenMemeberGroupUnitValueModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

struct ECOpenMemeberGroupValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant unitId MEMBER unitId)
    Q_PROPERTY(QString unitName MEMBER unitName)
    Q_PROPERTY(QList<ECOpenMemeberGroupUnitValueModel> unitValue MEMBER unitValue)

public:
    QVariant unitId;
    QString unitName;
    QList<ECOpenMemeberGroupUnitValueModel> unitValue;

    bool operator==(const ECOpenMemeberGroupValueModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberGroupValueModel)
