/*
 * Turns a page's wishes into pixels and bytes: configCrop gives a frame in screen points,
 * cropImage maps such a frame back onto the photo, and compressImage writes a photo as JPEG. The
 * functions share no state.
 */
#include "PZAlbumPhotoShaping.h"

#include <limits>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace PZAlbumPhotoShaping {

QRectF configCrop(const QSizeF &screen, double ratio, double width)
{
    const double W = screen.width();
    const double H = screen.height();
    double margin = 30;
    // On a screen 375 wide, a wanted width of 200 gives a margin of 87.5 and a crop 200 wide; from
    // 315 up the margin stays 30.
    if (width < W - 60)
        margin = (W - 60 - width) / 2 + 30;
    const double cropWidth = W - 2 * margin;
    double r = ratio;
    // Never taller than the screen.
    if (cropWidth > 0 && r > H / cropWidth)
        r = H / cropWidth;
    const double cropHeight = r * cropWidth;
    const double top = std::trunc((H - cropHeight) / 2);
    return QRectF(margin, top, cropWidth, cropHeight);
}

double qualityFor(qint64 bytes, std::optional<double> limitKB)
{
    if (!limitKB)
        return 1.0;
    // 1,048,576 bytes are 1024 KB, so a limit of 200 gives 200 / 1024, about 0.195, which jpegOf
    // writes as quality 20.
    const qint64 sizeKB = bytes / 1024;
    // A negative share has no JPEG quality: the lowest one stands for it.
    return sizeKB > *limitKB ? std::max(0.0, *limitKB / double(sizeKB)) : 1.0;
}

QImage cropImage(const QImage &image, const QSizeF &screen, const QRectF &frame)
{
    if (image.isNull() || frame.width() <= 0 || frame.height() <= 0 || screen.isEmpty())
        return image;
    // The larger scale covers the screen: a 1000 x 2000 photo on 375 x 667 scales by 0.375 to 375
    // x 750, which hides 41.5 points above and below.
    const double scale = std::max(screen.width() / image.width(), screen.height() / image.height());
    const QPointF offset((image.width() * scale - screen.width()) / 2, (image.height() * scale - screen.height()) / 2);
    // Rounding outward can step past the edge, and the intersection takes that back.
    const QRect source = QRectF((frame.x() + offset.x()) / scale, (frame.y() + offset.y()) / scale, frame.width() / scale,
                                frame.height() / scale)
                             .toAlignedRect()
                             .intersected(image.rect());
    return source.isEmpty() ? image : image.copy(source);
}

namespace {
QByteArray jpegOf(const QImage &image, double quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", int(std::lround(quality * 100))))
        return QByteArray();
    return data;
}
} // namespace

QByteArray compressImage(const QImage &image, std::optional<double> limitKB)
{
    const QByteArray full = jpegOf(image, 1.0);
    if (full.isEmpty() || !limitKB)
        return full;
    const double quality = qualityFor(full.size(), limitKB);
    return quality < 1.0 ? jpegOf(image, quality) : jpegOf(image, 1.0);
}

qint64 accessKeyNumber(const QString &accessKey)
{
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    qint64 number = 0;
    for (const QChar c : accessKey) {
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, because the signed product must not overflow.
        if (number > (kLargest - digit) / 10)
            return kLargest;
        number = number * 10 + digit;
    }
    return number;
}

} // namespace PZAlbumPhotoShaping
