#pragma once
// The app's front of the request engine: configures it at start (hooks, gateway domains,
// environment, default key), passes uploads to the media centre and file transfers to the
// engine, makes the two small platform calls several modules share (product-key ids and
// workbench permissions), downloads batches of images and saves them into the photo album,
// and cancels a page's requests when the page is destroyed.
// Main thread: every completion and callback is delivered there. Only the album writes of a
// saving batch run on a worker, one image at a time.

#include "PZNetworkRequestModel.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNetworkReply;

class QNNetworkService
{
public:
    // The media upload's callbacks: progress 0...1, the stored file's address with the answer's
    // data, or one failure text.
    using UploadProgressBlock = std::function<void(float progress)>;
    using UploadSuccessBlock = std::function<void(const QString &url, const QVariant &data)>;
    using UploadFailureBlock = std::function<void(const QString &message)>;

    // Installs the app's hooks, registers the gateway domains, sets the environment index
    // (network mode 0..4) and the default key.
    static void configNetworrkServiceWithNetworkEnvironment(qint64 networkMode);
    // Registers "lumexor" and "lumexorExcludeToken" for the five environments.
    static void configNetworrkDomains();

    // Uploads through the media centre: an image when one is given (the path is then ignored),
    // else the file at `path` as audio (kind 2), video (kind 3) or a file of that kind.
    static void uploadFileWithFilePath(const QString &path, const QImage &image, qint64 accessKey,
                                       quint64 fileRequireType, UploadProgressBlock progress,
                                       UploadSuccessBlock success,
                                       UploadFailureBlock failure);
    static void uploadFileWithFilePath(const QString &path, const QImage &image, qint64 accessKey,
                                       std::optional<qint64> accountType, const QString &remoteIp, const QString &uid,
                                       quint64 fileRequireType, UploadProgressBlock progress,
                                       UploadSuccessBlock success,
                                       UploadFailureBlock failure);

    // The engine's file transfers, passed on unchanged.
    static void downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                PZNetworkRequestModel::ProgressBlock progress, PZNetworkRequestModel::FinishBlock finish);
    static QNetworkReply *download(const PZNetworkRequestModelPtr &model);
    static void uploadWithUrl(const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                              const QString &fileName, const QString &mimeType,
                              PZNetworkRequestModel::ProgressBlock progress, PZNetworkRequestModel::FinishBlock finish);
    static QNetworkReply *upload(const PZNetworkRequestModelPtr &model);

    // Product ids of a product key, merged with the session's identity. Answers (ok, ids, message).
    using IdsFinished = std::function<void(bool ok, const std::optional<QVariantMap> &ids, const QString &message)>;
    static void sendKeyForIds(const QString &key, bool showErrorMsg, IdsFinished finished);

    // The workbench permission codes, at most one request per 1.5 s (the time of the last one is
    // stored under "lyxKeyForAuth_placeholder"); a throttled call does nothing at all.
    using AuthFinished = std::function<void(bool ok, const QString &codes)>;
    static void getMergeWorkBenchAuthWithFinished(AuthFinished finished);

    static void stopNeedAutoRecycleRequestWithVCName(const QString &requestVCName);
    static void stopAllRequest();

    // Image batches. Statuses are {"idx", "isSuccess", "error", "reason"} per non-empty URL.
    using ProgressBeginBlock = std::function<void(qint64 downloaded, qint64 total, const QString &url, qint64 index)>;
    using ProgressFinishedBlock =
        std::function<void(qint64 downloaded, qint64 total, const QString &url, qint64 index, bool success)>;
    using DownloadCompletion =
        std::function<void(const QList<QImage> &images, bool hasErrors, const QList<QVariantMap> &statuses)>;
    using NoAuthBlock = std::function<void(int status)>;
    using SaveBeginBlock = std::function<void()>;
    using SaveProgressFinishedBlock = std::function<void(qint64 saved, qint64 total, qint64 index)>;
    using SaveCompletion = std::function<void(bool success, const QList<QVariantMap> &statuses)>;
    using SaveCancelBlock = std::function<void()>;

    // Uses the first 20 URLs; results follow the URLs' order whatever isInOrder says.
    static void downloadImagesWithUrls(const QStringList &urls, bool isInOrder, bool isFinishedWhenError,
                                       ProgressBeginBlock progressBegin, ProgressFinishedBlock progressFinished,
                                       DownloadCompletion completion);
    // The same, then (when asked and at least one image arrived) the album saving. Answers the
    // batch's sign for cancelSaveImagesWithSign.
    static QString downloadImagesWithUrls(const QStringList &urls, bool isInOrder, bool isFinishedWhenError,
                                          ProgressBeginBlock progressBegin, ProgressFinishedBlock progressFinished,
                                          DownloadCompletion completion, bool isNeedSave, bool isNeedRequestPHAuth,
                                          NoAuthBlock noPTAuthBlock, SaveBeginBlock saveProgressBeginBlock,
                                          SaveProgressFinishedBlock saveProgressFinishedBlock,
                                          SaveCompletion saveCompletionHandler, SaveCancelBlock saveCancelHandler);
    static void afterDownloadFinishedBeginSaveImages(const QList<QImage> &images, bool downloadHasErrors,
                                                     const QList<QVariantMap> &downloadErrors, bool isNeedSave,
                                                     bool isNeedRequestPHAuth, NoAuthBlock noPTAuthBlock,
                                                     SaveBeginBlock saveProgressBeginBlock,
                                                     SaveProgressFinishedBlock saveProgressFinishedBlock,
                                                     SaveCompletion saveCompletionHandler,
                                                     SaveCancelBlock saveCancelHandler, const QString &sign);
    static void saveImages(const QList<QImage> &images, bool downloadHasErrors, const QList<QVariantMap> &downloadErrors,
                           SaveBeginBlock saveProgressBeginBlock, SaveProgressFinishedBlock saveProgressFinishedBlock,
                           SaveCompletion saveCompletion, const QString &sign, SaveCancelBlock saveCancelHandler);
    static void cancelSaveImagesWithSign(const QString &sign);
};
