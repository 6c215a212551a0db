#include "PZAppConfigNetwork.h"

#include "PZAppConfigClass.h"
#include "PZAppConfigHttpTool.h"

QNetworkReply *PZAppConfigNetwork::postWithUrl(const QString &path, const QVariantMap &params,
                                               PZAppConfigRequest::Success success,
                                               PZAppConfigRequest::Failure failure)
{
    return postWithUrl(path, true, params, std::move(success), std::move(failure));
}

QNetworkReply *PZAppConfigNetwork::postWithUrl(const QString &path, bool isDetermineJurisdiction,
                                               const QVariantMap &params, PZAppConfigRequest::Success success,
                                               PZAppConfigRequest::Failure failure)
{
    const QString url = PZAppConfigClass::sharedInstance().serverAddress() + QLatin1Char('/') + path;
    return requestWithUrl(url, isDetermineJurisdiction, params, std::move(success), std::move(failure));
}

QNetworkReply *PZAppConfigNetwork::requestWithUrl(const QString &url, bool isDetermineJurisdiction,
                                                  const QVariantMap &params, PZAppConfigRequest::Success success,
                                                  PZAppConfigRequest::Failure failure)
{
    auto model = PZAppConfigRequest::create();
    model->url = url;
    model->params = params;
    model->success = std::move(success);
    model->failure = std::move(failure);
    return isDetermineJurisdiction ? PZAppConfigHttpTool::requestWithModel(model)
                                   : PZAppConfigHttpTool::requestNoDetermineJurisdictionWithModel(model);
}
