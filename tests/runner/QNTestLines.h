#pragma once
// How thick a page's lines and borders come out, counted in device pixels: a widget drawn whole
// into a picture of a given device pixel ratio, then the thickest run of a colour across its
// lines. A half-point line is one device pixel at ratio 2 (a whole logical pixel would be two).

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <cmath>

namespace QNTestLines {

// `widget` and its children drawn into a picture of `ratio` over `backdrop`, as they show inside
// a parent: a widget drawn through an effect (a rounded box's smooth cut) is not clipped by its
// mask there, which a widget rendered on its own would be.
inline QImage drawn(QWidget *widget, qreal ratio = 2, const QColor &backdrop = QColor(0x12, 0x34, 0x56))
{
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(backdrop);
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (widget->graphicsEffect())
        flags |= QWidget::IgnoreMask;
    widget->render(&image, QPoint(), QRegion(), flags);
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

// The darkest colour `view` draws, grabbed as it shows (a text's own colour on a light ground).
inline QColor darkest(QWidget *view)
{
    const QImage drawn = view->grab().toImage();
    QColor found(Qt::white);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).lightness() < found.lightness())
                found = drawn.pixelColor(x, y);
    return found;
}

// Whether `view` fills its bounds with a picture at the picture's own ratio, the overflow cut
// off (not stretched to the bounds, nor fitted whole inside them). `show` puts a picture of the
// other orientation on it whose first fifth along its long side is red: filled, that fifth is
// cut away and the middle of the view's edge shows the picture's blue; stretched or fitted it
// shows red (or the backdrop).
inline bool fillsAtPictureRatio(QWidget *view, const std::function<void(const QImage &)> &show)
{
    const bool wide = view->width() >= view->height();
    QImage picture(wide ? 100 : 200, wide ? 200 : 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    for (int y = 0; y < (wide ? 40 : 100); ++y)
        for (int x = 0; x < (wide ? 100 : 40); ++x)
            picture.setPixelColor(x, y, Qt::red);
    show(picture);
    const QImage image = drawn(view, 2);
    const int x = wide ? view->width() : 1;
    const int y = wide ? 1 : view->height();
    return image.pixelColor(wide ? x : x * 2, wide ? y * 2 : y) == QColor(Qt::blue);
}

// The radius of one corner of the box `box` (logical coordinates of a picture drawn by
// drawn() over `backdrop`), read from how much backdrop shows in the corner's square of side
// `span` (default: half the box's shorter side, at most 20): a quarter circle of radius r leaves
// r² (1 − π/4) uncovered, and each pixel counts by how near it is to the backdrop against
// `fill` (default: the colour at the square's inner corner), so antialiased edges count their
// part. A square corner reads 0; an antialiased radius reads within half a point at ratio 2
// (a clip cut in whole logical pixels within a point), so a radius tells from its neighbours
// (10 from 8 or 12, 5 from 3 or 7): compare with QN_COMPARE_CORNER.
inline double cornerRadius(const QImage &image, const QRectF &box, Qt::Corner corner,
                           const QColor &backdrop = QColor(0x12, 0x34, 0x56), QColor fill = QColor(), double span = 0)
{
    const qreal r = image.devicePixelRatio();
    if (span <= 0)
        span = std::min({20.0, box.width() / 2, box.height() / 2});
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    // The square in device pixels.
    const int x0 = int(std::round((right ? box.right() - span : box.left()) * r));
    const int y0 = int(std::round((bottom ? box.bottom() - span : box.top()) * r));
    const int side = int(std::round(span * r));
    if (!fill.isValid()) {
        const int fx = right ? x0 : x0 + side - 1;
        const int fy = bottom ? y0 : y0 + side - 1;
        fill = image.pixelColor(std::clamp(fx, 0, image.width() - 1), std::clamp(fy, 0, image.height() - 1));
    }
    const double fr = fill.redF() - backdrop.redF(), fg = fill.greenF() - backdrop.greenF(),
                 fb = fill.blueF() - backdrop.blueF();
    const double far = fr * fr + fg * fg + fb * fb;
    if (far <= 0)
        return -1; // the fill cannot be told from the backdrop
    double uncovered = 0;
    for (int y = y0; y < y0 + side; ++y) {
        for (int x = x0; x < x0 + side; ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            const QColor c = image.pixelColor(x, y);
            const double cr = c.redF() - backdrop.redF(), cg = c.greenF() - backdrop.greenF(),
                         cb = c.blueF() - backdrop.blueF();
            const double along = (cr * fr + cg * fg + cb * fb) / far;
            // A pixel off the line between backdrop and fill (a child's drawing) is covered.
            const double off = (cr * cr + cg * cg + cb * cb) - along * along * far;
            uncovered += off > far / 10 ? 0 : 1 - std::clamp(along, 0.0, 1.0);
        }
    }
    return std::sqrt(uncovered / (r * r) / (1 - 3.14159265358979 / 4));
}

// How smooth a corner's rim is: of the device pixel rows the corner's arc of `radius` crosses,
// the share that hold a pixel partway between `backdrop` and `fill` (default: the colour at the
// inner corner of the arc's square), as an antialiased edge has. A cut in whole logical pixels
// (a widget mask at ratio 2) reads 0 however round it looks; a smooth rim reads near 1.
inline double rimBlend(const QImage &image, const QRectF &box, Qt::Corner corner, double radius,
                       const QColor &backdrop = QColor(0x12, 0x34, 0x56), QColor fill = QColor(), double /*span*/ = 0)
{
    const qreal r = image.devicePixelRatio();
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const int side = int(std::round(radius * r));
    const int x0 = int(std::round((right ? box.right() - radius : box.left()) * r));
    const int y0 = int(std::round((bottom ? box.bottom() - radius : box.top()) * r));
    if (side < 2)
        return 0;
    if (!fill.isValid())
        fill = image.pixelColor(std::clamp(right ? x0 : x0 + side - 1, 0, image.width() - 1),
                                std::clamp(bottom ? y0 : y0 + side - 1, 0, image.height() - 1));
    const double fr = fill.redF() - backdrop.redF(), fg = fill.greenF() - backdrop.greenF(),
                 fb = fill.blueF() - backdrop.blueF();
    const double far = fr * fr + fg * fg + fb * fb;
    if (far <= 0)
        return 0;
    int rows = 0, blended = 0;
    // The arc's own rows (not the last, where it meets the straight edge), each read from the
    // outside in up to the first pixel that is all fill or no blend of the two.
    for (int k = 0; k < side - 1; ++k) {
        const int y = bottom ? y0 + side - 1 - k : y0 + k;
        if (y < 0 || y >= image.height())
            continue;
        ++rows;
        for (int i = 0; i < side; ++i) {
            const int x = right ? x0 + side - 1 - i : x0 + i;
            if (x < 0 || x >= image.width())
                continue;
            const QColor c = image.pixelColor(x, y);
            const double cr = c.redF() - backdrop.redF(), cg = c.greenF() - backdrop.greenF(), cb = c.blueF() - backdrop.blueF();
            const double along = (cr * fr + cg * fg + cb * fb) / far;
            const double off = (cr * cr + cg * cg + cb * cb) - along * along * far;
            if (off > far / 10 || along >= 0.9)
                break;
            if (along > 0.1) {
                ++blended;
                break;
            }
        }
    }
    return rows ? double(blended) / rows : 0;
}

// Fails the test unless the corner reads `radius` (within a point).
#define QN_COMPARE_CORNER(image, box, corner, radius, ...)                                                   \
    do {                                                                                                     \
        const double qnRead_ = QNTestLines::cornerRadius((image), QRectF(box), (corner), ##__VA_ARGS__);     \
        QVERIFY2(std::abs(qnRead_ - double(radius)) <= 1.0,                                                   \
                 qPrintable(QStringLiteral("corner radius %1, not %2").arg(qnRead_).arg(double(radius)))); \
    } while (false)

// Fails the test unless the corner reads `radius` (within half a point) and its rim is drawn
// smooth: most rows across its arc blend backdrop into fill (rimBlend), as a layer's clip does.
#define QN_COMPARE_SMOOTH_CORNER(image, box, corner, radius, ...)                                                \
    do {                                                                                                         \
        const double qnRead_ = QNTestLines::cornerRadius((image), QRectF(box), (corner), ##__VA_ARGS__);         \
        QVERIFY2(std::abs(qnRead_ - double(radius)) <= 0.5,                                                       \
                 qPrintable(QStringLiteral("corner radius %1, not %2").arg(qnRead_).arg(double(radius))));     \
        const double qnBlend_ = QNTestLines::rimBlend((image), QRectF(box), (corner), double(radius), ##__VA_ARGS__); \
        QVERIFY2(qnBlend_ >= 0.6,                                                                                \
                 qPrintable(QStringLiteral("corner rim stepped: %1 of its rows blend").arg(qnBlend_)));        \
    } while (false)

// The alpha and colour `widget` paints at `point` (its logical coordinates), read from two
// drawings of it, over black and over white: what a dim or a half-clear backdrop really puts on
// screen, whatever its style sheet or palette says.
struct Drawn
{
    double alpha = 0;
    QColor colour; // unpremultiplied; invalid where nothing is drawn
};
inline Drawn drawnAt(QWidget *widget, const QPointF &point)
{
    const QColor b = at(drawn(widget, 1, Qt::black), point);
    const QColor w = at(drawn(widget, 1, Qt::white), point);
    Drawn d;
    d.alpha = std::clamp(1 - double((w.redF() - b.redF()) + (w.greenF() - b.greenF()) + (w.blueF() - b.blueF())) / 3, 0.0, 1.0);
    if (d.alpha > 0)
        d.colour = QColor::fromRgbF(float(std::min(1.0, b.redF() / d.alpha)), float(std::min(1.0, b.greenF() / d.alpha)),
                                    float(std::min(1.0, b.blueF() / d.alpha)));
    return d;
}

} // namespace QNTestLines

