/*
 * Builds colours and gradient fills and keeps no state of its own. The grey, opaque, hex and brand
 * forms all end in rgbA(), where 0-255 channels become fractions; the gradient is painted into an
 * image that is wrapped as a brush. brandColor() asks the theme on each call, so a colour a caller
 * has kept doesn't follow a later change.
 */
#include "UIColor_PZ.h"

#include "PZUIThemeManager.h"
#include "QNHexColor.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

quint64 scanHex(const QString &text) { return QNHexColor::scanHexLongLong(text); }
} // namespace

QColor UIColor_PZ::rgbA(double red, double green, double blue, double alpha)
{
    QColor color;
    color.setRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
    return color;
}

QColor UIColor_PZ::rgb(double red, double green, double blue) { return rgbA(red, green, blue, 1.0); }

QColor UIColor_PZ::rgbGrey(double level) { return rgb(level, level, level); }

QColor UIColor_PZ::rgbGreyA(double level, double alpha) { return rgbA(level, level, level, alpha); }

QColor UIColor_PZ::shexA(const QString &hex, double alpha)
{
    const QString text = hex.startsWith(u'#') ? hex.mid(1).toLower() : hex;
    const quint64 value = scanHex(text);
    // "#FF8000" gives red 255, green 128 and blue 0; "80FF8000" gives the same, as its leading
    // byte lies outside the masks.
    const double red = double((value & 0xFF0000) >> 16);
    const double green = double((value & 0xFF00) >> 8);
    const double blue = double(value & 0xFF);
    return rgbA(red, green, blue, alpha);
}

QColor UIColor_PZ::shex(const QString &hex) { return shexA(hex, 1.0); }

QColor UIColor_PZ::brandColor(double alpha) { return shexA(PZUIThemeManager::manager()->brandColorValue(), alpha); }

std::optional<QBrush> UIColor_PZ::gColor(const QColor &first, const QColor &second, GCColorDirection direction,
                                         const QSizeF &size)
{
    // Written as a negated comparison so that a NaN side gives no fill either.
    if (!(size.width() > 0) || !(size.height() > 0))
        return std::nullopt;
    QPointF start(0, 0);
    QPointF end(1, 0);
    switch (direction) {
    case GCColorDirection::leftToRight:
        break;
    case GCColorDirection::topToBottom:
        end = QPointF(0, 1);
        break;
    case GCColorDirection::topLeftToBottomRight:
        end = QPointF(1, 1);
        break;
    case GCColorDirection::bottomLeftToTopRight:
        start = QPointF(0, 1);
        end = QPointF(1, 0);
        break;
    }
    // One pixel per point, whatever the screen's scale: the fill is a pattern, not artwork.
    const QSize pixels(qMax(1, int(std::ceil(size.width()))), qMax(1, int(std::ceil(size.height()))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and a size rounded up, such as 10.2 to 11, isn't fully
    // covered by the fill.
    image.fill(Qt::transparent);
    {
        // The unit-square ends are stretched to the size: for 100 by 40, bottomLeftToTopRight runs
        // from (0, 40) to (100, 0).
        QLinearGradient gradient(QPointF(start.x() * size.width(), start.y() * size.height()),
                                 QPointF(end.x() * size.width(), end.y() * size.height()));
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        // Ends with this block, so that painting is finished before the brush takes the image.
        QPainter painter(&image);
        painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
    }
    return QBrush(image);
}

std::optional<QBrush> UIColor_PZ::gColor(const QColor &first, const QColor &second, int direction, const QSizeF &size)
{
    if (direction < 0 || direction > 3)
        return std::nullopt;
    return gColor(first, second, GCColorDirection(direction), size);
}
