#pragma once
// The group leaderboard event's page configuration ("VAVIrezorir.activity.getLeaderBoardPage"):
// title, head and rules pictures, rule text, and whether the contest has begun. Plain value.

#include "QNBaseModel.h"

#include <QString>

struct ECGroupActivityModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString backgroundImgUrl MEMBER backgroundImgUrl)
    Q_PROPERTY(QString ruleImgUrl MEMBER ruleImgUrl)
    Q_PROPERTY(QString ruleContent MEMBER ruleContent)
    Q_PROPERTY(qint32 activityStatus MEMBER activityStatus)
    Q_PROPERTY(qint64 activityStartTime MEMBER activityStartTime)
    Q_PROPERTY(QString countdownDesc MEMBER countdownDesc)
    Q_PROPERTY(QString resultPublishTimeDesc MEMBER resultPublishTimeDesc)

public:
    QString title;
    QString backgroundImgUrl;
    QString ruleImgUrl;
    QString ruleContent;
    qint32 activityStatus = 0; // 1: not begun (preheat)
    qint64 activityStartTime = 0; // seconds, or milliseconds when 11 digits or more
    QString countdownDesc;
    QString resultPublishTimeDesc;

    bool isPreheat() const { return activityStatus == 1; }

    bool operator==(const ECGroupActivityModel &) const = default;
};
