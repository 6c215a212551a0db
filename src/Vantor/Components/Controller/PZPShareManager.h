#pragma once
// The container's way to the messaging platform and the photo album: registers the host's share
// identity, sends web pages, images and mini-program cards, tells the platform's answer as a
// toast, and saves images to the album (one picture, or pictures fetched by address). One shared
// instance; main thread (album writes answer on it too).

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
struct MessagingResponse;
}

class PZPShareManager : public QObject
{
    Q_OBJECT
public:
    using SaveBlock = std::function<void(bool success)>;

    static PZPShareManager &shareManager();

    QString shareAppId;
    QString universalLink;

    // Empty arguments fall back to the stored identity and link (both).
    bool registerApp(const QString &appId, const QString &link);
    bool handleOpenUrl(const QUrl &url);
    bool isWeixinInstalled() const;

    void shareLinkURL(const QString &url, const QString &title, const QString &description, const QImage &thumbImage, int shareType);
    void shareImage(const QImage &image, const QImage &thumbImage, const QString &title, const QString &description, int shareType);
    // The picture's encoded data as sent: unchanged up to 10,485,760 bytes, else recompressed
    // to fit.
    static QByteArray imageMessageData(const QByteArray &encoded);
    void shareMiniProgramwebPageUrl(const QString &webPageUrl, const QString &userName, const QString &programPath,
                                    const QString &messageTitle, const QString &messageDescription, const QImage &hdimage,
                                    const QString &appId, const QString &link);
    // The share result as a toast: "分享成功", "已取消分享", the platform's text or "分享失败".
    void onResp(const platform::MessagingResponse &response);
    static QString resultText(const platform::MessagingResponse &response);

    // Fetches the pictures one after another (addresses that are not http(s), and pictures that
    // do not decode, are skipped), then offers those that arrived, in list order, in the share
    // sheet. An empty list does nothing.
    void shareImageUrls(const QStringList &urls, QObject *controller);
    // The share sheet with these pictures: the platform's own where it has one, else the app's
    // (PZPImageShareSheet) over the window's page.
    void presentImages(const QList<QImage> &images, QObject *controller);

    // One picture to the album, with the toast "已保存到手机相册" or "保存失败".
    void saveToPhoto(const QImage &image, SaveBlock block);
    // Every picture of the list, fetched and saved; the block answers once, when all have
    // finished: true only when each one was saved (false at once for an empty list).
    void saveToPhotosWithUrl(const QStringList &urls, SaveBlock block);
    // One picture fetched and saved; no toast.
    void saveToPhotoWithUrl(const QString &url, SaveBlock block);

private:
    PZPShareManager() = default;
    SaveBlock m_savePhoteBlock;
    SaveBlock m_saveImageBlock;
};
