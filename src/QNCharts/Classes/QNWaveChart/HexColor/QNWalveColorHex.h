#pragma once
// Colours of the charts library to and from hexadecimal text: "#FFF", "E1E0E6", "0x2589FF",
// "00000080" (RGB, RGBA, RRGGBB, RRGGBBAA, with or without "#" or "0X"). A text that is not a
// colour code gives an invalid QColor, which the chart treats as "no colour". Any thread.

#include <QColor>
#include <QString>

class QNWalveColorHex
{
public:
    // Six lower-case digits of red, green and blue (each times 255, truncated); alpha ignored.
    static QString colorToHex(const QColor &colour);
    // The colour the text denotes; invalid when it denotes none.
    static QColor colorWithHexString(const QString &text);
};

// The code's red, green, blue and alpha (0 to 1) into rgba; false when the text is no code.
bool hexStrToRGBA(const QString &text, double rgba[4]);
// The leading hexadecimal digits of the text as a number; 0 when it starts with none.
int hexStrToInt(const QString &text);
