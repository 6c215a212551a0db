#pragma once
// Posts to the configuration server: path forms on the settings' server address, and the
// full-address form. Each answers the started transfer (the authorisation's when that runs
// first). Main thread.

#include "PZAppConfigRequest.h"

class QNetworkReply;

class PZAppConfigNetwork
{
public:
    static QNetworkReply *postWithUrl(const QString &path, const QVariantMap &params,
                                      PZAppConfigRequest::Success success, PZAppConfigRequest::Failure failure);
    static QNetworkReply *postWithUrl(const QString &path, bool isDetermineJurisdiction, const QVariantMap &params,
                                      PZAppConfigRequest::Success success, PZAppConfigRequest::Failure failure);
    static QNetworkReply *requestWithUrl(const QString &url, bool isDetermineJurisdiction, const QVariantMap &params,
                                         PZAppConfigRequest::Success success, PZAppConfigRequest::Failure failure);
};
