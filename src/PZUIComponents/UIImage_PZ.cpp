/*
 * Makes plain-coloured images, with rounded corners if asked, and paints them into any target.
 * image() draws at the screen's scale and marks a rounded result as resizable, with cap insets
 * equal to its radius; draw() goes by those marks and paints such an image in nine pieces, so its
 * corners keep their size. An empty drawing size gives a null image, which draw() skips.
 */
#include "UIImage_PZ.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

double UIImage_PZ::screenScale()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

PZImage UIImage_PZ::image(const QColor &color, const QSizeF &size, double cornerRadius)
{
    QSizeF drawing = size;
    if (cornerRadius > 0) {
        // Two corners and one point between them that can stretch: with a radius of 8, a size of
        // 10 by 10 grows to 17 by 17.
        const double least = 2 * cornerRadius + 1;
        drawing.setWidth(qMax(drawing.width(), least));
        drawing.setHeight(qMax(drawing.height(), least));
    }
    PZImage result;
    if (!(drawing.width() > 0) || !(drawing.height() > 0))
        return result;
    const double scale = screenScale();
    const QSize pixels(int(std::ceil(drawing.width() * scale)), int(std::ceil(drawing.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return result;
    // Set before painting, so that the painter works in points: at scale 2, a side of 17 points
    // covers 34 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, cornerRadius > 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const QRectF rect(QPointF(0, 0), drawing);
        if (cornerRadius > 0) {
            QPainterPath path;
            path.addRoundedRect(rect, cornerRadius, cornerRadius);
            painter.drawPath(path);
        } else {
            painter.fillRect(rect, color);
        }
    }
    result.image = image;
    if (cornerRadius > 0) {
        result.resizable = true;
        result.capInsets = QMarginsF(cornerRadius, cornerRadius, cornerRadius, cornerRadius);
    }
    return result;
}

void UIImage_PZ::draw(QPainter *painter, const QRectF &target, const PZImage &image)
{
    if (!painter || image.isNull() || target.isEmpty())
        return;
    if (!image.resizable) {
        painter->drawImage(target, image.image);
        return;
    }
    const double scale = image.image.devicePixelRatio();
    const QSizeF size = image.size();
    const QMarginsF m = image.capInsets;
    // Source and target edges of the three columns and rows.
    const double sx[4] = {0, m.left(), size.width() - m.right(), size.width()};
    const double sy[4] = {0, m.top(), size.height() - m.bottom(), size.height()};
    // With caps of 8, a target 100 wide from 0 has its edges at 0, 8, 92 and 100; only the middle
    // column stretches.
    const double tx[4] = {target.left(), target.left() + m.left(), target.right() - m.right(), target.right()};
    const double ty[4] = {target.top(), target.top() + m.top(), target.bottom() - m.bottom(), target.bottom()};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QRectF t(QPointF(tx[c], ty[r]), QPointF(tx[c + 1], ty[r + 1]));
            // The source rectangle is in image pixels, while the edges are in points.
            const QRectF s(QPointF(sx[c] * scale, sy[r] * scale), QPointF(sx[c + 1] * scale, sy[r + 1] * scale));
            // A target 12 wide with caps of 8 has edges 0, 8, 4 and 12; its middle column has a
            // negative width and is skipped.
            if (t.width() > 0 && t.height() > 0 && s.width() > 0 && s.height() > 0)
                painter->drawImage(t, image.image, s);
        }
    }
}
