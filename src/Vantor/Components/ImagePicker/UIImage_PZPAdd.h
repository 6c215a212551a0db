#pragma once
// The container's image extension: its named images and four ways to bring an image's JPEG
// encoding under a byte limit. The image itself is never changed. Stateless; the caller's
// thread (each call draws into images of its own).

#include <QByteArray>
#include <QImage>
#include <QString>

class UIImage_PZPAdd
{
public:
    // The container's image of that name, or a null image.
    static QImage pzp_imageNamed(const QString &name);

    // limit in thousands of bytes: quality search, then shrinking.
    static QByteArray pzp_compressWithLengthLimit(const QImage &image, qint64 limit);
    // limit in thousands of bytes: quality stepped down by 0.02.
    static QByteArray pzp_compressQualityWithLengthLimit(const QImage &image, qint64 limit);
    // limit in thousands of bytes: quality search only (the result may exceed the limit).
    static QByteArray pzp_compressMidQualityWithLengthLimit(const QImage &image, qint64 limit);
    // limit in bytes: shrinking only, always at quality 1.0.
    static QByteArray pzp_compressBySizeWithLengthLimit(const QImage &image, qint64 limit);
};
