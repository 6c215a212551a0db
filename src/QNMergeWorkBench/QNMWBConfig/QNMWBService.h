#pragma once
// Requests of the merged workbench to the account server ("manageapp"): the body is the
// session's ids followed by the caller's parameters, with the channel header block. The
// request is registered under the caller's request name so that it ends with its page. Main
// thread.

#include "PZNetworkResponseModel.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class QNMWBService
{
public:
    using Finished = std::function<void(bool success, const PZNetworkResponseModel &response)>;

    static void postForManagerDomainWithUrl(const QString &url, const QString &vcName, bool isNeedAutoShowErrMsg,
                                            const QVariantMap &params, Finished finished);
};
