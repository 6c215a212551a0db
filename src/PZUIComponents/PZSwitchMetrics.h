#pragma once
// The switch's geometry: its factory frame, the thumb size a height gives (3.5-point inset on
// every side) and the thumb's place in either state. Unrounded points; values only.

#include <QRectF>
#include <QSizeF>

class PZSwitchMetrics
{
public:
    static constexpr double kThumbInset = 3.5;
    static constexpr double kFactoryCornerRadius = 10;

    static QRectF factoryFrame() { return QRectF(0, 0, 35, 20); }
    static QSizeF defaultThumbSize() { return QSizeF(13, 13); }
    static QSizeF thumbSize(double height) { return QSizeF(height - 2 * kThumbInset, height - 2 * kThumbInset); }
    // At the right end when on, at the left end when off, for a switch `width` wide.
    static QRectF thumbFrame(double width, const QSizeF &thumbSize, bool on)
    {
        const double x = on ? width - thumbSize.width() - kThumbInset : kThumbInset;
        return QRectF(x, kThumbInset, thumbSize.width(), thumbSize.height());
    }
};
