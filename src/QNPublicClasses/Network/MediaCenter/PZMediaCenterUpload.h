#pragma once
// The media centre's uploads as this build has them: one multipart POST of the item to the
// media centre's upload address with the access key, the kind of file and the caller's
// identity fields. Callbacks run on the main thread.

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZMediaCenterConfig
{
public:
    static PZMediaCenterConfig &sharedInstance();
    void configWithAccessKey(qint64 accessKey, qint64 currentNetworkEnvironment);
    qint64 accessKey() const { return m_accessKey; }
    qint64 networkEnvironment() const { return m_environment; }
    // The upload endpoint: the environment's file server followed by "upload" unless set.
    QString uploadUrl() const;
    void setUploadUrl(const QString &url) { m_uploadUrl = url; }

private:
    PZMediaCenterConfig() = default;
    qint64 m_accessKey = 0;
    qint64 m_environment = 0;
    QString m_uploadUrl;
};

class PZMediaCenterUpload
{
public:
    using ProgressBlock = std::function<void(qint64 completed, qint64 total)>;
    // The stored file's address and the media record of the answer.
    using SuccessBlock = std::function<void(const QString &url, const QVariantMap &media)>;
    using FailureBlock = std::function<void(const QString &message)>;

    static void uploadImage(const QImage &image, qint64 accessKey, std::optional<qint64> accountType,
                            const QString &remoteIp, const QString &uid, ProgressBlock progress,
                            SuccessBlock success, FailureBlock failure);
    static void uploadAudioWithAudioPath(const QString &path, qint64 accessKey, std::optional<qint64> accountType,
                                         const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                         SuccessBlock success, FailureBlock failure);
    static void uploadVideoWithVideoPath(const QString &path, qint64 accessKey, std::optional<qint64> accountType,
                                         const QString &remoteIp, const QString &uid, ProgressBlock progress,
                                         SuccessBlock success, FailureBlock failure);
    static void uploadFileWithFilePath(const QString &path, qint64 accessKey, std::optional<qint64> accountType,
                                       const QString &remoteIp, const QString &uid, quint64 fileRequireType,
                                       ProgressBlock progress, SuccessBlock success, FailureBlock failure);
};
