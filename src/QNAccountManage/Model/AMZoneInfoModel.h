#pragma once
// The phone zone the user chose (country name, "+86"-style display, "0086"-style zone code),
// stored in user defaults under "AMAreaDict". Every account request that takes no zone argument
// sends this record's zone. Plain value; main thread for the stored record.

#include "QNBaseModel.h"
#include "QNPersistedKeys.h"

#include <QString>
#include <QVariantMap>

struct AMZoneInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString zoneName MEMBER zoneName)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString zone MEMBER zone)

public:
    QString zoneName;
    QString displayName;
    QString zone;

    bool operator==(const AMZoneInfoModel &) const = default;

    // The stored zone; mainland China ("中国大陆", "+86", "0086") when none is stored, and the
    // zone "0086" when a stored record has none.
    static AMZoneInfoModel zoneInfo();
    static void saveZoneInfoModel(const AMZoneInfoModel &model);
    static AMZoneInfoModel fromMap(const QVariantMap &values);
    QVariantMap toMap() const;
};
Q_DECLARE_METATYPE(AMZoneInfoModel)
