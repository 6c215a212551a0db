#include "QNShareManager.h"

#include "MessagingPlatform.h"
#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNConfig.h"
#include "QNImageLoader.h"
#include "QNModelMapper.h"
#include "QNString.h"
#include "UIImage_QNCompress.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QThreadPool>
#include <memory>

namespace {
void shareOnMainThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void shareToast(const QString &message) { PZToastPresenter::makeToastWithMessage(message, 2); }

// One image write at a time, off the GUI thread.
QThreadPool &shareAlbumPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

void writeToAlbum(const QImage &image, std::function<void(bool)> done)
{
    shareAlbumPool().start([image, done = std::move(done)] {
        QString error;
        const bool ok = !image.isNull() && platform::PhotoAlbum::instance().writeImage(image, &error);
        shareOnMainThread([done, ok] {
            if (done)
                done(ok);
        });
    });
}

constexpr int kShareThumbSide = 200;
constexpr int kShareThumbLimitKB = 60;
constexpr int kShareImageThumbLimitKB = 32;
constexpr int kShareMiniProgramImageLimitKB = 100;
constexpr qint64 kShareImageDataLimit = 10485760;
constexpr int kShareMinAppIdLength = 5;

void shareAnswer(const platform::MessagingResponse &response)
{
    QNShareManager::sharedQNShareManager().onResp(response);
}
} // namespace

QNShareManager &QNShareManager::sharedQNShareManager()
{
    static QNShareManager instance;
    return instance;
}

bool QNShareManager::registerApp(const QString &appId, const QString &universalLink)
{
    m_appId = appId;
    m_universalLink = QNString::isEmpty(universalLink) ? QNConfig::sharedQNConfig().wxUniversalLink() : universalLink;
    ++m_registrations;
    return platform::MessagingPlatform::instance().registerApp(m_appId, m_universalLink);
}

bool QNShareManager::handleOpenUrl(const QUrl &url) { return platform::MessagingPlatform::instance().handleOpenUrl(url); }

bool QNShareManager::handleOpenUniversalLink(const QVariant &userActivity)
{
    return platform::MessagingPlatform::instance().handleOpenUniversalLink(userActivity);
}

bool QNShareManager::isWeixinInstalled() const { return platform::MessagingPlatform::instance().isInstalled(); }

QByteArray QNShareManager::thumbnailData(const QImage &image)
{
    if (image.isNull())
        return {};
    // Aspect fill: scale until both sides cover the square, crop what overflows.
    const QImage scaled = image.scaled(kShareThumbSide, kShareThumbSide, Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation);
    QImage canvas(kShareThumbSide, kShareThumbSide, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(QPoint((kShareThumbSide - scaled.width()) / 2, (kShareThumbSide - scaled.height()) / 2),
                          scaled);
    }
    return UIImage_QNCompress::compressWithLengthLimit(canvas, kShareThumbLimitKB);
}

bool QNShareManager::shareLinkURL(const QString &url, const QString &title, const QString &description,
                                  const QImage &thumbImage, quint64 shareType)
{
    platform::MessagingLinkMessage message;
    message.url = url;
    message.title = title;
    message.description = description;
    message.thumbData = thumbnailData(thumbImage);
    message.scene = int(shareType);
    platform::MessagingPlatform::instance().sendLink(message, shareAnswer);
    return true;
}

QByteArray QNShareManager::imageMessageData(const QByteArray &ownData)
{
    if (ownData.size() <= kShareImageDataLimit)
        return ownData;
    // The limit is in thousands of bytes: 10,485 keeps the data below 10,485,760 bytes.
    return UIImage_QNCompress::compressWithLengthLimit(QImage::fromData(ownData), kShareImageDataLimit / 1000);
}

void QNShareManager::shareImage(const QImage &image, const QImage &thumbImage, const QString &title,
                                const QString &description, quint64 shareType)
{
    QByteArray own;
    if (!image.isNull()) {
        QBuffer buffer(&own);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    platform::MessagingImageMessage message;
    message.imageData = imageMessageData(own);
    // The encoding is the thumbnail as the limit left it (its size is kept).
    message.thumbData = thumbImage.isNull()
        ? QByteArray()
        : UIImage_QNCompress::compressWithLengthLimit(thumbImage, kShareImageThumbLimitKB);
    message.title = title;
    message.description = description;
    message.scene = int(shareType);
    platform::MessagingPlatform::instance().sendImage(message, shareAnswer);
}

void QNShareManager::shareMiniProgramwebPageUrl(const QString &webPageUrl, const QString &userName,
                                                const QString &programPath, const QString &messageTitle,
                                                const QString &messageDescription, const QImage &hdimage,
                                                const QString &appId, const QString &universalLink)
{
    if (appId.size() < kShareMinAppIdLength) {
        shareToast(QStringLiteral("请检查微信分享注册ID\n当前为:%1").arg(appId));
        return;
    }
    if (!registerApp(appId, universalLink)) {
        shareToast(QStringLiteral("分享失败"));
        return;
    }
    platform::MessagingMiniProgramMessage message;
    message.webPageUrl = webPageUrl;
    message.userName = userName;
    message.path = programPath;
    message.title = messageTitle;
    message.description = messageDescription;
    message.hdImageData = hdimage.isNull()
        ? QByteArray()
        : UIImage_QNCompress::compressWithLengthLimit(hdimage, kShareMiniProgramImageLimitKB);
    message.withShareTicket = false;
    message.miniProgramType = 0;
    message.scene = 0;
    platform::MessagingPlatform::instance().sendMiniProgram(message, shareAnswer);
}

void QNShareManager::openWechat()
{
    const QUrl url(QStringLiteral("weixin://"));
    auto &messaging = platform::MessagingPlatform::instance();
    if (messaging.canOpenUrl(url))
        messaging.openUrl(url);
}

void QNShareManager::openMiniProgramWithUserName(const QString &userName, const QString &path,
                                                 quint64 miniProgramType, const QString &extMsg,
                                                 const QVariantMap &extDic, const QString &appId,
                                                 OpenMiniProgramBlock finish)
{
    if (!registerApp(appId, QString())) {
        shareToast(QStringLiteral("打开小程序失败"));
        return;
    }
    openMiniProgramWithUserName(userName, path, miniProgramType, extMsg, extDic, std::move(finish));
}

void QNShareManager::openMiniProgramWithUserName(const QString &userName, const QString &path,
                                                 quint64 miniProgramType, const QString &extMsg,
                                                 const QVariantMap &extDic, OpenMiniProgramBlock finish)
{
    m_openMiniProgramBlock = std::move(finish);
    platform::MessagingLaunchRequest request;
    request.userName = userName;
    request.path = path;
    request.miniProgramType = int(miniProgramType);
    request.extMsg = extMsg;
    request.extDic = extDic;
    platform::MessagingPlatform::instance().launchMiniProgram(request, shareAnswer);
}

void QNShareManager::onResp(const platform::MessagingResponse &response)
{
    if (response.kind == platform::MessagingResponse::Kind::LaunchMiniProgram) {
        if (!m_openMiniProgramBlock)
            return;
        QNShareLaunchResp answer;
        answer.errCode = response.errCode;
        answer.errStr = response.errStr;
        answer.type = response.type;
        answer.extMsg = response.extMsg;
        // A copy: the callback may start another launch, which replaces the slot.
        const OpenMiniProgramBlock block = m_openMiniProgramBlock;
        block(QString::fromUtf8(QJsonDocument(QNModelMapper::toJson(answer)).toJson(QJsonDocument::Compact)));
        return;
    }
    if (response.kind != platform::MessagingResponse::Kind::SendMessage)
        return;
    QString text;
    if (response.errCode == 0)
        text = QStringLiteral("分享成功");
    else if (response.errCode == -2)
        text = QStringLiteral("已取消分享");
    else
        text = response.errStr.isEmpty() ? QStringLiteral("分享失败") : response.errStr;
    shareToast(text);
}

void QNShareManager::saveToPhoto(const QImage &image, std::function<void(bool)> block)
{
    m_savePhoteBlock = std::move(block);
    if (image.isNull()) {
        shareToast(QStringLiteral("保存失败"));
        if (m_savePhoteBlock)
            m_savePhoteBlock(false);
        return;
    }
    writeToAlbum(image, [](bool ok) {
        auto &manager = QNShareManager::sharedQNShareManager();
        shareToast(ok ? QStringLiteral("已保存到手机相册") : QStringLiteral("保存失败"));
        if (manager.m_savePhoteBlock)
            manager.m_savePhoteBlock(ok);
    });
}

void QNShareManager::fetchImagesWithUrls(const QStringList &urls, ImagesFetched done)
{
    struct Fetch
    {
        QList<QImage> images;
        int pending = 0;
        ImagesFetched done;
    };
    auto fetch = std::make_shared<Fetch>();
    fetch->images.resize(urls.size());
    fetch->pending = int(urls.size());
    fetch->done = std::move(done);
    if (urls.isEmpty()) {
        shareOnMainThread([fetch] {
            if (fetch->done)
                fetch->done({});
        });
        return;
    }
    // The app's one loader: its cache, size caps and address rules (https, or loopback http),
    // decoding on its workers; the time-out is the share's own, shorter than an image view's.
    for (int i = 0; i < urls.size(); ++i) {
        QNImageLoader::shared()->downloadImage(
            QUrl(urls.at(i)), nullptr,
            [fetch, i](const QImage &image, const QString &) {
                fetch->images[i] = image;
                if (--fetch->pending == 0 && fetch->done)
                    fetch->done(fetch->images);
            },
            m_fetchTimeoutMs);
    }
}

void QNShareManager::cusSaveToPhotosWithUrl(const QStringList &urls, std::function<void(bool, quint64)> block)
{
    if (urls.isEmpty()) {
        if (block)
            block(false, 2);
        return;
    }
    auto saved = std::make_shared<int>(0);
    const int total = int(urls.size());
    for (const QString &url : urls) {
        fetchImagesWithUrls({url}, [block, saved, total](const QList<QImage> &images) {
            const QImage image = images.value(0);
            if (image.isNull()) {
                if (block)
                    block(false, 0);
                return;
            }
            writeToAlbum(image, [block, saved, total](bool ok) {
                if (!ok) {
                    if (block)
                        block(false, 0);
                    return;
                }
                if (++*saved == total && block)
                    block(true, 0);
            });
        });
    }
}

void QNShareManager::shareImageUrls(const QStringList &urls, QObject *)
{
    if (urls.isEmpty())
        return;
    fetchImagesWithUrls(urls, [](const QList<QImage> &fetched) {
        QList<QImage> images;
        for (const QImage &image : fetched) {
            if (!image.isNull())
                images.append(image);
        }
        if (images.isEmpty() || !platform::MessagingPlatform::instance().presentImages(images))
            shareToast(QStringLiteral("分享失败"));
    });
}

void QNShareManager::resetForTesting()
{
    m_appId.clear();
    m_universalLink.clear();
    m_registrations = 0;
    m_fetchTimeoutMs = 15000;
    m_savePhoteBlock = nullptr;
    m_saveImageBlock = nullptr;
    m_openMiniProgramBlock = nullptr;
}
