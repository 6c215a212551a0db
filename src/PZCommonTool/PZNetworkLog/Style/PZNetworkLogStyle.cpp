/*
 * Turns a hexadecimal colour text into a QColor by bringing it to eight digits, RRGGBBAA, and
 * splitting the number into bytes.
 */
#include "PZNetworkLogStyle.h"

QColor pz_colorWithHexString(const QString &text)
{
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    if (hex.size() == 3)
        hex = QString(2, hex.at(0)) + QString(2, hex.at(1)) + QString(2, hex.at(2));
    // "#F7F7FA" becomes "F7F7FAff": red 247, green 247, blue 250, alpha 255.
    if (hex.size() == 6)
        hex += QStringLiteral("ff");
    // As a hexadecimal scanner reads it: blanks skipped, an optional "0x", up to the first non-digit.
    QString digits = hex.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    qsizetype end = 0;
    // At most eight digits are taken, so the number always fits 32 bits.
    while (end < digits.size() && end < 8 && QStringLiteral("0123456789abcdefABCDEF").contains(digits.at(end)))
        ++end;
    bool ok = false;
    const quint32 value = end > 0 ? digits.left(end).toUInt(&ok, 16) : 0;
    const quint32 rgba = ok ? value : 0;
    return QColor::fromRgbF(float(((rgba >> 24) & 0xff) / 255.0), float(((rgba >> 16) & 0xff) / 255.0),
                            float(((rgba >> 8) & 0xff) / 255.0), float((rgba & 0xff) / 255.0));
}
