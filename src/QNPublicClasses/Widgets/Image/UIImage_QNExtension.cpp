/*
 * Looks a picture up by its address, reading and decoding on the calling thread after a memory
 * miss.
 */
#include "UIImage_QNExtension.h"

#include "QNImageLoader.h"

#include <QUrl>

QImage UIImage_QNExtension::qn_getImageFromMemoryForKey(const QString &key)
{
    if (key.isEmpty())
        return {};
    QNImageLoader *loader = QNImageLoader::shared();
    return loader ? loader->cachedImageInMemoryOrDisk(QUrl(key)) : QImage();
}
