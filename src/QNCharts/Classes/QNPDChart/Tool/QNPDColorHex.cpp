#include "QNPDColorHex.h"

#include "QNHexColor.h"

#include <QRgba64>

#include <algorithm>
#include <cmath>

std::optional<QColor> QNPDColorHex::colorWithHexString(const QString &hexString)
{
    // The kit's reading of a colour text is this one exactly (trim, upper case, prefix, lengths,
    // leading-digit groups): one implementation for both.
    return QNHexColor::colorWithHexString(hexString);
}

QString QNPDColorHex::colorToHex(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("000000");
    const QRgba64 rgb = color.toRgb().rgba64();
    // A component is held in 16 bits (v / 65535); × 255 is v / 257, exact for every colour made
    // from two hex digits, where a float product could land just below the whole number.
    auto byte = [](int component16) { return int(std::trunc(std::clamp(component16, 0, 65535) / 257.0)); };
    const int packed = byte(rgb.red()) * 65536 + byte(rgb.green()) * 256 + byte(rgb.blue());
    return QStringLiteral("%1").arg(packed, 6, 16, QLatin1Char('0'));
}
