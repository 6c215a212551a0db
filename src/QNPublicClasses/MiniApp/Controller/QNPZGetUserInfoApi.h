#pragma once
// Extension call: the session and device data a page needs, after a due token refresh has passed the engine's refresh gate. The token goes to in-house mini-apps only; the signing salt never leaves the app (the container signs natively).

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class QNPZGetUserInfoApi : public PZMiniAppApi, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit QNPZGetUserInfoApi(QObject *parent = nullptr) : PZMiniAppApi(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    // The answer as sent to the page (before JSON), without refreshing.
    static QVariantMap userInfo(bool withToken);
};
