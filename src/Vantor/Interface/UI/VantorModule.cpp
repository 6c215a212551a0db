#include "VantorModule.h"

#include "PZPApiHandlers.h"
#include "PZPMediaApis.h"
#include "PZPUIApiHandlers.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPPageController.h"
#include "PZPShareManager.h"
#include "QNNavigationViewController.h"

#include <QPointer>

void VantorModule::registerModule()
{
    PZPApiHandlers::registerClasses();
    PZPUIApiHandlers::registerClasses();
    PZPMediaApiHandlers::registerClasses();
    PZPAppletSDK::Navigator navigator = PZPAppletSDK::navigator();
    // The entrance the host hands in is its navigation controller; anything else is not popped.
    navigator.popToRoot = [](QObject *entrance) {
        if (auto *navigation = qobject_cast<QNNavigationViewController *>(entrance))
            navigation->popToRootViewControllerAnimated(true);
    };
    // A started app's page goes onto the entrance; the page keeps its app until it goes.
    navigator.openPage = [](const PZPAppPtr &app, QObject *entrance) {
        auto *navigation = qobject_cast<QNNavigationViewController *>(entrance);
        if (!navigation || !app)
            return;
        PZPPageController::Args args;
        args.app = app->appInfo;
        args.packageBaseDir = app->packageBaseDir();
        args.removeApp = [app] { PZPAppManager::sharedManager().removeApp(app); };
        auto *page = new PZPPageController();
        page->setArgs(args);
        navigation->pushViewController(page, true);
    };
    // Every start hands its share identity over and registers it (the last start wins).
    navigator.registerShareIdentity = [](const QString &shareAppId, const QString &universalLink) {
        PZPShareManager &share = PZPShareManager::shareManager();
        share.shareAppId = shareAppId;
        share.universalLink = universalLink;
        share.registerApp(shareAppId, universalLink);
    };
    PZPAppletSDK::setNavigator(std::move(navigator));
}
