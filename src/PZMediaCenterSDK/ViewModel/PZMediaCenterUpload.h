#pragma once
// Media uploads: pre-upload (what is coming), the object storage (one signed PUT streamed from
// the file, with progress) when the server still needs the bytes, then confirm, which answers
// the stored file's address. Files given by path are never read into memory as a whole.
// Start on the GUI thread; callbacks run there, may be absent, and an upload ends with exactly
// one of success (with a non-empty address) or failure.

#include "PZMediaCenterUploadModel.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class PZMediaCenterUpload
{
public:
    using ProgressBlock = std::function<void(float progress)>;
    using SuccessBlock = std::function<void(const QString &url, const QVariant &data)>;
    using FailureBlock = std::function<void(const QString &message)>;
    using FinishBlock = std::function<void(const QString &error)>; // empty: stored
    using Model = std::shared_ptr<PZMediaCenterUploadModel>;

    static void uploadImage(const QImage &image, ProgressBlock progress, SuccessBlock success, FailureBlock failure);
    static void uploadImage(const QImage &image, const QVariant &accessKey, ProgressBlock progress,
                            SuccessBlock success, FailureBlock failure);
    static void uploadImage(const QImage &image, const QVariant &accessKey, const QVariant &accountType,
                            const QString &remoteIp, const QString &uid, ProgressBlock progress,
                            SuccessBlock success, FailureBlock failure);
    static void uploadImageData(const QByteArray &data, const QSizeF &imageSize, const QVariant &accessKey,
                                const QVariant &accountType, const QString &remoteIp, const QString &uid,
                                ProgressBlock progress, SuccessBlock success, FailureBlock failure);
    static void uploadVideoWithVideoPath(const QString &path, const QVariant &accessKey, const QVariant &accountType,
                                         const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                         SuccessBlock success, FailureBlock failure);
    static void uploadAudioWithAudioPath(const QString &path, const QVariant &accessKey, const QVariant &accountType,
                                         const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                         SuccessBlock success, FailureBlock failure);
    static void uploadFileWithFilePath(const QString &path, const QVariant &accessKey, const QVariant &accountType,
                                       const QString &remoteIp, const QString &uid, uint fileRequireType,
                                       ProgressBlock progress, SuccessBlock success, FailureBlock failure);
    static void uploadFileWithFilePath(const QString &path, uint fileRequireType, ProgressBlock progress,
                                       SuccessBlock success, FailureBlock failure);

    static void uploadWithModel(const Model &model, ProgressBlock progress, SuccessBlock success,
                                FailureBlock failure);
    static void cosUploadWithModel(const Model &model, ProgressBlock progress, FinishBlock finish);
};
