#include "UIImage_PZPAdd.h"

#include "QNImageAsset.h"
#include "UIImage_QNCompress.h"

// The container's compressions are the app's own: the same quality search, steps and shrinking.
// A negative limit is no limit to reach: it counts as zero.

QImage UIImage_PZPAdd::pzp_imageNamed(const QString &name)
{
    return name.isEmpty() ? QImage() : QNImageAsset::imageNamed(name);
}

QByteArray UIImage_PZPAdd::pzp_compressWithLengthLimit(const QImage &image, qint64 limit)
{
    return UIImage_QNCompress::compressWithLengthLimit(image, quint64(qMax<qint64>(0, limit)));
}

QByteArray UIImage_PZPAdd::pzp_compressQualityWithLengthLimit(const QImage &image, qint64 limit)
{
    return UIImage_QNCompress::compressQualityWithLengthLimit(image, quint64(qMax<qint64>(0, limit)));
}

QByteArray UIImage_PZPAdd::pzp_compressMidQualityWithLengthLimit(const QImage &image, qint64 limit)
{
    return UIImage_QNCompress::compressMidQualityWithLengthLimit(image, quint64(qMax<qint64>(0, limit)));
}

QByteArray UIImage_PZPAdd::pzp_compressBySizeWithLengthLimit(const QImage &image, qint64 limit)
{
    return UIImage_QNCompress::compressBySizeWithLengthLimit(image, quint64(qMax<qint64>(0, limit)));
}
