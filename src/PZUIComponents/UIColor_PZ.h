#pragma once
// Colours of the component library: from 0-255 channels, from hex text, the theme's brand
// colour and two-colour gradients usable as a (tiling) fill. Values only; GUI thread.

#include <QBrush>
#include <QColor>
#include <QSizeF>
#include <QString>

#include <optional>

// Gradient directions, in the unit square of the painted size ((0,0) top-left).
enum class GCColorDirection {
    leftToRight = 0,        // (0,0) → (1,0)
    topToBottom = 1,        // (0,0) → (0,1)
    topLeftToBottomRight = 2, // (0,0) → (1,1)
    bottomLeftToTopRight = 3, // (0,1) → (1,0)
};

class UIColor_PZ
{
public:
    // Channels 0-255 (divided by 255, not clamped); alpha 0-1.
    static QColor rgbA(double red, double green, double blue, double alpha);
    static QColor rgb(double red, double green, double blue);
    static QColor rgbGrey(double level);
    static QColor rgbGreyA(double level, double alpha);

    // "#" (only one, and then the rest lower-cased) is dropped; the text is read from its start
    // as one hexadecimal number (leading white space and 0x allowed); the lowest 24 bits are
    // the colour. Text that starts with no number gives black.
    static QColor shexA(const QString &hex, double alpha);
    static QColor shex(const QString &hex);
    static QColor brandColor(double alpha = 1.0);

    // A fill painting a two-stop linear gradient over `size` at one pixel per point; the fill
    // repeats beyond the size. No fill when either side is 0 or less.
    static std::optional<QBrush> gColor(const QColor &first, const QColor &second, GCColorDirection direction,
                                        const QSizeF &size);
    // The same with the direction's raw value; values outside 0-3 give no fill.
    static std::optional<QBrush> gColor(const QColor &first, const QColor &second, int direction, const QSizeF &size);
};
