#pragma once
// One unit of a repeatable card-template group (one child, one address, …): its fields in
// display order; every unit of a group has the same fields. Value type, any thread.

#include "ECOpenMemeberGroupUnitValueFieldInfoModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>

struct ECOpenMemeberGroupUnitValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECOpenMemeberGroupUnitValueFieldInfoModel> fieldInfo MEMBER fieldInfo)

public:
    QList<ECOpenMemeberGroupUnitValueFieldInfoModel> fieldInfo;

    // A new unit holding a copy of each entry.
    ECOpenMemeberGroupUnitValueModel copy() const
    {
        ECOpenMemeberGroupUnitValueModel unit;
        unit.cellHeight = cellHeight;
        unit.fieldInfo.reserve(fieldInfo.size());
        for (const ECOpenMemeberGroupUnitValueFieldInfoModel &entry : fieldInfo)
            unit.fieldInfo.append(entry.copy());
        return unit;
    }

    bool operator==(const ECOpenMemeberGroupUnitValueModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberGroupUnitValueModel)
