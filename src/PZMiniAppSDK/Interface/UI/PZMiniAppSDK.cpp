/*
 * Carries the host's requests into the SDK's managers; the app key, environment, user data and log
 * switch are kept in shared singletons, not here. startAppkey has to come before any page is
 * opened, because a page serves and accepts files only under the key stored there. gotoPage builds
 * its page with getPage and pushes it on a navigation stack. Most service methods pass straight on
 * to the static ones, so both routes act alike, but pageNamed builds its page itself.
 */
#include "PZMiniAppSDK.h"

#include "PZFileManager.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppPaths.h"
#include "PZPageManager.h"
#include "PZPageViewController.h"
#include "QNNavigationViewController.h"

void PZMiniAppSDK::startAppkey(const QString &appKey, int envType)
{
    // The key names a folder and a stored record: one that could leave the cache is refused.
    if (!PZFileManager::isSafePagePath(appKey) || appKey.contains(QLatin1Char('/'))) {
        HBLog(QStringLiteral("小程序appKey无效"));
        return;
    }
    // A refused key returns above, so the key and environment set earlier stay in force.
    // loadModule receives neither value as an argument, which is why both are stored before it
    // runs.
    PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = appKey;
    PZMiniAppConfig::sharedConfig().setEnvType(envType);
    PZFileManager::loadModule();
    PZLog(QStringLiteral("PZMiniAppSDK V%1 初值化成功").arg(sdkVersion()));
    HBLog(QStringLiteral("下载的文件沙盒路径:%1").arg(PZFileManager::documentsPath()));
}

void PZMiniAppSDK::registerExtensionAPIs(const QVariantList &apis)
{
    for (const QVariant &entry : apis) {
        // An entry that is no map, or lacks a key, is not skipped: toMap and value give empties,
        // and the registration is called with empty strings.
        const QVariantMap api = entry.toMap();
        PZMiniAppExtension::registerExtensionAPI(api.value(QStringLiteral("apiKey")).toString(),
                                                 api.value(QStringLiteral("apiClassName")).toString());
    }
}

void PZMiniAppSDK::setUserInfo(const QVariantMap &userInfo) { PZMiniAppGlobal::sharedPZMiniAppGlobal().userData = userInfo; }

// The page is built and starts loading before the stack is looked up. An address without
// parameters opens the page with an empty map.
void PZMiniAppSDK::gotoPage(const QString &address, QWidget *entrance)
{
    const PZMiniAppPaths::Address parsed = PZMiniAppPaths::parseAddress(address);
    PZPageViewController *page = getPage(parsed.path, parsed.parameters.value_or(QVariantMap()));
    auto *nav = qobject_cast<QNNavigationViewController *>(entrance);
    if (!nav)
        nav = entrance ? QNNavigationViewController::navigationControllerOf(entrance) : nullptr;
    // A null entrance, or one outside any navigation stack, ends here. Nobody else holds the new
    // page yet, so it is deleted or it would leak.
    if (!nav) {
        delete page;
        return;
    }
    nav->pushViewController(page, true);
}

PZPageViewController *PZMiniAppSDK::getPage(const QString &path, const QVariantMap &parameter)
{
    // A page of its own for every opening: one page widget can stand on a stack only once.
    auto *page = new PZPageViewController;
    PZPageManager::preparePage(page, path, parameter);
    return page;
}

void PZMiniAppSDK::printLog(bool enabled) { PZMiniAppConfig::sharedConfig().enableLog = enabled; }

void PZMiniAppSDK::destructionApp() { PZMiniAppGlobal::sharedPZMiniAppGlobal().clean(); }

QString PZMiniAppSDK::sdkVersion() { return PZMiniAppConfig::sdkVersion(); }

void PZMiniAppSDK::clearCache() { PZFileManager::clearCache(); }

void PZMiniAppSDK::scanDownloadZipWithUrl(const QString &url) { PZFileManager::loadModuleWithUrl(url); }

void PZMiniAppSDK::getPublishNewestVersionAppKeys(const QStringList &appKeys)
{
    PZFileManager::getPublishNewestVersionAppKeys(appKeys);
}

void PZMiniAppSDK::updatePublishWithPaths(const QStringList &paths) { PZMiniAppPaths::updatePublishWithPaths(paths); }

void PZMiniAppSDKService::startAppkey(const QString &appKey, int envType) { PZMiniAppSDK::startAppkey(appKey, envType); }

void PZMiniAppSDKService::registerExtensionAPIs(const QVariantList &apis) { PZMiniAppSDK::registerExtensionAPIs(apis); }

void PZMiniAppSDKService::setUserInfo(const QVariantMap &userInfo) { PZMiniAppSDK::setUserInfo(userInfo); }

void PZMiniAppSDKService::getPublishNewestVersionAppKeys(const QStringList &appKeys)
{
    PZMiniAppSDK::getPublishNewestVersionAppKeys(appKeys);
}

void PZMiniAppSDKService::clearCache() { PZMiniAppSDK::clearCache(); }

void PZMiniAppSDKService::scanDownloadZipWithUrl(const QString &url) { PZMiniAppSDK::scanDownloadZipWithUrl(url); }

// Unlike getPage this skips preparePage, so a missing file neither clears the cache nor starts a
// check. An unsafe name gives null before any widget exists, and callers must test for it. The
// page has no parent, so the caller takes it over.
QWidget *PZMiniAppSDKService::pageNamed(const QString &name, const QString &title)
{
    if (!PZFileManager::isSafePagePath(name))
        return nullptr;
    // The route's package check went out before: the page loads its file, or waits for it.
    auto *page = new PZPageViewController;
    page->setWindowTitle(title);
    page->loadPath(name, {});
    return page;
}

QVariantMap PZMiniAppSDKService::userData() const { return PZMiniAppGlobal::sharedPZMiniAppGlobal().userData; }

QString PZMiniAppSDKService::sdkVersion() const { return PZMiniAppSDK::sdkVersion(); }
