#pragma once
// One field of one unit of a repeatable card-template group: the unit's value and the field's
// definition (whose value mirrors fieldValue while the form shows the row). fieldId is the
// server's number as sent, invalid for a value not stored yet. Value type, any thread.

#include "ECOpenMemeberCardFieldsModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

struct ECOpenMemeberGroupUnitValueFieldInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant fieldId MEMBER fieldId)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QString fieldValue MEMBER fieldValue)
    Q_PROPERTY(ECOpenMemeberCardFieldsModel cardFields MEMBER cardFields)

public:
    QVariant fieldId;
    QString fieldName;
    QString fieldValue;
    ECOpenMemeberCardFieldsModel cardFields;

    ECOpenMemeberGroupUnitValueFieldInfoModel copy() const
    {
        ECOpenMemeberGroupUnitValueFieldInfoModel entry = *this;
        entry.cardFields = cardFields.copy();
        return entry;
    }

    bool operator==(const ECOpenMemeberGroupUnitValueFieldInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberGroupUnitValueFieldInfoModel)
