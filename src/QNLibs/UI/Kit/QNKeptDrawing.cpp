#include "QNKeptDrawing.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace QNKeptDrawing {
namespace {
// A widget's painting over one backdrop colour. The part of the widget painted is no part of
// the key: one drawing is kept per painting, for the part it was made of, and serves any part
// within that one (a label uncovered strip by strip as a page slides off it takes the drawing of
// all of it, instead of keeping a drawing of every strip).
struct DrawingKey
{
    Key content;
    // The widget's size (what its painting lays out in).
    QSize size;
    qreal ratio = 1;
    QRgb backdrop = 0;
    QImage::Format format = QImage::Format_Invalid;

    bool operator==(const DrawingKey &other) const
    {
        return backdrop == other.backdrop && size == other.size && ratio == other.ratio && format == other.format
            && content == other.content;
    }
};

size_t qHash(const DrawingKey &key, size_t seed = 0)
{
    size_t h = qHashMulti(seed, key.content.text, key.content.font, key.size.width(), key.size.height(), key.ratio,
                          key.backdrop, int(key.format));
    for (qint64 value : key.content.values)
        h = qHashMulti(h, value);
    return h;
}

// The pixels the painting changed (their bounding box, in device pixels from the widget's
// corner); none when it left the backdrop as it was. `part` is what was painted of the widget
// (all of it, or what its opaque children and the window's other parts left): the pixels are
// the widget's own there only.
struct Drawing
{
    QRegion part;
    QPoint at;
    QImage pixels;
};

qint64 areaOf(const QRegion &region)
{
    qint64 area = 0;
    for (const QRect &rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

struct Store
{
    // By size in KiB: the texts of a few screens.
    QCache<DrawingKey, Drawing> drawings{2 * 1024};
    // The drawings made once and not kept. A drawing is kept when it is made the second time:
    // a text that comes back (a page built again, rows scrolled back) is kept from then on,
    // while a long scroll through texts shown once neither fills the store with drawings no
    // one asks for again (nor pushes out those that come back) nor copies each of them.
    QSet<size_t> madeOnce;
    int taken = 0;
    int made = 0;

    bool keeps(size_t hash)
    {
        if (madeOnce.remove(hash))
            return true;
        if (madeOnce.size() >= 4096)
            madeOnce.clear();
        madeOnce.insert(hash);
        return false;
    }
};

Store &store()
{
    static Store kept;
    return kept;
}

// Where `part` of the widget lies in `image` when the painter draws on whole device pixels of
// it: a painter on the backing store's image (not a grab into a pixmap), scaled by the pixel
// ratio alone, offset by whole pixels.
std::optional<QRect> deviceArea(const QPainter &painter, const QImage &image, const QRect &part, qreal ratio)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio || transform.m22() != ratio)
        return std::nullopt;
    const double x = transform.dx() + part.x() * ratio;
    const double y = transform.dy() + part.y() * ratio;
    const double w = part.width() * ratio;
    const double h = part.height() * ratio;
    if (x != std::floor(x) || y != std::floor(y) || w != std::floor(w) || h != std::floor(h))
        return std::nullopt;
    const QRect area{int(x), int(y), int(w), int(h)};
    if (area.isEmpty() || !image.rect().contains(area))
        return std::nullopt;
    return area;
}

// The one opaque colour of `area`, if it is one.
std::optional<QRgb> uniformBackdrop(const QImage &image, const QRect &area)
{
    const QRgb first = reinterpret_cast<const QRgb *>(image.constScanLine(area.top()))[area.left()];
    if (image.format() == QImage::Format_ARGB32_Premultiplied && qAlpha(first) != 255)
        return std::nullopt;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + area.left();
        QRgb differs = 0;
        for (int x = 0; x < area.width(); ++x)
            differs |= line[x] ^ first;
        if (differs)
            return std::nullopt;
    }
    return first;
}

// The bounding box of the pixels of `areas` the painting changed.
QRect changedBox(const QImage &image, const QList<QRect> &areas, QRgb backdrop)
{
    QRect box;
    for (const QRect &area : areas) {
        int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (line[x] == backdrop)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (left <= right)
            box |= QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return box;
}
} // namespace

void paint(QWidget *widget, const QPaintEvent *event, const Key &key, const std::function<void()> &paintOwn)
{
    QPainter probe(widget);
    QPaintEngine *engine = probe.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        probe.end();
        paintOwn();
        return;
    }
    QImage *image = static_cast<QImage *>(device);
    const qreal ratio = widget->devicePixelRatioF();
    // What is painted now: all of the widget, or what its opaque children and the windows' other
    // parts leave (a row's separator line at its foot). The rest keeps what lay beneath it before,
    // which a kept drawing never saw, so the drawing is kept for that part alone.
    const QRegion painted = event->region() & widget->rect();
    DrawingKey drawingKey{key, widget->size(), ratio, 0, image->format()};
    QList<QRect> parts;
    QList<QRect> areas;
    bool onPixels = !painted.isEmpty()
        && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied);
    for (auto it = painted.begin(); onPixels && it != painted.end(); ++it) {
        const std::optional<QRect> area = deviceArea(probe, *image, *it, ratio);
        onPixels = area.has_value();
        if (onPixels) {
            parts.append(*it);
            areas.append(*area);
        }
    }
    const QRegion clip = engine->systemClip();
    std::optional<QRgb> backdrop;
    for (const QRect &area : std::as_const(areas)) {
        const std::optional<QRgb> colour = (clip.isEmpty() || (QRegion(area) - clip).isEmpty())
            ? uniformBackdrop(*image, area)
            : std::nullopt;
        if (!colour || (backdrop && *colour != *backdrop)) {
            backdrop.reset();
            break;
        }
        backdrop = colour;
    }
    if (!onPixels || !backdrop) {
        probe.end();
        paintOwn();
        return;
    }
    drawingKey.backdrop = *backdrop;
    const Drawing *kept = store().drawings.object(drawingKey);
    if (kept && (painted - kept->part).isEmpty()) {
        ++store().taken;
        if (!kept->pixels.isNull()) {
            // Whole device pixels, one for one: the painter copies them, within what is painted.
            if (painted.rectCount() > 1)
                probe.setClipRegion(painted);
            probe.setCompositionMode(QPainter::CompositionMode_Source);
            probe.drawImage(QPointF(kept->at) / ratio, kept->pixels);
        }
        return;
    }
    probe.end();
    paintOwn();
    ++store().made;
    // A drawing of more of the widget stays: a smaller part would serve fewer paintings.
    if (kept && areaOf(kept->part) > areaOf(painted))
        return;
    if (!kept && !store().keeps(qHash(drawingKey)))
        return;
    // Where the widget lies on the device: its drawing is kept relative to that.
    const QPoint origin = areas.constFirst().topLeft() - (QPointF(parts.constFirst().topLeft()) * ratio).toPoint();
    auto *made = new Drawing;
    made->part = painted;
    const QRect changed = changedBox(*image, areas, *backdrop);
    if (!changed.isEmpty()) {
        made->at = changed.topLeft() - origin;
        made->pixels = image->copy(changed);
        made->pixels.setDevicePixelRatio(ratio);
    }
    const qsizetype kib = qsizetype(made->pixels.width()) * made->pixels.height() * 4 / 1024 + 1;
    store().drawings.insert(std::move(drawingKey), made, kib);
}

void forget()
{
    store().drawings.clear();
    store().madeOnce.clear();
}

int takenCount() { return store().taken; }

int madeCount() { return store().made; }
} // namespace QNKeptDrawing
