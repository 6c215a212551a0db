#pragma once
// Extension call: answers the signed-in account's permission codes {"permissions": …}.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZGetBizPermissionApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZGetBizPermissionApi(QObject *parent = nullptr) : QObject(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
