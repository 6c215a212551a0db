#pragma once
// The one request service of the merged workbench. Gateway calls are named by an API name
// (business "lumexor"), path calls go to the account server ("manageapp"); either way the body
// is the session's identity (bosId, wid, vid, vidType, merchantId; a field the session lacks is
// left out) with the caller's parameters merged over it, and the channel header block
// {"channelType": 1}. Requests are registered under the caller's request name so that they end
// with their page. Stateless; main thread, answers on the main thread.

#include "PZNetworkResponseModel.h"
#include "QNChangeRequest.h"
#include "QNNetworkService.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class QNMWBService : public QNNetworkService
{
public:
    using Finished = std::function<void(bool success, const PZNetworkResponseModel &response)>;

    enum RequestType : unsigned { RequestTypeApiName = 0, RequestTypeManagerDomain = 1 };

    static constexpr const char *kGatewayBusiness = "lumexor";
    static constexpr const char *kManagerBusiness = "manageapp";

    static void postWithApiName(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                Finished finished);
    static void postWithApiName(const QString &apiName, const QString &vcName, bool isNeedAutoShowErrMsg,
                                const QVariantMap &params, Finished finished);
    static void postWithApiName(const QString &apiName, const QString &vcName, bool isNeedAutoRecycle,
                                bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished);

    static void postForManagerDomainWithUrl(const QString &url, const QString &vcName, const QVariantMap &params,
                                            Finished finished);
    static void postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoShowErrMsg,
                                            const QVariantMap &params, Finished finished);
    static void postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoRecycle,
                                            bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished);

    // A change by API name through the change road (QNChangeRequest), with the same body and
    // headers, carrying its action's request id.
    static void postChange(const QNChangeRoute &apiName, const QString &vcName, const QString &requestId,
                           bool isNeedAutoShowErrMsg, const QVariantMap &params, Finished finished);

    // The worker every entry form forwards to. `url` is read for path calls only, `apiName` for
    // gateway calls only.
    static void requestWithRequestType(unsigned requestType, const QString &url, const QString &apiName,
                                       const QString &domainName, const QString &vcName, bool isNeedAutoRecycle,
                                       bool isNeedAutoShowErrMsg, const QVariantMap &data, Finished finished);
};
