#include "PZPShareApis.h"

#include "PZFileSystemUtil.h"
#include "PZPDomainCheck.h"
#include "PZPShareManager.h"
#include "QNImageLoader.h"

#include <QImageReader>
#include <QUrl>

namespace {

constexpr int kWxShareFetchTimeoutMs = 15000;

// A web picture is fetched only inside the download domains of the calling page's own mini
// program (not of the one on screen), as every other network use of a mini program is.
bool wxShareFetchable(const QUrl &url, const QString &appId)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && PZPDomainCheck::allowsForApp(url, appId, PZPDomainCheck::kDownloadDomain);
}

} // namespace

void PZWxShareApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const int dataType = p.value(QStringLiteral("dataType")).toInt();
    if (dataType < 0 || dataType > 3)
        return;
    holdUntilReleased();
    if (dataType == 2) {
        presentNext(p.value(QStringLiteral("uriList")).toStringList(), {});
        return;
    }
    const QUrl address(p.value(QStringLiteral("imgPath")).toString());
    if (!wxShareFetchable(address, PZPDomainCheck::appIdOfPage(currentVC()))) {
        share(QImage());
        return;
    }
    QNImageLoader::shared()->downloadImage(address, this, [this](const QImage &image, const QString &) { share(image); },
                                           kWxShareFetchTimeoutMs);
}

void PZWxShareApi::share(const QImage &image)
{
    const QVariantMap p = vueParams();
    const int dataType = p.value(QStringLiteral("dataType")).toInt();
    const int shareType = p.value(QStringLiteral("shareType")).toInt();
    const QString title = p.value(QStringLiteral("title")).toString();
    const QString description = p.value(QStringLiteral("description")).toString();
    PZPShareManager &manager = PZPShareManager::shareManager();
    if (dataType == 0)
        manager.shareLinkURL(p.value(QStringLiteral("url")).toString(), title, description, image, shareType);
    else if (dataType == 1)
        manager.shareImage(image, QImage(), title, description, shareType);
    else if (dataType == 3)
        manager.shareMiniProgramwebPageUrl(p.value(QStringLiteral("webpageUrl")).toString(), p.value(QStringLiteral("userName")).toString(),
                                           p.value(QStringLiteral("pagePath")).toString(), title, description, image,
                                           p.value(QStringLiteral("shareAppId")).toString(),
                                           p.value(QStringLiteral("universalLink")).toString());
    release();
}

// The pictures one after another, then the share sheet with those that arrived.
void PZWxShareApi::presentNext(QStringList addresses, QList<QImage> images)
{
    // The mini program's own pictures (virtual paths inside their area) are read at once; other
    // addresses than web ones are passed over.
    const QString appId = PZPDomainCheck::appIdOfPage(currentVC());
    while (!addresses.isEmpty() && !wxShareFetchable(QUrl(addresses.first()), appId)) {
        const QString entry = addresses.takeFirst();
        if (PZFileSystemUtil::hasSchemaWithPath(entry) && PZFileSystemUtil::staysInArea(entry)) {
            const QImage own = QImageReader(PZFileSystemUtil::realPath(entry)).read();
            if (!own.isNull())
                images.append(own);
        }
    }
    if (addresses.isEmpty()) {
        if (!images.isEmpty())
            PZPShareManager::shareManager().presentImages(images, currentVC());
        release();
        return;
    }
    const QUrl next(addresses.takeFirst());
    QNImageLoader::shared()->downloadImage(next, this, [this, addresses, images](const QImage &image, const QString &) mutable {
        if (!image.isNull())
            images.append(image);
        presentNext(addresses, images);
    }, kWxShareFetchTimeoutMs);
}

#include "moc_PZPShareApis.cpp"
