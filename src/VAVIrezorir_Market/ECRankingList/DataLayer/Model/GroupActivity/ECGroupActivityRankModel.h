#pragma once
// The ranks answer of one group leaderboard ("VAVIrezorir.activity.getLeaderBoardListRanks"):
// column titles, the signed-in guide's standing and the ranked rows. Plain value.

#include "ECGroupActivityPersonalModel.h"
#include "ECGroupActivityRankItemModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QStringList>

struct ECGroupActivityRankModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QStringList header MEMBER header)
    Q_PROPERTY(ECGroupActivityPersonalModel personal MEMBER personal)
    Q_PROPERTY(QList<ECGroupActivityRankItemModel> data MEMBER data)

public:
    QStringList header; // rank, brand, guide, total, reward
    ECGroupActivityPersonalModel personal;
    QList<ECGroupActivityRankItemModel> data;

    bool operator==(const ECGroupActivityRankModel &) const = default;
};
