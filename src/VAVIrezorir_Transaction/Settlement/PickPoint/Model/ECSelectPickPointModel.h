#pragma once
// One self-pickup site of the pickup-point sheet, as the site list answers it. Its row height
// is measured once by the row and kept in cellHeight (negative: not measured). Value; main
// thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariant>

#include <optional>

struct ECSelectPickPointModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 siteId MEMBER siteId)
    Q_PROPERTY(QString siteName MEMBER siteName)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QVariant distance READ distanceValue WRITE setDistanceValue)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(QString businessDay MEMBER businessDay)
    Q_PROPERTY(QString businessHour MEMBER businessHour)
    Q_PROPERTY(QString siteTel MEMBER siteTel)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)

public:
    qint64 siteId = 0;
    QString siteName;
    QString address;
    // The server's distance text; none when the answer has none (no position was sent).
    std::optional<QString> distance;
    double latitude = 0;
    double longitude = 0;
    QString businessDay;
    QString businessHour;
    QString siteTel;
    qint64 storeId = 0;
    qint64 warehouseId = 0;

    QVariant distanceValue() const { return distance ? QVariant(*distance) : QVariant(); }
    void setDistanceValue(const QVariant &value)
    {
        if (value.isNull() || !value.isValid())
            distance.reset();
        else
            distance = value.toString();
    }

    bool operator==(const ECSelectPickPointModel &) const = default;
};

Q_DECLARE_METATYPE(ECSelectPickPointModel)
