#include "PZAppLogHexColor.h"

QColor pz_app_log_colorWithHexString(const QString &text)
{
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    if (hex.size() == 3)
        hex = QString(2, hex.at(0)) + QString(2, hex.at(1)) + QString(2, hex.at(2));
    if (hex.size() == 6)
        hex += QStringLiteral("ff");
    // As a hexadecimal scanner reads it: blanks skipped, an optional "0x", digits up to the first
    // other character; more than 32 bits of digits saturate as the scanner does.
    QString digits = hex.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    qsizetype end = 0;
    while (end < digits.size() && QStringLiteral("0123456789abcdefABCDEF").contains(digits.at(end)))
        ++end;
    quint32 rgba = 0;
    if (end > 8)
        rgba = 0xffffffffu;
    else if (end > 0)
        rgba = digits.left(end).toUInt(nullptr, 16);
    return QColor::fromRgbF(float(((rgba >> 24) & 0xff) / 255.0), float(((rgba >> 16) & 0xff) / 255.0),
                            float(((rgba >> 8) & 0xff) / 255.0), float((rgba & 0xff) / 255.0));
}

QColor pz_app_log_colorWithHexString(const QString &text, double alpha)
{
    QColor colour = pz_app_log_colorWithHexString(text);
    colour.setAlphaF(float(alpha));
    return colour;
}
