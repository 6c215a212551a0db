/*
 * Static methods without state of their own, so what one upload step learns is passed to the next
 * through the shared model. Pre-upload comes first and fills in the storage key, the credentials
 * and the next step; confirm then sends the stored information back and records the final address.
 * The watermark and image methods stand alone and can be called in any order. Short overloads fill
 * in unset values and call the long ones.
 */
#pragma once
// Every request of the media-centre SDK: pre-upload and confirm of the upload flow, image and
// text watermarks, and server-side image processing. Each is a JSON POST through the SDK's own
// request layer under "MCNetworkDomainManager_MediaCenter"; callbacks run on the GUI thread and
// may be absent.

#include "PZMediaCenterDealImage.h"
#include "PZMediaCenterUploadModel.h"

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

// Only declared here, which is enough for the Finish signature; code that reads a response needs
// the full type.
class QNMCResponseModel;

class PZMediaCenterNetworkService
{
public:
    using Success = std::function<void(const QVariant &data)>;
    using Failure = std::function<void(const QString &message)>;
    using Finish = std::function<void(const QNMCResponseModel &response)>;
    using Model = std::shared_ptr<PZMediaCenterUploadModel>;

    // Hands over the raw response, successful or not, so the caller has to check succeed() itself.
    static void requestMethodType(uint methodType, const QString &path, const QVariantMap &parameters, Finish finish);

    // The model is dereferenced at once and must not be null. The call changes it when the answer
    // arrives, so it should not be reused for another upload in the meantime.
    static void preUploadWithModel(const Model &model, Success success, Failure failure);
    // Picks one of the four methods below from the model's fileRequireType.
    static void confirmUploadWithModel(const Model &model, Success success, Failure failure);
    static void imageConfirmUploadWithModel(const Model &model, Success success, Failure failure);
    static void videoConfirmUploadWithModel(const Model &model, Success success, Failure failure);
    static void audioConfirmUploadWithModel(const Model &model, Success success, Failure failure);
    static void commonConfirmUploadWithModel(const Model &model, Success success, Failure failure);

    // An unset QVariant leaves its key out of the request; an empty accessKey selects the
    // configured one.
    static void addWatermark(const QString &watermarkUrl, const QString &imageUrl, const QVariant &accessKey,
                             const QPointF &location, const QVariant &gravity, const QVariant &order,
                             const QVariant &wJson, const QVariant &wMode, const QVariant &iJson,
                             const QVariant &iMode, Success success, Failure failure);
    static void addWatermark(const QString &watermarkUrl, const QString &imageUrl, const QVariant &accessKey,
                             const QPointF &location, Success success, Failure failure);
    static void addWatermarkText(const QString &text, const QVariant &textColor, const QVariant &font,
                                 const QVariant &fontsize, const QPointF &location, const QVariant &gravity,
                                 const QString &imageUrl, const QVariant &accessKey, const QVariant &order,
                                 const QVariant &dissolve, const QVariant &degree, const QVariant &iJson,
                                 const QVariant &iMode, Success success, Failure failure);
    static void addWatermarkText(const QString &text, const QVariant &textColor, const QVariant &fontsize,
                                 const QPointF &location, const QVariant &gravity, const QString &imageUrl,
                                 const QVariant &accessKey, Success success, Failure failure);

    // Takes a filled model, for operations the shorter methods below do not offer.
    static void dealImageWith(const PZMediaCenterImageDealModel &model, const QVariant &accessKey, Success success,
                              Failure failure);
    static void dealImage(const QString &imageUrl, const QVariant &accessKey, Success success, Failure failure);
    // Pass an empty QVariant for the side that should follow from the other.
    static void scaleImage(const QString &imageUrl, const QVariant &width, const QVariant &height,
                           const QVariant &accessKey, Success success, Failure failure);
    static void scaleImagePercentage(const QString &imageUrl, const QVariant &percentage, const QVariant &accessKey,
                                     Success success, Failure failure);
    // Setting dx or dy, even to 0, changes the mode from CROP to CUT.
    static void cropImage(const QString &imageUrl, const QVariant &width, const QVariant &height, const QVariant &dx,
                          const QVariant &dy, const QVariant &accessKey, Success success, Failure failure);
    static void cropImageIradius(const QString &imageUrl, const QVariant &iradius, const QVariant &accessKey,
                                 Success success, Failure failure);
    static void cropImageRradius(const QString &imageUrl, const QVariant &rradius, const QVariant &accessKey,
                                 Success success, Failure failure);
};
