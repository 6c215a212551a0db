#include "QNImageAsset.h"

#include "QNHexColor.h"
#include "QNPlistUtil.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>
#include <QVariantMap>

namespace {
// Catalogue pictures are drawn at twice their size in points, like the bundle's @2x PNGs.
constexpr qreal kPictureScale = 2.0;
constexpr int kDefaultSide = 24;
// Decoded and rendered pictures kept, in kilobytes: the whole catalogue at its sizes fits.
constexpr int kCacheKilobytes = 16 * 1024;

struct CatalogueEntry
{
    QString sourcePath;
    QString tint;
    QSize size;
};

struct Catalogue
{
    QStringList names;
    QHash<QString, CatalogueEntry> entries;
};

QSize parseSize(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("-"))
        return {kDefaultSide, kDefaultSide};
    const QStringList parts = text.split(u'x');
    bool okW = false;
    bool okH = true;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.size() > 1 ? parts.value(1).toInt(&okH) : w;
    if (!okW || !okH || w <= 0 || h <= 0 || w > 1000 || h > 1000 || parts.size() > 2)
        return {kDefaultSide, kDefaultSide};
    return {w, h};
}

Catalogue readCatalogue()
{
    Catalogue catalogue;
    QNPlistUtil::ensureBundleResources();
    QFile file(QStringLiteral(":/pictures/catalogue.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QString name = fields.value(0).trimmed();
        const QString source = fields.value(1).trimmed();
        CatalogueEntry entry;
        if (source.startsWith(QLatin1String("icon:")))
            entry.sourcePath = QStringLiteral(":/pictures/icons/%1.svg").arg(source.mid(5));
        else if (source.startsWith(QLatin1String("svg:")))
            entry.sourcePath = QStringLiteral(":/pictures/") + source.mid(4);
        if (name.isEmpty() || entry.sourcePath.isEmpty() || catalogue.entries.contains(name))
            continue;
        const QString tint = fields.value(2).trimmed();
        entry.tint = tint == QLatin1String("-") ? QString() : tint;
        entry.size = parseSize(fields.value(3).trimmed());
        catalogue.names.append(name);
        catalogue.entries.insert(name, entry);
    }
    return catalogue;
}

const Catalogue &catalogue()
{
    static const Catalogue instance = readCatalogue();
    return instance;
}

// A colour id of the bundle's colour map (the map the theme loads at launch), or #RRGGBB.
QColor tintColor(const QString &tint)
{
    if (tint.startsWith(u'#'))
        return QNHexColor::colorWithHexString(tint).value_or(QColor());
    static const QVariantMap colours = [] {
        const QString path = QNPlistUtil::pathForBundleResource(QStringLiteral("QNColorsMap"), QStringLiteral("plist"));
        return path.isEmpty() ? QVariantMap() : QNPlistUtil::readPlistWithPath(path).toMap();
    }();
    const QString hex = colours.value(tint).toMap().value(QStringLiteral("Color")).toString();
    return QNHexColor::colorWithHexString(hex).value_or(QColor());
}

QImage renderEntry(const CatalogueEntry &entry)
{
    QSvgRenderer renderer(entry.sourcePath);
    if (!renderer.isValid())
        return {};
    const QSize pixels = entry.size * kPictureScale;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A drawing keeps its proportions, centred in the catalogue's box.
        QSizeF drawn = QSizeF(renderer.viewBoxF().size()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        if (drawn.isEmpty())
            drawn = QSizeF(pixels);
        renderer.render(&painter, QRectF(QPointF((pixels.width() - drawn.width()) / 2,
                                                 (pixels.height() - drawn.height()) / 2),
                                         drawn));
        if (!entry.tint.isEmpty()) {
            const QColor colour = tintColor(entry.tint);
            if (colour.isValid()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(image.rect(), colour);
            }
        }
    }
    image.setDevicePixelRatio(kPictureScale);
    return image;
}

QImage loadPicture(const QString &name)
{
    QNPlistUtil::ensureBundleResources();
    for (const QString &suffix : {QStringLiteral("@2x.png"), QStringLiteral(".png"), QString()}) {
        const QString path = QStringLiteral(":/images/") + name + suffix;
        if (!QFile::exists(path))
            continue;
        // Named, the format goes straight to the built-in PNG decoder; unnamed, the reader would
        // load every image-format plugin to ask it first.
        QImage image(path, suffix.isEmpty() ? nullptr : "png");
        if (image.isNull())
            continue;
        if (suffix.startsWith(u'@'))
            image.setDevicePixelRatio(2);
        return image;
    }
    const auto it = catalogue().entries.constFind(name);
    return it == catalogue().entries.cend() ? QImage() : renderEntry(*it);
}

struct PictureCache
{
    QMutex mutex;
    QCache<QString, QImage> images{kCacheKilobytes};
};

PictureCache &pictureCache()
{
    static PictureCache cache;
    return cache;
}
} // namespace

QImage QNImageAsset::imageNamed(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    PictureCache &cache = pictureCache();
    {
        QMutexLocker lock(&cache.mutex);
        if (const QImage *hit = cache.images.object(name))
            return *hit;
    }
    // Rendered outside the lock: two threads asking for the same new picture both draw it once.
    const QImage image = loadPicture(name);
    if (image.isNull())
        return image;
    QMutexLocker lock(&cache.mutex);
    cache.images.insert(name, new QImage(image), int(std::max<qsizetype>(1, image.sizeInBytes() / 1024)));
    return image;
}

QStringList QNImageAsset::catalogueNames()
{
    return catalogue().names;
}

QString QNImageAsset::catalogueSourcePath(const QString &name)
{
    return catalogue().entries.value(name).sourcePath;
}
