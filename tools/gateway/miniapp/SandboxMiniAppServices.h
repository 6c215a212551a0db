#pragma once
// The mini-app services: the publishing server of the mini-app SDK's packages.

#include "SandboxMiniAppPublish.h"

#include <QList>
#include <QString>

struct SandboxMiniAppServices
{
    explicit SandboxMiniAppServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxMiniAppPublish publish{fixturesDir};

    // The order they are asked in. The publishing server knows no session or store: its
    // answers are the same for every caller.
    QList<SandboxService *> table() { return {&publish}; }
};
