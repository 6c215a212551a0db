#pragma once
// Colours written as hexadecimal text: literals in page code, theme colour map values and
// colours sent by the server. Stateless; callable from any thread.

#include <QColor>
#include <QString>

#include <optional>

class QNHexColor
{
public:
    // 3, 4, 6 or 8 hex digits after trimming and one optional "#", "0x" or "0X" prefix;
    // 4 and 8 digits carry the alpha. No colour for any other length.
    static std::optional<QColor> colorWithHexString(const QString &hexString);

    // Every "#" removed; 3 digits are doubled, 6 digits read as opaque; red, green and blue
    // come from the top three bytes of the number read from the start of the text. The alpha
    // is the argument (clamped to 0..1); text without leading hex digits gives black.
    static QColor colorWithHexString(const QString &hexString, double alpha);

    // 0..15 for a hexadecimal digit (either case), -1 for anything else.
    static int hexDigitValue(QChar c);
    // An unsigned hexadecimal number read the way the platform's scanner reads it: white space
    // skipped, an optional "0x", digits up to the first non-digit, saturating on overflow.
    static quint64 scanHexLongLong(const QString &text);
};
