#include "PZPMiniProgramApis.h"

#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "QNNavigationViewController.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QVariantMap miniAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

QNNavigationViewController *miniNavigation(QObject *currentVC)
{
    auto *page = qobject_cast<QWidget *>(currentVC);
    return page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
}

QString miniCurrentAppId()
{
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
    return app ? app->appInfo.appId : QString();
}

} // namespace

// The host's block runs on the main thread: a block that changes the screen may do so safely.
void PZNavigateToMiniProgramApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QString appId = p.value(QStringLiteral("appId")).toString();
    const QString path = p.value(QStringLiteral("path")).toString();
    QVariantMap extraData = p.value(QStringLiteral("extraData")).toMap();
    PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
    if (!global.jumpToMiniProgramHandler || !global.jumpToMiniProgramHandler(appId, path, extraData)) {
        fail()(miniAnswer(QStringLiteral("navigateToMiniProgram:failed")));
        global.removeToMiniProgramExtraData();
        return;
    }
    success()(miniAnswer(QStringLiteral("navigateToMiniProgram:ok")));
    global.saveToMiniProgramExtraData({{QStringLiteral("appId"), appId}, {QStringLiteral("extraData"), extraData}});
}

void PZNavigateBackMiniProgramApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QNNavigationViewController *navigation = miniNavigation(currentVC());
    auto *page = qobject_cast<QWidget *>(currentVC());
    if (PZPAppManager::sharedManager().apps.size() < 2 || !navigation) {
        fail()(miniAnswer(QStringLiteral("navigateBackMiniProgram:failed")));
        return;
    }
    navigation->popViewControllerAnimated(true);
    if (navigation->viewControllers().contains(page))
        fail()(miniAnswer(QStringLiteral("navigateBackMiniProgram:failed")));
    else
        success()(miniAnswer(QStringLiteral("navigateBackMiniProgram:ok")));
}

void PZCombinNavigateToApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString url = vueParams().value(QStringLiteral("url")).toString();
    const PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
    QString result;
    if (global.combinNavigateTo)
        result = global.combinNavigateTo(url).value_or(QString());
    const int preventDefault = !result.isEmpty() && result != url ? 1 : 0;
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("combinNavigateTo:ok")},
                          {QStringLiteral("url"), result},
                          {QStringLiteral("preventDefault"), preventDefault}});
}

void PZExitMiniProgramApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QNNavigationViewController *navigation = miniNavigation(currentVC());
    auto *page = qobject_cast<QWidget *>(currentVC());
    QList<QWidget *> pages = navigation ? navigation->viewControllers() : QList<QWidget *>();
    if (pages.size() > 1 && pages.contains(page)) {
        pages.removeLast();
        navigation->setViewControllers(pages, true);
        success()(miniAnswer(QStringLiteral("exitMiniProgram:ok")));
        return;
    }
    fail()(miniAnswer(QStringLiteral("exitMiniProgram:failed")));
}

void PZLoginStatusChangeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
    if (global.loginStatusChange)
        global.loginStatusChange(vueParams());
}

void PZGetAccountInfoSyncApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const PZPAppConfig &config = PZPAppConfig::sharedConfig();
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getAccountInfoSync:ok")},
                          {QStringLiteral("miniProgram"), QVariantMap{{QStringLiteral("appId"), miniCurrentAppId()},
                                                                      {QStringLiteral("envVersion"), config.envVersion()},
                                                                      {QStringLiteral("version"), config.sdkVersion()}}}});
}

QStringList PZGetAppLoginInfoSyncApi::allowedLoginKeys()
{
    return {QStringLiteral("token"), QStringLiteral("userName"), QStringLiteral("userId"), QStringLiteral("wid"),
            QStringLiteral("pid"),   QStringLiteral("storeId"),  QStringLiteral("phoneNo"), QStringLiteral("name"),
            QStringLiteral("icon")};
}

void PZGetAppLoginInfoSyncApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
    QJsonObject userInfo;
    if (app) {
        for (const QString &key : allowedLoginKeys()) {
            if (app->appInfo.userInfo.contains(key))
                userInfo.insert(key, QJsonValue::fromVariant(app->appInfo.userInfo.value(key)));
        }
    }
    // Raw form; never written to the debug log.
    if (const CompletionHandler done = this->completionHandler())
        done(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("userInfo"), userInfo}}).toJson(QJsonDocument::Compact)),
             QVariant());
}

void PZGetLaunchOptionsSyncApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QVariantMap referrer;
    const QList<PZPAppPtr> &apps = PZPAppManager::sharedManager().apps;
    if (apps.size() > 1)
        referrer.insert(QStringLiteral("appId"), apps.at(apps.size() - 2)->appInfo.appId);
    referrer.insert(QStringLiteral("extraData"), PZPAppGlobal::sharedPZPAppGlobal().getToMiniProgramExtraData());
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getLaunchOptionsSync:ok")}, {QStringLiteral("referrerInfo"), referrer}});
}

#include "moc_PZPMiniProgramApis.cpp"
