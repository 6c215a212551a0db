#pragma once
// Extension call: encrypts the page's text with the network tool's current AES key, answering {"encryptedParam": …}. In-house mini-apps only.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZEncryptDataApi : public PZMiniAppApi, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZEncryptDataApi(QObject *parent = nullptr) : PZMiniAppApi(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
