#pragma once
// The merged workbench's services: its layout with the edits saved on it, the editor's module
// catalogues, every app by product and the organisation nodes; the e-commerce workbench's
// counters over the order and after-sale state.

#include "SandboxDisposeCounts.h"
#include "SandboxGuideApps.h"
#include "SandboxGuideFigures.h"
#include "SandboxWorkbenchLayout.h"
#include "SandboxWorkbenchNodes.h"

#include <QList>
#include <QString>

struct SandboxWorkbenchServices
{
    SandboxWorkbenchServices(QString dir, SandboxOrders &orders, SandboxRights &rights)
        : fixturesDir(std::move(dir)), disposeCounts(fixturesDir, orders, rights)
    {
    }

    const QString fixturesDir;
    SandboxWorkbenchLayout layout{fixturesDir};
    SandboxWorkbenchNodes nodes{fixturesDir};
    SandboxGuideApps guideApps{fixturesDir};
    SandboxGuideFigures guideFigures{fixturesDir};
    SandboxDisposeCounts disposeCounts;

    // The order they are asked in.
    QList<SandboxService *> table() { return {&layout, &nodes, &guideApps, &guideFigures, &disposeCounts}; }
};
