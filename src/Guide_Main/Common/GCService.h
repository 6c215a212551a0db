#pragma once
// The guide module's request service: every server call of the module goes through here. Calls
// the gateway by API name (business "lumexor") or by path (business "gcapp"), adds the guide's
// identity block to the business parameters and hands the request to the network engine.
// Stateless; main thread (completions arrive there too).

#include "PZNetworkResponseModel.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <functional>

class GCService
{
public:
    using Success = std::function<void(const PZNetworkResponseModel &response)>;
    using Fail = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;

    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail);
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail);
    static void postWithUrl(const QString &path, const QString &vcName, const QVariantMap &params, Success success,
                            Fail fail);
    static void postWithUrl(const QString &path, const QString &vcName, bool isNeedAutoRecycle,
                            bool isNeedAutoShowErrorMessage, const QVariantMap &params, Success success, Fail fail);

    // The business parameters with the guide identity block: "basicInfo" (replacing the
    // caller's) while the session has a bosId, else "pid" while it has one.
    static QVariantMap paramsExtent(const QVariantMap &params);

    // Registers the "gcapp" servers of the five environments; registering again is harmless.
    static void guideNetworkServiceConfig();

    using UploadSuccess = std::function<void(const QString &url)>;
    using UploadError = std::function<void(const QString &message)>;
    static void uploadImage(const QImage &image, UploadSuccess successBlock, UploadError errorBlock);

    // A watermarked copy of the image from the media centre, the icon laid on at the point. An
    // answer without an address is a failure too ("添加水印失败"), so a caller never waits forever.
    static void requestAddWaterMaskForImageUrl(const QString &imageUrl, const QString &waterMaskIconUrl,
                                               const QPointF &location, UploadSuccess successBlock,
                                               UploadError errorBlock);
};
