#pragma once
// Solid-colour images of the component library (button state backgrounds, fills). A rounded
// image carries cap insets: drawn larger, its corners keep their size and the middle
// stretches. GUI thread.

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

class QPainter;

// An image with its stretch rule: resizable images keep the cap-inset borders unscaled.
struct PZImage
{
    QImage image;            // device pixel ratio = the screen's scale
    QMarginsF capInsets;     // left, top, right, bottom in points
    bool resizable = false;

    bool isNull() const { return image.isNull(); }
    QSizeF size() const { return image.isNull() ? QSizeF() : image.deviceIndependentSize(); }
};

class UIImage_PZ
{
public:
    // Filled with the colour; with a radius above 0 the sides are raised to at least
    // 2 × radius + 1, the corners rounded and the image made resizable with insets = radius.
    // A size without area and no radius gives a null image.
    static PZImage image(const QColor &color, const QSizeF &size, double cornerRadius = 0);

    // Draws the image into `target`, stretching a resizable one as nine pieces.
    static void draw(QPainter *painter, const QRectF &target, const PZImage &image);

    // The scale of the main screen (device pixels per point); 1 without a screen.
    static double screenScale();
};
