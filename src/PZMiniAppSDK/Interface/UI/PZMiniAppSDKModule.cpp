#include "PZMiniAppSDKModule.h"

#include "PZMiniAppApis.h"
#include "PZMiniAppSDK.h"

void PZMiniAppSDKModule::registerModule()
{
    QNMiniAppService *before = QNMiniAppService::shared();
    const QList<QNMiniAppService::Call> calls = before->recordedCalls();
    const QVariantMap userData = before->userData();
    QNMiniAppService::install(new PZMiniAppSDKService);
    PZMiniAppApis::registerAll();
    // What the host asked before the SDK was there is done now, in its order.
    QNMiniAppService *service = QNMiniAppService::shared();
    for (const QNMiniAppService::Call &call : calls) {
        const QVariantList &args = call.arguments;
        if (call.operation == QLatin1String("startAppkey") && args.size() == 2)
            service->startAppkey(args.at(0).toString(), args.at(1).toInt());
        else if (call.operation == QLatin1String("registerExtensionAPIs") && args.size() == 1)
            service->registerExtensionAPIs(args.at(0).toList());
        else if (call.operation == QLatin1String("getPublishNewestVersionAppKeys") && args.size() == 1)
            service->getPublishNewestVersionAppKeys(args.at(0).toStringList());
    }
    if (!userData.isEmpty())
        service->setUserInfo(userData);
}
