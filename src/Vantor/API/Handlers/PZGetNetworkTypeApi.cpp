/*
 * Answers a page's question about the network at once, with what the shared reachability manager
 * knows at that moment. A type or a bar count the manager lacks is left out of the answer, which
 * is still sent as a success.
 */
#include "PZGetNetworkTypeApi.h"

#include "PZNetworkReachabilityManager.h"

void PZGetNetworkTypeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    PZNetworkReachabilityManager &manager = PZNetworkReachabilityManager::sharedManager();
    // Followed from the first question on: nothing of it runs at launch.
    manager.monitorNetworkType();
    QVariantMap body{{QStringLiteral("errMsg"), QStringLiteral("getNetworkType:ok")}};
    if (const std::optional<QString> type = manager.networkType())
        body.insert(QStringLiteral("networkType"), *type);
    if (const std::optional<int> bars = manager.signalStrength())
        body.insert(QStringLiteral("signalStrength"), *bars);
    success()(body);
}

#include "moc_PZGetNetworkTypeApi.cpp"
