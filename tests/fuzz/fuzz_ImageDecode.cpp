// Picture bytes from the network or the disk cache through the image loader's decode: any
// bytes, under the loader's own allocation limit or a small one, give either an image within
// the limit or a message saying why not; never both, never neither.
#include "FuzzSupport.h"

#include "QNImageLoader.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t choice = input.byte();
    const QByteArray bytes = input.rest();
    // Small limits reach the size refusal with small pictures too.
    const int limitMB = (choice & 0x80) ? QNImageLoader::Limits().allocationLimitMB : 1 + (choice & 0x0f);
    const QNImageLoader::Decoded decoded = QNImageLoader::decode(bytes, limitMB);
    if (decoded.image.isNull() == decoded.error.isEmpty())
        abort();
    if (!decoded.image.isNull()) {
        if (qint64(decoded.image.width()) * decoded.image.height() * 4 > qint64(limitMB) * 1024 * 1024)
            abort();
    } else if (decoded.error != QNImageLoader::tooLargeMessage() && decoded.error != QNImageLoader::decodeFailedMessage()) {
        abort();
    }
    return 0;
}
