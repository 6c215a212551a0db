#pragma once
// Shrinks an image to JPEG data under a length limit: by quality, by size or both. Sizes are in
// points (QImage::deviceIndependentSize); every redraw is at scale 1, one point to one pixel.
// Stateless; any thread (each call works on its own images).

#include <QByteArray>
#include <QImage>

#include <functional>

class UIImage_QNCompress
{
public:
    // JPEG bytes of an image at a quality from 0 to 1; empty when the image cannot be encoded.
    using Encoder = std::function<QByteArray(const QImage &image, double quality)>;

    // limitK is in thousands of bytes: quality by halving search, then size.
    static QByteArray compressWithLengthLimit(const QImage &image, quint64 limitK);
    // limitK in thousands of bytes: quality lowered in steps of 0.02.
    static QByteArray compressQualityWithLengthLimit(const QImage &image, quint64 limitK);
    // limitK in thousands of bytes: the halving search of the quality only.
    static QByteArray compressMidQualityWithLengthLimit(const QImage &image, quint64 limitK);
    // limitBytes in bytes: full quality, size only.
    static QByteArray compressBySizeWithLengthLimit(const QImage &image, quint64 limitBytes);

    // The same with another encoder (the qualities tried can then be observed).
    static QByteArray compressWithLengthLimit(const QImage &image, quint64 limitK, const Encoder &encode);
    static QByteArray compressQualityWithLengthLimit(const QImage &image, quint64 limitK, const Encoder &encode);
    static QByteArray compressMidQualityWithLengthLimit(const QImage &image, quint64 limitK, const Encoder &encode);
    static QByteArray compressBySizeWithLengthLimit(const QImage &image, quint64 limitBytes, const Encoder &encode);

    // Qt's JPEG writer; the quality maps to 0..100.
    static QByteArray jpegData(const QImage &image, double quality);
};
