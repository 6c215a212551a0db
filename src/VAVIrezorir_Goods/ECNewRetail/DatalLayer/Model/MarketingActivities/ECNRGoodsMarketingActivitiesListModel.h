#pragma once
// One marketing activity a new-retail goods item takes part in, as the activity list answers it.
// `activityLevel` chooses the share page a tap opens (1 the activity share page, 2 its poster
// page, anything else none). A value; main thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECNRGoodsMarketingActivitiesListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 activityLevel MEMBER activityLevel)

public:
    static constexpr qint64 LevelShare = 1;
    static constexpr qint64 LevelPoster = 2;

    qint64 activityType = 0;
    qint64 activityId = 0;
    QString name;
    qint64 activityLevel = 0;

    bool operator==(const ECNRGoodsMarketingActivitiesListModel &) const = default;
};
Q_DECLARE_METATYPE(ECNRGoodsMarketingActivitiesListModel)
