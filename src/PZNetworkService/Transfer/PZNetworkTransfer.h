#pragma once
// File download and multipart upload of the request engine, on the network access manager the
// caller gives (the engine's transfer client, PZNetworkServiceManager::downloadManager()). They bypass the token gate, the reachability
// test, the hooks and the recycling registry, and answer with the engine's response record.
//
// A download is written through the house writer (platform::KeptFile) beside its target, so a
// failed or refused transfer, or one the disk cannot take, never leaves a partial file, and a file name suggested by the server is reduced to
// a plain name: "..", absolute paths and control characters are refused.
// Main thread; progress and finish callbacks run there too.

#include "PZNetworkRequestModel.h"

#include <QMap>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class PZNetworkTransfer
{
public:
    using ProgressBlock = PZNetworkRequestModel::ProgressBlock;
    using FinishBlock = PZNetworkRequestModel::FinishBlock;

    static void downloadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                ProgressBlock progress, FinishBlock finish);
    // Answers the started transfer; null when it could not start (no manager, a bad address:
    // the finish callback has run).
    static QNetworkReply *download(QNetworkAccessManager *manager, const PZNetworkRequestModelPtr &model);

    static void uploadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                              const QString &fileName, const QString &mimeType, ProgressBlock progress,
                              FinishBlock finish);
    static void uploadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                              const QString &fileName, const QString &mimeType, const QString &name,
                              const QVariantMap &params, const QMap<QString, QString> &headers,
                              ProgressBlock progress, FinishBlock finish);
    static QNetworkReply *upload(QNetworkAccessManager *manager, const PZNetworkRequestModelPtr &model);

    // Headers the transfer client sends with every upload ("accessKey" among them).
    static QMap<QByteArray, QByteArray> defaultHeaders();

    // The time-out of the uploads the transfer client builds: this long without a byte sent or
    // received fails the upload as timed out. Tests shorten it; 0 (or less) restores the default.
    static constexpr int kDefaultUploadTimeoutMs = 15000;
    static int uploadTimeoutMs();
    static void setUploadTimeoutMs(int ms);

    // The file name a response suggests: Content-Disposition (filename* before filename), else
    // the last segment of the address.
    static QString suggestedFilename(const QByteArray &contentDisposition, const QUrl &url);
    // A suggested name as a plain file name, or nullopt when it must be refused.
    static std::optional<QString> safeFileName(const QString &suggested);
};
