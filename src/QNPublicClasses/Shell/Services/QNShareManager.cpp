#include "QNShareManager.h"
#include "KeptFile.h"
#include "NetworkAccess.h"

#include "MessagingPlatform.h"
#include "PhotoAlbum.h"
#include "QNConfig.h"
#include "QNImageLoader.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIImage_QNCompress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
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

// Text only, one sixth below the centre, 2 seconds, touches passing through.
void shareToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }

// The outcome of saving one picture: text only, one sixth below the centre, 2 seconds, touches
// passing through.
void savedToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }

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

// Copies a finished video into the album on the album's worker; answers on the main thread.
void writeVideoToAlbum(const QString &path, std::function<void(bool, QString)> done)
{
    shareAlbumPool().start([path, done = std::move(done)] {
        QString error;
        const bool ok = platform::PhotoAlbum::instance().writeVideo(path, &error);
        shareOnMainThread([done, ok, error] {
            if (done)
                done(ok, error);
        });
    });
}

QNetworkAccessManager &shareNetwork()
{
    static QNetworkAccessManager *network = platform::NetworkAccess::make(QCoreApplication::instance());
    return *network;
}

// A transfer that receives nothing for this long is given up.
constexpr int kShareVideoStallMs = 60000;

class ShareImageTask : public QNShareDownloadTask
{
public:
    QNImageLoader::Ticket ticket = 0;
    bool cancelled = false;
    void cancel() override
    {
        cancelled = true;
        if (ticket)
            QNImageLoader::shared()->cancel(ticket);
    }
};

class ShareVideoTask : public QNShareDownloadTask
{
public:
    QPointer<QNetworkReply> reply;
    bool cancelled = false;
    void cancel() override
    {
        cancelled = true;
        if (reply)
            reply->abort();
    }
};

// The file name a download answer suggests: Content-Disposition's, else the address's last part.
QString shareSuggestedName(const QNetworkReply *reply)
{
    const QString disposition = QString::fromUtf8(reply->rawHeader("Content-Disposition"));
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*(?:UTF-8|utf-8)''([^;]+)"));
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*\"?([^\";]+)\"?"));
    QRegularExpressionMatch match = extended.match(disposition);
    if (match.hasMatch())
        return QUrl::fromPercentEncoding(match.captured(1).trimmed().toUtf8());
    match = plain.match(disposition);
    if (match.hasMatch())
        return match.captured(1).trimmed();
    return reply->url().fileName();
}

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
        savedToast(QStringLiteral("保存失败"));
        if (m_savePhoteBlock)
            m_savePhoteBlock(false);
        return;
    }
    writeToAlbum(image, [](bool ok) {
        auto &manager = QNShareManager::sharedQNShareManager();
        savedToast(ok ? QStringLiteral("已保存到手机相册") : QStringLiteral("保存失败"));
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
        // Fetched off the main thread's way, so the page does not freeze; with nothing to offer
        // (no image came, or the system sheet cannot open) the user is told rather than shown
        // an empty sheet or nothing at all.
        if (images.isEmpty() || !platform::MessagingPlatform::instance().presentImages(images))
            shareToast(QStringLiteral("分享失败"));
    });
}

void QNShareManager::saveToPhotoWithUrl(const QString &url, std::function<void(bool)> block)
{
    m_saveImageBlock = block;
    // Each save answers its own callback: a save started meanwhile cannot take its answer.
    fetchImagesWithUrls({url}, [block](const QList<QImage> &images) {
        const QImage image = images.value(0);
        if (image.isNull()) {
            if (block)
                block(false);
            return;
        }
        writeToAlbum(image, block);
    });
}

void QNShareManager::saveToPhotosWithUrl(const QStringList &urls, std::function<void(bool)> block)
{
    m_savePhoteBlock = block;
    cusSaveToPhotosWithUrl(urls, [block](bool success, quint64) {
        if (block)
            block(success);
    });
}

std::shared_ptr<QNShareDownloadTask> QNShareManager::downloadImageToAlbumWithUrl(const QString &url,
                                                                                 DownloadProgress progressBlock,
                                                                                 DownloadCompletion completionBlock)
{
    return downloadImageToAlbumWithURL(QUrl(url), std::move(progressBlock), std::move(completionBlock));
}

std::shared_ptr<QNShareDownloadTask> QNShareManager::downloadImageToAlbumWithURL(const QUrl &url,
                                                                                 DownloadProgress progressBlock,
                                                                                 DownloadCompletion completionBlock)
{
    auto task = std::make_shared<ShareImageTask>();
    std::weak_ptr<ShareImageTask> weak = task;
    task->ticket = QNImageLoader::shared()->downloadImage(
        url, nullptr,
        [weak, completionBlock](const QImage &image, const QString &error) {
            if (image.isNull()) {
                if (completionBlock)
                    completionBlock(false, error.isEmpty() ? QNImageLoader::downloadFailedMessage() : error);
                return;
            }
            writeToAlbum(image, [weak, completionBlock](bool ok) {
                const auto task = weak.lock();
                if ((task && task->cancelled) || !completionBlock)
                    return;
                completionBlock(ok, ok ? QString() : QStringLiteral("保存失败"));
            });
        },
        m_fetchTimeoutMs, std::move(progressBlock));
    return task;
}

std::shared_ptr<QNShareDownloadTask> QNShareManager::downloadVideoToAlbumWithUrl(const QString &url,
                                                                                 DownloadProgress progress,
                                                                                 DownloadCompletion completionHandler)
{
    return downloadVideoToAlbumWithURL(QUrl(url), std::move(progress), std::move(completionHandler));
}

QString QNShareManager::downloadFolder() const
{
    if (!m_downloadFolder.isEmpty())
        return m_downloadFolder;
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (temp.isEmpty())
        return QString();
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("app")
                                                                       : QCoreApplication::applicationName();
    return QDir(temp).filePath(app + QStringLiteral("-videos"));
}

QString QNShareManager::videoExtensionOf(const QString &suggested)
{
    // The kinds the album takes as video; anything else is saved as mp4, which it reads.
    static const QStringList known{QStringLiteral("mp4"), QStringLiteral("mov"),  QStringLiteral("m4v"),
                                   QStringLiteral("3gp"), QStringLiteral("3g2"),  QStringLiteral("avi"),
                                   QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("mpg"),
                                   QStringLiteral("mpeg"), QStringLiteral("ts")};
    // A name ("clip.MOV"), a path ending in one, or only the extension ("mov", ".mov").
    QString last = suggested.trimmed();
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    last = last.section(QLatin1Char('/'), -1);
    const QString extension = last.section(QLatin1Char('.'), -1).trimmed().toLower();
    return known.contains(extension) ? extension : QStringLiteral("mp4");
}

QString QNShareManager::uniqueDownloadName(const QString &folder, const QString &suggested)
{
    const QString extension = videoExtensionOf(suggested);
    const QDir dir(folder);
    for (;;) {
        const QString candidate = QStringLiteral("video-%1.%2")
                                      .arg(QUuid::createUuid().toString(QUuid::Id128), extension);
        if (!dir.exists(candidate))
            return candidate;
    }
}

std::shared_ptr<QNShareDownloadTask> QNShareManager::downloadVideoToAlbumWithURL(const QUrl &url,
                                                                                 DownloadProgress progress,
                                                                                 DownloadCompletion completionHandler)
{
    auto task = std::make_shared<ShareVideoTask>();
    auto fail = [completionHandler](const QString &error) {
        shareOnMainThread([completionHandler, error] {
            if (completionHandler)
                completionHandler(false, error);
        });
    };
    const QString folder = downloadFolder();
    if (!QNImageLoader::isAllowedUrl(url)) {
        fail(QStringLiteral("视频地址无效"));
        return task;
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail(QStringLiteral("保存失败"));
        return task;
    }
    // The temporary location is shared with other users: only ours may look inside.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The body streams into a hidden partial file; it takes the suggested name once complete.
    auto partial = std::make_shared<platform::KeptFile::Writer>(
        QDir(folder).filePath(QStringLiteral(".partial-") + QUuid::createUuid().toString(QUuid::Id128)));
    if (!partial->open()) {
        fail(QStringLiteral("保存失败"));
        return task;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kShareVideoStallMs);
    // Each redirect must meet the same address rule as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = shareNetwork().get(request);
    task->reply = reply;
    auto refused = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refused](const QUrl &target) {
        if (QNImageLoader::isAllowedUrl(reply->url().resolved(target))) {
            emit reply->redirectAllowed();
            return;
        }
        *refused = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, partial] {
        if (!partial->write(reply->readAll()))
            reply->abort();
    });
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, progress);
    std::weak_ptr<ShareVideoTask> weak = task;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, partial, weak, folder, completionHandler, refused] {
        reply->deleteLater();
        if (*refused) {
            partial->cancel();
            if (completionHandler)
                completionHandler(false, QStringLiteral("视频地址无效"));
            return;
        }
        const auto task = weak.lock();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (task && task->cancelled) {
            partial->cancel();
            return;
        }
        if (partial->hasFailed()) {
            // A part could not be written (a full disk): the download was stopped for it.
            if (completionHandler)
                completionHandler(false, QStringLiteral("保存失败"));
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            partial->cancel();
            if (completionHandler)
                completionHandler(false, reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                                 : QStringLiteral("视频下载失败"));
            return;
        }
        // A body that cannot be written whole (a full disk) leaves nothing behind.
        const bool written = partial->write(reply->readAll()) && partial->commit();
        if (!written) {
            if (completionHandler)
                completionHandler(false, QStringLiteral("保存失败"));
            return;
        }
        const QString path = QDir(folder).filePath(uniqueDownloadName(folder, shareSuggestedName(reply)));
        if (!QFile::rename(partial->fileName(), path)) {
            QFile::remove(partial->fileName());
            if (completionHandler)
                completionHandler(false, QStringLiteral("保存失败"));
            return;
        }
        writeVideoToAlbum(path, [weak, completionHandler](bool ok, const QString &error) {
            const auto task = weak.lock();
            if ((task && task->cancelled) || !completionHandler)
                return;
            completionHandler(ok, error);
        });
    });
    return task;
}

std::shared_ptr<QNShareDownloadTable> QNShareManager::downloadMultipleImagesToAlbumWithUrls(
    const QStringList &urls, bool isNeedStopWhenError, BulkProgress progressBlock, BulkCompletion completionHandler,
    BulkError errorBlock)
{
    return downloadMultiple(urls, isNeedStopWhenError, std::move(progressBlock), std::move(completionHandler),
                            std::move(errorBlock), false);
}

std::shared_ptr<QNShareDownloadTable> QNShareManager::downloadMultipleVideosToAlbumWithUrls(
    const QStringList &urls, bool isNeedStopWhenError, BulkProgress progressBlock, BulkCompletion completionHandler,
    BulkError errorBlock)
{
    return downloadMultiple(urls, isNeedStopWhenError, std::move(progressBlock), std::move(completionHandler),
                            std::move(errorBlock), true);
}

std::shared_ptr<QNShareDownloadTable> QNShareManager::downloadMultiple(const QStringList &urls,
                                                                      bool isNeedStopWhenError,
                                                                      BulkProgress progressBlock,
                                                                      BulkCompletion completionHandler,
                                                                      BulkError errorBlock, bool videos)
{
    struct Bulk
    {
        std::shared_ptr<QNShareDownloadTable> table;
        int total = 0;
        int saved = 0;
        int pending = 0; // items that have not left the group
        BulkProgress progress;
        BulkCompletion completion;
    };
    auto bulk = std::make_shared<Bulk>();
    bulk->table = std::make_shared<QNShareDownloadTable>();
    bulk->total = int(urls.size());
    bulk->progress = std::move(progressBlock);
    bulk->completion = std::move(completionHandler);
    shareOnMainThread([bulk] {
        if (bulk->progress)
            bulk->progress(0, bulk->total);
    });
    auto leave = [](const std::shared_ptr<Bulk> &bulk) {
        if (--bulk->pending == 0) {
            shareOnMainThread([bulk] {
                if (bulk->completion)
                    bulk->completion(bulk->saved == bulk->total);
            });
        }
    };
    if (urls.isEmpty()) {
        ++bulk->pending;
        leave(bulk);
        return bulk->table;
    }
    bulk->pending = bulk->total;
    for (const QString &url : urls) {
        auto itemDone = [this, bulk, url, isNeedStopWhenError, errorBlock, leave](bool ok, const QString &error) {
            if (!url.isEmpty())
                bulk->table->tasks.remove(url);
            if (ok) {
                const int saved = ++bulk->saved;
                shareOnMainThread([bulk, saved] {
                    if (bulk->progress)
                        bulk->progress(saved, bulk->total);
                });
                leave(bulk);
                return;
            }
            shareOnMainThread([errorBlock, error] {
                if (errorBlock)
                    errorBlock(error);
            });
            if (isNeedStopWhenError)
                cancelAllDownloadRequestQueues(bulk->table); // the group is never left
            else
                leave(bulk);
        };
        std::shared_ptr<QNShareDownloadTask> task = videos ? downloadVideoToAlbumWithUrl(url, nullptr, itemDone)
                                                           : downloadImageToAlbumWithUrl(url, nullptr, itemDone);
        bulk->table->tasks.insert(url, task);
    }
    return bulk->table;
}

void QNShareManager::cancelAllDownloadRequestQueues(const std::shared_ptr<QNShareDownloadTable> &table)
{
    if (!table)
        return;
    const auto tasks = table->tasks;
    table->tasks.clear();
    for (const auto &task : tasks) {
        if (task)
            task->cancel();
    }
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
    m_downloadFolder.clear();
}

#include "moc_QNShareManager.cpp"
