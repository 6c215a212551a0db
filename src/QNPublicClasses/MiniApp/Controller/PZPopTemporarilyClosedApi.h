#pragma once
// Extension call: raises the store-temporarily-closed notice with the page's "errmsg".

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZPopTemporarilyClosedApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZPopTemporarilyClosedApi(QObject *parent = nullptr) : QObject(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
