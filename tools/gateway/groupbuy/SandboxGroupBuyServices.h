#pragma once
// The community group-buy services: a leader's activities, solitaires and announcements, the
// community's figures and shares, and the leader's own information.

#include "SandboxLeaderInfo.h"

#include <QList>
#include <QString>

class SandboxService;

struct SandboxGroupBuyServices
{
    explicit SandboxGroupBuyServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxLeaderInfo leaderInfo{fixturesDir};

    // The order they are asked in.
    QList<SandboxService *> table() { return {&leaderInfo}; }
};
