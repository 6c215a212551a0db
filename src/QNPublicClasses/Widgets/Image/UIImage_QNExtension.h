#pragma once
// Pictures the image loader has already fetched, for pages (such as share sheets) that want a
// thumbnail without waiting for the network. GUI thread (the loader's caches belong to it).

#include <QImage>
#include <QString>

class UIImage_QNExtension
{
public:
    // The image cached under the address in the loader's memory or disk layer; null for an
    // empty key or a miss.
    static QImage qn_getImageFromMemoryForKey(const QString &key);
};
