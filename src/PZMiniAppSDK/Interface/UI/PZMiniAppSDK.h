#pragma once
// The host's entry to the mini-app SDK: start with an app key and an environment, the host's
// extension APIs, the signed-in user's data, pages, package checks and the cache. The module
// installs PZMiniAppSDKService behind the shared door QNMiniAppService, so the host's calls
// through the door reach these operations. GUI thread.

#include "QNMiniAppService.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class PZPageViewController;

class PZMiniAppSDK
{
public:
    static void startAppkey(const QString &appKey, int envType);
    static void registerExtensionAPIs(const QVariantList &apis);
    static void setUserInfo(const QVariantMap &userInfo);
    // Opens "pz://<path>?parameter=<JSON>" on `entrance`.
    static void gotoPage(const QString &address, QWidget *entrance);
    // A new page controller for `path` that loads it (or waits for its package); caller owns it.
    static PZPageViewController *getPage(const QString &path, const QVariantMap &parameter);
    static void printLog(bool enabled);
    static void destructionApp();
    static QString sdkVersion();
    static void clearCache();
    static void scanDownloadZipWithUrl(const QString &url);
    static void getPublishNewestVersionAppKeys(const QStringList &appKeys);
    static void updatePublishWithPaths(const QStringList &paths);
};

// What the shared door runs once the module has registered.
class PZMiniAppSDKService : public QNMiniAppService
{
public:
    void startAppkey(const QString &appKey, int envType) override;
    void registerExtensionAPIs(const QVariantList &apis) override;
    void setUserInfo(const QVariantMap &userInfo) override;
    void getPublishNewestVersionAppKeys(const QStringList &appKeys) override;
    void clearCache() override;
    void scanDownloadZipWithUrl(const QString &url) override;
    QWidget *pageNamed(const QString &name, const QString &title) override;
    QVariantMap userData() const override;
    QString sdkVersion() const override;
};
