/*
 * Runs an upload from start to end: pre-upload, sending the file to storage, and confirm. The
 * public methods differ in what they accept, an image, raw data or a path; each builds a model,
 * and all of them meet in uploadWithModel. The pre-upload answer decides there which steps are
 * still needed, so a file the server already has is neither sent nor confirmed. The model is
 * shared by all callbacks and carries the address, the credentials, the progress and the state
 * between the steps.
 */
#include "PZMediaCenterUpload.h"

#include "PZMediaCenterConfig.h"
#include "PZMediaCenterNetworkService.h"
#include "QNLog.h"

#include <QBuffer>

namespace {
// Common start for files on disk. The type is the fileRequireType, 1 image, 2 audio, 3 video, and
// later selects the confirm request.
void uploadFromPath(const QString &path, uint type, const QVariant &accessKey, const QVariant &accountType,
                    const QString &remoteIp, const QString &uid, PZMediaCenterUpload::ProgressBlock progress,
                    PZMediaCenterUpload::SuccessBlock success, PZMediaCenterUpload::FailureBlock failure)
{
    auto model = std::make_shared<PZMediaCenterUploadModel>(PZMediaCenterUploadModel::modelWithFilePath(path, type));
    model->accessKey = accessKey;
    model->accountType = accountType;
    model->remoteIp = remoteIp;
    model->uid = uid;
    PZMediaCenterUpload::uploadWithModel(model, std::move(progress), std::move(success), std::move(failure));
}

// An upload counts as done only with the stored file's address.
void uploadSucceed(const PZMediaCenterUpload::Model &model, const QVariant &data,
                   const PZMediaCenterUpload::SuccessBlock &success, const PZMediaCenterUpload::FailureBlock &failure)
{
    // Location is set by the confirm answer or, for a file already stored, by pre-upload. It is
    // checked instead of data because the two answers pass on different data.
    if (model->location.isEmpty()) {
        if (failure)
            failure(QStringLiteral("上传失败：未返回文件地址"));
        return;
    }
    if (success)
        success(model->location, data);
}
} // namespace

void PZMediaCenterUpload::uploadImage(const QImage &image, ProgressBlock progress, SuccessBlock success,
                                      FailureBlock failure)
{
    // The configured key is read now, so a later change of the configuration does not affect this
    // upload's key.
    uploadImage(image, PZMediaCenterConfig::sharedInstance().accessKey(), std::move(progress), std::move(success),
                std::move(failure));
}

void PZMediaCenterUpload::uploadImage(const QImage &image, const QVariant &accessKey, ProgressBlock progress,
                                      SuccessBlock success, FailureBlock failure)
{
    uploadImage(image, accessKey, QVariant(), QString(), QString(), std::move(progress), std::move(success),
                std::move(failure));
}

// Encodes the image as PNG in memory and uploads the bytes, so no temporary file is needed. The
// size sent along is in points: 800 by 600 pixels with a device pixel ratio of 2 is reported as
// 400 by 300.
void PZMediaCenterUpload::uploadImage(const QImage &image, const QVariant &accessKey, const QVariant &accountType,
                                      const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                      SuccessBlock success, FailureBlock failure)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The size in points: pixels over the image's scale.
    const QSizeF points = image.deviceIndependentSize();
    uploadImageData(png, points, accessKey, accountType, remoteIp, uid, std::move(progress), std::move(success),
                    std::move(failure));
}

// Takes bytes that are already encoded, and the size from the caller, since nothing is decoded
// here.
void PZMediaCenterUpload::uploadImageData(const QByteArray &data, const QSizeF &imageSize, const QVariant &accessKey,
                                          const QVariant &accountType, const QString &remoteIp, const QString &uid,
                                          ProgressBlock progress, SuccessBlock success, FailureBlock failure)
{
    // Type 1 marks an image, which leads to the image confirm, the one that sends the width and
    // height set below.
    auto model = std::make_shared<PZMediaCenterUploadModel>(PZMediaCenterUploadModel::modelWithData(data, 1));
    model->imgWidth = imageSize.width();
    model->imgHeight = imageSize.height();
    model->accessKey = accessKey;
    model->accountType = accountType;
    model->remoteIp = remoteIp;
    model->uid = uid;
    uploadWithModel(model, std::move(progress), std::move(success), std::move(failure));
}

void PZMediaCenterUpload::uploadVideoWithVideoPath(const QString &path, const QVariant &accessKey,
                                                   const QVariant &accountType, const QString &remoteIp,
                                                   const QString &uid, ProgressBlock progress, SuccessBlock success,
                                                   FailureBlock failure)
{
    // Type 3 is video and type 2, used by the audio method below, is audio; these must match the
    // numbers the network service switches on.
    uploadFromPath(path, 3, accessKey, accountType, remoteIp, uid, std::move(progress), std::move(success),
                   std::move(failure));
}

void PZMediaCenterUpload::uploadAudioWithAudioPath(const QString &path, const QVariant &accessKey,
                                                   const QVariant &accountType, const QString &remoteIp,
                                                   const QString &uid, ProgressBlock progress, SuccessBlock success,
                                                   FailureBlock failure)
{
    uploadFromPath(path, 2, accessKey, accountType, remoteIp, uid, std::move(progress), std::move(success),
                   std::move(failure));
}

void PZMediaCenterUpload::uploadFileWithFilePath(const QString &path, const QVariant &accessKey,
                                                 const QVariant &accountType, const QString &remoteIp,
                                                 const QString &uid, uint fileRequireType, ProgressBlock progress,
                                                 SuccessBlock success, FailureBlock failure)
{
    uploadFromPath(path, fileRequireType, accessKey, accountType, remoteIp, uid, std::move(progress),
                   std::move(success), std::move(failure));
}

// Uses the configured access key and leaves account type, address and uid empty.
void PZMediaCenterUpload::uploadFileWithFilePath(const QString &path, uint fileRequireType, ProgressBlock progress,
                                                 SuccessBlock success, FailureBlock failure)
{
    uploadFileWithFilePath(path, PZMediaCenterConfig::sharedInstance().accessKey(), QVariant(), QString(), QString(),
                           fileRequireType, std::move(progress), std::move(success), std::move(failure));
}

// Drives the three steps. A failure in any of them ends the flow with one failure call, and
// nothing is retried.
void PZMediaCenterUpload::uploadWithModel(const Model &model, ProgressBlock progress, SuccessBlock success,
                                          FailureBlock failure)
{
    // Shared by the two cases that need a confirm. It captures copies because it runs long after
    // this method has returned.
    const auto confirm = [model, success, failure] {
        PZMediaCenterNetworkService::confirmUploadWithModel(
            model, [model, success, failure](const QVariant &data) { uploadSucceed(model, data, success, failure); },
            failure);
    };
    PZMediaCenterNetworkService::preUploadWithModel(
        model,
        [model, progress, success, failure, confirm](const QVariant &preData) {
            // Set by the pre-upload answer: 0 sends the file and then confirms, 1 only confirms,
            // and the rest means the file is already stored. These numbers are unrelated to those
            // given to setOperateType.
            switch (model->preOperateType) {
            case 0:
                cosUploadWithModel(model, progress, [model, failure, confirm](const QString &error) {
                    // An empty error text means the transfer succeeded.
                    if (!error.isEmpty()) {
                        model->setOperateType(3);
                        model->message = QStringLiteral("cos 上传失败：%1").arg(error);
                        if (failure)
                            failure(model->message);
                        return;
                    }
                    // Operate type 1 is set while bytes are moving, 2 once the file is in storage
                    // and 3 when the transfer failed. Confirm may only follow 2, as it tells the
                    // server that the file is there.
                    model->setOperateType(2);
                    confirm();
                });
                break;
            case 1:
                confirm();
                break;
            default:
                // Location was filled from fileInfo by pre-upload, whose data is handed on in
                // place of a confirm answer.
                uploadSucceed(model, preData, success, failure);
                break;
            }
        },
        failure);
}

// Sends the file to storage under the bucket and key from pre-upload, so it must run after that
// step. Finish gets an empty text on success.
void PZMediaCenterUpload::cosUploadWithModel(const Model &model, ProgressBlock progress, FinishBlock finish)
{
    PZMediaCenterTransferManager::Upload upload;
    upload.bucket = model->bucket;
    upload.object = model->object;
    upload.filePath = model->filePath;
    // A file path takes precedence; the in-memory bytes are used only without one.
    if (upload.filePath.isEmpty())
        upload.body = model->body;
    // This upload's own credentials; the shared ones only when the model has none.
    upload.credentials = model->credentials.isEmpty() ? PZMediaCenterConfig::sharedInstance().credentials()
                                                      : model->credentials;
    auto &config = PZMediaCenterConfig::sharedInstance();
    // Another upload may have changed the shared region since this one's pre-upload, so it is set
    // again before the transfer manager is fetched.
    if (!model->region.isEmpty())
        config.updateRegion(model->region);
    const auto manager = config.currentTransferManager();
    manager->upload(
        upload,
        [model, progress](qint64, qint64 totalSent, qint64 totalExpected) {
            model->setOperateType(1);
            // A fraction, not a percentage: 512 of 2048 bytes gives 0.25. The model is updated
            // before the callback, so both show the same value.
            model->progress = float(totalSent) / float(totalExpected);
            if (progress)
                progress(model->progress);
        },
        [finish](const QString &error) {
            if (finish)
                finish(error);
        });
}
