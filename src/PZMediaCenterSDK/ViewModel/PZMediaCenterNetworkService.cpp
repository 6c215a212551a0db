/*
 * Builds the request bodies for uploads, watermarks and image processing, sends them through one
 * request method and turns the answers into success or failure calls. The upload requests share a
 * model: pre-upload writes the storage place, credentials and next step into it, and confirm sends
 * parts of that back and stores the file's address and id. Watermark and processing requests keep
 * no state and end in serviceSimple, which hands the answer's data straight to the caller. An
 * access key that is missing or empty is replaced by the configured one.
 */
#include "PZMediaCenterNetworkService.h"

#include "MCNetworkManager.h"
#include "PZMediaCenterConfig.h"
#include "PZMediaCenterUrlPath.h"
#include "QNBuildSettings.h"

#include <QJsonObject>
#include <QVariantList>

namespace {
// Tells a given value from one that was left out. Zero and an empty string count as set, so an
// order of 0 is sent while a default-built QVariant is skipped.
bool serviceIsSet(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

// Picks the access key for a request: the caller's own when it has text, otherwise the configured
// key as it stands at the time of the call.
QVariant serviceAccessKey(const QVariant &given)
{
    // The text test is needed besides serviceIsSet, which would let an empty string through as a
    // key.
    if (serviceIsSet(given) && !given.toString().isEmpty())
        return given;
    return PZMediaCenterConfig::sharedInstance().accessKey();
}

// The answer's message, or a plain text when the server gave none.
QString serviceMessage(const QNMCResponseModel &response)
{
    return response.message.isEmpty() ? QStringLiteral("服务出错，请稍后重试") : response.message;
}

// Sends a request whose answer needs no further handling. One of the two callbacks runs per
// answer, and either may be empty. Success gets the whole data part as a QVariant, so the caller
// must know its shape.
void serviceSimple(const QString &path, const QVariantMap &body, PZMediaCenterNetworkService::Success success,
                   PZMediaCenterNetworkService::Failure failure)
{
    PZMediaCenterNetworkService::requestMethodType(1, path, body, [success, failure](const QNMCResponseModel &response) {
        if (response.succeed()) {
            if (success)
                success(response.data.toVariant());
        } else if (failure) {
            failure(serviceMessage(response));
        }
    });
}

// Builds one operation entry from a json and mode pair. Only set values go in, so an empty map
// means that no operation was asked for; callers test for that before they add a list to the body.
QVariantMap serviceOperation(const QVariant &json, const QVariant &mode)
{
    QVariantMap operation;
    if (serviceIsSet(json))
        operation.insert(QStringLiteral("json"), json);
    if (serviceIsSet(mode))
        operation.insert(QStringLiteral("mode"), mode);
    return operation;
}

// The fields that pre-upload and confirm have in common. srcFileName is taken from object, whose
// meaning changes between the two: pre-upload replaces it with the answer's saveKey, so the
// confirm body carries that key and not the value the model started with.
QVariantMap serviceUploadBody(const PZMediaCenterUploadModel &m)
{
    return {{QStringLiteral("accessKey"), serviceAccessKey(m.accessKey)},
            {QStringLiteral("contentType"), m.mimetype},
            {QStringLiteral("fileCode"), m.fileCode},
            {QStringLiteral("fileMd5"), m.filemD5},
            {QStringLiteral("fileSize"), m.fileSize},
            {QStringLiteral("srcFileName"), m.object}};
}

// Sends the confirm request for every file kind; the path and the image flag are the only
// differences. The callback holds the shared pointer, which keeps the model alive until the answer
// comes.
void serviceConfirm(const QString &path, const PZMediaCenterNetworkService::Model &model, bool image,
                    PZMediaCenterNetworkService::Success success, PZMediaCenterNetworkService::Failure failure)
{
    QVariantMap body = serviceUploadBody(*model);
    if (image) {
        // Image confirms always carry both size keys. A model without a size sends empty strings
        // instead of leaving the keys out, unlike the optional fields below.
        body.insert(QStringLiteral("imgHeight"), serviceIsSet(model->imgHeight) ? model->imgHeight : QVariant(QString()));
        body.insert(QStringLiteral("imgWidth"), serviceIsSet(model->imgWidth) ? model->imgWidth : QVariant(QString()));
    }
    // This is the block that pre-upload stored in the model, handed back to the server as it came.
    // Without a pre-upload it has nothing from the server to return.
    if (!model->preProcessInfo.isEmpty())
        body.insert(QStringLiteral("preProcessInfo"), model->preProcessInfo);
    if (!model->riskReq().isEmpty())
        body.insert(QStringLiteral("riskReq"), model->riskReq());
    PZMediaCenterNetworkService::requestMethodType(1, path, body, [model, success, failure](const QNMCResponseModel &response) {
        if (response.succeed()) {
            const QJsonObject data = response.data.toObject();
            // The address and id must be in the model before success runs, because the upload code
            // decides by location whether the upload counts as done. An answer without a url
            // leaves location empty.
            model->location = data.value(QStringLiteral("url")).toVariant().toString();
            // Kept as a QVariant so that an id sent as a number or as text keeps its type.
            model->mediaId = data.value(QStringLiteral("mediaId")).toVariant();
            if (success)
                success(response.data.toVariant());
        } else if (failure) {
            failure(serviceMessage(response));
        }
    });
}
} // namespace

// The single way out to the request layer for this class, which adds the business name that
// selects the domain. Requests built in this file pass 1 as the method type.
void PZMediaCenterNetworkService::requestMethodType(uint methodType, const QString &path, const QVariantMap &parameters,
                                                    Finish finish)
{
    MCNetworkManager::requestBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness), methodType, path, parameters,
                                      [finish](const QNMCResponseModel &response) {
                                          // The wrapper lets callers pass an empty finish; calling
                                          // an empty std::function would throw.
                                          if (finish)
                                              finish(response);
                                      });
}

// Asks the server how a file is to be stored and records the answer in the model. The result that
// matters to the upload flow is preOperateType, which tells the caller whether to send the file,
// only confirm it, or stop because it is already stored.
void PZMediaCenterNetworkService::preUploadWithModel(const Model &model, Success success, Failure failure)
{
    QVariantMap body = serviceUploadBody(*model);
    // Indexed by fileRequireType: 1 gives IMAGE, 2 AUDIO and 3 VIDEO. Slot 0 is a filler that the
    // range check keeps from being read; for 0 or anything above 3 the request has no requireType.
    static const char *kinds[] = {nullptr, "IMAGE", "AUDIO", "VIDEO"};
    if (model->fileRequireType >= 1 && model->fileRequireType <= 3)
        body.insert(QStringLiteral("requireType"), QString::fromLatin1(kinds[model->fileRequireType]));
    if (!model->riskReq().isEmpty())
        body.insert(QStringLiteral("riskReq"), model->riskReq());
    requestMethodType(1, PZMediaCenterUrlPath::preUploadUrlPath(), body, [model, success, failure](const QNMCResponseModel &response) {
        // These fields are filled before the response is checked, so a failed answer replaces them
        // too, with empty values for whatever its data lacks.
        const QJsonObject data = response.data.toObject();
        model->preProcessInfo = data.value(QStringLiteral("preProcessInfo")).toObject().toVariantMap();
        model->fileInfo = data.value(QStringLiteral("fileInfo")).toObject().toVariantMap();
        model->cosTempInfo = data.value(QStringLiteral("cosTempInfo")).toObject().toVariantMap();
        // From here on object is the key to store the file under. The storage upload and the later
        // confirm both read it, so it has to be set before success runs.
        model->object = model->preProcessInfo.value(QStringLiteral("saveKey")).toString();
        model->bucket = model->cosTempInfo.value(QStringLiteral("bucket")).toString();
        if (!response.succeed()) {
            // The text is kept in the model as well, so code holding only the model sees the same
            // message as the failure callback.
            model->message = serviceMessage(response);
            if (failure)
                failure(model->message);
            return;
        }
        // The two flags choose the next step, and continue wins if both are true. Continue gives
        // 0, send the file and then confirm; compensate alone gives 1, confirm without sending;
        // neither gives 2, already stored. A flag missing from the answer reads as false.
        const bool goOn = data.value(QStringLiteral("continue")).toVariant().toBool();
        const bool compensate = data.value(QStringLiteral("compensate")).toVariant().toBool();
        if (goOn) {
            const QVariantMap &cos = model->cosTempInfo;
            model->region = cos.value(QStringLiteral("region")).toString();
            // The model keeps its own copy of the credentials, since the shared configuration
            // written below holds one set that the next pre-upload overwrites.
            model->credentials = {cos.value(QStringLiteral("secretId")).toString(),
                                  cos.value(QStringLiteral("secretKey")).toString(),
                                  cos.value(QStringLiteral("sessionToken")).toString()};
            auto &config = PZMediaCenterConfig::sharedInstance();
            // The shared region and credentials are updated before success is called, because that
            // callback may start the storage upload at once and fetch its transfer manager from
            // this configuration.
            config.updateRegion(model->region);
            config.setSecretId(model->credentials.secretId, model->credentials.secretKey,
                               model->credentials.sessionToken);
            model->preOperateType = 0;
        } else if (compensate) {
            model->preOperateType = 1;
        } else {
            model->preOperateType = 2;
            // No confirm request follows in this case, so the address and id have to come from
            // fileInfo here; otherwise the upload would end without an address.
            model->location = model->fileInfo.value(QStringLiteral("url")).toString();
            model->mediaId = model->fileInfo.value(QStringLiteral("mediaId"));
        }
        // Runs last because the callback reads preOperateType and, for step 2, location. It
        // receives only the fileInfo part when the answer has one, otherwise the whole data.
        if (success)
            success(data.contains(QStringLiteral("fileInfo")) ? data.value(QStringLiteral("fileInfo")).toVariant()
                                                              : response.data.toVariant());
    });
}

// Chooses the confirm request by file kind, with the same numbers as in pre-upload: 1 image, 2
// audio, 3 video. The callbacks are moved in each branch, which is fine because only one branch
// runs.
void PZMediaCenterNetworkService::confirmUploadWithModel(const Model &model, Success success, Failure failure)
{
    switch (model->fileRequireType) {
    case 1:
        imageConfirmUploadWithModel(model, std::move(success), std::move(failure));
        break;
    case 2:
        audioConfirmUploadWithModel(model, std::move(success), std::move(failure));
        break;
    case 3:
        videoConfirmUploadWithModel(model, std::move(success), std::move(failure));
        break;
    // Type 0 and numbers above 3 are confirmed as plain files, matching the pre-upload that sent
    // no requireType for them.
    default:
        commonConfirmUploadWithModel(model, std::move(success), std::move(failure));
        break;
    }
}

// The only confirm that passes true, which adds the height and width to the body.
void PZMediaCenterNetworkService::imageConfirmUploadWithModel(const Model &model, Success success, Failure failure)
{
    serviceConfirm(PZMediaCenterUrlPath::imageConfirmUploadUrlPath(), model, true, std::move(success), std::move(failure));
}

// Video, audio and plain files share one body layout without size keys, so only the path tells the
// server which kind is being confirmed.
void PZMediaCenterNetworkService::videoConfirmUploadWithModel(const Model &model, Success success, Failure failure)
{
    serviceConfirm(PZMediaCenterUrlPath::videoConfirmUploadUrlPath(), model, false, std::move(success), std::move(failure));
}

void PZMediaCenterNetworkService::audioConfirmUploadWithModel(const Model &model, Success success, Failure failure)
{
    serviceConfirm(PZMediaCenterUrlPath::audioConfirmUploadUrlPath(), model, false, std::move(success), std::move(failure));
}

void PZMediaCenterNetworkService::commonConfirmUploadWithModel(const Model &model, Success success, Failure failure)
{
    serviceConfirm(PZMediaCenterUrlPath::confirmUploadUrlPath(), model, false, std::move(success), std::move(failure));
}

// Places one image watermark on a picture. Two separate operations can be given: wJson and wMode
// act on the watermark and go inside its item, while iJson and iMode act on the picture and go at
// the top of the body, both under the key imageOperationList.
void PZMediaCenterNetworkService::addWatermark(const QString &watermarkUrl, const QString &imageUrl,
                                               const QVariant &accessKey, const QPointF &location,
                                               const QVariant &gravity, const QVariant &order, const QVariant &wJson,
                                               const QVariant &wMode, const QVariant &iJson, const QVariant &iMode,
                                               Success success, Failure failure)
{
    // An empty watermark address falls back to the one from the build settings. The offsets are
    // always sent, so a location of (10, 20) gives dx 10 and dy 20, and a default point gives 0
    // and 0.
    QVariantMap item{{QStringLiteral("url"), watermarkUrl.isEmpty()
                                                 ? QString::fromUtf8(QNBuildSettings::QNMediaCenterWatermarkUrl)
                                                 : watermarkUrl},
                     {QStringLiteral("dx"), location.x()},
                     {QStringLiteral("dy"), location.y()}};
    if (serviceIsSet(order))
        item.insert(QStringLiteral("order"), order);
    if (serviceIsSet(gravity))
        item.insert(QStringLiteral("gravity"), gravity);
    // The list is added only if json or mode was set, so a request without an operation has no
    // list at all instead of one with an empty entry.
    const QVariantMap watermarkOperation = serviceOperation(wJson, wMode);
    if (!watermarkOperation.isEmpty())
        item.insert(QStringLiteral("imageOperationList"), QVariantList{watermarkOperation});
    // The server's format takes a list of items; this method always sends exactly one.
    QVariantMap body{{QStringLiteral("accessKey"), serviceAccessKey(accessKey)},
                     {QStringLiteral("imageItemList"), QVariantList{item}}};
    if (!imageUrl.isEmpty())
        body.insert(QStringLiteral("url"), imageUrl);
    // Same key as in the item above, but at body level, where it belongs to the picture.
    const QVariantMap imageOperation = serviceOperation(iJson, iMode);
    if (!imageOperation.isEmpty())
        body.insert(QStringLiteral("imageOperationList"), QVariantList{imageOperation});
    serviceSimple(PZMediaCenterUrlPath::imageCiWatermarkUrlPath(), body, std::move(success), std::move(failure));
}

// The short form leaves gravity, order and both operation pairs unset, so none of their keys reach
// the body.
void PZMediaCenterNetworkService::addWatermark(const QString &watermarkUrl, const QString &imageUrl,
                                               const QVariant &accessKey, const QPointF &location, Success success,
                                               Failure failure)
{
    addWatermark(watermarkUrl, imageUrl, accessKey, location, {}, {}, {}, {}, {}, {}, std::move(success),
                 std::move(failure));
}

// Places one text watermark. It goes to the same path as the image watermark; the body differs by
// carrying textItemList instead of imageItemList.
void PZMediaCenterNetworkService::addWatermarkText(const QString &text, const QVariant &textColor,
                                                   const QVariant &font, const QVariant &fontsize,
                                                   const QPointF &location, const QVariant &gravity,
                                                   const QString &imageUrl, const QVariant &accessKey,
                                                   const QVariant &order, const QVariant &dissolve,
                                                   const QVariant &degree, const QVariant &iJson,
                                                   const QVariant &iMode, Success success, Failure failure)
{
    QVariantMap item{{QStringLiteral("dx"), location.x()}, {QStringLiteral("dy"), location.y()}};
    // Pairs each JSON key with the parameter that feeds it. The pointers refer to this call's
    // arguments, so the table must not outlive the call. To add another optional field, add a pair
    // here; the loop skips unset values.
    const std::pair<const char *, const QVariant *> optional[] = {
        {"fill", &textColor}, {"font", &font},         {"fontsize", &fontsize}, {"gravity", &gravity},
        {"order", &order},    {"dissolve", &dissolve}, {"degree", &degree}};
    for (const auto &[key, value] : optional) {
        if (serviceIsSet(*value))
            item.insert(QLatin1String(key), *value);
    }
    // Text is tested by content and not by serviceIsSet, so an empty text is left out of the item.
    if (!text.isEmpty())
        item.insert(QStringLiteral("text"), text);
    QVariantMap body{{QStringLiteral("accessKey"), serviceAccessKey(accessKey)},
                     {QStringLiteral("textItemList"), QVariantList{item}}};
    if (!imageUrl.isEmpty())
        body.insert(QStringLiteral("url"), imageUrl);
    // Concerns the picture under the text and therefore goes in the body, not in the item.
    const QVariantMap imageOperation = serviceOperation(iJson, iMode);
    if (!imageOperation.isEmpty())
        body.insert(QStringLiteral("imageOperationList"), QVariantList{imageOperation});
    serviceSimple(PZMediaCenterUrlPath::imageCiWatermarkUrlPath(), body, std::move(success), std::move(failure));
}

// The short form has no font, order, dissolve, degree or picture operation. The first empty
// argument stands for font, between colour and size; keep the order in step with the long form,
// since neighbouring QVariant arguments can be swapped without a compile error.
void PZMediaCenterNetworkService::addWatermarkText(const QString &text, const QVariant &textColor,
                                                   const QVariant &fontsize, const QPointF &location,
                                                   const QVariant &gravity, const QString &imageUrl,
                                                   const QVariant &accessKey, Success success, Failure failure)
{
    addWatermarkText(text, textColor, {}, fontsize, location, gravity, imageUrl, accessKey, {}, {}, {}, {}, {},
                     std::move(success), std::move(failure));
}

// Common end of the scale and crop methods: they only fill a model, and this turns it into a
// request. The model is read before the request is sent and is not captured, so a local one is
// enough.
void PZMediaCenterNetworkService::dealImageWith(const PZMediaCenterImageDealModel &model, const QVariant &accessKey,
                                                Success success, Failure failure)
{
    QVariantMap body{{QStringLiteral("accessKey"), serviceAccessKey(accessKey)}};
    if (!model.url.isEmpty())
        body.insert(QStringLiteral("url"), model.url);
    // The model itself decides which operations its fields amount to. When it reports none, the
    // body has just the key and the address, if there is one.
    const QVariantList operations = model.imageOperationList();
    if (!operations.isEmpty())
        body.insert(QStringLiteral("imageOperationList"), operations);
    serviceSimple(PZMediaCenterUrlPath::scaleImageUrlPath(), body, std::move(success), std::move(failure));
}

// Sends a model with nothing set beyond what modelWithImageUrl fills in.
void PZMediaCenterNetworkService::dealImage(const QString &imageUrl, const QVariant &accessKey, Success success,
                                            Failure failure)
{
    dealImageWith(PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl), accessKey, std::move(success),
                  std::move(failure));
}

// Scales to a width, a height or both. The mode follows from which values are set, so leave out a
// side by passing an empty QVariant and not 0, which counts as set.
void PZMediaCenterNetworkService::scaleImage(const QString &imageUrl, const QVariant &width, const QVariant &height,
                                             const QVariant &accessKey, Success success, Failure failure)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl);
    model.imageDealType = QStringLiteral("SCALE");
    model.width = width;
    model.height = height;
    // Width 200 with height 100 gives SCALE_ALL_RATIO, width 200 alone gives SCALE_WIDTH_RATIO,
    // and height 100 alone gives SCALE_HEIGHT_RATIO.
    model.mode = serviceIsSet(width) && serviceIsSet(height) ? QStringLiteral("SCALE_ALL_RATIO")
        : serviceIsSet(width)                                ? QStringLiteral("SCALE_WIDTH_RATIO")
                                                             : QStringLiteral("SCALE_HEIGHT_RATIO");
    dealImageWith(model, accessKey, std::move(success), std::move(failure));
}

// Scales by percentage with a fixed mode; width and height are not touched. The value is passed on
// without a range check.
void PZMediaCenterNetworkService::scaleImagePercentage(const QString &imageUrl, const QVariant &percentage,
                                                       const QVariant &accessKey, Success success, Failure failure)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl);
    model.imageDealType = QStringLiteral("SCALE");
    model.percentage = percentage;
    model.mode = QStringLiteral("SCALE_ALL_PERCENTAGE");
    dealImageWith(model, accessKey, std::move(success), std::move(failure));
}

// Cuts out a part of the picture, by size alone or from an offset. When neither the full size nor
// an offset is given, mode keeps what modelWithImageUrl left in it.
void PZMediaCenterNetworkService::cropImage(const QString &imageUrl, const QVariant &width, const QVariant &height,
                                            const QVariant &dx, const QVariant &dy, const QVariant &accessKey,
                                            Success success, Failure failure)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl);
    model.imageDealType = QStringLiteral("CROP");
    model.width = width;
    model.height = height;
    model.dx = dx;
    model.dy = dy;
    if (serviceIsSet(width) && serviceIsSet(height))
        model.mode = QStringLiteral("CROP");
    // Must come after the size test, because an offset replaces the CROP mode. Width 100 and
    // height 80 give CROP; adding a dx of 0 gives CUT, since zero counts as set. One of the two
    // offsets is enough.
    if (serviceIsSet(dx) || serviceIsSet(dy))
        model.mode = QStringLiteral("CUT");
    dealImageWith(model, accessKey, std::move(success), std::move(failure));
}

// A crop described by a single radius, sent with the mode IRADIUS. It fills iradius and leaves
// rradius alone.
void PZMediaCenterNetworkService::cropImageIradius(const QString &imageUrl, const QVariant &iradius,
                                                   const QVariant &accessKey, Success success, Failure failure)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl);
    model.imageDealType = QStringLiteral("CROP");
    model.iradius = iradius;
    model.mode = QStringLiteral("IRADIUS");
    dealImageWith(model, accessKey, std::move(success), std::move(failure));
}

// The counterpart with rradius and the mode RRADIUS; field and mode have to be changed together.
void PZMediaCenterNetworkService::cropImageRradius(const QString &imageUrl, const QVariant &rradius,
                                                   const QVariant &accessKey, Success success, Failure failure)
{
    PZMediaCenterImageDealModel model = PZMediaCenterImageDealModel::modelWithImageUrl(imageUrl);
    model.imageDealType = QStringLiteral("CROP");
    model.rradius = rradius;
    model.mode = QStringLiteral("RRADIUS");
    dealImageWith(model, accessKey, std::move(success), std::move(failure));
}
