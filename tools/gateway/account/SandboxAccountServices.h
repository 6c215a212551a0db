#pragma once
// The sandbox's own plumbing and the account side: files (downloads, uploads, web pages), the
// push channel, sign-in and sessions, the merchants' stores and rights, and the new merchant's
// creation task. None of them answers a store's data.

#include "SandboxAccountServer.h"
#include "SandboxFiles.h"
#include "SandboxOpsTask.h"
#include "SandboxPushQueue.h"
#include "SandboxStores.h"

#include <QList>
#include <QString>

struct SandboxAccountServices
{
    explicit SandboxAccountServices(QString dir) : fixturesDir(std::move(dir))
    {
        // An account signed up here is the stores' to know, as a merchant without a store yet.
        stores.setAccountSource([this](const QString &wid) { return accounts.hasWid(wid); });
    }
    SandboxAccountServices(const SandboxAccountServices &) = delete;
    SandboxAccountServices &operator=(const SandboxAccountServices &) = delete;

    const QString fixturesDir;
    SandboxFiles files{fixturesDir};
    SandboxAccountServer accounts{fixturesDir};
    SandboxPushQueue pushes;
    SandboxStores stores{fixturesDir};
    SandboxOpsTask opsTask;

    // The order they are asked in: the files claim by their own path test, the push poll and
    // sign-in only plain paths.
    QList<SandboxService *> table() { return {&files, &pushes, &accounts, &stores, &opsTask}; }
};
