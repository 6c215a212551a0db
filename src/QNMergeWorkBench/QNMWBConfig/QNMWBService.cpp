#include "QNMWBService.h"

#include "PZNetworkServiceManager.h"
#include "QNNetworkGlobal.h"

void QNMWBService::postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoShowErrMsg,
                                               const QVariantMap &params, Finished finished)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QVariantMap body{{QStringLiteral("bosId"), session.bosId()},
                     {QStringLiteral("wid"), session.wid()},
                     {QStringLiteral("vid"), session.vid()},
                     {QStringLiteral("vidType"), session.vidType()},
                     {QStringLiteral("merchantId"), session.merchantId()}};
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
