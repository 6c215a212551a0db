/*
 * Packs links, pictures and mini-program cards into messages for the messaging platform, and
 * fetches and saves pictures. Link and image sends answer through onResp(), which turns the result
 * into a toast; the mini-program card only logs its answer. Saves from an address go through
 * saveToPhotoWithUrl(), which the list version calls once per address and tallies. Sharing from
 * addresses instead fetches one picture at a time and ends in presentImages(). Answers arrive
 * later, so callbacks hold guarded pointers or shared state rather than locals.
 */
#include "PZPShareManager.h"

#include "MessagingPlatform.h"
#include "PZPImageShareSheet.h"
#include "PZPLog.h"
#include "PZPToast.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"
#include "UIImage_PZPAdd.h"

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

// Both size limits are in bytes and are divided by 1000 where they are passed to the compressor.
constexpr qsizetype kShareImageLimit = 10485760;
constexpr qsizetype kMiniProgramImageLimit = 100000;
constexpr int kShareFetchTimeoutMs = 15000;

// The result of the save is not passed on: an image that cannot be encoded, such as a null one,
// gives empty bytes.
QByteArray encodedImage(const QImage &image, const char *format = "PNG", int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Needs a host as well as the scheme, so a relative path, a file address or "https:" alone is
// refused.
bool shareSheetFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Fits the picture into a 60 × 60 canvas without distorting it and centres it: 120 × 80 becomes 60
// × 40, drawn at (0, 10). A null image stays null.
QImage thumbnail60(const QImage &image)
{
    if (image.isNull())
        return {};
    QImage canvas(60, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const QImage fitted = image.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((60 - fitted.width()) / 2, (60 - fitted.height()) / 2, fitted);
    return canvas;
}

} // namespace

PZPShareManager &PZPShareManager::shareManager()
{
    // Made on first use and never destroyed, so the reference stays valid until the process ends.
    static PZPShareManager *manager = new PZPShareManager();
    return *manager;
}

bool PZPShareManager::registerApp(const QString &appId, const QString &link)
{
    // The two values are used as a pair: if just one argument is empty, the other is dropped too,
    // so an identity is not combined with a link from elsewhere.
    const bool useStored = appId.isEmpty() || link.isEmpty();
    return platform::MessagingPlatform::instance().registerApp(useStored ? shareAppId : appId, useStored ? universalLink : link);
}

bool PZPShareManager::handleOpenUrl(const QUrl &url) { return platform::MessagingPlatform::instance().handleOpenUrl(url); }

bool PZPShareManager::isWeixinInstalled() const { return platform::MessagingPlatform::instance().isInstalled(); }

void PZPShareManager::shareLinkURL(const QString &url, const QString &title, const QString &description, const QImage &thumbImage,
                                   int shareType)
{
    platform::MessagingLinkMessage message;
    message.url = url;
    message.title = title;
    message.description = description;
    message.thumbData = encodedImage(thumbnail60(thumbImage), "JPG", 90);
    message.scene = shareType;
    QPointer<PZPShareManager> self(this);
    platform::MessagingPlatform::instance().sendLink(message, [self](const platform::MessagingResponse &response) {
        if (self)
            self->onResp(response);
    });
}

// Data within the limit keeps its format and quality. Larger data is decoded and compressed to
// 10485 thousands, that is 10,485,000 bytes, just under the limit of 10,485,760.
QByteArray PZPShareManager::imageMessageData(const QByteArray &encoded)
{
    if (encoded.size() <= kShareImageLimit)
        return encoded;
    // The compressor counts in thousands of bytes; rounding down keeps within the byte limit.
    return UIImage_PZPAdd::pzp_compressWithLengthLimit(QImage::fromData(encoded), kShareImageLimit / 1000);
}

void PZPShareManager::shareImage(const QImage &image, const QImage &thumbImage, const QString &title, const QString &description,
                                 int shareType)
{
    platform::MessagingImageMessage message;
    // The picture is encoded as PNG first, and only that size decides whether it is compressed.
    // The thumbnail below is taken at the size the caller gives it.
    message.imageData = imageMessageData(encodedImage(image));
    message.thumbData = encodedImage(thumbImage, "JPG", 90);
    message.title = title;
    message.description = description;
    message.scene = shareType;
    QPointer<PZPShareManager> self(this);
    platform::MessagingPlatform::instance().sendImage(message, [self](const platform::MessagingResponse &response) {
        if (self)
            self->onResp(response);
    });
}

void PZPShareManager::shareMiniProgramwebPageUrl(const QString &webPageUrl, const QString &userName, const QString &programPath,
                                                 const QString &messageTitle, const QString &messageDescription,
                                                 const QImage &hdimage, const QString &appId, const QString &link)
{
    // Registration has to succeed before anything is sent; if it fails, the call ends here without
    // a toast.
    if (!registerApp(appId, link))
        return;
    platform::MessagingMiniProgramMessage message;
    message.webPageUrl = webPageUrl;
    message.userName = userName;
    message.path = programPath;
    message.title = messageTitle;
    message.description = messageDescription;
    // A missing picture is sent as empty data; any other is compressed to 100 thousands of bytes.
    message.hdImageData = hdimage.isNull() ? QByteArray() : UIImage_PZPAdd::pzp_compressWithLengthLimit(hdimage, kMiniProgramImageLimit / 1000);
    message.withShareTicket = false;
    message.miniProgramType = 0;
    message.scene = 0;
    platform::MessagingPlatform::instance().sendMiniProgram(message, [](const platform::MessagingResponse &response) {
        if (PZPLog::enabled())
            PZPLog::write(response.errCode == 0 ? QStringLiteral("跳转到wechat 成功") : QStringLiteral("跳转到wechat 失败"));
    });
}

QString PZPShareManager::resultText(const platform::MessagingResponse &response)
{
    if (response.errCode == 0)
        return QStringLiteral("分享成功");
    // -2 is the code for a share the user cancelled. Other codes show the platform's own text, or
    // the general failure text if it has none.
    if (response.errCode == -2)
        return QStringLiteral("已取消分享");
    return response.errStr.isEmpty() ? QStringLiteral("分享失败") : response.errStr;
}

void PZPShareManager::onResp(const platform::MessagingResponse &response)
{
    // Answers to anything but a sent message are ignored, so they raise no share toast.
    if (response.kind != platform::MessagingResponse::Kind::SendMessage)
        return;
    PZPToast::showText(resultText(response));
}

void PZPShareManager::saveToPhoto(const QImage &image, SaveBlock block)
{
    // The block is called before this method returns, on failure as well as success; an empty
    // block is allowed.
    m_savePhoteBlock = std::move(block);
    if (image.isNull()) {
        PZPToast::showText(QStringLiteral("保存失败"));
        if (m_savePhoteBlock)
            m_savePhoteBlock(false);
        return;
    }
    QString error;
    const bool saved = platform::PhotoAlbum::instance().writeImage(image, &error);
    PZPToast::showText(saved ? QStringLiteral("已保存到手机相册") : QStringLiteral("保存失败"));
    if (m_savePhoteBlock)
        m_savePhoteBlock(saved);
}

void PZPShareManager::saveToPhotoWithUrl(const QString &url, SaveBlock block)
{
    m_saveImageBlock = block;
    // The callback uses its own copy of the block, not the member, which the next call overwrites.
    // Several fetches can therefore run at once and each answers its own caller.
    QNImageLoader::shared()->downloadImage(QUrl(url), this, [block](const QImage &image, const QString &) {
        // A failed fetch is a failed save.
        QString error;
        const bool saved = !image.isNull() && platform::PhotoAlbum::instance().writeImage(image, &error);
        if (block)
            block(saved);
    }, kShareFetchTimeoutMs);
}

void PZPShareManager::saveToPhotosWithUrl(const QStringList &urls, SaveBlock block)
{
    m_savePhoteBlock = std::move(block);
    // Copied for the same reason: another save may replace the member before the last fetch has
    // finished.
    SaveBlock done = m_savePhoteBlock;
    if (urls.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    // Answered once every picture has finished, true only when none failed: a failed one would
    // otherwise leave the caller waiting for ever.
    struct Tally
    {
        int finished = 0;
        int saved = 0;
    };
    // Shared by the callbacks, since they outlive this call. With three addresses and one failure,
    // finished reaches 3 and saved 2, so the block is called once with false.
    auto tally = std::make_shared<Tally>();
    const int total = int(urls.size());
    // The fetches are started without waiting for each other and may finish in any order; the
    // tally only counts.
    for (const QString &url : urls) {
        saveToPhotoWithUrl(url, [tally, total, done](bool success) {
            ++tally->finished;
            tally->saved += success ? 1 : 0;
            if (tally->finished == total && done)
                done(tally->saved == total);
        });
    }
}

void PZPShareManager::shareImageUrls(const QStringList &urls, QObject *controller)
{
    if (urls.isEmpty())
        return;
    // One after another, so the sheet shows them in list order.
    struct Fetch
    {
        QStringList remaining;
        QList<QImage> images;
        QPointer<QObject> controller;
        std::function<void()> next;
    };
    auto fetch = std::make_shared<Fetch>();
    fetch->remaining = urls;
    fetch->controller = controller;
    QPointer<PZPShareManager> self(this);
    // The step holds its own state weakly, because a strong pointer inside state->next would keep
    // the state alive for ever. The callback of the running download holds the strong one, so the
    // state lives as long as a fetch is pending.
    fetch->next = [self, weak = std::weak_ptr<Fetch>(fetch)] {
        const std::shared_ptr<Fetch> state = weak.lock();
        if (!state || !self)
            return;
        // Drops unusable addresses until a fetchable one is first; an unusable one at the end of
        // the list also goes, so the check below sees the list as empty.
        while (!state->remaining.isEmpty() && !shareSheetFetchable(QUrl(state->remaining.first())))
            state->remaining.removeFirst();
        if (state->remaining.isEmpty()) {
            self->presentImages(state->images, state->controller.data());
            state->next = nullptr;
            return;
        }
        const QUrl url(state->remaining.takeFirst());
        QNImageLoader::shared()->downloadImage(url, self.data(), [state](const QImage &image, const QString &) {
            if (!image.isNull())
                state->images.append(image);
            // Goes on after a failed fetch too, so one bad picture does not hold up the rest.
            if (state->next)
                state->next();
        }, kShareFetchTimeoutMs);
    };
    fetch->next();
}

void PZPShareManager::presentImages(const QList<QImage> &images, QObject *)
{
    // True means the platform has taken the pictures, and the app's own sheet is not made.
    if (platform::MessagingPlatform::instance().presentImages(images))
        return;
    auto *sheet = new PZPImageShareSheet(images);
    sheet->show();
    // Without a window to present over, nothing took the sheet.
    if (!sheet->parent())
        delete sheet;
}

#include "moc_PZPShareManager.cpp"
