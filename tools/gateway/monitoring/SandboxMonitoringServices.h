#pragma once
// The performance-monitoring servers: the strategy ("configManage/info") and the trace upload
// ("transaction"), both checked with the monitoring sign.

#include "SandboxMonitoringStrategy.h"
#include "SandboxMonitoringTraces.h"

#include <QList>
#include <QString>

struct SandboxMonitoringServices
{
    explicit SandboxMonitoringServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxMonitoringStrategy strategy{fixturesDir};
    SandboxMonitoringTraces traces;

    // The order they are asked in. Neither answers a store's data.
    QList<SandboxService *> table() { return {&strategy, &traces}; }
};
