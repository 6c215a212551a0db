#pragma once
// How thick a page's lines and borders come out, counted in device pixels: a widget drawn whole
// into a picture of a given device pixel ratio, then the thickest run of a colour across its
// lines. A half-point line is one device pixel at ratio 2 (a whole logical pixel would be two).

#include <QColor>
#include <QImage>
#include <QWidget>

#include <algorithm>

namespace QNTestLines {

// `widget` and its children drawn into a picture of `ratio` over `backdrop`.
inline QImage drawn(QWidget *widget, qreal ratio = 2, const QColor &backdrop = QColor(0x12, 0x34, 0x56))
{
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(backdrop);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The thickness of the thickest line of `colour` in device pixels: over every pixel of the colour
// on a run at least `length` long one way, the shorter of its upright and its level run, the
// largest of those (so a glyph's edge pixels that happen to take the colour do not count). 0 when
// no line of the colour is drawn.
inline int thickness(const QImage &image, const QColor &colour, int length = 12)
{
    const QRgb want = colour.rgba();
    auto is = [&](int x, int y) { return image.pixel(x, y) == want; };
    int thickest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!is(x, y))
                continue;
            int up = y, down = y, left = x, right = x;
            while (up > 0 && is(x, up - 1))
                --up;
            while (down + 1 < image.height() && is(x, down + 1))
                ++down;
            while (left > 0 && is(left - 1, y))
                --left;
            while (right + 1 < image.width() && is(right + 1, y))
                ++right;
            const int upright = down - up + 1;
            const int level = right - left + 1;
            if (std::max(upright, level) >= length)
                thickest = std::max(thickest, std::min(upright, level));
        }
    }
    return thickest;
}

// The colour at a point (logical pixels) of a picture drawn by drawn().
inline QColor at(const QImage &image, const QPointF &point)
{
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * r), int(point.y() * r));
}

} // namespace QNTestLines

