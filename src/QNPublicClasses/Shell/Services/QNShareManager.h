#pragma once
// The messaging-platform share manager: registering the app, sending web-page, image and
// mini-program-card messages, opening the messaging app and launching mini programs in it,
// offering images in the system share sheet, and saving images to the photo album. The platform itself is platform::MessagingPlatform (the desktop form has no
// messaging app and answers every message as failed) and the album platform::PhotoAlbum.
//
// Images named by URL are fetched through the app's image loader with a transfer time-out and
// decoded on its workers; nothing here blocks the GUI thread. Album writes run on one worker. Every callback
// and toast is delivered on the main thread. One instance for the process; main thread.

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace platform {
struct MessagingResponse;
}

// One running download of the album downloads: an image fetch or a video transfer. Cancelling
// drops its completion.
class QNShareDownloadTask
{
public:
    virtual ~QNShareDownloadTask() = default;
    virtual void cancel() = 0;
};

// The running downloads of one bulk download, by address; each entry goes when its item ends.
struct QNShareDownloadTable
{
    QMap<QString, std::shared_ptr<QNShareDownloadTask>> tasks;
};

// A mini program's launch answer as it is handed to the launch's finish callback (as JSON text).
struct QNShareLaunchResp
{
    Q_GADGET
    Q_PROPERTY(int errCode MEMBER errCode)
    Q_PROPERTY(QString errStr MEMBER errStr)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(QString extMsg MEMBER extMsg)
public:
    int errCode = 0;
    QString errStr;
    int type = 0;
    QString extMsg;
};

class QNShareManager
{
public:
    static QNShareManager &sharedQNShareManager();

    // An empty universal link is replaced by the environment's one.
    bool registerApp(const QString &appId, const QString &universalLink);
    bool handleOpenUrl(const QUrl &url);
    bool handleOpenUniversalLink(const QVariant &userActivity);

    bool isWeixinInstalled() const;

    // Sends a web-page message to scene 0 (a chat) or 1 (the moments feed). The thumbnail is
    // redrawn aspect-filled into 200 × 200 and JPEG-encoded below 60,000 bytes; a null one is
    // sent without a thumbnail. The outcome arrives later through onResp. Always true.
    bool shareLinkURL(const QString &url, const QString &title, const QString &description, const QImage &thumbImage,
                      quint64 shareType);
    // Sends an image message. The image goes as its own (PNG) data up to 10,485,760 bytes,
    // else JPEG-compressed below that; the thumbnail is JPEG-encoded below 32,000 bytes.
    void shareImage(const QImage &image, const QImage &thumbImage, const QString &title,
                    const QString &description, quint64 shareType);
    // Sends a mini-program card to a chat after registering under `appId` (an empty universal
    // link means the configured one). An app id shorter than 5 characters, or a refused
    // registration, is told as a toast and nothing is sent.
    void shareMiniProgramwebPageUrl(const QString &webPageUrl, const QString &userName, const QString &programPath,
                                    const QString &messageTitle, const QString &messageDescription,
                                    const QImage &hdimage, const QString &appId,
                                    const QString &universalLink = QString());
    // Opens the messaging app when the system can.
    void openWechat();
    // Launches a mini program; `finish` receives the launch answer as JSON text (errCode,
    // errStr, type, extMsg). The variant with an app id registers under it first.
    using OpenMiniProgramBlock = std::function<void(const QString &answer)>;
    void openMiniProgramWithUserName(const QString &userName, const QString &path, quint64 miniProgramType,
                                     const QString &extMsg, const QVariantMap &extDic, const QString &appId,
                                     OpenMiniProgramBlock finish);
    void openMiniProgramWithUserName(const QString &userName, const QString &path, quint64 miniProgramType,
                                     const QString &extMsg, const QVariantMap &extDic, OpenMiniProgramBlock finish);
    // A sent message's outcome as a toast: "分享成功", "已取消分享", the platform's text, else
    // "分享失败"; a launch answer goes to the last launch's finish callback.
    void onResp(const platform::MessagingResponse &response);

    // The data an image message carries for an image whose own data is `ownData`.
    static QByteArray imageMessageData(const QByteArray &ownData);

    // Whether the album may be used (the album permission): authorised at once; restricted or
    // denied shows the settings prompt and answers false; undecided asks the user and answers
    // on the main thread. Drawn by the UI library (the prompt is an overlay).
    void isCanVisitPhotoLibrary(std::function<void(bool allowed)> block);
    // "温馨提示" with "请您设置允许APP使用相册服务\n设置>隐私>相册".
    void showAlert();
    // "温馨提示" with the message, "取消" (0) and "立即开启" (1, then the app's settings page).
    void showAlertWithmessage(const QString &message, std::function<void(int index)> actionBlock);

    // Saves one image; toasts "已保存到手机相册" or "保存失败" and answers the outcome.
    void saveToPhoto(const QImage &image, std::function<void(bool success)> block);
    // Fetches one image and saves it; answers the outcome, no toast. Each call answers its own
    // callback, also while another save is pending.
    void saveToPhotoWithUrl(const QString &url, std::function<void(bool success)> block);
    // cusSaveToPhotosWithUrl with the flag alone.
    void saveToPhotosWithUrl(const QStringList &urls, std::function<void(bool success)> block);

    // Single downloads into the album. Progress: received and expected bytes while the transfer
    // runs (an image already in the loader's caches reports none). The completion gets the outcome and, on failure, a reason; it runs
    // on the main thread unless the task was cancelled first.
    using DownloadProgress = std::function<void(qint64 received, qint64 expected)>;
    using DownloadCompletion = std::function<void(bool success, const QString &error)>;
    std::shared_ptr<QNShareDownloadTask> downloadImageToAlbumWithUrl(const QString &url, DownloadProgress progressBlock,
                                                                     DownloadCompletion completionBlock);
    std::shared_ptr<QNShareDownloadTask> downloadImageToAlbumWithURL(const QUrl &url, DownloadProgress progressBlock,
                                                                     DownloadCompletion completionBlock);
    // Videos stream into the app's temporary download folder under a unique name of our own;
    // of the server's suggested name only an allow-listed extension is kept. The file stays
    // there after saving. Only https addresses (http to loopback) are fetched, redirects
    // included; any other address fails with "视频地址无效".
    std::shared_ptr<QNShareDownloadTask> downloadVideoToAlbumWithUrl(const QString &url, DownloadProgress progress,
                                                                     DownloadCompletion completionHandler);
    std::shared_ptr<QNShareDownloadTask> downloadVideoToAlbumWithURL(const QUrl &url, DownloadProgress progress,
                                                                     DownloadCompletion completionHandler);
    // Bulk downloads, side by side. Progress counts saves: (0, total) first, then once after each
    // success; the completion gets whether all were saved. A failure reports its error; with
    // stop-on-error it cancels the rest and no completion follows. All on the main thread.
    using BulkProgress = std::function<void(int saved, int total)>;
    using BulkCompletion = std::function<void(bool allSaved)>;
    using BulkError = std::function<void(const QString &error)>;
    std::shared_ptr<QNShareDownloadTable> downloadMultipleImagesToAlbumWithUrls(const QStringList &urls,
                                                                                bool isNeedStopWhenError,
                                                                                BulkProgress progressBlock,
                                                                                BulkCompletion completionHandler,
                                                                                BulkError errorBlock);
    std::shared_ptr<QNShareDownloadTable> downloadMultipleVideosToAlbumWithUrls(const QStringList &urls,
                                                                                bool isNeedStopWhenError,
                                                                                BulkProgress progressBlock,
                                                                                BulkCompletion completionHandler,
                                                                                BulkError errorBlock);
    // Cancels every task of the table and empties it; nothing for no table.
    void cancelAllDownloadRequestQueues(const std::shared_ptr<QNShareDownloadTable> &table);

    // Where downloaded videos are kept (a private folder in the system's temporary location
    // unless set).
    QString downloadFolder() const;
    void setDownloadFolder(const QString &folder) { m_downloadFolder = folder; }
    // A new file name in `folder` ("video-<unique>.<ext>"): the extension is the one the
    // server's suggested name ends with (or is) when it is a known video kind, else "mp4".
    // Nothing else of the suggestion reaches the file system.
    static QString uniqueDownloadName(const QString &folder, const QString &suggested);
    // The video extension a suggested name carries, lower case; "mp4" when it carries none we know.
    static QString videoExtensionOf(const QString &suggested);
    // Saves the images at the URLs. (true, 0) once all are saved, (false, 0) for each one that
    // fails (fetch or write), (false, 2) at once for an empty list. No toast.
    void cusSaveToPhotosWithUrl(const QStringList &urls, std::function<void(bool success, quint64 state)> block);
    // Fetches the images (skipping those that fail) and offers them in the system share sheet;
    // "分享失败" when there is no sheet or no image arrived. An empty list does nothing.
    void shareImageUrls(const QStringList &urls, QObject *controller);

    // Fetches images by URL, keeping the order; an entry that fails or times out is a null image.
    // Answers once, on the main thread.
    using ImagesFetched = std::function<void(const QList<QImage> &images)>;
    void fetchImagesWithUrls(const QStringList &urls, ImagesFetched done);
    int imageFetchTimeoutMs() const { return m_fetchTimeoutMs; }
    void setImageFetchTimeoutMs(int ms) { m_fetchTimeoutMs = ms; }

    // The thumbnail as it is handed to the platform (see shareLinkURL).
    static QByteArray thumbnailData(const QImage &image);

    QString registeredAppId() const { return m_appId; }
    QString registeredUniversalLink() const { return m_universalLink; }
    int registrations() const { return m_registrations; }
    void resetForTesting();

private:
    QNShareManager() = default;
    QString m_appId;
    QString m_universalLink;
    int m_registrations = 0;
    int m_fetchTimeoutMs = 15000;
    std::shared_ptr<QNShareDownloadTable> downloadMultiple(const QStringList &urls, bool isNeedStopWhenError,
                                                           BulkProgress progressBlock, BulkCompletion completionHandler,
                                                           BulkError errorBlock, bool videos);
    QString m_downloadFolder;
    std::function<void(bool)> m_savePhoteBlock;
    std::function<void(bool)> m_saveImageBlock;
    OpenMiniProgramBlock m_openMiniProgramBlock;
};
