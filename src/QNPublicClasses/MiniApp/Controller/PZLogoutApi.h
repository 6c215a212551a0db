#pragma once
// Extension call: ends the session the way a session-ending answer does (the logout notification with the page's message). In-house mini-apps only.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZLogoutApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZLogoutApi(QObject *parent = nullptr) : QObject(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
