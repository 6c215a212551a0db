#include "UIImage_Rotate.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTransform>

#include <cmath>

namespace {

QSizeF pointSize(const QImage &image)
{
    const double scale = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    return QSizeF(image.width() / scale, image.height() / scale);
}

QImage blankCanvas(const QSize &pixels, double scale)
{
    QImage canvas(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

} // namespace

double UIImage_Rotate::screenScale()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->devicePixelRatio();
    }
    return 1.0;
}

QImage UIImage_Rotate::rotateImage(const QImage &image, double angle, bool isExpand)
{
    if (image.isNull())
        return {};
    const double w = image.width();
    const double h = image.height();
    QSize canvasSize(image.width(), image.height());
    if (isExpand) {
        const QRectF box = QTransform().rotate(angle).mapRect(QRectF(0, 0, w, h));
        // The bounding box carries floating-point noise (90 degrees is not exact in radians).
        canvasSize = QSize(int(std::lround(box.width())), int(std::lround(box.height())));
    }
    QImage canvas = blankCanvas(canvasSize, 1.0);
    QImage source = image;
    source.setDevicePixelRatio(1.0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(canvasSize.width() / 2.0, canvasSize.height() / 2.0);
    painter.rotate(angle);
    painter.translate(-w / 2.0, -h / 2.0);
    painter.drawImage(QRectF(0, 0, w, h), source);
    painter.end();
    return canvas;
}

QImage UIImage_Rotate::imageAlwaysOrientationUp(const QImage &image, UIImageOrientation orientation)
{
    switch (orientation) {
    case UIImageOrientation::Up:
        return image;
    case UIImageOrientation::UpMirrored:
        return rotateImage(image, 0, false);
    case UIImageOrientation::Down:
    case UIImageOrientation::DownMirrored:
        return rotateImage(image, 180, false);
    case UIImageOrientation::Left:
    case UIImageOrientation::LeftMirrored:
        return rotateImage(image, 90, false);
    case UIImageOrientation::Right:
    case UIImageOrientation::RightMirrored:
        return rotateImage(image, -90, false);
    }
    return image;
}

QImage UIImage_Rotate::addWaterImage(const QImage &image, const QImage &waterImage, const QRectF &rect)
{
    const QSizeF points = pointSize(image);
    const double scale = screenScale();
    QImage canvas = blankCanvas(QSize(int(std::lround(points.width() * scale)), int(std::lround(points.height() * scale))),
                                scale);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), points), image);
    if (!waterImage.isNull())
        painter.drawImage(rect, waterImage);
    painter.end();
    return canvas;
}

QImage UIImage_Rotate::addWaterText(const QImage &image, const QString &text, const QNTextAttributes &attributes,
                                    const QRectF &rect)
{
    const QSizeF points = pointSize(image);
    QImage canvas = blankCanvas(QSize(int(std::lround(points.width())), int(std::lround(points.height()))), 1.0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(QRectF(QPointF(0, 0), points), image);
    painter.setFont(attributes.font);
    painter.setPen(attributes.foregroundColor);
    painter.drawText(rect, Qt::TextWordWrap, text);
    painter.end();
    return canvas;
}
