#pragma once
// Keeps the SDK's one shared page controller and opens paths in it: a path whose page file is
// missing clears the cache first, then the publish checks run and the page loads (or waits for
// its package). GUI thread; the manager lives for the process and the shared page is handed to
// whoever presents it (QPointer: the stack that owns it may delete it).

#include <QPointer>
#include <QString>
#include <QVariantMap>

class PZPageViewController;

class PZPageManager
{
public:
    PZPageViewController *basePageVC();
    void gotoPageWithParameter(const QString &path, const QVariantMap &parameter);
    PZPageViewController *getCurrentPage() { return basePageVC(); }

    // The publish checks and the load a newly opened page runs.
    static void preparePage(PZPageViewController *page, const QString &path, const QVariantMap &parameter);

private:
    QPointer<PZPageViewController> m_basePageVC;
};

class PZMiniAppManager
{
public:
    static PZMiniAppManager &sharedPZMiniAppManager();
    PZPageManager pageManager;

private:
    PZMiniAppManager() = default;
};
