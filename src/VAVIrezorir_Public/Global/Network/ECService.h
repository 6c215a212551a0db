#pragma once
// The e-commerce modules' one door to the platform's servers. A request named by its gateway
// API name goes out under the business key "lumexor"; a request by path goes to the e-commerce
// host of the business key "zodud" (registered per environment by ecnetworkServiceConfig). Both
// carry the e-commerce context (place ids by scene type, client tag, scene type, currency) in
// their business parameters. Also uploads an image for the signed-in user and asks the media
// centre to stamp a watermark onto an image. Holds no state; main thread; completions arrive on
// the main thread.

#include "PZNetworkResponseModel.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <functional>

// The engine's response under the name the e-commerce callbacks use.
using QNResponse = PZNetworkResponseModel;

class ECService
{
public:
    using Success = std::function<void(const PZNetworkResponseModel &response)>;
    using Fail = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;
    using UploadSuccess = std::function<void(const QString &url)>;
    using UploadError = std::function<void(const QString &message)>;

    static constexpr const char *LumexorBusiness = "lumexor";
    static constexpr const char *ZodudBusiness = "zodud";
    static constexpr const char *StaticBusiness = "ecstatic";

    // Gateway request by API name, always cancelled with the page whose request name is `vcName`
    // (none: belongs to no page). Success runs when the response succeeded, failure otherwise;
    // a missing block is skipped. The first form shows the error toast.
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail);
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail);

    // Path request on the e-commerce host ("zodud"). The first form is cancelled with its page
    // and shows the error toast.
    static void postWithUrl(const QString &path, const QString &vcName, const QVariantMap &params, Success success,
                            Fail fail);
    static void postWithUrl(const QString &path, const QString &vcName, bool isNeedAutoRecycle,
                            bool isNeedAutoShowErrorMessage, const QVariantMap &params, Success success, Fail fail);

    // `params` with the e-commerce context keys added. Place ids fill only missing keys (absent
    // or empty text); "ua", "currencySign" and "currencyUnit" are always replaced; "sceneType"
    // stays when its integer value is not 0.
    static QVariantMap paramsExtent(const QVariantMap &params);

    // Registers (replaces) the five environments' e-commerce hosts under "zodud".
    static void ecnetworkServiceConfig();

    // Uploads the image for the signed-in user; success gets the stored image's address.
    static void uploadImage(const QImage &image, UploadSuccess successBlock, UploadError errorBlock);
    // Asks the media centre to stamp the icon onto the image at `location`; success gets the
    // watermarked image's address. An answer without one is a failure too.
    static void requestAddWaterMaskForImageUrl(const QString &imageUrl, const QString &waterMaskIconUrl,
                                               const QPointF &location, UploadSuccess successBlock,
                                               UploadError errorBlock);
};
