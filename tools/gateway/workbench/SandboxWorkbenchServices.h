#pragma once
// The merged workbench's services: its layout with the edits saved on it, the editor's module
// catalogues, every app by product and the organisation nodes.

#include "SandboxGuideApps.h"
#include "SandboxGuideFigures.h"
#include "SandboxWorkbenchLayout.h"
#include "SandboxWorkbenchNodes.h"

#include <QList>
#include <QString>

struct SandboxWorkbenchServices
{
    explicit SandboxWorkbenchServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxWorkbenchLayout layout{fixturesDir};
    SandboxWorkbenchNodes nodes{fixturesDir};
    SandboxGuideApps guideApps{fixturesDir};
    SandboxGuideFigures guideFigures{fixturesDir};

    // The order they are asked in.
    QList<SandboxService *> table() { return {&layout, &nodes, &guideApps, &guideFigures}; }
};
