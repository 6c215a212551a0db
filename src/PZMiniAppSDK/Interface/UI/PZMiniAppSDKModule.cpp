/*
 * Puts the real SDK service in the place of the one that only recorded calls, then plays the
 * recorded calls into it. The order in registerModule matters: the old state is read first, the
 * service, APIs and download indicator are set up next, and the replay comes last, since a
 * replayed startAppkey already runs loadModule.
 */
#include "PZMiniAppSDKModule.h"

#include "PZDownFileManager.h"
#include "PZMiniAppApis.h"
#include "PZMiniAppProgressHUD.h"
#include "PZMiniAppSDK.h"

namespace {
// The debugging download's HUD: round progress while the package comes, then its message.
PZDebugDownloadIndicator debugDownloadIndicator()
{
    // The three callbacks share this one slot: started fills it, and the other two find the HUD
    // through it. The inner QPointer turns null if the HUD is deleted early, so both test it
    // before use.
    auto hud = std::make_shared<QPointer<PZMiniAppProgressHUD>>();
    PZDebugDownloadIndicator indicator;
    indicator.started = [hud] { *hud = PZMiniAppProgressHUD::showHUDAddedTo(); };
    indicator.progress = [hud](double fraction) {
        if (*hud)
            (*hud)->setProgress(fraction);
    };
    indicator.finished = [hud](bool arrived) {
        if (!*hud)
            return;
        // On arrival the message stays for kDebugDownloadMessageMs, 2000 ms; after a failure the
        // HUD goes without a message.
        if (arrived) {
            (*hud)->showText(QStringLiteral("Hybrid包下载完成"));
            (*hud)->hideAnimated(PZMiniAppSDKModule::kDebugDownloadMessageMs);
        } else {
            (*hud)->hideAnimated();
        }
    };
    return indicator;
}
} // namespace

void PZMiniAppSDKModule::registerModule()
{
    QNMiniAppService *before = QNMiniAppService::shared();
    // Calls and user data are copied out before install, and the old service is not touched after
    // it.
    const QList<QNMiniAppService::Call> calls = before->recordedCalls();
    const QVariantMap userData = before->userData();
    QNMiniAppService::install(new PZMiniAppSDKService);
    PZMiniAppApis::registerAll();
    PZDownFileManager::setDebugDownloadIndicator(debugDownloadIndicator());
    // What the host asked before the SDK was there is done now, in its order.
    QNMiniAppService *service = QNMiniAppService::shared();
    for (const QNMiniAppService::Call &call : calls) {
        // A call is replayed only if both its name and its argument count match; others are passed
        // over.
        const QVariantList &args = call.arguments;
        if (call.operation == QLatin1String("startAppkey") && args.size() == 2)
            service->startAppkey(args.at(0).toString(), args.at(1).toInt());
        else if (call.operation == QLatin1String("registerExtensionAPIs") && args.size() == 1)
            service->registerExtensionAPIs(args.at(0).toList());
        else if (call.operation == QLatin1String("getPublishNewestVersionAppKeys") && args.size() == 1)
            service->getPublishNewestVersionAppKeys(args.at(0).toStringList());
    }
    // User data is not among the replayed calls, so it is carried over separately, and empty data
    // sets nothing.
    if (!userData.isEmpty())
        service->setUserInfo(userData);
}
