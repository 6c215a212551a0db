/*
 * The shared page and the pages from PZMiniAppSDK::getPage both open through preparePage, which
 * settles the cache and the package checks before the page looks for its file.
 */
#include "PZPageManager.h"

#include "PZFileManager.h"
#include "PZPageViewController.h"
#include "PZMiniAppPaths.h"

PZPageViewController *PZPageManager::basePageVC()
{
    // The pointer reads null again once the page's owner deletes it, and the next call makes a new
    // page.
    if (!m_basePageVC)
        m_basePageVC = new PZPageViewController;
    return m_basePageVC;
}

void PZPageManager::preparePage(PZPageViewController *page, const QString &path, const QVariantMap &parameter)
{
    if (!PZFileManager::checkFile(path))
        PZFileManager::clearCache();
    PZFileManager::loadModule();
    PZMiniAppPaths::updatePublishWithPaths({path});
    page->loadPath(path, parameter);
}

void PZPageManager::gotoPageWithParameter(const QString &path, const QVariantMap &parameter)
{
    preparePage(basePageVC(), path, parameter);
}

PZMiniAppManager &PZMiniAppManager::sharedPZMiniAppManager()
{
    static PZMiniAppManager manager;
    return manager;
}
