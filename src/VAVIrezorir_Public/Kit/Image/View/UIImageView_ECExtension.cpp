/*
 * Shows scaled-down server pictures in image views. The convenience calls fix the size at 100 by
 * 100 and choose a quality, then go through the general ec_setThumbnailWithURLString, which builds
 * the thumbnail address and hands it to the view's loading path. Only the variant with a
 * completion makes a second request, to learn the result for its caller.
 */
#include "UIImageView_ECExtension.h"

#include "PZImageView.h"
#include "PZMediaCenterDealImage.h"
#include "QNImageLoader.h"
#include "UIImageView_QNExtension.h"

#include <QPointer>
#include <QUrl>

namespace {
const QSizeF kECThumbnailSize(100, 100);

QImage ecThumbnailPlaceholder(const QImage &placeholder)
{
    return placeholder.isNull() ? UIImageView_QNExtension::defaultPlaceholder() : placeholder;
}
} // namespace

QString UIImageView_ECExtension::thumbnailURLString(const QString &urlString, const QSizeF &size,
                                                    const QVariant &quality)
{
    return PZMediaCenterDealImage::scaleImageUrl(urlString, size, QVariant(), QVariant(), quality);
}

void UIImageView_ECExtension::ec_setThumbnailWithURLString(PZImageView *view, const QString &urlString,
                                                           const QSizeF &size, const QVariant &quality,
                                                           const QImage &placeholder)
{
    if (!view)
        return;
    const QImage shown = ecThumbnailPlaceholder(placeholder);
    if (urlString.isEmpty()) {
        // Cancelled before the placeholder is set, so a download still running for the view cannot
        // cover it later.
        UIImageView_QNExtension::cancelImageLoad(view);
        view->setImage(shown);
        return;
    }
    UIImageView_QNExtension::qn_setImageWithURLString(view, thumbnailURLString(urlString, size, quality), shown);
}

void UIImageView_ECExtension::ec_setThumbnailWithURLString(PZImageView *view, const QString &urlString,
                                                           const QImage &placeholder, Completion completion)
{
    // Size and quality must match those of the address built below; a different quality would give
    // another address, and the completion would then report on a picture the view does not show.
    ec_setThumbnailWithURLString(view, urlString, kECThumbnailSize, 60, placeholder);
    // A null view or an empty address starts no download, so the completion is not called at all.
    if (!view || urlString.isEmpty() || !completion)
        return;
    // The same address through the same loader: it shares the view's transfer and decode.
    const QString address = thumbnailURLString(urlString, kECThumbnailSize, 60);
    QNImageLoader::shared()->load(QUrl(address), view,
                                  [completion = std::move(completion)](const QImage &image, const QString &error) {
                                      completion(image, error);
                                  });
}

void UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(PZImageView *view, const QString &urlString,
                                                                  const QImage &placeholder)
{
    // Quality 70 makes a different address from the quality 60 variant, even for the same picture
    // and size.
    ec_setThumbnailWithURLString(view, urlString, kECThumbnailSize, 70, placeholder);
}
