#pragma once
// The media centre's image requests: a watermarked copy of a stored image. Requests go to the
// media centre's server of the current environment under the business key
// "MCNetworkDomainManager_MediaCenter"; callbacks run on the main thread. The access key is the
// build's setting unless the caller gives one, and is never logged in clear.

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class PZMediaCenterNetworkService
{
public:
    using Success = std::function<void(const QVariant &data)>;
    using Failure = std::function<void(const QString &message)>;
    static constexpr const char *kBusiness = "MCNetworkDomainManager_MediaCenter";
    static constexpr const char *kImageCiWatermarkUrlPath = "/imageCiWatermark";
    // Used when the caller names no watermark picture.
    static constexpr const char *kDefaultWatermarkImageUrl = "https://img.example.invalid/watermark/default.png";

    // Lays the picture at `watermarkUrl` on the image at `imageUrl` at `location`. The answer's
    // data (a dictionary with the new address under "url") goes to `success`.
    static void addWatermark(const QString &watermarkUrl, const QString &imageUrl, const QVariant &accessKey,
                             const QPointF &location, Success success, Failure failure);
    // The request body of addWatermark (tests read it).
    static QVariantMap watermarkBody(const QString &watermarkUrl, const QString &imageUrl, const QVariant &accessKey,
                                     const QPointF &location);
    // The key as the debug log may show it: all but the last two characters masked.
    static QString maskedAccessKey(const QString &key);
};
