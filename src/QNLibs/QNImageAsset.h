#pragma once
// Pictures of the application bundle by name, as pages and components name them. A PNG of the
// bundle wins: ":/images/<name>@2x.png" (drawn at device-pixel ratio 2), "<name>.png" or
// "<name>". Any other name is looked up in the picture catalogue (":/pictures/catalogue.tsv"):
// an icon of the icon set or one of our own SVG drawings, drawn at its catalogue size (at device-
// pixel ratio 2) and tinted with the catalogue's colour (a colour id of the bundle's colour map,
// or #RRGGBB). Decoded and rendered pictures are cached (renderings by name, size and tint, room
// for the whole catalogue), so a repeated lookup costs a hash look-up.
// Thread-safe: the catalogue is read once and the cache sits behind a mutex.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A picture name kept apart from its lookup (a constant, a table row, a model field): written
// through this macro so the catalogue's test finds it among the names the sources use.
#define QN_PICTURE(name) QStringLiteral(name)

class QNImageAsset
{
public:
    // A null image when neither the bundle nor the catalogue has such a picture, or when its
    // drawing cannot be read (a broken file, or a machine without the SVG plugin).
    static QImage imageNamed(const QString &name);
    // The picture drawn at `size` points (device-pixel ratio 2) and, with a valid `tint`, in that
    // colour instead of the catalogue's (a bundle PNG is scaled to the size and tinted the same
    // way). An invalid or empty size answers imageNamed(name).
    static QImage imageNamed(const QString &name, const QSize &size, const QColor &tint = QColor());
    // The picture drawn as large as fits in `points` with its proportions kept (device-pixel
    // ratio 2). Scaling imageNamed(name) to a size in pixels instead keeps its ratio of 2 and
    // draws it at half the size.
    static QImage imageFitting(const QString &name, const QSize &points);

    // The resource path of the bundle PNG behind a name (":/images/<name>@2x.png", ….png, …), or
    // an empty text; for views that decode a large picture themselves at the size they draw it.
    static QString bundlePngPath(const QString &name);
    // The bundle PNG behind a name as the pixels it decodes to, at its own size in pixels
    // (device-pixel ratio 1), when the build ships it so (":/pixels/<name>", the pictures a first
    // scene draws): no decoding, and no image reader, whose first use in a process looks through
    // every image-format plugin. The picture refers to the bundle's own bytes, read-only (a
    // painter on it, or on a pixmap made from it, works on a copy). A null image for any other
    // name; views then decode the PNG.
    static QImage readyPixels(const QString &name);

    // Every name the catalogue lists, in the catalogue's order.
    static QStringList catalogueNames();
    // The resource path of the drawing behind a catalogue name (":/pictures/….svg"), or an empty
    // text; for views that play an animated drawing themselves.
    static QString catalogueSourcePath(const QString &name);
};
