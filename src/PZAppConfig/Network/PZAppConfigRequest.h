#pragma once
// One request of the app-configuration client. Shared by pointer between the caller's call,
// the HTTP tool and a pending authorisation; lives until its answer has been handled.

#include "PZAppConfigResponse.h"
#include "PZNetworkResponseModel.h"

#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class PZAppConfigRequest;
using PZAppConfigRequestPtr = std::shared_ptr<PZAppConfigRequest>;

class PZAppConfigRequest
{
public:
    using Success = std::function<void(const PZAppConfigResponse &response)>;
    // No answer when the transport failed or the bytes were no JSON object; no error for a
    // server-side failure.
    using Failure = std::function<void(const std::optional<PZAppConfigResponse> &response,
                                       const std::optional<PZNetworkError> &error)>;

    QString url;
    QVariantMap params; // the caller's parameters; after preparation the whole body
    Success success;
    Failure failure;
    bool isHandleParams = false;
    // Authorisations run for this request; bounds the re-authorisation rounds.
    int authorisations = 0;
    // The access token its last send carried (empty: none).
    QString sentToken;

    static PZAppConfigRequestPtr create() { return std::make_shared<PZAppConfigRequest>(); }
};
