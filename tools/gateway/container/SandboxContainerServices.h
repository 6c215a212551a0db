#pragma once
// The mini-program container's services: its own server (token, domains, versions) and the
// packages it downloads, and what a mini program's own requests reach in its domain.

#include "SandboxContainerServer.h"
#include "SandboxMiniDomainServer.h"

#include <QList>
#include <QString>

struct SandboxContainerServices
{
    explicit SandboxContainerServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxContainerServer server{fixturesDir};
    SandboxMiniDomainServer domain;

    // The order they are asked in.
    QList<SandboxService *> table() { return {&server, &domain}; }
};
