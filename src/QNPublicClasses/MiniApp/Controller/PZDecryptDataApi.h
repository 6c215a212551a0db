#pragma once
// Extension call: decrypts the page's cipher text with the network tool's current AES key. In-house mini-apps only.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZDecryptDataApi : public PZMiniAppApi, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZDecryptDataApi(QObject *parent = nullptr) : PZMiniAppApi(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
