/*
 * Paints a linear gradient, given as a comma-separated string of hex colours, into a new image
 * with optionally rounded corners. gradientLayerImageWithColors() has gradientColors() parse the
 * string, pairs the colours with positions through gradientStops(), then fills a path with the
 * result. Unusable colours or an empty area give a null image. No state is kept between calls.
 */
#include "UIImage_AutoGeneration.h"

#include "QNHexColor.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

std::optional<QList<QColor>> UIImage_AutoGeneration::gradientColors(const QString &colors)
{
    if (colors.isEmpty())
        return std::nullopt;
    QList<QColor> result;
    for (const QString &piece : colors.split(QLatin1Char(','))) {
        // One bad piece rejects the whole list. Pieces are not trimmed, so a space after a comma
        // or a trailing comma fails too.
        if (!piece.startsWith(QLatin1Char('#')) || (piece.size() != 7 && piece.size() != 9))
            return std::nullopt;
        // The platform's reading: "#" dropped, alpha last when given, digits that are not hex
        // stop the number (so "#GGGGGG" reads as black rather than failing).
        QString digits = piece.mid(1);
        if (digits.size() == 6)
            digits += QStringLiteral("ff");
        // The digits are read as RRGGBBAA: "#3366CC80" gives red 51, green 102, blue 204, alpha
        // 128.
        const quint64 value = QNHexColor::scanHexLongLong(digits);
        result.append(QColor(int((value >> 24) & 0xff), int((value >> 16) & 0xff), int((value >> 8) & 0xff),
                             int(value & 0xff)));
    }
    return result;
}

QList<QPair<double, QColor>> UIImage_AutoGeneration::gradientStops(const QList<QColor> &colors,
                                                                     const QList<double> &locations)
{
    const QList<double> stops = locations.isEmpty() ? QList<double>{0.0, 1.0} : locations;
    QList<QPair<double, QColor>> result;
    if (colors.isEmpty())
        return result;
    // One location per colour when the counts match; otherwise the colours are spread evenly
    // between the first and the last location given.
    const double first = qBound(0.0, stops.first(), 1.0);
    const double last = qBound(0.0, stops.last(), 1.0);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // Three colours with locations 0.2 and 0.8 land on 0.2, 0.5 and 0.8. A single colour takes
        // the first location, which also avoids dividing by zero. Positions are clamped because
        // QGradient accepts only 0 to 1.
        double at;
        if (stops.size() == colors.size())
            at = qBound(0.0, stops.at(i), 1.0);
        else
            at = colors.size() == 1 ? first : first + (last - first) * double(i) / double(colors.size() - 1);
        result.append({at, colors.at(i)});
    }
    return result;
}

QImage UIImage_AutoGeneration::gradientLayerImageWithColors(const QString &colors, const QRectF &bounds,
                                                            const QPointF &startPoint, const QPointF &endPoint,
                                                            double cornerRadii, UIRectCorner roundingCorners,
                                                            const QList<double> &locations)
{
    const std::optional<QList<QColor>> parsed = gradientColors(colors);
    if (!parsed || bounds.width() <= 0 || bounds.height() <= 0)
        return QImage();
    // The screen is asked for only under a GUI application; otherwise the scale is 1.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const double scale = screen ? screen->devicePixelRatio() : 1.0;
    // Rounded up so that a fraction of a pixel is still covered: 10.3 points at scale 1.5 is
    // 15.45, hence 16 pixels.
    const QSize pixels(qMax(1, int(std::ceil(bounds.width() * scale))), qMax(1, int(std::ceil(bounds.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, and those outside the rounded corners are never
    // painted.
    image.fill(Qt::transparent);

    const QRectF area(QPointF(0, 0), bounds.size());
    // Start and end are fractions of the area: (0, 0.5) to (1, 0.5) over 200 x 100 runs from (0,
    // 50) to (200, 50). The origin of bounds plays no part.
    QLinearGradient gradient(startPoint.x() * area.width(), startPoint.y() * area.height(),
                             endPoint.x() * area.width(), endPoint.y() * area.height());
    // A colour at a position already taken replaces the earlier one.
    for (const auto &[at, colour] : gradientStops(*parsed, locations))
        gradient.setColorAt(at, colour);

    // A rounded rectangle that rounds only the chosen corners (radius capped at half a side).
    const double r = qBound(0.0, cornerRadii, qMin(area.width(), area.height()) / 2);
    const auto radius = [&](UIRectCorner corner) { return hasCorner(roundingCorners, corner) ? r : 0.0; };
    const double tl = radius(UIRectCorner::topLeft), tr = radius(UIRectCorner::topRight);
    const double bl = radius(UIRectCorner::bottomLeft), br = radius(UIRectCorner::bottomRight);
    QPainterPath path;
    // Runs clockwise from the top edge; Qt counts angles counterclockwise, hence the sweeps of
    // -90. At a square corner the arc is empty and the line before it already ends in the corner.
    path.moveTo(tl, 0);
    path.lineTo(area.width() - tr, 0);
    path.arcTo(QRectF(area.width() - 2 * tr, 0, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(area.width(), area.height() - br);
    path.arcTo(QRectF(area.width() - 2 * br, area.height() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(bl, area.height());
    path.arcTo(QRectF(0, area.height() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(0, tl);
    path.arcTo(QRectF(0, 0, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(path);
    // Ended here so that the image is no longer being painted on when it is returned.
    painter.end();
    return image;
}
