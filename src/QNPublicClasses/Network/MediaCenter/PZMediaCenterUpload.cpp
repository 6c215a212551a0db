/*
 * Uploads images, audio, video and other files to the media centre as one form post each. The
 * public methods differ in the file type number and in where the bytes come from: an image is
 * encoded in memory, the rest is read from disk by sendFile(). Both ways meet in send(), which
 * collects the form fields, takes the address from the shared PZMediaCenterConfig and sorts the
 * answer into success or failure. The access key is passed in with each call.
 */
#include "PZMediaCenterUpload.h"

#include "PZNetworkServiceManager.h"
#include "PZNetworkTransfer.h"
#include "QNConfig.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {
void send(const QByteArray &data, const QString &fileName, const QString &mimeType, quint64 fileType,
          qint64 accessKey, std::optional<qint64> accountType, const QString &remoteIp, const QString &uid,
          PZMediaCenterUpload::ProgressBlock progress, PZMediaCenterUpload::SuccessBlock success,
          PZMediaCenterUpload::FailureBlock failure)
{
    QVariantMap fields{{QStringLiteral("fileType"), QString::number(fileType)}};
    // An absent account type leaves the field out, whereas a given 0 is sent as "0".
    if (accountType)
        fields.insert(QStringLiteral("accountType"), QString::number(*accountType));
    if (!remoteIp.isEmpty())
        fields.insert(QStringLiteral("remoteIp"), remoteIp);
    if (!uid.isEmpty())
        fields.insert(QStringLiteral("uid"), uid);
    PZNetworkTransfer::uploadWithUrl(
        PZNetworkServiceManager::sharedManager().downloadManager(), PZMediaCenterConfig::sharedInstance().uploadUrl(), QString::number(accessKey), data, fileName, mimeType,
        QStringLiteral("file"), fields, {}, progress,
        [success, failure](bool ok, const PZNetworkResponseModel &response) {
            // The callbacks are captured by value because the answer can arrive after the upload
            // method has returned.
            if (ok) {
                if (success)
                    success(response.responseDictionary.value(QStringLiteral("url")).toString(),
                            response.responseDictionary.toVariantMap());
            } else if (failure) {
                // The server's own message is preferred; the description of the error fills in
                // when there is none.
                failure(response.message.isEmpty() ? response.error.localizedDescription : response.message);
            }
        });
}

void sendFile(const QString &path, quint64 fileType, qint64 accessKey, std::optional<qint64> accountType,
              const QString &remoteIp, const QString &uid, PZMediaCenterUpload::ProgressBlock progress,
              PZMediaCenterUpload::SuccessBlock success, PZMediaCenterUpload::FailureBlock failure)
{
    QFile file(path);
    // An unreadable file is reported at once, before the upload method returns, and no request is
    // made. Callers must be ready for failure to run inside their own call.
    if (!file.open(QIODevice::ReadOnly)) {
        if (failure)
            failure(QStringLiteral("文件读取失败"));
        return;
    }
    // The whole file is held in memory for the upload, so its size matters. The server sees the
    // bare file name, not the local path.
    send(file.readAll(), QFileInfo(path).fileName(), QMimeDatabase().mimeTypeForFile(path).name(), fileType,
         accessKey, accountType, remoteIp, uid, progress, success, failure);
}
} // namespace

PZMediaCenterConfig &PZMediaCenterConfig::sharedInstance()
{
    // Created on first use and kept until the program ends, so the reference stays valid for
    // callers that hold on to it.
    static PZMediaCenterConfig instance;
    return instance;
}

void PZMediaCenterConfig::configWithAccessKey(qint64 accessKey, qint64 currentNetworkEnvironment)
{
    m_accessKey = accessKey;
    m_environment = currentNetworkEnvironment;
}

QString PZMediaCenterConfig::uploadUrl() const
{
    // An address set explicitly wins and is used whole. Otherwise "upload" is appended without a
    // separator, so the configured server address has to end with a slash.
    if (!m_uploadUrl.isEmpty())
        return m_uploadUrl;
    return QNConfig::sharedQNConfig().updataFileServerAddress() + QStringLiteral("upload");
}

void PZMediaCenterUpload::uploadImage(const QImage &image, qint64 accessKey, std::optional<qint64> accountType,
                                      const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                      SuccessBlock success, FailureBlock failure)
{
    // Declared before the buffer, which writes into it and must not outlive it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Name and type are fixed to match the PNG encoding above, whatever format the image was
    // loaded from. Images go out as file type 1, audio as 2 and video as 3.
    send(png, QStringLiteral("image.png"), QStringLiteral("image/png"), 1, accessKey, accountType, remoteIp, uid,
         progress, success, failure);
}

void PZMediaCenterUpload::uploadAudioWithAudioPath(const QString &path, qint64 accessKey,
                                                   std::optional<qint64> accountType, const QString &remoteIp,
                                                   const QString &uid, ProgressBlock progress, SuccessBlock success,
                                                   FailureBlock failure)
{
    sendFile(path, 2, accessKey, accountType, remoteIp, uid, progress, success, failure);
}

void PZMediaCenterUpload::uploadVideoWithVideoPath(const QString &path, qint64 accessKey,
                                                   std::optional<qint64> accountType, const QString &remoteIp,
                                                   const QString &uid, ProgressBlock progress, SuccessBlock success,
                                                   FailureBlock failure)
{
    sendFile(path, 3, accessKey, accountType, remoteIp, uid, progress, success, failure);
}

void PZMediaCenterUpload::uploadFileWithFilePath(const QString &path, qint64 accessKey,
                                                 std::optional<qint64> accountType, const QString &remoteIp,
                                                 const QString &uid, quint64 fileRequireType, ProgressBlock progress,
                                                 SuccessBlock success, FailureBlock failure)
{
    // Here the caller picks the type number, which is passed on unchecked; the MIME type is still
    // worked out from the file itself.
    sendFile(path, fileRequireType, accessKey, accountType, remoteIp, uid, progress, success, failure);
}
