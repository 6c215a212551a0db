#pragma once
// getNetworkType: the network type word and, on Wi-Fi, the signal bars.

#include "PZPAppApi.h"

class PZGetNetworkTypeApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetNetworkTypeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
