// Server picture bytes through the ranking notice's and float button's frame decoder: any bytes
// give frames (none when they are no picture), at most the decoder's frame count, each frame a
// real picture, and all of them together within the decoder's memory budget, however many
// frames the picture says it has and however large its canvas.
#include "FuzzSupport.h"

#include "ECActivityPictureFrames.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QImage> frames = ECActivityPictureFrames::decode(bytes);
    if (frames.size() > ECActivityPictureFrames::kMaxFrames)
        abort();
    qint64 total = 0;
    for (const QImage &frame : frames) {
        if (frame.isNull())
            abort();
        total += frame.sizeInBytes();
    }
    if (total > ECActivityPictureFrames::kMaxDecodedBytes)
        abort();
    return 0;
}
