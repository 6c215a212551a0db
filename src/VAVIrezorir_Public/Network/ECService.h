#pragma once
// The e-commerce modules' one door to the platform's gateway: a request named by its gateway
// API name goes out under the business key "lumexor" with the e-commerce context (place ids by
// scene type, client tag, scene type, currency) added to its business parameters. Holds no
// state; main thread; completions arrive on the main thread.

#include "PZNetworkResponseModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECService
{
public:
    using Success = std::function<void(const PZNetworkResponseModel &response)>;
    using Fail = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;

    static constexpr const char *LumexorBusiness = "lumexor";

    // Gateway request by API name with the error toast on. Cancelled with the page whose
    // request name is `vcName` (none: belongs to no page). Success runs when the response
    // succeeded, failure otherwise; a missing block is skipped.
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail);
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail);

    // `params` with the e-commerce context keys added. Place ids fill only missing keys (absent
    // or empty text); "ua", "currencySign" and "currencyUnit" are always replaced; "sceneType"
    // stays when its integer value is not 0.
    static QVariantMap paramsExtent(const QVariantMap &params);
};
