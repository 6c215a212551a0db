#pragma once
// Server pictures shown as thumbnails: the address is turned into the cloud storage's scaled
// image ("?imageMogr2/thumbnail/<w>x<h>/quality/<q>", any query of the address dropped) and
// loaded through the image views' one loading path, with the shared placeholder when the caller
// gives none. An empty address only shows the placeholder. GUI thread.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>

class PZImageView;

class UIImageView_ECExtension
{
public:
    // The thumbnail address of `urlString` at that size and quality.
    static QString thumbnailURLString(const QString &urlString, const QSizeF &size, const QVariant &quality);

    static void ec_setThumbnailWithURLString(PZImageView *view, const QString &urlString, const QSizeF &size,
                                             const QVariant &quality, const QImage &placeholder = QImage());
    // 100 × 100 at quality 60; `completion` hears the loader's result (the picture, or a null
    // image and an error text) unless the view is gone first.
    using Completion = std::function<void(const QImage &image, const QString &error)>;
    static void ec_setThumbnailWithURLString(PZImageView *view, const QString &urlString, const QImage &placeholder,
                                             Completion completion);
    // 100 × 100 at quality 70.
    static void ec_setDefaultThumbnailWithURLString(PZImageView *view, const QString &urlString,
                                                    const QImage &placeholder = QImage());
};
