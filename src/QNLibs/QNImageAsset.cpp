#include "QNImageAsset.h"

#include "QNPlistUtil.h"

#include <QFile>

QImage QNImageAsset::imageNamed(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    QNPlistUtil::ensureBundleResources();
    for (const QString &suffix : {QStringLiteral("@2x.png"), QStringLiteral(".png"), QString()}) {
        const QString path = QStringLiteral(":/images/") + name + suffix;
        if (!QFile::exists(path))
            continue;
        QImage image(path);
        if (image.isNull())
            continue;
        if (suffix.startsWith(u'@'))
            image.setDevicePixelRatio(2);
        return image;
    }
    return {};
}
