#pragma once
// Redraws an image into a new one: turned by an angle, turned according to an orientation
// flag, or with a watermark image or text drawn over it. A QImage's device pixel ratio is its
// scale: its size in points is size() / devicePixelRatio(). Stateless; any thread (each call
// paints on its own image).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

enum class UIImageOrientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };

struct QNTextAttributes
{
    QFont font;
    QColor foregroundColor = Qt::black;
};

class UIImage_Rotate
{
public:
    // Turned by `angle` degrees (positive turns clockwise as seen) around the centre, on a
    // canvas of the image's pixel size, or, with isExpand, of the turned image's bounding box.
    // The result has scale 1: one point of it is one pixel of the given image.
    static QImage rotateImage(const QImage &image, double angle, bool isExpand);
    // The stored pixels turned so that they read upright; Up gives the image itself.
    static QImage imageAlwaysOrientationUp(const QImage &image, UIImageOrientation orientation);
    // Watermark image drawn into `rect` (points), at the screen's scale; cut at the edges.
    static QImage addWaterImage(const QImage &image, const QImage &waterImage, const QRectF &rect);
    // Text drawn into `rect` (points) with the attributes, at scale 1.
    static QImage addWaterText(const QImage &image, const QString &text, const QNTextAttributes &attributes,
                               const QRectF &rect);
    // The scale used by addWaterImage: the primary screen's, 1 without a GUI application.
    static double screenScale();
};
