#include "QNCodeReader.h"

#include "HeavyModules.h"
#include "MultimediaService.h"

// The decoder lives with the camera in the media plugin, loaded with the first code read.

QString QNCodeReader::decode(const QImage &image)
{
    if (image.isNull())
        return {};
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    return media ? media->decodeCode(image) : QString();
}

QImage QNCodeReader::encodeQRCode(const QString &text, int size)
{
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    return media ? media->encodeQRCode(text, size) : QImage();
}
