#include "QNImageAsset.h"

#include "HeavyModules.h"
#include "QNHexColor.h"
#include "QNPlistUtil.h"
#include "SvgService.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QResource>
#include <QVariantMap>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace {
// Catalogue pictures are drawn at twice their size in points, like the bundle's @2x PNGs.
constexpr qreal kPictureScale = 2.0;
constexpr int kDefaultSide = 24;
// Decoded bundle PNGs kept, in kilobytes.
constexpr int kPngCacheKilobytes = 16 * 1024;
// Rendered catalogue pictures kept, in kilobytes: the whole catalogue at its own sizes (about
// 40 MB, most of it the few full-screen backgrounds) fits with room for the other sizes and
// tints pages ask for; a list cycling through its icons never renders one twice.
constexpr int kRenderedCacheKilobytes = 64 * 1024;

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

// The colour a rendering is tinted with: the asked one, else the catalogue's (none: untinted).
QColor entryTint(const CatalogueEntry &entry, const QColor &asked)
{
    if (asked.isValid())
        return asked;
    return entry.tint.isEmpty() ? QColor() : tintColor(entry.tint);
}

// Paints `colour` over the picture's own pixels, keeping their coverage.
void tintImage(QImage &image, const QColor &colour)
{
    if (!colour.isValid())
        return;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
}

QImage renderEntry(const CatalogueEntry &entry, const QSize &size, const QColor &tint)
{
    // Without the SVG plugin a drawing is as unreadable as a broken file: no picture (and none
    // kept, so it is drawn once the plugin is there).
    platform::SvgService *svg = platform::HeavyModules::svg();
    if (!svg)
        return {};
    const std::unique_ptr<platform::SvgDrawing> drawing = svg->openDrawing(entry.sourcePath);
    if (!drawing || !drawing->isValid())
        return {};
    const QSize pixels = size * kPictureScale;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A drawing keeps its proportions, centred in the catalogue's box.
        QSizeF drawn = QSizeF(drawing->viewBox().size()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        if (drawn.isEmpty())
            drawn = QSizeF(pixels);
        drawing->render(&painter, QRectF(QPointF((pixels.width() - drawn.width()) / 2,
                                                 (pixels.height() - drawn.height()) / 2),
                                         drawn));
    }
    tintImage(image, tint);
    image.setDevicePixelRatio(kPictureScale);
    return image;
}

// A bundle file a name may stand for, and how it was named.
struct BundlePng
{
    QString path;
    bool twice = false; // "@2x.png": drawn at device-pixel ratio 2
    bool named = false; // a ".png" suffix names the format
};

// The bundle files of the name, in the order they are tried.
QList<BundlePng> bundlePngCandidates(const QString &name)
{
    QNPlistUtil::ensureBundleResources();
    QList<BundlePng> found;
    for (const QString &suffix : {QStringLiteral("@2x.png"), QStringLiteral(".png"), QString()}) {
        const QString path = QStringLiteral(":/images/") + name + suffix;
        if (QFile::exists(path))
            found.append({path, suffix.startsWith(u'@'), !suffix.isEmpty()});
    }
    return found;
}

QImage loadBundlePng(const QString &name)
{
    for (const BundlePng &png : bundlePngCandidates(name)) {
        // Named and not guessed, the format goes straight to the built-in PNG decoder: a reader
        // left to guess loads every image-format plugin (and their libraries) to ask it first,
        // even for a format it was told.
        QImageReader reader(png.path, png.named ? QByteArrayLiteral("png") : QByteArray());
        reader.setAutoDetectImageFormat(!png.named);
        QImage image = reader.read();
        if (image.isNull())
            continue;
        if (png.twice)
            image.setDevicePixelRatio(2);
        return image;
    }
    return {};
}

// A rendering: the picture's name, its size in points and its tint (0: untinted).
struct RenderKey
{
    QString name;
    QSize size;
    QRgb tint = 0;
    bool tinted = false;
    friend bool operator==(const RenderKey &a, const RenderKey &b)
    {
        return a.name == b.name && a.size == b.size && a.tinted == b.tinted && a.tint == b.tint;
    }
};

size_t qHash(const RenderKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.size.width(), key.size.height(), key.tint, key.tinted);
}

struct PictureCache
{
    QMutex mutex;
    // Bundle PNGs as decoded (a miss is remembered too: the bundle does not change).
    QCache<QString, QImage> pngs{kPngCacheKilobytes};
    QHash<QString, bool> notPng;
    QCache<RenderKey, QImage> rendered{kRenderedCacheKilobytes};
};

PictureCache &pictureCache()
{
    static PictureCache cache;
    return cache;
}
} // namespace

namespace {
int imageCost(const QImage &image) { return int(std::max<qsizetype>(1, image.sizeInBytes() / 1024)); }

// The bundle PNG of the name, decoded once; null when the bundle has none.
QImage cachedPng(PictureCache &cache, const QString &name)
{
    {
        QMutexLocker lock(&cache.mutex);
        if (const QImage *hit = cache.pngs.object(name))
            return *hit;
        if (cache.notPng.contains(name))
            return {};
    }
    // Decoded outside the lock: two threads asking for the same new picture both decode it once.
    const QImage image = loadBundlePng(name);
    QMutexLocker lock(&cache.mutex);
    if (image.isNull())
        cache.notPng.insert(name, true);
    else
        cache.pngs.insert(name, new QImage(image), imageCost(image));
    return image;
}

QImage cachedRendering(PictureCache &cache, const RenderKey &key, const std::function<QImage()> &render)
{
    {
        QMutexLocker lock(&cache.mutex);
        if (const QImage *hit = cache.rendered.object(key))
            return *hit;
    }
    const QImage image = render();
    if (image.isNull())
        return image;
    QMutexLocker lock(&cache.mutex);
    cache.rendered.insert(key, new QImage(image), imageCost(image));
    return image;
}
} // namespace

QString QNImageAsset::bundlePngPath(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const QList<BundlePng> found = bundlePngCandidates(name);
    return found.isEmpty() ? QString() : found.first().path;
}

QImage QNImageAsset::readyPixels(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    QNPlistUtil::ensureBundleResources();
    // Stored uncompressed (qn-ready-pixels wrote it at build time): "QNPX", width, height and
    // QImage format as 32-bit numbers, then the rows, 4 bytes a pixel.
    const QResource resource(QStringLiteral(":/pixels/") + name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto *bytes = reinterpret_cast<const char *>(resource.data());
    const qint64 size = resource.size();
    constexpr qint64 kHeaderBytes = 16;
    std::uint32_t header[3] = {};
    if (!bytes || size < kHeaderBytes || std::memcmp(bytes, "QNPX", 4) != 0)
        return {};
    std::memcpy(header, bytes + 4, sizeof header);
    const auto format = QImage::Format(header[2]);
    if (header[0] == 0 || header[1] == 0 || header[0] > 16384 || header[1] > 16384
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || size != kHeaderBytes + qint64(header[0]) * header[1] * 4)
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(bytes + kHeaderBytes);
    const qsizetype rowBytes = qsizetype(header[0]) * 4;
    // Rows on 4-byte bounds are drawn where they lie, in the executable's own pages: a pixmap made
    // from the picture keeps them as they are (a painter on it would copy them first). Elsewhere
    // they are copied once into memory of their own.
    if (reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, int(header[0]), int(header[1]), rowBytes, format);
    QImage image(int(header[0]), int(header[1]), format);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + y * rowBytes, size_t(rowBytes));
    return image;
}

QImage QNImageAsset::imageNamed(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    PictureCache &cache = pictureCache();
    const QImage png = cachedPng(cache, name);
    if (!png.isNull())
        return png;
    const auto it = catalogue().entries.constFind(name);
    if (it == catalogue().entries.cend())
        return {};
    const CatalogueEntry &entry = *it;
    // The catalogue's own size and tint (its tint is a text; the key only needs to tell it apart
    // from an asked colour, so the catalogue's rendering is kept under "untinted, default").
    return cachedRendering(cache, RenderKey{name, entry.size, 0, false},
                           [&entry] { return renderEntry(entry, entry.size, entryTint(entry, QColor())); });
}

QImage QNImageAsset::imageNamed(const QString &name, const QSize &size, const QColor &tint)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    if (!size.isValid() || size.isEmpty() || size.width() > 4000 || size.height() > 4000)
        return imageNamed(name);
    PictureCache &cache = pictureCache();
    const RenderKey key{name, size, tint.isValid() ? tint.rgba() : 0, tint.isValid()};
    const QImage png = cachedPng(cache, name);
    if (!png.isNull()) {
        return cachedRendering(cache, key, [&png, &size, &tint] {
            QImage image = png.scaled(size * kPictureScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            tintImage(image, tint);
            image.setDevicePixelRatio(kPictureScale);
            return image;
        });
    }
    const auto it = catalogue().entries.constFind(name);
    if (it == catalogue().entries.cend())
        return {};
    const CatalogueEntry &entry = *it;
    return cachedRendering(cache, key, [&entry, &size, &tint] { return renderEntry(entry, size, entryTint(entry, tint)); });
}

QImage QNImageAsset::imageFitting(const QString &name, const QSize &points)
{
    const QImage natural = imageNamed(name);
    if (natural.isNull() || points.isEmpty())
        return natural;
    const QSizeF drawn = QSizeF(natural.size()) / natural.devicePixelRatio();
    const QSize fit = drawn.scaled(QSizeF(points), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    return imageNamed(name, fit);
}

QStringList QNImageAsset::catalogueNames()
{
    return catalogue().names;
}

QString QNImageAsset::catalogueSourcePath(const QString &name)
{
    return catalogue().entries.value(name).sourcePath;
}
