/*
 * Searches for JPEG data that fits a byte limit by re-encoding at lower qualities, by redrawing
 * smaller, or by the first and then the second. The overloads without an encoder pass jpegData to
 * those that take one, and both strategies treat empty data from the first encoding as failure and
 * return it. The limit is a goal: each search has a stopping rule, and its last data can still be
 * longer than the limit.
 */
#include "UIImage_QNCompress.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>

namespace {

// Keeps the data together with the quality that produced it, so that a later size loop can go on
// encoding at that same quality.
struct CompressSearch
{
    QByteArray data;
    double quality = 1;
};

// Steps 1 and 2 shared by the two halving operations: quality 1, then at most six halvings
// between 0 and 1 that stop once the length lies from 0.9 × max up to max.
CompressSearch compressHalvingSearch(const QImage &image, double max, const UIImage_QNCompress::Encoder &encode)
{
    CompressSearch result{encode(image, 1.0), 1.0};
    if (result.data.isEmpty() || double(result.data.size()) < max)
        return result;
    double low = 0;
    double high = 1;
    // With max 100000 the accepted window is 90000 to 100000 bytes. Quality 0.5 giving 150000
    // bytes sets high to 0.5, so 0.25 is tried next; 60000 bytes there sets low and leads to
    // 0.375. If no round hits the window, the sixth attempt is returned, whichever side of it that
    // falls on.
    for (int round = 0; round < 6; ++round) {
        result.quality = (low + high) / 2;
        result.data = encode(image, result.quality);
        const double length = double(result.data.size());
        if (length < max * 0.9)
            low = result.quality;
        else if (length <= max)
            break;
        else
            high = result.quality;
    }
    return result;
}

// Redraws the image smaller, round after round, until its data fits or a round changes nothing.
// A round that would leave a side below one pixel stops the loop (there would be no image to
// draw); the last data is then returned as it is.
QByteArray compressSizeLoop(QImage current, QByteArray data, double max, double quality,
                            const UIImage_QNCompress::Encoder &encode)
{
    qsizetype lastLength = 0;
    while (double(data.size()) > max && data.size() != lastLength) {
        lastLength = data.size();
        // Length is taken to grow with area, hence the square root: 400000 bytes against a max of
        // 100000 gives 0.5, so 1000 x 800 points become 500 x 400. A max of 0 gives factor 0 and
        // ends the loop below.
        const float factor = std::sqrt(float(max) / float(data.size()));
        const QSizeF points = current.deviceIndependentSize();
        const int width = int(points.width() * factor);
        const int height = int(points.height() * factor);
        if (width < 1 || height < 1)
            break;
        current = current.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // From here on points equal pixels, so the next round's size is not divided by the
        // source's ratio again.
        current.setDevicePixelRatio(1);
        const QByteArray next = encode(current, quality);
        // A failed encoding keeps the previous round's data, even though that is still over max.
        if (next.isEmpty())
            break;
        data = next;
    }
    return data;
}

} // namespace

QByteArray UIImage_QNCompress::jpegData(const QImage &image, double quality)
{
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // Rounding matters because 0.29 * 100 is slightly under 29 in binary and plain truncation
    // would yield 28.
    writer.setQuality(qBound(0, int(std::lround(quality * 100)), 100));
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

QByteArray UIImage_QNCompress::compressWithLengthLimit(const QImage &image, quint64 limitK)
{
    return compressWithLengthLimit(image, limitK, &UIImage_QNCompress::jpegData);
}

QByteArray UIImage_QNCompress::compressQualityWithLengthLimit(const QImage &image, quint64 limitK)
{
    return compressQualityWithLengthLimit(image, limitK, &UIImage_QNCompress::jpegData);
}

QByteArray UIImage_QNCompress::compressMidQualityWithLengthLimit(const QImage &image, quint64 limitK)
{
    return compressMidQualityWithLengthLimit(image, limitK, &UIImage_QNCompress::jpegData);
}

QByteArray UIImage_QNCompress::compressBySizeWithLengthLimit(const QImage &image, quint64 limitBytes)
{
    return compressBySizeWithLengthLimit(image, limitBytes, &UIImage_QNCompress::jpegData);
}

QByteArray UIImage_QNCompress::compressWithLengthLimit(const QImage &image, quint64 limitK, const Encoder &encode)
{
    const double max = double(limitK) * 1000;
    const CompressSearch search = compressHalvingSearch(image, max, encode);
    if (search.data.isEmpty() || double(search.data.size()) < max)
        return search.data;
    // Shrinking starts from the decoded search result, so its pixels already carry that quality's
    // losses.
    QImage current = QImage::fromData(search.data);
    if (current.isNull())
        current = image; // another encoder's bytes: shrink the source instead
    return compressSizeLoop(current, search.data, max, search.quality, encode);
}

QByteArray UIImage_QNCompress::compressQualityWithLengthLimit(const QImage &image, quint64 limitK, const Encoder &encode)
{
    const double max = double(limitK) * 1000;
    double quality = 1;
    QByteArray data = encode(image, quality);
    // Fifty steps of 0.02 span the whole range from 1 to 0, and the clamp keeps rounding drift
    // from going negative. Data still too long at quality 0 is returned.
    for (int step = 0; step < 50 && !data.isEmpty() && double(data.size()) > max && quality > 0; ++step) {
        quality = qMax(0.0, quality - 0.02);
        data = encode(image, quality);
    }
    return data;
}

QByteArray UIImage_QNCompress::compressMidQualityWithLengthLimit(const QImage &image, quint64 limitK,
                                                                 const Encoder &encode)
{
    return compressHalvingSearch(image, double(limitK) * 1000, encode).data;
}

QByteArray UIImage_QNCompress::compressBySizeWithLengthLimit(const QImage &image, quint64 limitBytes,
                                                             const Encoder &encode)
{
    const QByteArray data = encode(image, 1.0);
    if (data.isEmpty())
        return data;
    return compressSizeLoop(image, data, double(limitBytes), 1.0, encode);
}
