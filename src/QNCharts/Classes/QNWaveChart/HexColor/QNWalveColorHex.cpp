/*
 * Converts between QColor and hexadecimal text. Reading strips the prefix, picks one or two
 * characters per channel by length, and turns each into a fraction of 255; writing packs red,
 * green and blue into one integer.
 */
#include "QNWalveColorHex.h"

#include <cmath>

QString QNWalveColorHex::colorToHex(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // A hair above the product, so a component read from a code (k / 255) gives k back.
    const auto byte = [](double component) { return int(std::floor(component * 255 + 1e-6)); };
    // Red 37, green 137 and blue 255 pack to 0x2589ff.
    const int value = (byte(rgb.redF()) << 16) | (byte(rgb.greenF()) << 8) | byte(rgb.blueF());
    // Zero padding keeps six digits: pure blue 128 gives "000080", not "80".
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

QColor QNWalveColorHex::colorWithHexString(const QString &text)
{
    double rgba[4];
    if (!hexStrToRGBA(text, rgba))
        return QColor();
    return QColor::fromRgbF(float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3]));
}

bool hexStrToRGBA(const QString &text, double rgba[4])
{
    // Upper case first, so that "0x" also matches the "0X" test.
    QString code = text.trimmed().toUpper();
    if (code.startsWith(u'#'))
        code.remove(0, 1);
    else if (code.startsWith(QLatin1String("0X")))
        code.remove(0, 2);
    const qsizetype length = code.size();
    if (length != 3 && length != 4 && length != 6 && length != 8)
        return false;
    // Opaque unless a fourth channel overwrites it below.
    rgba[3] = 1;
    if (length == 3 || length == 4) {
        // A short code doubles each digit, so "F" is read as "FF", 255, and gives 1.0.
        for (qsizetype i = 0; i < length; ++i)
            rgba[i] = hexStrToInt(QString(2, code[i])) / 255.0;
    } else {
        for (qsizetype i = 0; i < length / 2; ++i)
            rgba[i] = hexStrToInt(code.mid(i * 2, 2)) / 255.0;
    }
    return true;
}

int hexStrToInt(const QString &text)
{
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        const int digit = (u >= u'0' && u <= u'9') ? u - u'0' : (u >= u'A' && u <= u'F') ? u - u'A' + 10 : -1;
        if (digit < 0)
            break;
        // "2F" runs 2, then 2 * 16 + 15 = 47.
        value = value * 16 + digit;
    }
    return value;
}
