#pragma once
// The statistics services: the store data hub, the guides' date intervals, the trade flow, the
// customer groups' figures and the store data overview, each judged by its scope check.

#include "SandboxDataCustomerGroup.h"
#include "SandboxDataOverview.h"
#include "SandboxDateIntervals.h"
#include "SandboxStoreData.h"
#include "SandboxTradeFlow.h"

#include <QList>
#include <QString>

struct SandboxDataServices
{
    explicit SandboxDataServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxStoreData storeData{fixturesDir};
    SandboxDateIntervals dateIntervals{fixturesDir};
    SandboxTradeFlow tradeFlow{fixturesDir};
    SandboxDataCustomerGroup dataCustomerGroup{fixturesDir};
    SandboxDataOverview dataOverview{fixturesDir};

    // The order they are asked in; the overview takes only its three API names.
    QList<SandboxService *> table() { return {&storeData, &dateIntervals, &tradeFlow, &dataCustomerGroup, &dataOverview}; }
};
