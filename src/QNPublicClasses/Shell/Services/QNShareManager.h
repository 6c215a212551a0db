#pragma once
// The messaging-platform share manager: registering the app, sending web-page links to a chat
// or the moments feed, offering images in the system share sheet, and saving images to the
// photo album. The platform itself is platform::MessagingPlatform (the desktop form has no
// messaging app and answers every message as failed) and the album platform::PhotoAlbum.
//
// Images named by URL are fetched through the app's image loader with a transfer time-out and
// decoded on its workers; nothing here blocks the GUI thread. Album writes run on one worker. Every callback
// and toast is delivered on the main thread. One instance for the process; main thread.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

namespace platform {
struct MessagingResponse;
}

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
    // Shows the outcome of a sent message: "分享成功", "已取消分享", the platform's text, else "分享失败".
    void onResp(const platform::MessagingResponse &response);

    // Saves one image; toasts "已保存到手机相册" or "保存失败" and answers the outcome.
    void saveToPhoto(const QImage &image, std::function<void(bool success)> block);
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
    std::function<void(bool)> m_savePhoteBlock;
};
