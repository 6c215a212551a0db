#include "QNMWBService.h"

#include "PZNetworkServiceManager.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"

void QNMWBService::postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoShowErrMsg,
                                               const QVariantMap &params, Finished finished)
{
    QVariantMap body = QNSessionParams::build(QNSessionParams::Wid | QNSessionParams::Organisation
                                              | QNSessionParams::MerchantId);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        body.insert(it.key(), it.value());
    const QVariantMap common{{QStringLiteral("headers"), QVariantMap{{QStringLiteral("channelType"), 1}}}};
    PZNetworkServiceManager::POST(QStringLiteral("manageapp"), url, vcName, body, common, true, isNeedAutoShowErrMsg,
                                  0, [finished = std::move(finished)](bool, const PZNetworkResponseModel &response) {
                                      // A reply is a success only when its code says so.
                                      if (finished)
                                          finished(response.succeed(), response);
                                  });
}
