#pragma once
// The community group-buy services: a leader's activities, solitaires and announcements, the
// community's figures and shares, and the leader's own information.

#include "SandboxGroupBuyActivities.h"
#include "SandboxGroupBuyNotices.h"
#include "SandboxGroupBuyPosters.h"
#include "SandboxGroupBuySolitaires.h"
#include "SandboxLeaderData.h"
#include "SandboxLeaderInfo.h"

#include <QList>
#include <QString>

struct SandboxGroupBuyServices
{
    explicit SandboxGroupBuyServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxGroupBuyActivities activities{fixturesDir};
    SandboxLeaderInfo leaderInfo{fixturesDir};
    SandboxLeaderData leaderData{fixturesDir};
    SandboxGroupBuySolitaires solitaires{fixturesDir};
    SandboxGroupBuyNotices notices{fixturesDir};
    SandboxGroupBuyPosters posters{activities};

    // The order they are asked in. A community store's requests name their community, not a
    // store ("storeId" "0"): each service judges the community itself, so the gateway does not
    // refuse them by their store.
    QList<SandboxService *> table() { return {&activities, &leaderInfo, &leaderData, &solitaires, &notices, &posters}; }
};
