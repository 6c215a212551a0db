#pragma once
// Frames of the loading box and the toast, and the toast text's measure. The box is centred on
// the main screen (UIScreen_PZ); values in points, unrounded.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class PZHudLayout
{
public:
    static constexpr int LoadingViewTag = 19980;
    static constexpr double kToastTextWidth = 172;
    static constexpr double kToastLineSpacing = 6;
    static constexpr int kToastFontSize = 14;

    // Loading box: 72 × 64 in the middle of the screen.
    static QRectF loadingBoxFrame();
    static QRectF loadingImageFrame(bool hasMessage);
    static QRectF loadingLabelFrame(bool hasMessage);

    // The toast text measured within 172 points with 6-point line spacing, unrounded.
    static QSizeF measureToastText(const QString &text);
    static QRectF toastLabelFrame(const QSizeF &textSize);
    // The toast text drawn as measured: lines 6 points apart, each centred, the block centred
    // vertically in the label's rectangle; the top of each line in that rectangle's coordinates.
    static void drawToastText(QPainter &painter, const QString &text, const QRectF &labelRect);
    static QList<double> toastLineTops(const QString &text, const QRectF &labelRect);
    // The box is as high as the label: it sits 24 points above a box centred on the screen.
    static QRectF toastBoxFrame(const QRectF &labelFrame);
    static QRectF toastOverlayFrame();
};
