#pragma once
// One statistics period of the date-range filter ("VAVIrezorir.data.queryDateIntervalList"): the
// server's presets (today, yesterday, further kinds) and the custom range. The period in force is
// always a copy (copyModel) so that a custom range written into it leaves the server's list as it
// was. Main thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECStatisticsDataOverFiltrateModel;
using ECStatisticsDataOverFiltrateModelPtr = std::shared_ptr<ECStatisticsDataOverFiltrateModel>;

struct ECStatisticsDataOverFiltrateModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 dateType MEMBER dateType)
    Q_PROPERTY(qint64 beginDate MEMBER beginDate)
    Q_PROPERTY(qint64 endDate MEMBER endDate)
    Q_PROPERTY(QString beginDateStr MEMBER beginDateStr)
    Q_PROPERTY(QString endDateStr MEMBER endDateStr)
    Q_PROPERTY(QString disDateStr MEMBER disDateStr)

public:
    // The kinds the app itself tells apart; any other value is the server's and passed back as is.
    static constexpr qint64 kDateTypeToday = 0;
    static constexpr qint64 kDateTypeYesterday = 1;
    static constexpr qint64 kDateTypeCustom = 5;

    QString name;
    qint64 dateType = 0;
    // Milliseconds since 1970; write through setBeginDate / setEndDate so the day texts follow.
    qint64 beginDate = 0;
    qint64 endDate = 0;
    // "yyyy.MM.dd" of beginDate / endDate.
    QString beginDateStr;
    QString endDateStr;
    // The text shown for the period (hub subtitle, custom row).
    QString disDateStr;

    bool operator==(const ECStatisticsDataOverFiltrateModel &) const = default;

    void setBeginDate(qint64 value);
    void setEndDate(qint64 value);
    // The display text after a fill: the name for today and yesterday, else "begin - end" when
    // both day texts are known, else what the JSON gave. Always true.
    bool modelCustomTransformFromDictionary(const QJsonObject &json);

    // A new model built from this one's JSON object.
    ECStatisticsDataOverFiltrateModelPtr copyModel() const;
    QJsonObject toJson() const;

    // Never null; anything but an object gives an empty period.
    static ECStatisticsDataOverFiltrateModelPtr modelWithJson(const QJsonValue &json);
    // The periods of a JSON array in order; elements that are not objects are skipped.
    static QList<ECStatisticsDataOverFiltrateModelPtr> modelsWithJson(const QJsonValue &array);
};
