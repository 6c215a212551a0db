#include "QNMWBService.h"

#include "PZNetworkServiceManager.h"
#include "QNSessionParams.h"

void QNMWBService::postWithApiName(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Finished finished)
{
    requestWithRequestType(RequestTypeApiName, {}, apiName, QString::fromLatin1(kGatewayBusiness), vcName, true, true,
                           params, std::move(finished));
}

void QNMWBService::postWithApiName(const QString &apiName, const QString &vcName, bool isNeedAutoShowErrMsg,
                                   const QVariantMap &params, Finished finished)
{
    requestWithRequestType(RequestTypeApiName, {}, apiName, QString::fromLatin1(kGatewayBusiness), vcName, true,
                           isNeedAutoShowErrMsg, params, std::move(finished));
}

void QNMWBService::postWithApiName(const QString &apiName, const QString &vcName, bool isNeedAutoRecycle,
                                   bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished)
{
    requestWithRequestType(RequestTypeApiName, {}, apiName, QString::fromLatin1(kGatewayBusiness), vcName,
                           isNeedAutoRecycle, isNeedAutoShowErrMsg, data, std::move(finished));
}

void QNMWBService::postForManagerDomainWithUrl(const QString &url, const QString &vcName, const QVariantMap &params,
                                               Finished finished)
{
    requestWithRequestType(RequestTypeManagerDomain, url, {}, QString::fromLatin1(kManagerBusiness), vcName, true,
                           true, params, std::move(finished));
}

void QNMWBService::postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoShowErrMsg,
                                               const QVariantMap &params, Finished finished)
{
    requestWithRequestType(RequestTypeManagerDomain, url, {}, QString::fromLatin1(kManagerBusiness), vcName, true,
                           isNeedAutoShowErrMsg, params, std::move(finished));
}

void QNMWBService::postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoRecycle,
                                               bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished)
{
    requestWithRequestType(RequestTypeManagerDomain, url, {}, QString::fromLatin1(kManagerBusiness), vcName,
                           isNeedAutoRecycle, isNeedAutoShowErrMsg, data, std::move(finished));
}

namespace {

// The caller's keys win over the session's: a page may ask for another node than the chosen one.
QVariantMap mwbBody(const QVariantMap &data)
{
    QVariantMap body = QNSessionParams::build(QNSessionParams::BosId | QNSessionParams::Wid | QNSessionParams::Vid
                                              | QNSessionParams::VidType | QNSessionParams::MerchantId);
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

QVariantMap mwbCommon()
{
    return QVariantMap{{QStringLiteral("headers"), QVariantMap{{QStringLiteral("channelType"), 1}}}};
}

PZNetworkServiceManager::FinishBlock mwbFinish(QNMWBService::Finished finished)
{
    return [finished = std::move(finished)](bool, const PZNetworkResponseModel &response) {
        // A reply is a success only when its code says so.
        if (finished)
            finished(response.succeed(), response);
    };
}

} // namespace

void QNMWBService::postChange(const QNChangeRoute &apiName, const QString &vcName, const QString &requestId,
                              bool isNeedAutoShowErrMsg, const QVariantMap &params, Finished finished)
{
    QNChangeRequest::post(QString::fromLatin1(kGatewayBusiness), apiName, QNChangeRequest::Addressing::ByApiName,
                          vcName, requestId, mwbBody(params), mwbCommon(), true, isNeedAutoShowErrMsg,
                          mwbFinish(std::move(finished)));
}

void QNMWBService::requestWithRequestType(unsigned requestType, const QString &url, const QString &apiName,
                                          const QString &domainName, const QString &vcName, bool isNeedAutoRecycle,
                                          bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished)
{
    const QVariantMap body = mwbBody(data);
    QVariantMap common = mwbCommon();
    QString path;
    if (requestType == RequestTypeManagerDomain)
        path = url;
    else
        common.insert(QStringLiteral("appApiName"), apiName);
    PZNetworkServiceManager::POST(domainName, path, vcName, body, common, isNeedAutoRecycle, isNeedAutoShowErrMsg, 0,
                                  mwbFinish(std::move(finished)));
}
